#pragma once
// SqlConnection over one PostgreSQL connection (libpq), for a server that shares its database with
// other server processes. Parameters travel apart from the statement (PQexecParams), as text whose
// type the server infers from where they stand. A connection that broke is made again before the
// next statement, outside a transaction only: one cut in the middle of a transaction fails it.
#include <string>

#include "server/sql_connection.h"

struct pg_conn;

namespace server {

class PgConnection final : public SqlConnection {
 public:
  // `conninfo` is a libpq connection string or URL (postgresql://...); throws std::runtime_error
  // when no connection can be made.
  explicit PgConnection(const std::string& conninfo);
  ~PgConnection() override;
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  std::vector<SqlRow> run(const std::string& sql, const std::vector<std::string>& params = {}) override;
  void begin() override;
  void commit() override;
  void rollback() override;
  std::string generatedKey() const override { return "BIGSERIAL PRIMARY KEY"; }
  // Servers starting at once would otherwise race on the same CREATE TABLE IF NOT EXISTS.
  void lockSchema() override { run("SELECT pg_advisory_xact_lock(79310001)"); }

 private:
  pg_conn* conn_ = nullptr;
  bool inTransaction_ = false;
};

}  // namespace server
