#pragma once
// QueuedDraw: one request as a screen manager keeps it in its queue until the publish: what the
// publish reads of every request, in one 64-byte cache line (a RenderInfo with its texts and its
// screen manager is 168 bytes), so that a frame queueing a thousand particle draws writes a line
// per draw. What most draws leave at its default (a turn, a flash, a material of their own) waits
// beside it in QueuedLooks, written and read only for a draw that has one. Every value of the
// destination is kept as it was given (the doubles as doubles, a negative zero as one), so
// unpacking it gives the destination back exactly; the screen manager is the queue's own and the
// render key's text is the key's, so neither is stored. The source's sheet and section key, which
// the publish never reads, wait in a queue of their own (QueuedSource).
#include <bit>
#include <cstdint>
#include <string_view>

#include "media/sprite_with_option.h"
#include "render/alpha.h"
#include "render/color.h"
#include "render/fight_material_type.h"
#include "render/flash.h"
#include "render/render_key.h"
#include "render/render_to_info.h"

namespace render {

class Scr;

// A queued draw's turn, flash and material, for a draw that has one of its own.
struct QueuedLooks {
  // What a null material is kept as.
  static constexpr std::uint8_t kNoMaterial = 0xff;

  double rot = 0.0;
  double flashPower = 0.0;
  Color flashColor = Color::EMPTY;
  std::uint8_t material = 0;  // the material's ordinal, kNoMaterial for none

  const FightMaterialType* matType() const {
    return material == kNoMaterial ? nullptr : FightMaterialType::values()[material];
  }
  // Whether a destination's looks are the defaults, to the bit: no turn, Flash::ZERO, DEFAULT.
  static bool plain(const RenderToInfo& to) {
    return std::bit_cast<std::uint64_t>(to.rot) == 0 && std::bit_cast<std::uint64_t>(to.flash.power()) == 0 &&
           to.flash.color() == Color::EMPTY && to.matType == &FightMaterialType::DEFAULT;
  }
};

struct QueuedDraw {
  RenderKey key;
  double posX = 0.0;
  double posY = 0.0;
  double depth = 0.0;
  double zoomX = 1.0;
  double zoomY = 1.0;
  Alpha alpha;

  // nullptr: nothing to show.
  const SpriteWithOption* sprite() const {
    return reinterpret_cast<const SpriteWithOption*>(spriteAndFlags_ & ~kFlags);
  }
  bool xrev() const { return (spriteAndFlags_ & kXrev) != 0; }
  // Whether its turn, flash and material are in its QueuedLooks; else they are the defaults.
  bool hasLooks() const { return (spriteAndFlags_ & kLooks) != 0; }
  void setSprite(const SpriteWithOption* s, bool xrev, bool looks) {
    spriteAndFlags_ = reinterpret_cast<std::uintptr_t>(s) | (xrev ? kXrev : 0) | (looks ? kLooks : 0);
  }

  // The destination's values; its looks go to `looks` when they are not the defaults.
  void set(RenderKey k, const SpriteWithOption* s, const RenderToInfo& to, QueuedLooks& looks) {
    key = k;
    posX = to.posX;
    posY = to.posY;
    depth = to.depth;
    zoomX = to.zoomX;
    zoomY = to.zoomY;
    alpha = to.alpha;
    const bool own = !QueuedLooks::plain(to);
    if (own) {
      looks.rot = to.rot;
      looks.flashPower = to.flash.power();
      looks.flashColor = to.flash.color();
      looks.material =
          to.matType ? static_cast<std::uint8_t>(to.matType->ordinal()) : QueuedLooks::kNoMaterial;
    }
    setSprite(s, to.xrev, own);
  }
  double rot(const QueuedLooks& looks) const { return hasLooks() ? looks.rot : 0.0; }
  Flash flash(const QueuedLooks& looks) const {
    return hasLooks() ? Flash(looks.flashPower, looks.flashColor) : Flash::ZERO;
  }
  const FightMaterialType* matType(const QueuedLooks& looks) const {
    return hasLooks() ? looks.matType() : &FightMaterialType::DEFAULT;
  }
  // The destination as it was queued on sm.
  RenderToInfo toInfo(ScrManagerFP* sm, const QueuedLooks& looks) const {
    RenderToInfo to;
    to.sm = sm;
    to.posX = posX;
    to.posY = posY;
    to.depth = depth;
    to.xrev = xrev();
    to.rot = rot(looks);
    to.flash = flash(looks);
    to.alpha = alpha;
    to.zoomX = zoomX;
    to.zoomY = zoomY;
    to.matType = matType(looks);
    return to;
  }

 private:
  static constexpr std::uintptr_t kXrev = 1;
  static constexpr std::uintptr_t kLooks = 2;
  static constexpr std::uintptr_t kFlags = kXrev | kLooks;
  std::uintptr_t spriteAndFlags_ = 0;
};
static_assert(sizeof(QueuedDraw) == 64, "a queued draw is one cache line");
static_assert(alignof(SpriteWithOption) > 3, "a sprite's address leaves two bits for the flags");

// The source of a queued draw as it was given, for those who read the queue back.
struct QueuedSource {
  const Scr* partScr = nullptr;
  std::string_view sectionKey;
};

}  // namespace render
