#pragma once
// An HTTP client for tests: replies are scripted by address, and nothing touches the network.
// An address without a script fails as a refused connection would. Replies arrive in the input
// stage of a later frame, like every delivery.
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

  const std::vector<std::string>& requests() const { return requests_; }

 private:
  struct Script {
    HttpResult result;
    int delayFrames;
  };

  DeliveryQueue deliveries_;
  std::unordered_map<std::string, Script> scripts_;
  std::vector<std::string> requests_;
};

}  // namespace plat::headless
