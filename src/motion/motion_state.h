#pragma once
// MotionState: one playing of a motion, the chain scheduler that a fighter's
// action state holds for the action's motion (and an action preview for the
// motions it shows). A node of the runner tree:
//
//   run()             this frame's reports: did the pose change, did the hit
//                     label change (with its hit sound); and, in the frame a
//                     unit became current, its effect spawns, then its sound
//   frameIncrement()  at the proceeder's next run: the next unit, when the
//                     current one has had its frames
//
// A fighter's transition and hit checks run before its motion state, so within
// a frame they read the reports of the previous frame's run. The reports stay
// valid until the next run.
//
// A state never writes into its motion. A steady frame allocates nothing: the
// remembered names are copied into texts whose room is kept.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "body/solved_pose.h"
#include "core/coord_provider.h"
#include "core/per_boot.h"
#include "motion/chain_scheduler.h"
#include "motion/effect_firer.h"
#include "motion/motion.h"
#include "motion/motion_snap.h"
#include "render/effector_state.h"
#include "render/flash.h"
#include "render/render_to_info.h"
#include "system/dtree_runner_with_frame_list.h"

namespace body {
class PersonBody;
}
namespace render {
class CameraR;
class DrawQueue;
}  // namespace render
namespace sys {
class KelvaneSoundFP;
}

namespace motion {

class MotionState final : public Chainable::ChainScheduler<Motion, MotionSnap>,
                          public core::CoordAndDirProvider,
                          public render::EffectorStatesProvider {
 public:
  // The render effectors of a state drawn on its own (drawStandalone applies them).
  using EffectorStates = render::EffectorStateList;

  // States take the draw keys "TODO0" .. "TODO4" in turn.
  static constexpr std::int32_t KEY_COUNT = 5;
  static const std::array<std::string, KEY_COUNT>& uniqueKeyList();
  // The number of states made so far in this boot (tests may set it back).
  struct Counter {
    std::int32_t count = 0;
  };
  static std::int32_t& count() { return core::PerBoot::current().get<Counter>().count; }

  // Plays motion from its root unit. proceeder advances the state (the fight,
  // for a fighter); auraManager receives each new unit's spawns and may be
  // nullptr. A motion without a "root" unit (no section) throws
  // IllegalStateException. All three must outlive the state.
  MotionState(const Motion* motion, Tree::FrameProceeder* proceeder, EffectFirer* auraManager);
  MotionState(const MotionState&) = delete;
  MotionState& operator=(const MotionState&) = delete;

  // Plays another motion from its root (an action change that keeps the
  // state); the memory of the last poses and hit label stays.
  void reflesh(const Motion* motion, Tree::FrameProceeder* proceeder, EffectFirer* auraManager);

  void run() override;
  Tree::Children ggetChildren() override { return children_; }
  void runAndRunChildren() override { Tree::runNodeOf(*this); }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }

  const Motion* castedOp() const { return op(); }
  const MotionSnap* castedSnap() const { return snap(); }

  // -- this frame's reports
  bool poseChanged() const { return poseChanged_; }
  // The new pose's own name when the pose changed, else "".
  std::string_view poseOnChanged() const { return poseOnChanged_; }
  bool hitLabelChanged() const { return hitLabelChanged_; }
  // The new hit label when it changed (none when the new unit has none), else "".
  std::optional<std::string_view> hitLabelOnChanged() const {
    if (!hitLabelOnChangedSet_) return std::nullopt;
    return std::string_view(hitLabelOnChanged_);
  }
  // The new unit's hit sound when the hit label changed, else nullptr.
  const sys::KelvaneSoundFP* hitSeOnChanged() const { return hitSeOnChanged_; }
  // The pose names of the last two frames' units and the last frame's hit label.
  std::string_view preprePoseName() const { return preprePoseName_; }
  std::string_view previousPoseName() const { return previousPoseName_; }
  std::optional<std::string_view> previoushitLabel() const {
    if (!previoushitLabelSet_) return std::nullopt;
    return std::string_view(previoushitLabel_);
  }

  // -- the current unit
  // nullptr once the motion has ended.
  const body::SolvedPose* pose() const { return snap() ? snap()->pose : nullptr; }
  // Once ended, the box from the origin to the origin.
  body::PoseArea area(bool xrev) const;
  // Nothing once ended. The owner's drawing prepares toInfo first.
  // With an owner, drawn as that fighter (its weapons, wings and part keys).
  void draw(body::PersonBody& person, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
            render::DrawQueue& queue) const;
  // The same for the draw owner given (a scene's interned keys, body/draw_owner.h) in place of
  // the owner's.
  void draw(body::PersonBody& person, const std::pair<render::RenderToInfo, std::string_view>& toInfo,
            const body::DrawOwner* drawAs, render::DrawQueue& queue) const;
  // A preview's draw: at cdProvider's point on the camera's plane under this
  // state's key. Nothing once ended.
  MotionState& drawStandalone(body::PersonBody& person, const render::CameraR& camera,
                              const core::CoordAndDirProvider& cdProvider, render::DrawQueue& queue);

  // -- where the state stands
  // The fighter of auraManager, or nullptr.
  const MotionOwner* owner() const { return auraManager ? auraManager->motionOwner() : nullptr; }
  // The owner's point, else standalonePCDPprovider's, else the origin.
  arithmetic::Dim3 ggetLandFixedCoord() const override;
  // The owner's facing, else standalonePCDPprovider's, else false.
  bool isLeft() const override;
  render::EffectorStateList* effectorStates() override { return &standaloneEffectorStates; }

  Tree::FrameProceeder* proceeder;
  EffectFirer* auraManager;
  // Where a state without an owner stands; nothing in the game sets it.
  const core::CoordAndDirProvider* standalonePCDPprovider = nullptr;
  EffectorStates standaloneEffectorStates{Tree::DeadTiming::DEAD_TO_RUN};
  std::string uniqueKey;

 private:
  // Room for names of this many bytes is kept, so that copying a name in a
  // steady frame does not allocate.
  static constexpr std::size_t NAME_ROOM = 64;

  bool poseChanged_ = false;
  std::string poseOnChanged_;
  bool hitLabelChanged_ = false;
  std::string hitLabelOnChanged_;
  bool hitLabelOnChangedSet_ = true;
  const sys::KelvaneSoundFP* hitSeOnChanged_ = nullptr;
  std::string preprePoseName_;
  std::string previousPoseName_;
  std::string previoushitLabel_;
  bool previoushitLabelSet_ = true;
  // The unit the last run saw: while it stays current, the names above are its own and need
  // neither a new comparison nor a copy.
  const MotionSnap* ranSnap_ = nullptr;
  bool samePoseKnown_ = false;
  bool samePoseChanged_ = false;
  bool prepreIsSame_ = false;
  std::array<Tree::TreeRunner*, 1> children_{&standaloneEffectorStates};
};

}  // namespace motion
