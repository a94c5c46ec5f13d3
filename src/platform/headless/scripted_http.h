#pragma once
// An HTTP client for tests: replies are scripted by address, and nothing touches the network.
// An address without a script fails as a refused connection would. Replies arrive in the input
// stage of a later frame, like every delivery. A script answers a GET and a form post of its
// address alike; posts() keeps what each post sent.
//
//   plat::headless::ScriptedHttp http(engine);
//   http.reply("http://127.0.0.1:8888/assets/communication/amex.txt", "go", 200);
//   http.failTransport("http://127.0.0.1:8888/assets/x.txt", "connection reset");
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/delivery_queue.h"
#include "platform/http.h"

namespace plat {
class Engine;
}

namespace plat::headless {

class ScriptedHttp : public Http {
 public:
  static constexpr int kNever = -1;

  explicit ScriptedHttp(Engine& engine) : deliveries_(engine) {}

  // delayFrames as for the memory asset store: 0 is the next frame, kNever never.
  void reply(const std::string& url, std::string body, int status = 200, int delayFrames = 0);
  void failTransport(const std::string& url, std::string error, int delayFrames = 0);

  void get(const std::string& url, Done done) override;
  void postForm(const std::string& url, const HttpFields& fields, Done done) override;

  // Every address asked for, GETs and posts, in order.
  const std::vector<std::string>& requests() const { return requests_; }
  struct Post {
    std::string url;
    HttpFields fields;
  };
  const std::vector<Post>& posts() const { return posts_; }

 private:
  struct Script {
    HttpResult result;
    int delayFrames;
  };

  void answer(const std::string& url, Done done);

  DeliveryQueue deliveries_;
  std::unordered_map<std::string, Script> scripts_;
  std::vector<std::string> requests_;
  std::vector<Post> posts_;
};

}  // namespace plat::headless
