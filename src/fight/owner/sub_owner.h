#pragma once
// SubOwner: a participant of a fight that is not a fighter but acts in an owner's name: a
// particle of an effect that can hit (particle_sub_owner.h) or an item lying in the field. It
// stands where its mover state puts it, faces as that state faces, carries hit spots that deal
// damage in the name of the owner that spawned it (its attacker's enforcer) and render
// effector states, and runs as a node of the fight's runner tree, advanced by the fight.
//
// One frame (the default children, each when present): its render effector states, its screen
// effector, its markinger state (which makes hit spots), its hit spots, its mover state. The
// kinds may replace the list (the particle's adds its effect manager). The list that holds a
// sub-owner drops it once deadCheck() holds; its hit spots live only in its own list and stop
// with it. A hit carried by a sub-owner is listed with the sub-owner (hitSpotList), not with
// the owner it acts for.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fight/base/attacker.h"
#include "fight/base/spots_provider.h"
#include "fight/movement/speed.h"
#include "motion/effect_creator.h"
#include "render/common_renderer.h"
#include "render/effector_param.h"
#include "render/effector_state.h"
#include "render/flash.h"
#include "render/zoom.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace body {
class Pose;
}
namespace render {
class CameraR;
}

namespace fight {

class Fight;

class SubOwner : public Tree::DeadableTreeRunnerWithFrame,
                 public Aura::EPCDprovider,
                 public render::EffectorStatesProvider,
                 public SpeedAndDirProvider,
                 public SpotsProvider {
 public:
  // Only the enforcer of `attacker` is taken: the sub-owner's own attacker is (that enforcer,
  // this sub-owner), so that what it carries stands and faces where it is.
  SubOwner(const Attacker& attacker, Fight* fightAvailable)
      : attacker_(attacker.enforcer, this), fightAvailable(fightAvailable) {
    hitSpots.reserve(4);
  }
  SubOwner(const SubOwner&) = delete;
  SubOwner& operator=(const SubOwner&) = delete;

  virtual const Attacker& attacker() const { return attacker_; }
  Fight* ggetFight() const { return fightAvailable; }
  render::CameraR* camera() const;
  std::int32_t t() const { return frame; }

  // ------------------------------------------------------------ what a kind supplies
  // Where it stands, which way it faces and how fast it moves are its mover state's
  // (ggetLandFixedCoord, isLeft, speed); the state runs as its child.
  virtual Tree::TreeRunner* moverState() = 0;
  // What makes its hit spots; null while the hit rules give it none.
  virtual Tree::TreeRunner* markingerState() = 0;
  virtual Tree::TreeRunner* feffectorState() = 0;
  virtual std::int32_t vanishedFrame() const = 0;
  // How it was last drawn.
  virtual const render::EffectorParam& effectorParam() const { return effectorParam_; }
  // Its draw source this frame (nothing: nothing to draw) and the values every draw gets.
  virtual std::optional<render::CommonRenderer::F> fromInfo() const = 0;
  virtual double publishZoomRate() const = 0;
  virtual const render::Zoom& addZoom() const = 0;
  virtual const render::Flash& addFlash() const = 0;
  virtual bool preventInverseX() const = 0;

  // ------------------------------------------------------------ providers
  // No body: the empty pose.
  const body::Pose* pose() const;
  // One facing answers both the coordinate and the speed side.
  bool isLeft() const override = 0;
  Tree::TreeRunnerWithFrame* holderNode() override { return this; }
  render::EffectorStatesProvider* holderEffectors() override { return this; }

  // ------------------------------------------------------------ runner tree
  void run() override {}
  Tree::Children ggetChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;

  // The hit spots it carries (hitSpots), in the order they were made.
  std::span<Hits::HitSpot* const> hitSpotList() const override;

  // The hit spots its markinger state made; dead ones are dropped before the others run.
  Tree::DTreeRunnerWithFrameList<Tree::DeadableTreeRunnerWithFrame> hitSpots{Tree::DeadTiming::DEAD_TO_RUN};

 protected:
  // A sub-owner that keeps its attacker itself (attacker() overridden).
  SubOwner() : attacker_(nullptr, this), fightAvailable(nullptr) {}
  // For a kind a pool keeps between lives (core/object_pool.h): what the constructor makes, the
  // spot list keeping its memory; and, when it goes back, letting go of its life.
  void reuseSubOwner(const Attacker& attacker, Fight* fight) {
    endPooledLife();
    attacker_ = Attacker(attacker.enforcer, this);
    fightAvailable = fight;
    effectorParam_.reset();
    children_ = {};
  }
  void returnSubOwner() {
    endPooledLife();
    hitSpots.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  }

  render::EffectorParam effectorParam_;

 private:
  Attacker attacker_;
  Fight* fightAvailable;
  std::array<Tree::TreeRunner*, 5> children_{};
  // The spots as hitSpotList() hands them out, refreshed on each read; its room is kept.
  mutable std::vector<Hits::HitSpot*> spotView_;
};

}  // namespace fight
