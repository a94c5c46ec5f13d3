#pragma once
// DrawOwner: what drawing a pose reads of the fighter being drawn: its frame
// counter (the wing flap), its flag holder (which weapons and whether wings
// are shown, and as which weapon type) and its draw key of each part. The
// fighter fills one from its own state where it draws; everything is viewed,
// nothing copied, so a draw costs no allocation. A drawing without a fighter
// may bring one for its interned keys alone (fighter = false).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map.h"
#include "core/per_boot.h"

namespace render {
class RenderKey;
}

namespace body {

template <class K, class V>
class OrdinalMap;
class PartsLibraryKey;

// The fighter's flag holder, as drawing reads it.
struct DrawFlags {
  // The weapon type drawn in each hand; empty: that weapon is not drawn.
  std::string_view weaponLeftDrawType;
  std::string_view weaponRightDrawType;
  // Wings are drawn only when true.
  bool wingDraw = false;
};

struct DrawOwner {
  std::int32_t frame = 0;
  // nullptr: the fighter has no flag holder (no weapons, no wings).
  const DrawFlags* flagManager = nullptr;
  // The renderer key of each part; a part without one is drawn under "".
  const core::Map<const PartsLibraryKey*, std::string>* uniqueKeyPpi = nullptr;
  // The same keys interned on the screen the fighter is drawn on (made once,
  // ScrManagerFP::renderKeys()); where a part has one, it is drawn under it
  // and its text is never read.
  const OrdinalMap<PartsLibraryKey, render::RenderKey>* partRenderKeys = nullptr;
  // False for a drawing without a fighter that only brings its keys interned (a scene showing a
  // person alone): the pose is drawn as with no owner (its own count of wing frames, no weapons
  // or wings), and a part without an interned key is keyed by the draw's text and its name.
  bool fighter = true;
};

// The pose editor page's weapon switches: outside the game's own launch mode a
// pose draws a weapon only when the switch of its side is on.
// They are the boot's (core/per_boot.h).
struct PmexPageWeaponSwitches {
  bool left = false;
  bool right = false;
  static PmexPageWeaponSwitches& ofThisBoot() {
    return core::PerBoot::current().get<PmexPageWeaponSwitches>();
  }
  static bool& leftWeaponDraw() { return ofThisBoot().left; }
  static bool& rightWeaponDraw() { return ofThisBoot().right; }
};

}  // namespace body
