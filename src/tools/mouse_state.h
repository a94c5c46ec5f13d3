#pragma once
// MouseState: the editors' mouse, updated once per frame (run): whether the primary button is
// down, for how many frames in a row it has been (charge; 0 while up), its count before this
// update (chargeFormer), how many updates in a row followed one with the button up (rest), and
// the pointer in pose units (pos).
//
// The pointer becomes pose units through the editor's camera: its screen point, pushed ten
// units along the camera's forward axis, turned into the camera's world, times 300. The camera
// (EditorCamera) is the one that makes that land on the picture: the pose editor draws a pose's
// origin at the middle of its 900 x 500 view, at the world-to-sheet rate, height upwards, so a
// press lands on the joint drawn under the pointer (pmex_editor.h reads pos.x as the pose's x
// and pos.y as its height).
#include <cstdint>

#include "core/dim3.h"
#include "system/tree_runner.h"

namespace render {
class ScrManagerFP;
}

namespace Pages {

// What the mouse state reads of the mouse: the presses and releases of the primary button since
// the last read, and where the pointer is, in the window's logical pixels (y downwards).
class MouseInput {
 public:
  virtual ~MouseInput() = default;
  virtual bool buttonWentDown() const = 0;
  virtual bool buttonWentUp() const = 0;
  virtual arithmetic::Dim3 pointer() const = 0;
  // The frame's presses and releases have been read.
  virtual void frameRead() = 0;
};

// The camera of the editor's view: it looks along +z at the view's middle, 300 x rate pixels of
// the 900 x 500 view to one world unit, world y upwards. The pointer's screen is the window's
// logical one, which shows the whole view.
struct EditorCamera {
  double screenWidth = 900.0;
  double screenHeight = 506.25;

  static arithmetic::Dim3 forward() { return {0.0, 0.0, 1.0}; }
  arithmetic::Dim3 screenToWorld(const arithmetic::Dim3& screenPoint) const;
};

class MouseState final : public Tree::TreeRunner {
 public:
  // `input` may be null: the button then never goes down.
  MouseState(render::ScrManagerFP* sm, MouseInput* input, EditorCamera camera = {})
      : sm(sm), input_(input), camera_(camera) {}

  void run() override;
  int isClickedAsInt() const { return isClicked ? 1 : 0; }

  render::ScrManagerFP* sm;
  arithmetic::Dim3 pos = arithmetic::Dim3::ZERO;
  std::int32_t charge = 0;
  std::int32_t chargeFormer = 0;
  std::int32_t rest = 0;
  bool isClicked = false;

 private:
  MouseInput* input_;
  EditorCamera camera_;
};

}  // namespace Pages
