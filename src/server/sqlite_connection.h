#pragma once
// SqlConnection over one SQLite file, in write-ahead-log mode with full syncs, so a committed
// transaction survives a killed process and an unfinished one leaves no trace.
#include <memory>
#include <string>

#include "server/sql_connection.h"

struct sqlite3;

namespace server {

class SqliteConnection final : public SqlConnection {
 public:
  // Opens (creating) the file; throws std::runtime_error when it cannot.
  explicit SqliteConnection(const std::string& path);
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  std::vector<SqlRow> run(const std::string& sql, const std::vector<std::string>& params = {}) override;
  void begin() override { run("BEGIN IMMEDIATE"); }
  void commit() override { run("COMMIT"); }
  void rollback() override { run("ROLLBACK"); }
  std::string generatedKey() const override { return "INTEGER PRIMARY KEY"; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace server
