#pragma once
// GameServer: the web API of vopserver over cpp-httplib, form posts to the endpoints the game
// speaks (net/web_api.h) with text replies, each answered from the storage in one transaction.
//
// - Every request that reads or writes a player's data carries the account ("id") and its access
//   pass ("pw"); the first save of an account registers the pass (kept as a hash), and a
//   request whose pass does not match is refused with 401 and a log line that names the account
//   and the endpoint, never the pass.
// - Present lines are one line each, of the tags a player may send (fp, fa, fok, frmv: items come
//   from the game itself), and an application, acceptance or removal names its sender; the server
//   appends the sender's account, so the receiver learns who sent it from the server.
// - The administrator's ranking batch (load_all_ranking, store_ranking_result) carries the
//   administrator's credential ("admin") instead of an account; without the server's own, or with
//   another, it is refused with 401. Stored results are what load_ranking answers from then on.
// - Bodies larger than kMaxBodyBytes are refused (413).
// - The server's date, the lottery weekday and the rankings' day are read off its clock (UTC, or
//   running on from a start time given to vopserver with --now): the game day turns at 04:00, as
//   the game's own login day does, so the weekday and the rankings' day are those of the game day.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/storage.h"

namespace httplib {
class Server;
}

namespace server {

class GameServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;
  static constexpr std::size_t kWorkerThreads = 64;
  // The endpoints lie under it: the game's API_ROOT is http(s)://host:port/api.
  static constexpr const char* kRoot = "/api";

  using Clock = std::function<std::chrono::sys_seconds()>;
  // `log` gets one line at a time (may be called from several request threads at once); `clock`
  // is the server's time (none: the system's). `adminToken` is the administrator's credential
  // (VOP_ADMIN_TOKEN); empty, the administrator's endpoints refuse every request.
  GameServer(Storage& storage, std::function<void(const std::string&)> log, Clock clock = {},
             std::string adminToken = {});
  // Routes the endpoints on `http`.
  void route(httplib::Server& http);

 private:
  Storage& storage_;
  std::function<void(const std::string&)> log_;
  Clock clock_;
  std::string adminTokenHash_;
};

// The server's date-time "yyyyMMddHHmmss"; the game day's weekday code ("0" Sunday to "6"
// Saturday) and date "yyyyMMdd", the day turning at 04:00.
std::string serverDateText(std::chrono::sys_seconds now);
std::string gameDayWeekdayCode(std::chrono::sys_seconds now);
std::string gameDayText(std::chrono::sys_seconds now);
// The time of "yyyyMMddHHmmss"; none for any other text.
std::optional<std::chrono::sys_seconds> parseServerDate(const std::string& text);
// Binds `http` to host:port (port 0: a free one) and listens with a queue of kListenBacklog
// connections not accepted yet; the bound port, or -1. The library listens with a queue of 5,
// fixed when it was built: a crowd of clients connecting at once overflowed it, and some of them
// had their connection reset before any reply.
int bindAndListen(httplib::Server& http, const std::string& host, int port);
constexpr int kListenBacklog = 1024;

// The stored form of a pass or a transfer code: hex SHA-256 of a fixed label and the text.
std::string hashOf(const std::string& label, const std::string& text);

}  // namespace server
