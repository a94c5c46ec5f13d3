#pragma once
// A component that writes each of its hooks into a shared trace as "name.hook@frame", and can
// be given something to do in its update.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace plat::testing {

using Trace = std::vector<std::string>;

inline std::string at(const std::string& what, std::int64_t frame) {
  return what + "@" + std::to_string(frame);
}

class Recorder : public Component {
 public:
  Recorder(Trace* trace, std::string name) : trace_(trace), name_(std::move(name)) {}

  std::function<void(Recorder&)> onUpdateDo;
  std::function<void(Recorder&)> onStartDo;

  void note(const std::string& what) {
    trace_->push_back(at(name_ + "." + what, engine().clock().frameCount()));
  }

 protected:
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override {
    note("start");
    if (onStartDo) onStartDo(*this);
  }
  void onUpdate() override {
    note("update");
    if (onUpdateDo) onUpdateDo(*this);
  }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  Trace* trace_;
  std::string name_;
};

}  // namespace plat::testing
