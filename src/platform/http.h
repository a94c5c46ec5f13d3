#pragma once
// The HTTP client seam. Replies arrive like asset deliveries: inside a later frame, never from
// inside the call that asked.
//
//   CurlHttp                 platform/curl_http.h: the real one, desktop and headless alike
//   headless::ScriptedHttp   replies scripted by address, for tests
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

struct HttpResult {
  // False when no reply came at all (no connection, refused, reset, timed out); `error` says
  // why.
  bool transportOk = false;
  int status = 0;
  std::string body;
  std::string error;
};

// Form fields in the order they are sent; names and values are sent URL-encoded.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class Http {
 public:
  using Done = std::function<void(HttpResult result)>;

  virtual ~Http() = default;
  // A plain GET of the address; `done` is called exactly once.
  virtual void get(const std::string& url, Done done) = 0;
  // A form post (application/x-www-form-urlencoded) of the fields to the address; `done` is
  // called exactly once, with the reply's text.
  virtual void postForm(const std::string& url, const HttpFields& fields, Done done) = 0;
  // True when the client itself always answers within a time-out of real time (a transfer that
  // hangs then fails): its callers need no time-out of their own, which, counted in frames,
  // would end a wait early whenever frames run faster than the game's 30 a second (a headless
  // run, a desktop boot at 300). A client that may never answer (a test's script) says false.
  virtual bool answersInRealTime() const { return false; }
};

}  // namespace plat
