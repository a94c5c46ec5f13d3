#pragma once
// NavigatorPlacement: where the navigator's bubble and the tutorial's task bar stand over the
// page beneath them. Both lie over every page, so wherever they stood still they would cover the
// very buttons they point the player at (the main menu's, a dialog's, the fight's pad), the
// fight's clock, or the title a page or dialog opens with. The placement keeps a list of what
// must stay clear: every shown button outside the navigator and the fight's clock panel, and,
// yielding to those where the screen leaves no room for both, the words of every shown title (a
// text named "...Title", where the window draws them: centred in its rectangle). It moves each of
// the two to the first of its usual places that covers none of it, else to the free place
// nearest its first; where none is free, to the first usual place (else the nearest place) that
// leaves at least the buttons and the clock free; else to the usual place that covers the least.
//
// It looks over the scene only when asked (the navigator asks when the page beneath changes and
// every few frames), into a list of fixed size: nothing here allocates, so a fight's steady frame
// with the navigator on it stays free of the heap.
#include <array>
#include <optional>
#include <span>

#include "platform/rect_transform.h"

namespace plat {
class Scene;
class SceneObject;
class TextGraphic;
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
  // How the name of a page's or dialog's title ends.
  static constexpr const char* kTitleSuffix = "Title";
  // Where the window draws the words of a text in `in`: each line centred, the lines centred
  // together (the window's font is monospaced, text_wrap.h); empty for an empty text.
  static plat::Rect wordsOf(const plat::TextGraphic& text, const plat::Rect& in, float scale);

  // Looks over the scene for what must stay clear, leaving out everything under `own` (the
  // navigator itself) and a button as large as half the screen (a page's tap-anywhere area).
  void gather(const plat::Scene& scene, const plat::RectTransform* own);
  std::span<const plat::Rect> clear() const { return {clear_.data(), static_cast<std::size_t>(count_)}; }
  // Whether the entry of clear() at i is a title's words (which yield to the others).
  bool yields(int i) const { return yields_[static_cast<std::size_t>(i)]; }
  // Changes whenever what must stay clear does (as far as a sum of its rectangles tells).
  double signature() const { return signature_; }

  // The area of `a` that `b` covers.
  static float overlap(const plat::Rect& a, const plat::Rect& b);
  // What the boxes (where they stand at no offset) cover of the clear list at the offset; with
  // `firm`, of its entries that do not yield only.
  float covered(std::span<const plat::Rect> boxes, Offset at, bool firm = false) const;
  // The step of the search over the whole screen.
  static constexpr float kSearchStep = 15;
  // The first candidate at which the boxes cover nothing; else the free place on the screen
  // nearest the first candidate (the boxes kept inside the screen); else the same for a place
  // that leaves what does not yield free; else the least covering candidate.
  Offset choose(std::span<const plat::Rect> boxes, std::span<const Offset> candidates) const;

 private:
  // The first candidate, else the place on the screen nearest it, at which the boxes cover
  // nothing (of what does not yield, with `firm`).
  std::optional<Offset> free(std::span<const plat::Rect> boxes, std::span<const Offset> candidates,
                             bool firm) const;

  std::array<plat::Rect, kMaxClear> clear_{};
  std::array<bool, kMaxClear> yields_{};
  int count_ = 0;
  double signature_ = 0;
};

}  // namespace Pages
