#pragma once
// CommonRenderer: one draw request being built. Everything drawn in a fight or an editor,
// apart from widgets, goes through it:
//
//   CommonRenderer(srkey)                     the render key: one pooled sprite per key
//       .from(scr, "walk01")                  the source: a section of a sheet ("" = main),
//                                             or .from(scr, frame): the section its
//                                             animation shows at that frame
//       .to(toInfo)                           the destination (or one of the to(sm, x, y,
//                                             depth, ...) forms below)
//       .draw(false);                         queued on toInfo.sm; true also makes it a
//                                             window-effect target
//
// The queue is published at the start of the next frame (scr_manager_fp.h), so what is queued
// in frame N is on screen from frame N + 1. At equal depth a later-queued request is drawn in
// front of an earlier one.
//
// A builder is a short-lived value: its key is a view of the caller's text until draw(), which
// interns it in the destination's key table (render_key.h); a key interned beforehand
// (CommonRenderer(RenderKey)) costs nothing per draw. The source's section key becomes the
// sheet's own text of it, and its sprite is taken from the sheet, which must stay loaded until
// the publish (sheets live for the run): nothing of the caller's texts is kept or copied. A
// source section that the sheet lacks, or a sheet not loaded yet, gives a source without a
// sprite (and an empty section key): its draw is queued and then shows nothing, as a key that
// was not drawn.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "media/sprite_with_option.h"
#include "render/render_key.h"
#include "render/render_to_info.h"

namespace render {

class Scr;
class ScrManagerFP;
class FEffectorState;

class CommonRenderer {
 public:
  // The source: a sheet and one of its sections.
  struct F {
    const Scr* partScr = nullptr;
    std::string_view sectionKey;
    // nullptr: nothing to show.
    const SpriteWithOption* spriteWithOption = nullptr;

    F() = default;
    // "" selects the sheet's main section.
    F(const Scr& partScr, std::string_view sectionKey);
    // A section whose sprite the caller has already found on the sheet; sectionKey must stay
    // valid as long as the sheet does.
    F(const Scr& partScr, std::string_view sectionKey, const SpriteWithOption* resolved)
        : partScr(&partScr), sectionKey(sectionKey), spriteWithOption(resolved) {}
    // The section the sheet's animation shows at the frame.
    F(const Scr& partScr, std::int64_t frame);

    // Source-side effects change nothing.
    void execEffector() const {}
    const F& setEffect(const FEffectorState* /*state*/) const { return *this; }
  };

  // The destination.
  struct T {
    RenderToInfo toInfo;

    T() = default;
    explicit T(const RenderToInfo& toInfo) : toInfo(toInfo) {}
    T(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth, bool xrev, double rot,
      const Flash& flash, const Alpha& alpha, double zoomX, double zoomY, const FightMaterialType* matType)
        : toInfo(RenderToInfo::of(sm, posX, posY, depth, xrev, rot, flash, alpha, zoomX, zoomY, matType)) {}

    // (not xrev, -rot): how a section stored mirrored is drawn.
    std::pair<bool, double> reversedXrevRot() const { return {!toInfo.xrev, -toInfo.rot}; }
  };

  // One queued request, as the screen manager keeps it until its publish. `addedAt` is the
  // number of requests queued on the manager before this one: its place in the queue.
  // Its texts are views of the sheet's section key and of the interned render key: queueing
  // copies no text.
  struct RenderInfo {
    const Scr* partScr = nullptr;
    std::string_view sectionKey;
    const SpriteWithOption* spriteWithOption = nullptr;
    T to;
    std::string_view srkey;
    RenderKey key;
    std::int32_t addedAt = 0;

    // A new request queued after everything on the destination's screen manager so far.
    static RenderInfo fromTo(const F& from, const T& to, RenderKey key);
    // The source as a builder's source.
    F from() const;
    // Refills a kept request in place.
    void assign(const F& from, const T& to, RenderKey key, std::int32_t addedAt);
  };

  explicit CommonRenderer(std::string_view srkey) : srkey(srkey) {}
  explicit CommonRenderer(RenderKey key) : srkey(key.text()), key(key) {}

  CommonRenderer& from(const Scr& partScr, std::string_view secKey) {
    f = F(partScr, secKey);
    return *this;
  }
  CommonRenderer& from(const Scr& partScr, std::int64_t frame) {
    f = F(partScr, frame);
    return *this;
  }
  CommonRenderer& from(const F& source) {
    f = source;
    return *this;
  }

  // Destinations at a whole-unit position. What a form does not take is the default: not
  // mirrored, rotation 0, no flash (Flash::ZERO), opaque (Alpha::ONE), zoom 1, DEFAULT
  // material.
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth) {
    return to(sm, posX, posY, depth, false, 0.0, Flash::ZERO, Alpha::ONE, 1.0, 1.0);
  }
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth, bool xrev,
                     double rot) {
    return to(sm, posX, posY, depth, xrev, rot, Flash::ZERO, Alpha::ONE, 1.0, 1.0);
  }
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth,
                     const Flash& flash) {
    return to(sm, posX, posY, depth, false, 0.0, flash, Alpha::ONE, 1.0, 1.0);
  }
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth, const Flash& flash,
                     double zoomX, double zoomY) {
    return to(sm, posX, posY, depth, false, 0.0, flash, Alpha::ONE, zoomX, zoomY);
  }
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth, const Flash& flash,
                     const Alpha& alpha, double zoomX, double zoomY) {
    return to(sm, posX, posY, depth, false, 0.0, flash, alpha, zoomX, zoomY);
  }
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth, double zoomX,
                     double zoomY) {
    return to(sm, posX, posY, depth, false, 0.0, Flash::ZERO, Alpha::ONE, zoomX, zoomY);
  }
  CommonRenderer& to(ScrManagerFP* sm, std::int32_t posX, std::int32_t posY, double depth, bool xrev,
                     double rot, const Flash& flash, const Alpha& alpha, double zoomX, double zoomY) {
    t = T(sm, posX, posY, depth, xrev, rot, flash, alpha, zoomX, zoomY, &FightMaterialType::DEFAULT);
    return *this;
  }
  // The given destination, as it is.
  CommonRenderer& to(const RenderToInfo& toArg) {
    t = T(toArg);
    return *this;
  }

  // Queues the request on the destination's screen manager (a destination without one is a
  // mistake: core::IllegalStateException); with windowEffectTarget the manager's window
  // effects also change it when it is published. The destination must not change afterwards.
  void draw(bool windowEffectTarget);
  // Queues what a builder of the key, the source and the destination would queue with draw():
  // for a caller that keeps its source and destination from frame to frame and interned its
  // key beforehand, and so builds no builder for each draw.
  static void draw(RenderKey key, const F& from, const T& to, bool windowEffectTarget);

  F f;
  T t;
  std::string_view srkey;
  // srkey interned, when the caller had it so.
  RenderKey key;

 private:
  static void queue(const F& from, const T& to, RenderKey key, std::string_view srkey,
                    bool windowEffectTarget);
};

}  // namespace render
