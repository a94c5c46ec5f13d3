/*
 * Reads a settings file into a map, links its keys into a ring and extracts the tips among its
 * values. load() fills props first, as both the ring and the tips are built from it. The ring is a
 * snapshot: keys added through set() join it only at the next createChain().
 */
#include "render/property.h"

#include <utility>
#include <vector>

#include "core/checked_number.h"
#include "core/kelvanes_collections.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"

namespace render {

Property::Property(TextMap props) : props(std::move(props)) {}

Property::Property(std::string fileFullPath) : fileFullPath(std::move(fileFullPath)) {}

plat::Task<> Property::load(sys::InOutManagerFP* io) {
  // A property built in memory has nothing to read.
  if (!fileFullPath) co_return;
  const std::vector<std::string> lines = co_await io->readData(Kelvane::LoadType::ASSETS, *fileFullPath);
  // Blank lines go through too: makeMap drops them itself and keeps the line numbers true.
  props = core::makeMap(lines, io->assetPath(*fileFullPath));
  lineOfKey.Clear();
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    const std::size_t colon = line.find(':');
    // The text before the first colon, trimmed, is the key, and a repeated key ends with the
    // number of its last line.
    if (colon != std::string::npos)
      lineOfKey.set(core::trim(std::string_view(line).substr(0, colon)), lineNumber);
  }
  createChain();
}

Property& Property::createChain() {
  nextKeyOf.Clear();
  previousKeyOf.Clear();
  std::vector<const std::string*> keys;
  keys.reserve(static_cast<std::size_t>(props.Count()));
  for (const std::string& key : props.Keys()) keys.push_back(&key);
  // front() and back() below need at least one key.
  if (keys.empty()) return *this;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    nextKeyOf.set(*keys[i - 1], *keys[i]);
    previousKeyOf.set(*keys[i], *keys[i - 1]);
  }
  // Closes the ring: for keys a, b, c the loop links a to b and b to c, and this links c to a. A
  // single key is linked to itself.
  nextKeyOf.set(*keys.back(), *keys.front());
  previousKeyOf.set(*keys.front(), *keys.back());
  return *this;
}

core::Map<std::string, Tips> Property::toTipsMap() const {
  core::Map<std::string, Tips> tips;
  for (const auto& [key, value] : props)
    if (auto tip = TipsUtil::toTips(value)) {
      tips.set(key, std::move(*tip));
    } else if (fileFullPath) {
      core::checked::logAt(*fileFullPath, lineOfKey.get(key),
                           "\"" + key + "\" is not a tip (four pieces separated by \"#\" needed, found " +
                               std::to_string(core::split(value, "#").size()) + "); skipped");
    }
  return tips;
}

}  // namespace render
