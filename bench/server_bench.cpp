// vopserver's requests per second: a save and a load of a full player's record (its sealed
// document, public friend record and ranking lines) against the server in this process, by 1 and
// by 32 clients at once, on a throw-away SQLite file and, when run by scripts/with-postgres.sh
// (VOP_TEST_POSTGRES), on a database of a throw-away PostgreSQL cluster. Every request goes
// through HTTP on 127.0.0.1 and commits its own transaction, as in play.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/game_server.h"
#include "server/pg_connection.h"
#include "server/sql_storage.h"
#include "server/sqlite_connection.h"

namespace {

namespace fs = std::filesystem;

// About the size of a sealed record with all twelve characters grown, their skills and badges.
constexpr std::size_t kRecordBytes = 64 * 1024;

httplib::Params saveOf(std::int64_t id, int version) {
  std::string ups;
  for (int i = 0; i < 12; ++i)
    ups += "0," + std::to_string(id) + ",P" + std::to_string(i) + ",1,0,2,0,3,0,4,5,6\n";
  return {{"id", std::to_string(id)},
          {"pw", "pass-" + std::to_string(id)},
          {"version", std::to_string(version)},
          {"data", std::string(kRecordBytes, 'A')},
          {"friend", std::string(kRecordBytes / 2, 'F')},
          {"ranking_user", "0," + std::to_string(id) + ",0,1,0,2,0,3,4,5,6,7,8,9,10,11,12"},
          {"ranking_ups", ups}};
}

std::string postgresCluster() {
  const char* cluster = std::getenv("VOP_TEST_POSTGRES");
  return cluster ? cluster : "";
}

class BenchServer {
 public:
  explicit BenchServer(bool onPostgres) {
    if (onPostgres) {
      const std::string name = "vop_bench_" + std::to_string(::getpid());
      server::PgConnection(postgresCluster()).run("CREATE DATABASE " + name);
      std::vector<std::unique_ptr<server::SqlConnection>> pool;
      for (int i = 0; i < 16; ++i)
        pool.push_back(std::make_unique<server::PgConnection>(postgresCluster() + " dbname=" + name));
      storage_ = std::make_unique<server::SqlStorage>(std::move(pool));
    } else {
      path_ = fs::temp_directory_path() / ("vopserver_bench_" + std::to_string(::getpid()) + ".db");
      storage_ =
          std::make_unique<server::SqlStorage>(std::make_unique<server::SqliteConnection>(path_.string()));
    }
    game_ = std::make_unique<server::GameServer>(*storage_, [](const std::string&) {});
    game_->route(http_);
    port_ = server::bindAndListen(http_, "127.0.0.1", 0);
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
    httplib::Client client("127.0.0.1", port_);
    stored_ = client.Post("/api/save_user_data", saveOf(0, 1)) != nullptr;
  }
  ~BenchServer() {
    http_.stop();
    thread_.join();
    storage_.reset();
    if (!path_.empty())
      for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
  }
  int port() const { return port_; }
  bool stored() const { return stored_; }

 private:
  fs::path path_;
  std::unique_ptr<server::SqlStorage> storage_;
  std::unique_ptr<server::GameServer> game_;
  httplib::Server http_;
  int port_ = 0;
  std::thread thread_;
  bool stored_ = false;
};

// One of each for the whole program: their start is not what is measured.
BenchServer& benchServer(bool onPostgres) {
  if (onPostgres) {
    static BenchServer postgres(true);
    return postgres;
  }
  static BenchServer sqlite(false);
  return sqlite;
}

std::atomic<std::int64_t> nextAccount{1};  // 0 is the loads' record

void BM_SaveFullRecord(benchmark::State& state, bool onPostgres) {
  httplib::Client client("127.0.0.1", benchServer(onPostgres).port());
  client.set_read_timeout(60, 0);
  const std::int64_t id = nextAccount++;
  int version = 0;
  for (auto _ : state) {
    auto res = client.Post("/api/save_user_data", saveOf(id, ++version));
    if (!res || res->body != "KX0000") {
      const std::string why = res ? "status " + std::to_string(res->status) + " " + res->body.substr(0, 40)
                                  : httplib::to_string(res.error());
      state.SkipWithError(("a save was not stored: " + why).c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_LoadFullRecord(benchmark::State& state, bool onPostgres) {
  httplib::Client client("127.0.0.1", benchServer(onPostgres).port());
  client.set_read_timeout(60, 0);
  // Every client loads the one record stored before the clock starts.
  const std::int64_t id = 0;
  const httplib::Params load = {{"id", std::to_string(id)}, {"pw", "pass-" + std::to_string(id)}};
  for (auto _ : state) {
    auto res = client.Post("/api/load_user_data", load);
    if (!res || res->body.size() != kRecordBytes) {
      const std::string why = res ? "status " + std::to_string(res->status) : httplib::to_string(res.error());
      state.SkipWithError(("a load came back wrong: " + why).c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
const bool registered = [] {
  for (const bool onPostgres : {false, true}) {
    if (onPostgres && postgresCluster().empty()) continue;
    const std::string db = onPostgres ? "/postgres" : "/sqlite";
    benchmark::RegisterBenchmark(("BM_SaveFullRecord" + db).c_str(), BM_SaveFullRecord, onPostgres)
        ->Threads(1)
        ->Threads(32)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_LoadFullRecord" + db).c_str(), BM_LoadFullRecord, onPostgres)
        ->Threads(1)
        ->Threads(32)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
