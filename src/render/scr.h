#pragma once
// The handle through which the game uses a sprite sheet: a path below the asset root and how
// to load it, then the loaded sheet (owned by the file system's sheet cache) and its size.
#include <optional>
#include <string>

#include "core/map.h"
#include "platform/task.h"
#include "render/section_prop.h"

namespace sys {
class InOutManagerFP;
class ZorqImageFP;
}  // namespace sys

namespace render {

class Scr {
 public:
  using SectionMap = core::Map<std::string, SectionProp>;

  Scr(std::string pathFromAsset, bool middleCenteredMode, double secRate);

  // Obtains the sheet through the file system's sheet cache; with searchSec, a copy with
  // exactly those sections.
  plat::Task<> load(sys::InOutManagerFP* io, std::optional<SectionMap> searchSec);

  std::string pathFromAsset;
  bool middleCenteredMode;
  double secRate;
  // Null until loaded.
  sys::ZorqImageFP* image = nullptr;
  double wid = 0.0;
  double hei = 0.0;
};

}  // namespace render
