#pragma once
// A loader for tests: its own load takes a set number of frames (and may fail), and it notes
// in a shared trace when its load started and when it was marked loaded.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/waits.h"
#include "system/tree_loader.h"

namespace systest {

struct LoadEvent {
  std::string name;
  std::int64_t loadFrame = -1;    // frame in which its own load() started
  std::int64_t loadedFrame = -1;  // frame in which it was marked loaded
};

class FakeLoader : public Tree::TreeLoader<FakeLoader> {
 public:
  explicit FakeLoader(std::string name = "Fake", std::vector<std::string>* trace = nullptr, int frames = 1)
      : name(std::move(name)), frames(frames), trace_(trace) {}

  std::string name;
  int frames;         // frames its own load() takes
  bool fail = false;  // its load() throws when its frames are over
  bool loaded = false;
  bool hasChildren = false;
  Tree::TreeLoaderList children;
  int loads = 0;
  LoadEvent event;

  plat::Task<> load() override {
    ++loads;
    event.name = name;
    event.loadFrame = engine().clock().frameCount();
    note(name + " load");
    for (int i = 0; i < frames; ++i) co_await plat::nextFrame();
    if (fail) throw std::runtime_error(name + " broke");
  }
  const Tree::TreeLoaderList* ggetChildren() override { return hasChildren ? &children : nullptr; }
  bool iisLoaded() const override { return loaded; }
  void ssetLoaded(bool isLoaded) override {
    loaded = isLoaded;
    event.loadedFrame = engine().clock().frameCount();
  }
  std::string toString() const override { return name; }

 private:
  void note(const std::string& what) {
    if (trace_) trace_->push_back(what + "@" + std::to_string(engine().clock().frameCount()));
  }

  std::vector<std::string>* trace_;
};

// A component that only hosts tasks.
class Host : public plat::Component {};

}  // namespace systest
