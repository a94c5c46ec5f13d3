#pragma once
// The HTTP client over libcurl, for the desktop and headless runs alike. Transfers run on the
// game's thread without blocking it: each frame's input stage lets libcurl move what it can and
// hands every finished transfer to its callback there, so a reply never arrives inside the call
// that asked, and never on another thread.
//
//   plat::CurlHttp http(engine, {.timeoutSeconds = 10});
//   http.postForm("https://api.example/get_server_date", {{"id", "12"}}, done);
//
// - HTTPS when the address is https, with the server's certificate and name checked against
//   the system's trusted roots (or `caFile`'s, for a test server's own certificate); only http
//   and https are spoken, and redirects are not followed.
// - A transfer that has not finished within the time-out fails as a transport failure.
// - A reply larger than `maxReplyBytes` (4 MB: the largest the game's server sends is a few KB)
//   is cut off and fails as a transport failure that says so, so that an endless reply costs
//   neither the memory nor the wait.
// - Destroying the client drops the transfers still running; their callbacks are not called.
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace plat {

class Engine;

struct CurlHttpOptions {
  double timeoutSeconds = 10.0;
  // A PEM file of certificates to trust instead of the system's; empty: the system's.
  std::string caFile;
  // How long each input stage may wait for the network while transfers run. 0 for the game,
  // which never waits; tests that tick frames as fast as they can wait a little so that a
  // reply from a local server comes within a few frames.
  int waitMillisecondsPerFrame = 0;
  std::size_t maxReplyBytes = kDefaultMaxReplyBytes;

  static constexpr std::size_t kDefaultMaxReplyBytes = 4 * 1024 * 1024;
};

class CurlHttp final : public Http {
 public:
  CurlHttp(Engine& engine, CurlHttpOptions options = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void get(const std::string& url, Done done) override;
  void postForm(const std::string& url, const HttpFields& fields, Done done) override;
  bool answersInRealTime() const override { return true; }

  std::size_t running() const { return transfers_.size(); }
  const CurlHttpOptions& options() const { return options_; }

  struct Transfer;

 private:
  void start(const std::string& url, const HttpFields* fields, Done done);
  void pump();

  Engine& engine_;
  CurlHttpOptions options_;
  void* multi_ = nullptr;  // CURLM
  int hook_ = 0;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace plat
