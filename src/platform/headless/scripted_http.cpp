/*
 * Keeps one scripted result for each address and, when asked, posts a copy of it to the delivery
 * queue. GETs and posts share answer(), so both are recorded in requests_ and find the same
 * script.
 */
#include "platform/headless/scripted_http.h"

#include <utility>

namespace plat::headless {

void ScriptedHttp::reply(const std::string& url, std::string body, int status, int delayFrames) {
  HttpResult r;
  r.transportOk = true;
  r.status = status;
  r.body = std::move(body);
  scripts_[url] = {std::move(r), delayFrames};
}

// transportOk stays false and status 0, unlike a reply() with an error status, which did arrive.
void ScriptedHttp::failTransport(const std::string& url, std::string error, int delayFrames) {
  HttpResult r;
  r.error = std::move(error);
  scripts_[url] = {std::move(r), delayFrames};
}

void ScriptedHttp::get(const std::string& url, Done done) {
  answer(url, std::move(done));
}

void ScriptedHttp::postForm(const std::string& url, const HttpFields& fields, Done done) {
  posts_.push_back({url, fields});
  answer(url, std::move(done));
}

void ScriptedHttp::answer(const std::string& url, Done done) {
  requests_.push_back(url);
  Script script;
  if (const auto found = scripts_.find(url); found != scripts_.end()) {
    // Copied, so the script stays and answers later requests too.
    script = found->second;
  } else {
    script.result.error = "connection refused";
    script.delayFrames = 0;
  }
  // The request is already recorded, but done is dropped uncalled.
  if (script.delayFrames == kNever) return;
  deliveries_.post(script.delayFrames, [done = std::move(done), result = std::move(script.result)]() mutable {
    done(std::move(result));
  });
}

}  // namespace plat::headless
