#pragma once
// What the game server's storage asks of a database: statements with numbered parameters ($1,
// $2 ...) whose values are always bound, never written into the statement's text, rows of text
// back, and one transaction at a time. SQLite answers it (sqlite_connection.h); the statements
// are plain SQL that PostgreSQL speaks as well.
#include <optional>
#include <string>
#include <vector>

namespace server {

using SqlRow = std::vector<std::optional<std::string>>;

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Runs one statement; its rows (none for a statement that returns none). Throws
  // std::runtime_error with the database's message on failure.
  virtual std::vector<SqlRow> run(const std::string& sql, const std::vector<std::string>& params = {}) = 0;
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
};

}  // namespace server
