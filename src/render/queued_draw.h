#pragma once
// QueuedDraw: one request as a screen manager keeps it in its queue until the publish: only what
// the publish reads, in 96 bytes (a RenderInfo with its texts and its screen manager is 168), so
// that a frame queueing a thousand particle draws writes a third fewer cache lines. Every value
// of the destination is kept as it was given (the doubles as doubles), so unpacking it gives the
// destination back exactly; the screen manager is the queue's own and the render key's text is
// the key's, so neither is stored. The source's sheet and section key, which the publish never
// reads, wait in a queue of their own (QueuedSource).
#include <cstdint>
#include <string_view>

#include "render/alpha.h"
#include "render/color.h"
#include "render/fight_material_type.h"
#include "render/flash.h"
#include "render/render_key.h"
#include "render/render_to_info.h"

namespace render {

class Scr;
struct SpriteWithOption;

struct QueuedDraw {
  // What a null material is kept as.
  static constexpr std::uint8_t kNoMaterial = 0xff;

  RenderKey key;
  // nullptr: nothing to show.
  const SpriteWithOption* sprite = nullptr;
  double posX = 0.0;
  double posY = 0.0;
  double depth = 0.0;
  double rot = 0.0;
  double zoomX = 1.0;
  double zoomY = 1.0;
  Alpha alpha;
  double flashPower = 0.0;
  Color flashColor = Color::EMPTY;
  std::uint8_t material = 0;  // the material's ordinal, kNoMaterial for none
  bool xrev = false;

  void set(RenderKey k, const SpriteWithOption* s, const RenderToInfo& to) {
    key = k;
    sprite = s;
    posX = to.posX;
    posY = to.posY;
    depth = to.depth;
    rot = to.rot;
    zoomX = to.zoomX;
    zoomY = to.zoomY;
    alpha = to.alpha;
    flashPower = to.flash.power();
    flashColor = to.flash.color();
    material = to.matType ? static_cast<std::uint8_t>(to.matType->ordinal()) : kNoMaterial;
    xrev = to.xrev;
  }
  Flash flash() const { return Flash(flashPower, flashColor); }
  const FightMaterialType* matType() const {
    return material == kNoMaterial ? nullptr : FightMaterialType::values()[material];
  }
  // The destination as it was queued on sm.
  RenderToInfo toInfo(ScrManagerFP* sm) const {
    RenderToInfo to;
    to.sm = sm;
    to.posX = posX;
    to.posY = posY;
    to.depth = depth;
    to.xrev = xrev;
    to.rot = rot;
    to.flash = flash();
    to.alpha = alpha;
    to.zoomX = zoomX;
    to.zoomY = zoomY;
    to.matType = matType();
    return to;
  }
};
static_assert(sizeof(QueuedDraw) == 96, "a queued draw is one and a half cache lines");

// The source of a queued draw as it was given, for those who read the queue back.
struct QueuedSource {
  const Scr* partScr = nullptr;
  std::string_view sectionKey;
};

}  // namespace render
