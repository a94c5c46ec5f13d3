#pragma once
// Scr: the handle through which the game uses a sprite sheet: a path below the asset root and
// how to load it, then the loaded sheet (owned by the file system's sheet cache for the rest of
// the run) and its size. A screen manager's Scr has no image at all, only the size of its
// logical screen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/map.h"
#include "media/section_prop.h"
#include "media/sprite_with_option.h"
#include "platform/sprite.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
class ZorqImageFP;
}  // namespace sys

namespace render {

class Scr {
 public:
  using SectionMap = core::Map<std::string, SectionProp>;

  // An image-less sheet of a logical size.
  Scr(std::int32_t width, std::int32_t height);
  Scr(std::string pathFromAsset, bool middleCenteredMode, double secRate);

  // Obtains the sheet through the file system's sheet cache; with searchSec, a copy with
  // exactly those sections.
  plat::Task<> load(sys::InOutManagerFP* io, std::optional<SectionMap> searchSec);

  // The main section's sprite; nullptr before loading, for an image-less sheet, or when the
  // main key names no section.
  const SpriteWithOption* spriteWithOption() const;
  const plat::Sprite* sprite() const;
  // A section's sprite by key, the main one for ""; nullptr as above or when the sheet has no
  // such section.
  const SpriteWithOption* spriteWithOption(std::string_view sectionKey) const;
  // The same, also giving the sheet's own text of the section key in storedKey (empty when
  // there is no such section): a view that stays valid as long as the sheet.
  const SpriteWithOption* spriteWithOption(std::string_view sectionKey, std::string_view* storedKey) const;
  // The section the sheet's animation shows at a frame; nullptr as above or when the animation
  // has no frames.
  const std::string* decideSectionKey(std::int64_t frame) const;

  void bindTexture(std::int32_t id) { textureId = id; }

  // The size in world units (Const::Const::azieleMaximize of width and height).
  std::int32_t azieleMaximizedWidth() const;
  std::int32_t azieleMaximizedHeight() const;

  std::string pathFromAsset;
  bool middleCenteredMode = false;
  double secRate = 1.0;
  // Null until loaded, and for an image-less sheet.
  sys::ZorqImageFP* image = nullptr;
  // The texture size once loaded; the logical size of an image-less sheet.
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The same two as doubles, as the catalogues read them.
  double wid = 0.0;
  double hei = 0.0;
  std::int32_t textureId = 0;
};

}  // namespace render
