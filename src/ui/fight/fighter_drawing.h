#pragma once
// FighterDrawing: the fighters as every fight screen draws them (the fight page and the direct
// fight), each by its action state's drawing, queued for the next step's publication on the
// fight's screen manager:
//   1 its shadow ("shade") on the floor under it
//   2 its body: the pose its action's motion shows now in its person's pictures, at the drawing
//     position the camera gives it, raised by its hover offset while it stands in the air
//   3 the same-person mark above it when another fighter of the same person and material is in
//     the fight (its team type names the picture for its team)
//   4 the fight-effect icons of punch, defence and speed to its left, each with one arrow per
//     point up or down (at most five)
// The shadow, the mark and the icons fade with the body (its render effectors' opacity: a fallen
// fighter's faded body leaves nothing behind while it waits to leave the stage). A picture the
// assets lack is left out; a fighter without a body to draw in (its pictures not loaded yet) is
// not drawn at all, so no shadow ever lies on the floor alone.
// The render keys of the marks are joined once per owner and kept in its key caches, and every
// key it is drawn under is interned on the screen's key table at its first drawing there
// (owner_render_keys.h); the held poses' list keeps its room from fight to fight. So a steady
// frame joins no text, looks no key up by its text and allocates nothing.
#include <string_view>
#include <utility>
#include <vector>

namespace body {
class PersonBody;
}
namespace fight {
class Fight;
class Fighter;
class Owner;
struct OwnerRenderKeys;
}  // namespace fight
namespace motion {
class MotionSnap;
}
namespace render {
class CameraR;
class RenderKeys;
class ScrManagerFP;
}  // namespace render
namespace sys {
class Graphic;
}

namespace Pages {

// What the drawing takes from the game around the screen.
class FighterPictures {
 public:
  virtual ~FighterPictures() = default;
  // An interface graphic by name (shadow, marks, icons, digits); null when there is none.
  virtual const sys::Graphic* graphicOf(std::string_view name) = 0;
  // The body a fighter is drawn in (its person's pictures); null draws no body.
  virtual body::PersonBody* bodyOf(const fight::Fighter& fighter) = 0;
};

class FighterDrawing {
 public:
  FighterDrawing();

  // Every owner of the fight, in the fight's order; nothing without a camera or screen manager.
  void drawAll(fight::Fight& fight, FighterPictures& pictures);
  // One owner on the camera's screen; its body goes to sm.
  void draw(fight::Owner& owner, render::CameraR& camera, render::ScrManagerFP& sm,
            FighterPictures& pictures);
  // A new fight: the poses held for the last one's owners are forgotten (their memory is the
  // new fight's owners' once the pools make them again).
  void forgetPoses() { lastSnaps_.clear(); }

 private:
  // The owner's keys in the table, made (with its icons' and arrows') at its first drawing there.
  static const fight::OwnerRenderKeys& renderKeysOf(fight::Owner& owner, render::RenderKeys& table);
  // The pose each fighter showed last: an action that outlasts its motion keeps showing it
  // (motion units are the body's, kept for the run).
  std::vector<std::pair<const fight::Owner*, const motion::MotionSnap*>> lastSnaps_;
};

}  // namespace Pages
