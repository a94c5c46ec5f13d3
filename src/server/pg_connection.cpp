/*
 * Runs SQL statements over one libpq connection and reports failures as std::runtime_error.
 * Transaction control goes through the same path as other statements, and a flag set around it
 * decides whether a lost connection may be made again. Nothing here locks, so only one thread at a
 * time may use an object.
 */
#include "server/pg_connection.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace server {

namespace {

// Trailing line breaks are cut so that the message fits on one log line. A null connection means
// libpq could not allocate one.
std::string messageOf(PGconn* conn) {
  std::string why = conn ? PQerrorMessage(conn) : "out of memory";
  while (!why.empty() && (why.back() == '\n' || why.back() == '\r')) why.pop_back();
  return "postgres: " + why;
}

// Frees the result on each way out of run, exceptions included.
struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};

}  // namespace

PgConnection::PgConnection(const std::string& conninfo) {
  conn_ = PQconnectdb(conninfo.c_str());
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
    // libpq's message can quote the connection string's host and user, never its password.
    const std::string why = messageOf(conn_);
    // A failed connection object must be released too, and the destructor does not run when a
    // constructor throws. The message is copied before this, as its text belongs to the
    // connection.
    PQfinish(conn_);
    conn_ = nullptr;
    throw std::runtime_error(why);
  }
  // The server's notices (an existing table skipped, ...) are no business of the log.
  PQsetNoticeProcessor(
      conn_, [](void*, const char*) {}, nullptr);
}

PgConnection::~PgConnection() {
  PQfinish(conn_);
}

std::vector<SqlRow> PgConnection::run(const std::string& sql, const std::vector<std::string>& params) {
  if (PQstatus(conn_) != CONNECTION_OK) {
    if (inTransaction_) throw std::runtime_error("postgres: the connection broke in a transaction");
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(messageOf(conn_));
  }
  std::vector<const char*> values;
  std::vector<int> lengths;
  values.reserve(params.size());
  // The pointers borrow the callers' strings, which must stay unchanged until PQexecParams
  // returns.
  for (const std::string& p : params) {
    values.push_back(p.c_str());
    lengths.push_back(static_cast<int>(p.size()));
  }
  const std::unique_ptr<PGresult, ResultDeleter> result(
      PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                   lengths.data(), nullptr, 0));
  // A null result, as when memory runs out, counts as a fatal error.
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(messageOf(conn_));
  std::vector<SqlRow> rows;
  const int rowCount = PQntuples(result.get());
  const int columns = PQnfields(result.get());
  rows.reserve(static_cast<std::size_t>(rowCount));
  for (int r = 0; r < rowCount; ++r) {
    SqlRow row;
    row.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      // An SQL null becomes an empty cell, distinct from a cell holding an empty string.
      if (PQgetisnull(result.get(), r, c))
        row.emplace_back();
      else
        row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                     static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void PgConnection::begin() {
  run("BEGIN");
  // Set only after BEGIN succeeded, so BEGIN itself may still reconnect.
  inTransaction_ = true;
}

void PgConnection::commit() {
  inTransaction_ = false;
  run("COMMIT");
}

void PgConnection::rollback() {
  // Cleared even when the connection is broken, so that the next statement may reconnect.
  inTransaction_ = false;
  // A broken connection has nothing left to roll back.
  if (PQstatus(conn_) == CONNECTION_OK) run("ROLLBACK");
}

}  // namespace server
