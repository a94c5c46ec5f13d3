#pragma once
// The HTTP client seam. Replies arrive like asset deliveries: inside a later frame, never from
// inside the call that asked.
#include <functional>
#include <string>

namespace plat {

struct HttpResult {
  // False when no reply came at all (no connection, refused, reset); `error` says why.
  bool transportOk = false;
  int status = 0;
  std::string body;
  std::string error;
};

class Http {
 public:
  using Done = std::function<void(HttpResult result)>;

  virtual ~Http() = default;
  // A plain GET of the address; `done` is called exactly once.
  virtual void get(const std::string& url, Done done) = 0;
};

}  // namespace plat
