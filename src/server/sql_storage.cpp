/*
 * Keeps accounts, presents, friend applications, ranking lines and transfer codes in SQL tables,
 * reached through a pool of connections. Each storage operation hands a lambda to transaction(),
 * which borrows a connection, begins, runs the lambda and commits, or rolls back and rethrows when
 * something throws. The mutex guards the list of idle connections and is not held while statements
 * run, so what two operations may do to the same rows is settled by the SQL itself. Saving an
 * account also rewrites its ranking lines; places are counted from those until putRankingResults
 * stores results, which then come first.
 */
#include "server/sql_storage.h"

#include <stdexcept>

#include "core/checked_number.h"
#include "core/kelvanes_text.h"

namespace server {

namespace {

// The ranked figures are columns of their own (f1 ... f16 of a user's line, f3 ... f11 of a
// character's), so the database orders them; the line itself is kept as it came.
std::string figureColumns(std::size_t from, std::size_t to, const char* kind) {
  // Every column is preceded by a comma, so the text is spliced in straight after the last fixed
  // column: 3 to 5 with BIGINT gives ", f3 BIGINT, f4 BIGINT, f5 BIGINT". Both ends are included.
  std::string out;
  for (std::size_t i = from; i <= to; ++i) out += std::string(", f") + std::to_string(i) + " " + kind;
  return out;
}

// Each statement runs on its own, in this order, since an index needs its table first. IF NOT
// EXISTS leaves a table that is already there untouched, so a column changed here does not reach
// an existing database.
std::vector<std::string> schemaFor(const SqlConnection& db) {
  return {
      "CREATE TABLE IF NOT EXISTS account (user_id BIGINT PRIMARY KEY, pass_hash TEXT NOT NULL, version "
      "INTEGER NOT NULL, data TEXT NOT NULL, friend_document TEXT NOT NULL)",
      "CREATE TABLE IF NOT EXISTS present (present_id " + db.generatedKey() +
          ", user_id BIGINT NOT NULL, line TEXT NOT NULL, handed_out INTEGER NOT NULL DEFAULT 0)",
      "CREATE INDEX IF NOT EXISTS present_of_user ON present (user_id)",
      // The friend applications sent and not yet accepted: only these may be accepted.
      "CREATE TABLE IF NOT EXISTS friend_application (applicant BIGINT NOT NULL, target BIGINT NOT NULL, "
      "PRIMARY KEY (applicant, target))",
      "CREATE TABLE IF NOT EXISTS ranking_user (user_id BIGINT PRIMARY KEY, line TEXT NOT NULL" +
          figureColumns(1, 16, "BIGINT") + ")",
      "CREATE TABLE IF NOT EXISTS ranking_ups (user_id BIGINT NOT NULL, person_key TEXT NOT NULL, line TEXT "
      "NOT NULL" +
          figureColumns(3, 11, "BIGINT") + ", PRIMARY KEY (user_id, person_key))",
      "CREATE TABLE IF NOT EXISTS transfer (code_hash TEXT PRIMARY KEY, user_id BIGINT NOT NULL, data TEXT "
      "NOT NULL)",
      // The administrator's ranking batch: each kind's results as it last stored them.
      "CREATE TABLE IF NOT EXISTS ranking_result (result_id " + db.generatedKey() +
          ", kind TEXT NOT NULL, type TEXT NOT NULL, user_id BIGINT NOT NULL, line TEXT NOT NULL)",
      "CREATE INDEX IF NOT EXISTS ranking_result_of_user ON ranking_result (kind, type, user_id)",
  };
}

std::vector<std::string> fieldsOf(const std::string& line) {
  return core::split(line, ",");
}

// Turns a figure into text that a BIGINT column accepts. A field that does not parse as a 64-bit
// number counts as 0, so one bad figure does not make the whole save fail.
std::string whole(const std::string& field) {
  return std::to_string(core::checked::parseInt64(field).valueOr(0));
}

// Swaps the first field for the place and keeps the rest from the first comma on: "0,77,Ann" with
// place "3" becomes "3,77,Ann". A line without a comma becomes the place alone.
std::string withPlace(const std::string& line, const std::string& place) {
  const std::size_t comma = line.find(',');
  return place + (comma == std::string::npos ? std::string() : line.substr(comma));
}

// A braced list would have to copy its elements, which a unique_ptr forbids, so the single
// connection is moved in.
std::vector<std::unique_ptr<SqlConnection>> onlyOne(std::unique_ptr<SqlConnection> connection) {
  std::vector<std::unique_ptr<SqlConnection>> one;
  one.push_back(std::move(connection));
  return one;
}

}  // namespace

SqlStorage::SqlStorage(std::unique_ptr<SqlConnection> connection)
    : SqlStorage(onlyOne(std::move(connection))) {}

// Blocks without a time limit until a connection is idle. Work that already holds one must not
// start a second transaction: with a pool of one it would wait for itself forever.
SqlConnection& SqlStorage::acquire() {
  std::unique_lock lock(mutex_);
  freed_.wait(lock, [this] { return !idle_.empty(); });
  SqlConnection* db = idle_.back();
  idle_.pop_back();
  return *db;
}

// Wakes one waiter, as one connection serves one transaction. The lock is dropped first so that
// the woken thread can take it at once.
void SqlStorage::release(SqlConnection& db) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(&db);
  }
  freed_.notify_one();
}

// The return type is deduced from the body, so this definition has to stand above every use, the
// constructor's included.
template <class F>
auto SqlStorage::transaction(F&& work) {
  SqlConnection& db = acquire();
  // Gives the connection back on every way out. It is destroyed after the commit or rollback
  // below, so no other thread gets the connection while this transaction is still being ended.
  struct Release {
    SqlStorage* self;
    SqlConnection& db;
    ~Release() { self->release(db); }
  } release{this, db};
  // Outside the try block: when begin itself throws there is nothing to roll back, and the
  // connection still returns to the pool.
  db.begin();
  try {
    // A void result cannot be held in a variable across the commit, hence the two branches.
    if constexpr (std::is_void_v<decltype(work(db))>) {
      work(db);
      db.commit();
    } else {
      // The result is computed before the commit but reaches the caller only once the commit has
      // succeeded.
      auto result = work(db);
      db.commit();
      return result;
    }
  } catch (...) {
    // An error from the rollback is dropped so that the caller sees the one that caused it.
    try {
      db.rollback();
    } catch (...) {
    }
    throw;
  }
}

SqlStorage::SqlStorage(std::vector<std::unique_ptr<SqlConnection>> connections)
    : connections_(std::move(connections)) {
  // With an empty pool the first acquire() would wait forever.
  if (connections_.empty()) throw std::invalid_argument("a storage needs a connection");
  // The idle list holds plain pointers; connections_ owns the objects and must keep them for the
  // storage's whole life.
  for (auto& c : connections_) idle_.push_back(c.get());
  transaction([](SqlConnection& db) {
    // Comes before the first CREATE, so that servers starting together on one database do not make
    // the same tables at once.
    db.lockSchema();
    for (const std::string& statement : schemaFor(db)) db.run(statement);
  });
}

PassCheck SqlStorage::checkPass(std::int64_t id, const std::string& passHash) {
  return transaction([&](SqlConnection& db) {
    const auto rows = db.run("SELECT pass_hash FROM account WHERE user_id = $1", {std::to_string(id)});
    if (rows.empty()) return PassCheck::NO_ACCOUNT;
    // Compares an optional with a string, so a null hash would count as WRONG rather than match.
    return rows[0][0] == passHash ? PassCheck::MATCH : PassCheck::WRONG;
  });
}

std::optional<std::pair<std::int32_t, std::string>> SqlStorage::copyOf(std::int64_t id) {
  return transaction([&](SqlConnection& db) -> std::optional<std::pair<std::int32_t, std::string>> {
    const auto rows = db.run("SELECT version, data FROM account WHERE user_id = $1", {std::to_string(id)});
    if (rows.empty() || !rows[0][0] || !rows[0][1]) return std::nullopt;
    return std::make_pair(core::checked::parseInt32(*rows[0][0]).valueOr(0), *rows[0][1]);
  });
}

SaveResult SqlStorage::save(std::int64_t id, const std::string& passHash, const SavedCopy& copy) {
  return transaction([&](SqlConnection& db) {
    const std::string user = std::to_string(id);
    const std::string version = std::to_string(copy.version);
    // The version rule lies in the statements themselves: another server's save of the same
    // account between a read and a write here cannot slip past it. The update waits for a
    // concurrent one to commit and then weighs the version it wrote; the insert of a new account
    // loses quietly to one made at the same time.
    bool stored = !db.run(
                         "UPDATE account SET version = $2, data = $3, friend_document = $4 WHERE user_id = "
                         "$1 AND pass_hash = $5 AND version < $2 RETURNING user_id",
                         {user, version, copy.data, copy.friendDocument, passHash})
                       .empty();
    // The update finds no row when the account is missing, the pass differs or the version is not
    // higher. In the last two cases the row exists, so the insert conflicts and changes nothing;
    // only a missing account is made here.
    if (!stored)
      stored =
          !db.run(
                 "INSERT INTO account (user_id, pass_hash, version, data, friend_document) VALUES ($1, $2, "
                 "$3, $4, $5) ON CONFLICT (user_id) DO NOTHING RETURNING user_id",
                 {user, passHash, version, copy.data, copy.friendDocument})
               .empty();
    // Neither statement stored anything, so this read just tells the reasons apart. With version 7
    // stored and the right pass, sending 7 again gives STALE, while 8 would have been stored
    // above.
    if (!stored) {
      const auto rows = db.run("SELECT pass_hash FROM account WHERE user_id = $1", {user});
      return !rows.empty() && rows[0][0] == passHash ? SaveResult::STALE : SaveResult::WRONG_PASS;
    }
    // The old line goes even when the new one is not usable, so the account then leaves this
    // ranking instead of keeping figures from an earlier copy.
    db.run("DELETE FROM ranking_user WHERE user_id = $1", {user});
    const std::vector<std::string> f = fieldsOf(copy.rankingUser);
    // Field 0 is the place and has no column; fields 1 to 16 fill f1 to f16 as $3 to $18, after
    // the account and the whole line.
    if (f.size() == 17) {
      std::vector<std::string> params = {user, copy.rankingUser};
      for (std::size_t i = 1; i <= 16; ++i) params.push_back(whole(f[i]));
      db.run(
          "INSERT INTO ranking_user (user_id, line, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, "
          "f14, f15, "
          "f16) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18)",
          params);
    }
    db.run("DELETE FROM ranking_ups WHERE user_id = $1", {user});
    for (const std::string& line : copy.rankingUps) {
      const std::vector<std::string> g = fieldsOf(line);
      // Field 2 is the key of the character within the account, so a line without it is skipped.
      // Fields 3 to 11 fill f3 to f11 as $4 to $12. Of two lines with the same key the first is
      // kept.
      if (g.size() != 12 || g[2].empty()) continue;
      std::vector<std::string> params = {user, g[2], line};
      for (std::size_t i = 3; i <= 11; ++i) params.push_back(whole(g[i]));
      db.run(
          "INSERT INTO ranking_ups (user_id, person_key, line, f3, f4, f5, f6, f7, f8, f9, f10, f11) VALUES "
          "($1, $2, "
          "$3, $4, $5, $6, $7, $8, $9, $10, $11, $12) ON CONFLICT DO NOTHING",
          params);
    }
    return SaveResult::STORED;
  });
}

bool SqlStorage::addPresent(std::int64_t to, const std::string& line) {
  return transaction([&](SqlConnection& db) {
    const std::string user = std::to_string(to);
    // The present table has no foreign key to account, so this check is what keeps out presents
    // for a number without an account.
    if (db.run("SELECT 1 FROM account WHERE user_id = $1", {user}).empty()) return false;
    db.run("INSERT INTO present (user_id, line) VALUES ($1, $2)", {user, line});
    return true;
  });
}

void SqlStorage::noteApplication(std::int64_t applicant, std::int64_t target) {
  transaction([&](SqlConnection& db) {
    db.run("INSERT INTO friend_application (applicant, target) VALUES ($1, $2) ON CONFLICT DO NOTHING",
           {std::to_string(applicant), std::to_string(target)});
  });
}

// Finds and removes the application in one statement, so of two simultaneous calls for the same
// pair just one gets true.
bool SqlStorage::takeApplication(std::int64_t applicant, std::int64_t target) {
  return transaction([&](SqlConnection& db) {
    return !db.run("DELETE FROM friend_application WHERE applicant = $1 AND target = $2 RETURNING applicant",
                   {std::to_string(applicant), std::to_string(target)})
                .empty();
  });
}

std::vector<std::string> SqlStorage::handOutPresents(std::int64_t id) {
  return transaction([&](SqlConnection& db) {
    const std::string user = std::to_string(id);
    // Marks before reading, and the read asks for the mark: a present that arrives between the two
    // statements stays unmarked and waits for the next call. Presents marked earlier but not
    // completed are returned again.
    db.run("UPDATE present SET handed_out = 1 WHERE user_id = $1", {user});
    std::vector<std::string> lines;
    for (const SqlRow& row :
         db.run("SELECT line FROM present WHERE user_id = $1 AND handed_out = 1 ORDER BY present_id", {user}))
      if (row[0]) lines.push_back(*row[0]);
    return lines;
  });
}

// Presents added since the last hand-out are still unmarked and survive this.
void SqlStorage::completePresents(std::int64_t id) {
  transaction([&](SqlConnection& db) {
    db.run("DELETE FROM present WHERE user_id = $1 AND handed_out = 1", {std::to_string(id)});
  });
}

// A number without an account is left out, so the result can be shorter than ids and its positions
// need not match.
std::vector<std::string> SqlStorage::friendDocuments(const std::vector<std::int64_t>& ids) {
  return transaction([&](SqlConnection& db) {
    std::vector<std::string> docs;
    for (const std::int64_t id : ids) {
      const auto rows =
          db.run("SELECT friend_document FROM account WHERE user_id = $1", {std::to_string(id)});
      if (!rows.empty() && rows[0][0]) docs.push_back(*rows[0][0]);
    }
    return docs;
  });
}

// Picks at random, without repeats, and returns fewer than limit when there are not enough other
// accounts.
std::vector<std::int64_t> SqlStorage::otherIds(std::int64_t id, int limit) {
  return transaction([&](SqlConnection& db) {
    std::vector<std::int64_t> ids;
    for (const SqlRow& row :
         db.run("SELECT user_id FROM account WHERE user_id <> $1 ORDER BY RANDOM() LIMIT $2",
                {std::to_string(id), std::to_string(limit)}))
      if (row[0]) ids.push_back(core::checked::parseInt64(*row[0]).valueOr(0));
    return ids;
  });
}

std::vector<std::string> SqlStorage::rankingLines(std::int64_t id, bool ofCharacters, const std::string& type,
                                                  std::size_t field, bool lessIsBetter) {
  // The column comes from the ranking kind's own table of fields, never from a request's text.
  if (ofCharacters ? (field < 3 || field > 11) : (field < 1 || field > 16))
    throw std::invalid_argument("no such ranked field");
  // Column and table names cannot be bound as parameters, so they are built into the statement;
  // the range check above keeps the column to ones the table has.
  const std::string column = "f" + std::to_string(field);
  const std::string table = ofCharacters ? "ranking_ups" : "ranking_user";
  const std::string better = lessIsBetter ? " < " : " > ";
  return transaction([&](SqlConnection& db) {
    std::vector<std::string> lines;
    const std::string user = std::to_string(id);
    for (const SqlRow& row : db.run(
             "SELECT line FROM ranking_result WHERE kind = $1 AND type = $2 AND user_id = $3 ORDER BY line",
             {ofCharacters ? "ups" : "user", type, user}))
      if (row[0]) lines.push_back(*row[0]);
    // Stored results win as a whole; they already carry their place as the first field.
    if (!lines.empty()) return lines;
    // The place is one more than the number of strictly better rows, so equals share a place:
    // figures 50, 40, 40, 10 rank 1, 2, 2, 4 when more is better.
    for (const SqlRow& row :
         db.run("SELECT r.line, (SELECT COUNT(*) FROM " + table + " o WHERE o." + column + better + "r." +
                    column + ") + 1 FROM " + table + " r WHERE r.user_id = $1 ORDER BY r.line",
                {user}))
      if (row[0] && row[1]) lines.push_back(withPlace(*row[0], *row[1]));
    return lines;
  });
}

std::vector<std::string> SqlStorage::allRankingLines(bool ofCharacters) {
  return transaction([&](SqlConnection& db) {
    std::vector<std::string> lines;
    // The account a line names is the one that saved it, whatever its own text says: the results
    // are stored under that name, and a player could write another's there.
    for (const SqlRow& row :
         db.run(ofCharacters ? "SELECT user_id, line FROM ranking_ups ORDER BY user_id, person_key"
                             : "SELECT user_id, line FROM ranking_user ORDER BY user_id"))
      if (row[0] && row[1]) {
        std::vector<std::string> f = fieldsOf(*row[1]);
        // A line this short has no second field to write the account into.
        if (f.size() < 2) continue;
        f[1] = *row[0];
        std::string line;
        for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
        lines.push_back(std::move(line));
      }
    return lines;
  });
}

// The kind and type written here must be the same texts that rankingLines looks up. An empty list
// without append clears the stored results, and places are then counted live again.
void SqlStorage::putRankingResults(bool ofCharacters, const std::string& type,
                                   const std::vector<std::string>& lines, bool append) {
  const std::string kind = ofCharacters ? "ups" : "user";
  // A character's line names its account in its second field, a user's too.
  transaction([&](SqlConnection& db) {
    if (!append) db.run("DELETE FROM ranking_result WHERE kind = $1 AND type = $2", {kind, type});
    for (const std::string& line : lines) {
      const std::vector<std::string> f = fieldsOf(line);
      const auto user = f.size() > 1 ? core::checked::parseInt64(f[1]).value : std::nullopt;
      // Without a number in the second field the result could not be found by account, so the line
      // is skipped.
      if (!user) continue;
      db.run("INSERT INTO ranking_result (kind, type, user_id, line) VALUES ($1, $2, $3, $4)",
             {kind, type, std::to_string(*user), line});
    }
  });
}

void SqlStorage::putTransfer(const std::string& codeHash, std::int64_t id, const std::string& data) {
  transaction([&](SqlConnection& db) {
    // One code an account: a new one replaces the last.
    db.run("DELETE FROM transfer WHERE user_id = $1", {std::to_string(id)});
    // The code hash is the primary key: if another account already holds it, this throws and the
    // rollback brings back the code deleted above.
    db.run("INSERT INTO transfer (code_hash, user_id, data) VALUES ($1, $2, $3)",
           {codeHash, std::to_string(id), data});
  });
}

// Reading does not use the code up; it stays valid until putTransfer replaces it for that account.
std::optional<std::string> SqlStorage::transferData(const std::string& codeHash) {
  return transaction([&](SqlConnection& db) -> std::optional<std::string> {
    const auto rows = db.run("SELECT data FROM transfer WHERE code_hash = $1", {codeHash});
    if (rows.empty() || !rows[0][0]) return std::nullopt;
    return *rows[0][0];
  });
}

}  // namespace server
