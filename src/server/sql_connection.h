#pragma once
// What the game server's storage asks of a database: statements with numbered parameters ($1,
// $2 ...) whose values are always bound, never written into the statement's text, rows of text
// back, and one transaction at a time. SQLite (sqlite_connection.h) and PostgreSQL
// (pg_connection.h) answer it; the statements are plain SQL both speak, and the one word of the
// schema they spell differently is asked of the connection.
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
  // The column type of a key the database numbers itself.
  virtual std::string generatedKey() const = 0;
  // Inside the schema's transaction: keeps other servers' schema work out until it commits.
  virtual void lockSchema() {}
};

}  // namespace server
