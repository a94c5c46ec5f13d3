#pragma once
// PopFigure: a damage or heal number that rises from a fighter for its life span (50 frames for
// the damage step's popups), drawn through the fight camera every frame it lives.
//
// It lives in its owner's list of popups (Owner::figures, dead-to-run): the list runs it once per
// owner step, the fight advances its frame after each frame in which it ran, and the list drops
// it once its frame reaches its life span, so a popup made at frame 0 is drawn at frames
// 0 .. lifeSpan - 1. Its digit sprites are then no longer drawn and the screen manager hides and
// reuses them two publishes later.
//
// Drawing, per frame: the decimal digits of value, left to right, each the section "figure_" +
// digit of the sheet "figures" (damage, value <= 0) or "figures_heal" (healing), at the camera's
// screen point of the owner's position raised by popSpeed x frame (moved with the body where a
// fighter outside the frame is drawn at its edge, CameraR::intoFrame), depth 9000 (in front of the
// whole fight), zoom 0.75; each digit 0.75 x its section's width to the right of the one before.
// The number is kept wholly inside the fight screen: one that would rise out of its top (over a
// fighter thrown high) stops at the top edge for the rest of its life, and one that would run out
// at a side or below the bottom is moved in, so every number stays readable.
// A popup without its sheet draws nothing and still lives out its span.
//
// Render keys: each popup takes a prefix "popFigure0" .. "popFigure99" from the boot's pool in
// turn, skipping prefixes still held by a live popup, so two live popups never share a sprite;
// only when all 100 are held does a new popup share the next one in turn (logged). Digit i is
// drawn under the prefix followed by i. Every key text is made once per boot, so a steady frame
// of popups allocates nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/dim3.h"
#include "core/per_boot.h"
#include "fight/gauges/pop_figure_type.h"
#include "render/common_renderer.h"
#include "render/render_key.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace sys {
class Graphic;
}
namespace render {
class CameraR;
class RenderKeys;
}  // namespace render

namespace fight {

class Owner;

// The boot's popup render keys and who holds them.
class PopFigureKeys {
 public:
  static constexpr std::int32_t SIZE = 100;
  // The most digits a shown value has (2147483647).
  static constexpr std::int32_t MAX_DIGITS = 10;

  PopFigureKeys();
  PopFigureKeys(const PopFigureKeys&) = delete;
  PopFigureKeys& operator=(const PopFigureKeys&) = delete;

  // The index of the prefix a new popup takes, now held by it: the next in turn that no live
  // popup holds; when every one is held, the next in turn (shared; the first share while every
  // key stays held is logged).
  std::int32_t take();
  // A popup let go of its prefix.
  void release(std::int32_t index);
  bool held(std::int32_t index) const { return holders_[static_cast<std::size_t>(index)] > 0; }

  // "popFigure" + index, in index order.
  const std::vector<std::string>& uniqueKeyList() const { return prefixes_; }
  // The key of a popup's digit: its prefix followed by the digit's place, from 0 at the left.
  std::string_view digitKey(std::int32_t index, std::int32_t place) const {
    return digitKeys_[static_cast<std::size_t>(index)][static_cast<std::size_t>(place)];
  }

  // Every digit key made known to the screen's key table at once, the first time a popup is
  // drawn there, so that no later popup adds one in its frame.
  void internAllIn(render::RenderKeys& table);
  // A digit's key in the table: the one made when the table last met the keys (internAllIn), so
  // that laying a popup out looks nothing up by its text; in a table met before another one, its
  // text interned there.
  render::RenderKey digitKeyIn(render::RenderKeys& table, std::int32_t index, std::int32_t place) {
    return internedIn_ == &table ? interned_[static_cast<std::size_t>(index)][static_cast<std::size_t>(place)]
                                 : table.intern(digitKey(index, place));
  }

  // Popups made so far in this boot.
  std::int32_t count = 0;

 private:
  std::vector<std::string> prefixes_;
  std::array<std::array<std::string, MAX_DIGITS>, SIZE> digitKeys_;
  std::array<std::int32_t, SIZE> holders_{};
  // The digit keys as made in the table last met (internAllIn).
  const render::RenderKeys* internedIn_ = nullptr;
  std::array<std::array<render::RenderKey, MAX_DIGITS>, SIZE> interned_{};
  // How many prefixes some live popup holds, and whether the keys have been shared since they
  // last were all held.
  std::int32_t inUse_ = 0;
  bool sharing_ = false;
  std::int32_t next_ = 0;
};

class PopFigure final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // The digit sheets' names and their sections' prefix.
  static constexpr std::string_view DAMAGE_GRAPHIC = "figures";
  static constexpr std::string_view HEAL_GRAPHIC = "figures_heal";
  static constexpr std::string_view SECTION_PREFIX = "figure_";
  static constexpr double DEPTH = 9000;
  static constexpr double ZOOM = 0.75;

  // The boot's key pool (the prefixes in order: uniqueKeyList()).
  static PopFigureKeys& keys() { return core::PerBoot::current().get<PopFigureKeys>(); }
  static const std::vector<std::string>& uniqueKeyList() { return keys().uniqueKeyList(); }
  static std::int32_t& count() { return keys().count; }

  // A popup of value (a damage below 0, a heal above) over the owner, appended to the owner's
  // popups: it lives lifeSpan frames and rises Move.V x popSpeed world units a frame. The
  // damage step makes (victim, signed value, 50, 1).
  static std::shared_ptr<PopFigure> pop(Owner& owner, double value, std::int32_t lifeSpan, double popSpeed);

  PopFigure(Owner& owner, double value, std::int32_t lifeSpan, double popSpeed);
  ~PopFigure() override;
  PopFigure(const PopFigure&) = delete;
  PopFigure& operator=(const PopFigure&) = delete;

  // ------------------------------------------------------------ runner tree
  void run() override { draw(); }
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  bool deadCheck() override { return frame >= lifeSpan; }
  // The owner's fight.
  Tree::FrameProceeder* ggetFrameProceeder() override;

  // Queues this frame's digits (nothing without a sheet or a camera).
  void draw();
  // The owner's drawing position raised by popSpeed x frame, at the frame's edge with its body
  // when it stands outside the frame.
  arithmetic::Dim3 calcCoord() const;
  // The screen point the first digit is drawn at for the screen point d of calcCoord(): d moved
  // (no further than needed) so that every digit lies inside the fight screen.
  arithmetic::Dim3 inScreen(const arithmetic::Dim3& d) const;
  double calcRelativeZ() const { return popSpeed * frame; }
  const render::CameraR* camera() const;

  // The render-key prefix.
  const std::string& uniqueKey() const { return keys_->uniqueKeyList()[static_cast<std::size_t>(keyIndex_)]; }

  // ------------------------------------------------------------ fields
  // What every frame reads comes first, right after the frame counter (the list's dead check, the
  // draw's point): a popup's step then touches its first line, the line of its layout and those
  // of the digits it shows, not the rest.
  Owner* owner;
  // The digit sheet, or null when the fight has none of that name.
  const sys::Graphic* graphic;
  // World units a frame.
  double popSpeed;
  std::int32_t lifeSpan;

 private:
  std::int32_t digitCount_ = 0;
  // The loaded image the layout was found on; none while it has not been found.
  const void* laidOutOn_ = nullptr;
  // The key table the popup last drew in: the digit keys are known there.
  const render::RenderKeys* drawnIn_ = nullptr;
  // The number's rectangle around the first digit's draw point, in screen units (its centre
  // is where a digit is placed): from left, top to right, bottom.
  std::int32_t boxLeft_ = 0, boxTop_ = 0, boxRight_ = 0, boxBottom_ = 0;
  // What each digit draws, found once its sheet has loaded: the value, the sheet and the keys do
  // not change while the popup lives, so a frame only places them. Every digit is drawn plain
  // (not mirrored, unturned, opaque) at the same depth and zoom, so a digit keeps only its
  // section, its key and its place, in 32 bytes: the first digit shares the layout's line.
  struct Digit {
    const render::SpriteWithOption* sprite = nullptr;
    render::RenderKey key;
    // The sheet's own text of the section (a view of it, split to keep the record small).
    const char* sectionKeyData = nullptr;
    std::uint32_t sectionKeySize = 0;
    // From the first digit's left edge.
    std::int32_t offset = 0;
    std::string_view sectionKey() const { return {sectionKeyData, sectionKeySize}; }
  };
  static_assert(sizeof(Digit) == 32);
  std::array<Digit, PopFigureKeys::MAX_DIGITS> digits_{};

 public:
  // The number shown: the magnitude of the value's whole part (read when it is laid out).
  std::int32_t value;

 private:
  void layOut(render::ScrManagerFP& sm);

  PopFigureKeys* keys_;
  std::int32_t keyIndex_;
};

}  // namespace fight
