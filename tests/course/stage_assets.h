#pragma once
// Stage pictures of chosen sizes (with side files) in an in-memory asset tree, their catalogue
// loaded on a headless engine, and a screen with a camera to draw stages on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../media/io_test_support.h"
#include "course/stage_library.h"
#include "platform/task_handle.h"
#include "render/camera_r.h"
#include "render/image_assets.h"
#include "render/scr_manager_fp.h"

namespace coursetest {

struct StageFile {
  // A picture of that size in pixels.
  StageFile(std::string path, int width, int height) : path(std::move(path)), width(width), height(height) {}
  // A side file.
  StageFile(std::string path, std::string text) : path(std::move(path)), text(std::move(text)) {}
  std::string path;  // below the asset root
  int width = 0;
  int height = 0;
  std::string text;
};

class StageAssets : public ::testing::Test, public systest::IoEnv {
 protected:
  // Indexes the files, loads the file system, then the stage image catalogue over them.
  void build(const std::vector<StageFile>& files) {
    std::string index;
    std::string bundle;
    for (const StageFile& f : files) {
      const std::string address = "assets/" + f.path;
      index += (index.empty() ? "" : "\n") + address;
      if (f.path.ends_with(".txt")) {
        bundle += (bundle.empty() ? "" : "-QzvF-") + address + "-QzvKV-" + f.text;
      } else {
        store.putTexture(address, f.width, f.height);
      }
    }
    loadIo(index, bundle);
    images = &io->object().addComponent<render::StageImageAssets>(*io);
    runToEnd(images->loadAndLoadChildren(), *images);
  }

  // Runs a task on the file system component to its end (failing the test if it does not end).
  void run(plat::Task<> task) {
    auto out = start(std::move(task));
    runUntil(out);
    ASSERT_TRUE(out->done) << "the task did not end";
    ASSERT_TRUE(out->error.empty()) << out->error;
  }
  template <class L>
  void runToEnd(plat::Task<> task, L& loader) {
    plat::TaskHandle h = loader.startTask(std::move(task));
    for (int i = 0; i < 2000 && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done()) << loader.toString() << " did not finish loading";
  }

  // The stage library over the catalogue, loaded.
  course::StageLibrary& stageLibrary() {
    if (!stages_) {
      stages_ = &io->object().addComponent<course::StageLibrary>(images, io);
      runToEnd(stages_->loadAndLoadChildren(), *stages_);
    }
    return *stages_;
  }
  // The stage of a key, read.
  course::Stage& loadedStage(const course::StageLibraryKey& key) {
    course::Stage* stage = stageLibrary().get(key);
    EXPECT_NE(stage, nullptr) << key.name();
    run(stageLibrary().loadStage(stage));
    return *stage;
  }

  render::StageImageAssets* images = nullptr;
  // A fight-sized screen (7200 x 4000 world units) with its camera.
  render::ScrManagerFP sm{{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, nullptr}};
  render::CameraR camera{&sm};

 private:
  course::StageLibrary* stages_ = nullptr;
};

}  // namespace coursetest
