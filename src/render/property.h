#pragma once
// Property: a small settings file of "key: value" lines below "property/", or the same built in
// memory. Its keys also form a page ring in file order, through which the loading page steps
// forwards and backwards (the tips).
//
// File format (read as InOutManagerFP::makeMap reads a map):
//   - lines are cut at line feeds; a line that is blank after trimming is dropped;
//   - every other line is split at each ":": the key is the first piece, the value the second,
//     both trimmed; text after a second ":" is dropped, so a value cannot hold a ":";
//   - a line without ":" is skipped and logged with the file and line;
//   - a later line with a key already seen replaces its value (the key keeps its place).
//
// Page ring over the keys k1 ... kn in order: next(ki) = k(i+1), next(kn) = k1, and previous
// the other way round; a single key is its own next and previous; no key, no ring.
#include <optional>
#include <string>

#include "core/map.h"
#include "platform/task.h"
#include "render/property_tips.h"

namespace sys {
class InOutManagerFP;
}

namespace render {

class Property {
 public:
  using TextMap = core::Map<std::string, std::string>;

  // A property over these values; the ring is empty until createChain().
  explicit Property(TextMap props);
  // An empty property to be loaded from the file (a path below the asset root).
  explicit Property(std::string fileFullPath);

  // The file it came from; none for one built in memory.
  std::optional<std::string> fileFullPath;
  TextMap props;
  TextMap nextKeyOf;
  TextMap previousKeyOf;
  // The line of the file each key was last read from, for messages.
  core::Map<std::string, int> lineOfKey;

  // Reads the file into props, then builds the ring.
  plat::Task<> load(sys::InOutManagerFP* io);

  // The value of a key, or nullptr when there is none.
  const std::string* operator[](const std::string& key) const { return props.find(key); }
  const std::string* get(const std::string& key) const { return props.find(key); }
  void set(const std::string& key, std::string value) { props.set(key, std::move(value)); }

  // Builds the page ring afresh over the keys of props; gives the property itself.
  Property& createChain();
  // The key after (before) this one in the ring, or nullptr for a key not in it.
  const std::string* nextKey(const std::string& key) const { return nextKeyOf.find(key); }
  const std::string* previousKey(const std::string& key) const { return previousKeyOf.find(key); }

  // Every value that is a tip, by key, in the order of props. A value of a
  // file that is not a tip is logged with the file and line.
  core::Map<std::string, Tips> toTipsMap() const;
};

}  // namespace render
