#pragma once
// A file system over a small in-memory asset tree, and a way to load a catalogue on it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../media/io_test_support.h"
#include "platform/task_handle.h"

namespace rendertest {

struct AssetFile {
  AssetFile(std::string path, std::string text = "", int delayFrames = 0)
      : path(std::move(path)), text(std::move(text)), delayFrames(delayFrames) {}
  std::string path;  // below the asset root
  std::string text;  // for ".txt" files
  int delayFrames;   // before the store delivers it
};

class AssetTree : public ::testing::Test, public systest::IoEnv {
 protected:
  // Indexes the files and loads the file system: texts go into the text bundle, pictures into
  // the store as 32 x 32 textures, sounds as clips.
  void build(const std::vector<AssetFile>& files) {
    std::string index;
    std::string bundle;
    for (const AssetFile& f : files) {
      const std::string address = "assets/" + f.path;
      index += (index.empty() ? "" : "\n") + address;
      if (f.path.ends_with(".txt")) {
        bundle += (bundle.empty() ? "" : "-QzvF-") + address + "-QzvKV-" + f.text;
      } else if (f.path.ends_with(".png") || f.path.ends_with(".jpg")) {
        store.putTexture(address, 32, 32, f.delayFrames);
      } else {
        store.putAudio(address, f.delayFrames);
      }
    }
    loadIo(index, bundle);
  }

  // A catalogue on the file system's object.
  template <class L, class... A>
  L& add(A&&... args) {
    return io->object().template addComponent<L>(std::forward<A>(args)...);
  }

  // Runs the catalogue's whole load; fails the test when it does not end.
  template <class L>
  void loadAll(L& catalogue, int limit = 2000) {
    plat::TaskHandle h = catalogue.startTask(catalogue.loadAndLoadChildren());
    for (int i = 0; i < limit && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done()) << catalogue.toString() << " did not finish loading";
    ASSERT_TRUE(catalogue.iisLoaded()) << catalogue.toString() << " is not marked loaded";
  }
};

}  // namespace rendertest
