#pragma once
// Storage over SqlConnections: one schema and one set of parameterised statements for every
// database. Each request takes a connection of the pool for its one transaction, and waits while
// every connection is taken.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "server/sql_connection.h"
#include "server/storage.h"

namespace server {

class SqlStorage final : public Storage {
 public:
  // Makes the tables that are missing. One connection for SQLite, whose writers take turns
  // anyway; several for PostgreSQL, whose transactions run side by side.
  explicit SqlStorage(std::unique_ptr<SqlConnection> connection);
  explicit SqlStorage(std::vector<std::unique_ptr<SqlConnection>> connections);

  PassCheck checkPass(std::int64_t id, const std::string& passHash) override;
  std::optional<std::pair<std::int32_t, std::string>> copyOf(std::int64_t id) override;
  SaveResult save(std::int64_t id, const std::string& passHash, const SavedCopy& copy) override;
  bool addPresent(std::int64_t to, const std::string& line) override;
  void noteApplication(std::int64_t applicant, std::int64_t target) override;
  bool takeApplication(std::int64_t applicant, std::int64_t target) override;
  std::vector<std::string> handOutPresents(std::int64_t id) override;
  void completePresents(std::int64_t id) override;
  std::vector<std::string> friendDocuments(const std::vector<std::int64_t>& ids) override;
  std::vector<std::int64_t> otherIds(std::int64_t id, int limit) override;
  std::vector<std::string> allRankingLines(bool ofCharacters) override;
  void putRankingResults(bool ofCharacters, const std::string& type, const std::vector<std::string>& lines,
                         bool append) override;
  std::vector<std::string> rankingLines(std::int64_t id, bool ofCharacters, const std::string& type,
                                        std::size_t field, bool lessIsBetter) override;
  void putTransfer(const std::string& codeHash, std::int64_t id, const std::string& data) override;
  std::optional<std::string> transferData(const std::string& codeHash) override;

 private:
  template <class F>
  auto transaction(F&& work);
  SqlConnection& acquire();
  void release(SqlConnection& db);

  std::vector<std::unique_ptr<SqlConnection>> connections_;
  std::vector<SqlConnection*> idle_;
  std::mutex mutex_;
  std::condition_variable freed_;
};

}  // namespace server
