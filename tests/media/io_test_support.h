#pragma once
// A headless engine with an in-memory asset store and the file system component on the system
// object, and a way to run a read and see what it gave and in which frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "platform/engine.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task.h"

namespace systest {

template <class T>
struct Outcome {
  bool done = false;
  std::optional<T> value;
  std::string error;  // what() of an exception that ended the task
  std::int64_t frame = -1;
  plat::FrameStage stage = plat::FrameStage::Idle;
};

template <class T>
plat::Task<> capture(plat::Engine* engine, plat::Task<T> task, std::shared_ptr<Outcome<T>> out) {
  try {
    out->value.emplace(co_await task);
  } catch (const std::exception& e) {
    out->error = e.what();
  }
  out->frame = engine->clock().frameCount();
  out->stage = engine->stage();
  out->done = true;
}

struct Done {};

template <class T>
using OutcomeOf = Outcome<std::conditional_t<std::is_void_v<T>, Done, T>>;

// The engine, the store and the file system, with helpers to run reads.
struct IoEnv {
  IoEnv() {
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
  }
  IoEnv(const IoEnv&) = delete;
  IoEnv& operator=(const IoEnv&) = delete;

  // From now on `io` is a new file system over that store and HTTP client.
  void rebind(plat::AssetStore& assets, plat::Http* http = nullptr) {
    io = &engine.scene().create("Io").addComponent<sys::InOutManagerFP>(assets, http);
  }

  // Runs the task on the file system component; its first step runs now.
  template <class T>
  std::shared_ptr<OutcomeOf<T>> start(plat::Task<T> task) {
    auto out = std::make_shared<OutcomeOf<T>>();
    if constexpr (std::is_void_v<T>) {
      io->startTask(captureVoid(&engine, std::move(task), out));
    } else {
      io->startTask(capture<T>(&engine, std::move(task), out));
    }
    return out;
  }

  // The result of a task that must end in the step that starts it.
  template <class T>
  T now(plat::Task<T> task) {
    auto out = start(std::move(task));
    if (!out->done || !out->value) {
      ADD_FAILURE() << "the task did not end in the step that started it " << out->error;
      return T{};
    }
    return std::move(*out->value);
  }

  // Runs frames until the outcome is in, at most `limit` of them.
  template <class O>
  void runUntil(const O& out, int limit = 2000) {
    for (int i = 0; i < limit && !out->done; ++i) engine.tick();
  }

  // Puts the index and the bundle in the store and runs the file system's load to its end.
  void loadIo(const std::string& addresses, const std::string& bundle = "") {
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    auto out = start(io->load());
    runUntil(out);
    ASSERT_TRUE(out->done) << "the file system did not load";
  }

  static plat::Task<> captureVoid(plat::Engine* engine, plat::Task<> task,
                                  std::shared_ptr<Outcome<Done>> out) {
    try {
      co_await task;
      out->value.emplace();
    } catch (const std::exception& e) {
      out->error = e.what();
    }
    out->frame = engine->clock().frameCount();
    out->stage = engine->stage();
    out->done = true;
  }

  std::int64_t frame() const { return engine.clock().frameCount(); }

  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  sys::InOutManagerFP* io = nullptr;

 private:
};

class IoTest : public ::testing::Test, public IoEnv {};

inline int countLines(const std::vector<std::string>& lines, const std::string& fragment) {
  int n = 0;
  for (const std::string& line : lines)
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace systest
