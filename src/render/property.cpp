#include "render/property.h"

#include <utility>
#include <vector>

#include "media/in_out_manager_fp.h"

namespace render {

Property::Property(TextMap props) : props(std::move(props)) {}

Property::Property(std::string fileFullPath) : fileFullPath(std::move(fileFullPath)) {}

plat::Task<> Property::load(sys::InOutManagerFP* io) {
  // A property built in memory has nothing to read.
  if (!fileFullPath) co_return;
  props = co_await io->makeMap(Kelvane::LoadType::ASSETS, *fileFullPath);
  createChain();
}

Property& Property::createChain() {
  nextKeyOf.Clear();
  previousKeyOf.Clear();
  std::vector<const std::string*> keys;
  keys.reserve(static_cast<std::size_t>(props.Count()));
  for (const std::string& key : props.Keys()) keys.push_back(&key);
  if (keys.empty()) return *this;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    nextKeyOf.set(*keys[i - 1], *keys[i]);
    previousKeyOf.set(*keys[i], *keys[i - 1]);
  }
  nextKeyOf.set(*keys.back(), *keys.front());
  previousKeyOf.set(*keys.front(), *keys.back());
  return *this;
}

core::Map<std::string, Tips> Property::toTipsMap() const {
  core::Map<std::string, Tips> tips;
  for (const auto& [key, value] : props)
    if (auto tip = TipsUtil::toTips(value)) tips.set(key, std::move(*tip));
  return tips;
}

}  // namespace render
