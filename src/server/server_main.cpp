// vopserver: the game server of our own.
//
//   vopserver [--host 127.0.0.1] [--port 8931] [--db vopserver.db] [--cert FILE --key FILE]
//             [--now yyyyMMddHHmmss]
//
// The server's clock is the system's, in UTC; --now sets it to that time at the start, from which
// it runs on (a day's turn tried out without waiting for it).
//
// Listens on 127.0.0.1 unless --host says otherwise, over https when given a certificate and its
// key. The data lie in one SQLite file (--db), or, when the environment's DATABASE_URL names a
// PostgreSQL database (a libpq URL or connection string), there, shared with any other vopserver
// pointed at it: that is how several servers run behind one load balancer. Prints "vopserver: API_ROOT==>..."
// once it listens (port 0 picks a free one), then one line per refusal or failure. Stops on SIGINT or
// SIGTERM.
#include <httplib.h>

#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/checked_number.h"
#include "server/game_server.h"
#include "server/pg_connection.h"
#include "server/sql_storage.h"
#include "server/sqlite_connection.h"

namespace {

// Transactions in flight at once on PostgreSQL; a request beyond them waits for a free one.
constexpr std::size_t kPostgresConnections = 16;

int usage(const std::string& why) {
  std::cerr << "vopserver: " << why << "\n"
            << "usage: vopserver [--host ADDRESS] [--port N] [--db FILE] [--cert FILE --key FILE] "
               "[--now yyyyMMddHHmmss]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1", dbPath = "vopserver.db", cert, key;
  int port = 8931;
  std::optional<std::chrono::sys_seconds> startAt;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return usage(flag + " needs a value");
    const std::string value = argv[++i];
    if (flag == "--host")
      host = value;
    else if (flag == "--db")
      dbPath = value;
    else if (flag == "--cert")
      cert = value;
    else if (flag == "--key")
      key = value;
    else if (flag == "--now") {
      startAt = server::parseServerDate(value);
      if (!startAt) return usage("--now: " + value + " is not a yyyyMMddHHmmss date");
    } else if (flag == "--port") {
      const auto p = core::checked::parseInt32(value, 0, 65535);
      if (!p.value) return usage("--port: " + p.problem);
      port = *p.value;
    } else {
      return usage("unknown flag " + flag);
    }
  }
  if (cert.empty() != key.empty()) return usage("--cert and --key go together");

  std::mutex logMutex;
  auto log = [&logMutex](const std::string& line) {
    std::lock_guard lock(logMutex);
    std::cout << "vopserver: " << line << std::endl;
  };
  std::unique_ptr<server::SqlStorage> storage;
  try {
    if (const char* url = std::getenv("DATABASE_URL"); url && *url) {
      std::vector<std::unique_ptr<server::SqlConnection>> pool;
      for (std::size_t i = 0; i < kPostgresConnections; ++i)
        pool.push_back(std::make_unique<server::PgConnection>(url));
      storage = std::make_unique<server::SqlStorage>(std::move(pool));
      std::cerr << "vopserver: keeping the data in the PostgreSQL database of DATABASE_URL\n";
    } else {
      storage = std::make_unique<server::SqlStorage>(std::make_unique<server::SqliteConnection>(dbPath));
    }
  } catch (const std::exception& e) {
    std::cerr << "vopserver: " << e.what() << "\n";
    return 1;
  }
  std::unique_ptr<httplib::Server> http;
  if (!cert.empty()) {
    auto https = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    if (!https->is_valid()) {
      std::cerr << "vopserver: the certificate or its key cannot be used\n";
      return 1;
    }
    http = std::move(https);
  } else {
    http = std::make_unique<httplib::Server>();
  }
  server::GameServer::Clock clock;
  if (startAt) {
    const auto started = std::chrono::steady_clock::now();
    clock = [at = *startAt, started] {
      return at + std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    };
  }
  // The credential itself is never written anywhere.
  const char* adminToken = std::getenv("VOP_ADMIN_TOKEN");
  if (!adminToken || !*adminToken)
    std::cerr << "vopserver: no VOP_ADMIN_TOKEN: the administrator's ranking batch is refused\n";
  server::GameServer game(*storage, log, std::move(clock), adminToken ? adminToken : "");
  game.route(*http);
  const int bound = server::bindAndListen(*http, host, port);
  if (bound < 0) {
    std::cerr << "vopserver: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  // The stop signals are taken by a thread of their own (blocked everywhere else, so the request
  // threads never see them), which stops the server outside any signal handler.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::thread stopper([&stopSignals, &http] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    http->stop();
  });
  log(std::string("API_ROOT==>") + (cert.empty() ? "http" : "https") + "://" + host + ":" +
      std::to_string(bound) + server::GameServer::kRoot);
  http->listen_after_bind();
  // A listen that ended on its own (not by a signal) still lets the stopper go.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return 0;
}
