#pragma once
// StageLibrary: the 159 stages, one per StageLibraryKey, registered (unread) at boot after the
// stage image catalogue; each is read the first time a fight needs it (loadStage).
//
// Every stage is built from one picture, its key's image name, or "111" when the catalogue has
// no picture of that name (the boot logs those names once, in one line). The key's image map
// already lets several keys share a picture; "111" is the fallback for the rest.
#include <string>
#include <vector>

#include "course/stage.h"
#include "course/stage_library_key.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace render {
class StageImageAssets;
}
namespace sys {
class InOutManagerFP;
}

namespace course {

class StageLibrary : public Library::MasterLibrary<StageLibrary, const StageLibraryKey*, Stage> {
 public:
  using Key = StageLibraryKey;
  static constexpr std::string_view kFallbackImage = "111";

  // images: the stage image catalogue (loaded before this library); io: the host of the
  // registration tasks and what stages read through. Either may be null (tests): without a
  // catalogue every stage is built on the fallback name and loads without a picture.
  StageLibrary(render::StageImageAssets* images, sys::InOutManagerFP* io);

  // One registration task per key through the throttle.
  plat::Task<> load() override;
  // Puts Stage(name, ips) under the key, then waits a frame.
  plat::Task<> regist(const Key& key, std::string name, std::vector<Stage::ImageKeyAndPastingType> ips);
  // The same with the one main image, bottom-aligned, setting the walkable ranges.
  plat::Task<> regist(const Key& key, std::string name);

  // The picture a key's stage is built from: its image name when the catalogue has it, else
  // the fallback.
  std::string imageNameOf(const Key& key) const;
  // Reads the stage's picture (once) through the library's catalogue and file system.
  plat::Task<> loadStage(Stage* stage) const;

  const Stage* get(const Key& key) const { return Base::get(&key); }
  Stage* get(const Key& key) { return Base::get(&key); }

  std::string toString() const override { return "StageLibrary"; }

 private:
  using Base = Library::MasterLibrary<StageLibrary, const Key*, Stage>;
  void registerRows() override;
  void store(const Key& key, std::string name, std::vector<Stage::ImageKeyAndPastingType> ips);
  static std::vector<Stage::ImageKeyAndPastingType> mainImageOnly(const std::string& name);
  // One log line naming the keys' image names the catalogue lacks.
  void logMissingImages() const;

  render::StageImageAssets* images_;
  sys::InOutManagerFP* io_;
};

}  // namespace course
