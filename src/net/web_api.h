#pragma once
// The game server's web API as the client speaks it: form posts to named endpoints under one
// API root, text replies.
//
//   WebApiEndpoint   the endpoint names, in one table
//   WebClient        one post, as a task: the reply's text, or nothing when no reply came (no
//                    server configured, no connection, a status other than 2xx, the time-out)
//
//   auto call = client.post(WebApiEndpoint::GET_SERVER_DATE, {});
//   std::optional<std::string> reply = co_await call;
//
// A failed call is logged with its endpoint and why, never with the fields it sent (they carry
// the account's id and pass).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/task.h"

namespace net {

enum class WebApiEndpoint : std::uint8_t {
  GET_REMOTE_PROPERTY,
  CHECK_MAINTENANCE,
  GET_SERVER_DATE,
  GET_SERVER_DAY_OF_THE_WEEK,
  GET_NEWS_CSV,
  GET_EVENT_BATTLE_CSV,
  RESERVE_CODE_AUTHENTICATE,
  // The player's copy on the server, its presents, friends, rankings and transfer (net/remote_api.h).
  LOAD_USER_VERSION,
  LOAD_USER_DATA,
  SAVE_USER_DATA,
  SEND_PRESENT,
  RECEIVE_ALL_PRESENT,
  RECEIVE_PRESENT_COMPLETE,
  LOAD_FRIEND_DATA,
  LOAD_OTHER_IDS,
  LOAD_RANKING,
  EXTEND_SAVE,
  EXTEND_LOAD,
  // The day the rankings' places stand for ("yyyyMMdd"): a ranking pays its prizes once a day.
  GET_RANKING_UPDATE_DATE,
  // The administrator's ranking batch: every latest ranking record, and the recomputed results.
  LOAD_ALL_RANKING,
  STORE_RANKING_RESULT,
};

// The endpoint's name under the API root ("get_server_date").
std::string_view endpointName(WebApiEndpoint endpoint);

class WebClient {
 public:
  // `http` may be null, and `apiRoot` empty: every call then fails at once (the game runs on
  // its defaults). The time-out bounds each call's wait in the game's frames as well as the
  // transfer itself.
  WebClient(plat::Http* http, std::string apiRoot, double timeoutSeconds);

  bool configured() const { return http_ && !apiRoot_.empty(); }
  const std::string& apiRoot() const { return apiRoot_; }
  // The address of an endpoint: the root, one "/", the name.
  std::string urlOf(WebApiEndpoint endpoint) const;
  // The frames a call waits at most. A client that answers within its own time-out of real time
  // is waited for until it answers; another, the time-out at 30 frames a second and one second
  // more.
  int timeoutFrames() const;

  plat::Task<std::optional<std::string>> post(WebApiEndpoint endpoint, plat::HttpFields fields);

 private:
  plat::Http* http_;
  std::string apiRoot_;
  double timeoutSeconds_;
};

}  // namespace net
