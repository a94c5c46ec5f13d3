#pragma once
// A headless engine with an in-memory asset store, the asset file system over
// it, the skeleton tables and the body types: what loading poses and body-part
// images needs. Files are given below the asset root; texts go into the text
// bundle unless asked to come from the store.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "body/body_load_context.h"
#include "body/body_type_library.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task.h"
#include "pose_fixture.h"

namespace body_io {

struct File {
  std::string path;  // below the asset root
  std::string text;  // a text file's text; ignored for a texture
  int width = 0;     // a texture when > 0
  int height = 0;
  int storeDelay = -1;  // >= 0: a text not in the bundle, delivered by the store after this many frames
};

inline File text(std::string path, std::string text) {
  return File{std::move(path), std::move(text)};
}
inline File texture(std::string path, int width, int height) {
  return File{std::move(path), "", width, height};
}
inline File storeText(std::string path, std::string text, int delay) {
  File f{std::move(path), std::move(text)};
  f.storeDelay = delay;
  return f;
}

struct Done {
  bool done = false;
  std::string error;
};

class BodyIo {
 public:
  BodyIo() {
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
    bodyTypes.loadNow();
  }
  BodyIo(const BodyIo&) = delete;
  BodyIo& operator=(const BodyIo&) = delete;

  // Indexes the files (in the order given), bundles their texts and loads the file system.
  void load(const std::vector<File>& files) {
    std::string addresses;
    std::string bundle;
    for (const File& f : files) {
      const std::string address = "assets/" + f.path;
      if (!addresses.empty()) addresses += "\n";
      addresses += address;
      if (f.width > 0) {
        store.putTexture(address, f.width, f.height);
      } else if (f.storeDelay >= 0) {
        store.putText(address, f.text, f.storeDelay);
      } else {
        bundle += "-QzvF-" + address + "-QzvKV-" + f.text;
      }
    }
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    auto done = start(io->load());
    runUntil(*done);
    ASSERT_TRUE(done->done) << "the file system did not load";
  }

  // Starts the task on the file system component; its first step runs now.
  std::shared_ptr<Done> start(plat::Task<> task) {
    auto out = std::make_shared<Done>();
    io->startTask(capture(std::move(task), out));
    return out;
  }

  template <class T>
  std::shared_ptr<std::pair<Done, std::optional<T>>> startWithResult(plat::Task<T> task) {
    auto out = std::make_shared<std::pair<Done, std::optional<T>>>();
    io->startTask(captureResult<T>(std::move(task), out));
    return out;
  }

  void runUntil(const Done& done, int limit = 3000) {
    for (int i = 0; i < limit && !done.done; ++i) engine.tick();
  }

  // Runs the task to its end, failing the test when it does not end or throws.
  void run(plat::Task<> task) {
    auto done = start(std::move(task));
    runUntil(*done);
    ASSERT_TRUE(done->done) << "the task did not end";
    ASSERT_EQ(done->error, "");
  }

  body::BodyLoadContext ctx() {
    return body::BodyLoadContext{io, &pose_test::tables(), &bodyTypes, &progress};
  }
  body::BodyType& common() { return *bodyTypes.get(body::BodyTypeLibrary::Key::COMMON); }

  bool logged(std::string_view fragment) const { return logs.contains(fragment); }

  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  sys::InOutManagerFP* io = nullptr;
  body::BodyTypeLibrary bodyTypes;
  std::int32_t progress = 0;

 private:
  static plat::Task<> capture(plat::Task<> task, std::shared_ptr<Done> out) {
    try {
      co_await task;
    } catch (const std::exception& e) {
      out->error = e.what();
    }
    out->done = true;
  }
  template <class T>
  static plat::Task<> captureResult(plat::Task<T> task,
                                    std::shared_ptr<std::pair<Done, std::optional<T>>> out) {
    try {
      out->second.emplace(co_await task);
    } catch (const std::exception& e) {
      out->first.error = e.what();
    }
    out->first.done = true;
  }
};

}  // namespace body_io
