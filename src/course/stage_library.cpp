/*
 * Fills the library with one unread stage per key, either through tasks that each wait a frame
 * (load) or in one plain pass (registerRows). Both log missing pictures first, choose each image
 * name with imageNameOf and end in store, so they register the same stages. Pictures are read
 * later, through loadStage.
 */
#include "course/stage_library.h"

#include <utility>

#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "render/image_assets.h"
#include "system/tree_loader_ext.h"

namespace course {

StageLibrary::StageLibrary(render::StageImageAssets* images, sys::InOutManagerFP* io)
    : images_(images), io_(io) {}

// The fallback name is returned without checking that the catalogue holds it; if it does not, the
// stage logs that when it loads and stays without a picture.
std::string StageLibrary::imageNameOf(const Key& key) const {
  const std::string name(key.imageName);
  return images_ && images_->contains(name) ? name : std::string(kFallbackImage);
}

std::vector<Stage::ImageKeyAndPastingType> StageLibrary::mainImageOnly(const std::string& name) {
  return {Stage::ImageKeyAndPastingType::ip(name, PastingType::BOTTOM_ALIGN, true)};
}

void StageLibrary::store(const Key& key, std::string name, std::vector<Stage::ImageKeyAndPastingType> ips) {
  set(&key, std::make_unique<Stage>(std::move(name), std::move(ips)));
}

plat::Task<> StageLibrary::regist(const Key& key, std::string name,
                                  std::vector<Stage::ImageKeyAndPastingType> ips) {
  store(key, std::move(name), std::move(ips));
  co_await plat::nextFrame();
}

plat::Task<> StageLibrary::regist(const Key& key, std::string name) {
  // Built before name is moved from, since the list takes its own copy of the text.
  std::vector<Stage::ImageKeyAndPastingType> ips = mainImageOnly(name);
  co_await regist(key, std::move(name), std::move(ips));
}

plat::Task<> StageLibrary::load() {
  logMissingImages();
  std::vector<plat::Task<>> tasks;
  for (const Key* key : Key::values()) tasks.push_back(regist(*key, imageNameOf(*key)));
  // Without io the library itself hosts the tasks.
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
}

void StageLibrary::registerRows() {
  logMissingImages();
  for (const Key* key : Key::values()) {
    std::string name = imageNameOf(*key);
    std::vector<Stage::ImageKeyAndPastingType> ips = mainImageOnly(name);
    store(*key, std::move(name), std::move(ips));
  }
}

void StageLibrary::logMissingImages() const {
  std::string missing;
  int count = 0;
  for (const Key* key : Key::values()) {
    // With no catalogue, every key counts as missing.
    if (images_ && images_->contains(std::string(key->imageName))) continue;
    missing += (count++ == 0 ? "" : ", ") + std::string(key->imageName);
  }
  if (count == 0) return;
  core::log::write("StageLibrary: " + std::to_string(count) +
                   " stage pictures are not in the catalogue, their stages use \"" +
                   std::string(kFallbackImage) + "\": " + missing);
}

// A null stage finishes at once, and a stage already loaded returns from its own load without
// reading again.
plat::Task<> StageLibrary::loadStage(Stage* stage) const {
  if (!stage) co_return;
  co_await stage->load(images_, io_);
}

}  // namespace course
