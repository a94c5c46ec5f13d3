/*
 * Loads property files as assets and supplies the built-in tips, which are built in memory on
 * first use and then kept for the whole run.
 */
#include "render/property_assets.h"

#include <utility>

namespace render {

// The built-in tips' texts, property_default_tips.cpp.
Property::TextMap defaultTipsValues();

namespace {
// The path is taken by value so that the coroutine owns it while it is suspended.
plat::Task<std::unique_ptr<Property>> loadProperty(sys::InOutManagerFP* io, std::string path) {
  auto property = std::make_unique<Property>(std::move(path));
  co_await property->load(io);
  co_return property;
}
}  // namespace

PropertyAssets::PropertyAssets(sys::InOutManagerFP& io) : LoadedAssets(io) {
  recursiveLoadMode = true;
  keyIsAssetsPath = true;
}

plat::Task<std::unique_ptr<Property>> PropertyAssets::CreateInstance(std::string fileFullPath) {
  return loadProperty(io, std::move(fileFullPath));
}

const Property& PropertyAssets::DEFAULT_TIPS_PROPERTY() {
  static const Property tips = [] {
    Property built(defaultTipsValues());
    // load() builds the ring only for a property with a file, so one made from memory needs this
    // call.
    built.createChain();
    return built;
  }();
  return tips;
}

const core::Map<std::string, Tips>& PropertyAssets::DEFAULT_TIPS_MAP() {
  static const core::Map<std::string, Tips> map = DEFAULT_TIPS_PROPERTY().toTipsMap();
  return map;
}

}  // namespace render
