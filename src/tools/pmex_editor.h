#pragma once
// PmexEditor: the pose editor's mouse and drawing, the world's first runner. Each frame:
//
//   command  on the first frame of a press, the joint nearest the pointer in the x-z plane
//            (depth ignored, no distance limit, the first in joint order of equals) is selected;
//            on every later frame of the press the selected joint takes the pointer's place
//            (keeping its depth) and every joint below it in the skeleton moves by half of that
//            frame's move, then the pose is solved again
//   draw     the pose queued with its origin at the middle of the 900 x 500 view (450, 250),
//            under the draw key "pmexeditorUK" + the part's name; no mark, no text
//
// then the mouse state updates (its own child), so command reads the mouse as the last frame
// left it. The selection is kept by joint, not by entry: a pose loaded meanwhile is edited at the
// same joint until the next press.
#include <cstdint>

#include "body/joint_library.h"
#include "body/parts_library.h"
#include "core/dim3.h"
#include "system/tree_runner.h"
#include "tools/mouse_state.h"

namespace Pages {

class Pmex;

class PmexEditor final : public Tree::TreeRunner {
 public:
  static constexpr double CTR_X = 900 * 0.5;
  static constexpr double CTR_Y = 500 * 0.5;

  explicit PmexEditor(Pmex& pmex);

  void run() override {
    command();
    draw();
  }
  Tree::Children ggetChildren() override { return children_; }

  // The selected joint, or LUMBAR while none is.
  const body::JointLibrary::Key* selectedJointWhenNullThenLUMBAR() const;
  // The pointer in pose units: its x, no depth, its screen height as the pose's height.
  arithmetic::Dim3 mousePos2PosePos() const;
  void command();
  void draw();

  Pmex& pmex;
  MouseState mouseState;
  const body::JointLibrary::Key* selectedJoint = nullptr;

 private:
  Tree::TreeRunner* children_[1];
  bool reportedNoPose_ = false;
};

}  // namespace Pages
