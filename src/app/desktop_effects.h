#pragma once
// DesktopEffects: the effects the desktop window's sample motion fires, run as a preview runs
// them (no fight: particles get no sub-owners and are not kept inside a stage). The motion
// state hands it each new unit's creators; every creator starts one effect per frame until it
// has started its count, standing on the shown person; the effects play until they are dead.
//
// The person is drawn at a fixed point of the screen, so the point the effects stand on is the
// world point that the camera shows there, and a joint's point is that point plus the joint's
// position in the pose being shown.
#include <cstdint>
#include <vector>

#include "core/dim3.h"
#include "motion/effect_creator.h"
#include "motion/effect_firer.h"
#include "motion/effect_state.h"
#include "motion/mover_state.h"
#include "system/dtree_runner_with_frame_list.h"

namespace body {
class SolvedPose;
}
namespace render {
class CameraR;
}

namespace app {

class DesktopEffects final : public motion::EffectFirer {
 public:
  explicit DesktopEffects(render::CameraR& camera) : camera_(&camera) {}

  void appendFires(const Aura::EffectCreatorPack& pack) override;

  // One frame, after the motion state ran: the firings start their effects standing at the
  // world point the camera shows at (screenX, floorY) on the floor, with the pose's origin
  // drawn at (screenX, originY); then every effect runs.
  void run(const body::SolvedPose* pose, double screenX, double floorY, double originY);

  std::size_t running() const { return effects_.list().size(); }

 private:
  struct Holder final : Aura::EPCDprovider {
    arithmetic::Dim3 at;
    // From the point on the floor to the pose's origin.
    arithmetic::Dim3 origin;
    const body::SolvedPose* pose = nullptr;
    arithmetic::Dim3 ggetLandFixedCoord() const override { return at; }
    bool isLeft() const override { return false; }
    arithmetic::Dim3 jointLandFixedCoord(const body::JointLibraryKey* joint) const override;
  };
  struct Fire {
    const Aura::EffectCreator* creator;
    std::int32_t appliedNum = 0;
  };

  render::CameraR* camera_;
  Holder holder_;
  std::vector<Fire> fires_;
  Tree::DTreeRunnerWithFrameList<Aura::EffectState> effects_{Tree::DeadTiming::DEAD_TO_RUN};
  SpaceState::MoverKeyPool keys_;
};

}  // namespace app
