#pragma once
// NavigatorPlacement: where the navigator's bubble and the tutorial's task bar stand over the
// page beneath them. Both lie over every page, so wherever they stood still they would cover the
// very buttons they point the player at (the main menu's, a dialog's, the fight's pad) or the
// fight's clock. The placement keeps a list of what must stay clear (every shown button outside
// the navigator, and the fight's clock panel) and moves each of the two to the first of its
// usual places that covers none of it, else to the free place nearest its first; where no place
// is free, to the usual place that covers the least.
//
// It looks over the scene only when asked (the navigator asks when the page beneath changes and
// every few frames), into a list of fixed size: nothing here allocates, so a fight's steady frame
// with the navigator on it stays free of the heap.
#include <array>
#include <span>

#include "platform/rect_transform.h"

namespace plat {
class Scene;
class SceneObject;
}  // namespace plat

namespace Pages {

class NavigatorPlacement {
 public:
  static constexpr int kMaxClear = 192;
  struct Offset {
    float x = 0;
    float y = 0;
  };

  // Names of what is no button yet stays clear: the fight's clock and step.
  static constexpr std::array<const char*, 1> kKeptClearByName{"centerPanel"};

  // Looks over the scene for what must stay clear, leaving out everything under `own` (the
  // navigator itself) and a button as large as half the screen (a page's tap-anywhere area).
  void gather(const plat::Scene& scene, const plat::RectTransform* own);
  std::span<const plat::Rect> clear() const { return {clear_.data(), static_cast<std::size_t>(count_)}; }
  // Changes whenever what must stay clear does (as far as a sum of its rectangles tells).
  double signature() const { return signature_; }

  // The area of `a` that `b` covers.
  static float overlap(const plat::Rect& a, const plat::Rect& b);
  // What the boxes (where they stand at no offset) cover of the clear list at the offset.
  float covered(std::span<const plat::Rect> boxes, Offset at) const;
  // The step of the search over the whole screen.
  static constexpr float kSearchStep = 15;
  // The first candidate at which the boxes cover nothing; else the free place on the screen
  // nearest the first candidate (the boxes kept inside the screen); else the least covering
  // candidate.
  Offset choose(std::span<const plat::Rect> boxes, std::span<const Offset> candidates) const;

 private:
  std::array<plat::Rect, kMaxClear> clear_{};
  int count_ = 0;
  double signature_ = 0;
};

}  // namespace Pages
