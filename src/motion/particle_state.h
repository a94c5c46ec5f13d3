#pragma once
// ParticleState: one particle of a running effect, playing its units frame by frame: on
// entering a unit it clears or adds movers, fires the unit's spawns (through auraManager: in a
// fight the particle's sub-owner's manager, in a preview the preview's) and plays its sound;
// its mover state moves it and draws its shadow and image.
//
// One frame: run() (this frame's change reports, then the unit's entry work), then the
// children: its render effector states, its screen effector, its mover state. The
// screen manager of the effect's camera advances its units afterwards. In a fight the mover
// state and effector states are also children of the particle's sub-owner and so run twice a
// frame (two mover steps with the same t, two draws under the same key, the vanish count
// rising by two), while still advancing once.
//
// A particle ends when its chain runs past its last unit or is killed (a disabler): it stays
// in its effect's list, its mover keeps moving and its shadow keeps being drawn, while no
// image is drawn.
//
// ParticleCreatorState: the timeline argument that makes the particle, once, on its first run.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "motion/chain_scheduler.h"
#include "motion/effect_arg_state.h"
#include "motion/effect_creator.h"
#include "motion/mover_state.h"
#include "motion/particle.h"
#include "render/common_renderer.h"
#include "render/effector_pack.h"
#include "render/effector_param.h"
#include "render/effector_state.h"
#include "render/f_effector.h"
#include "render/render_key.h"

namespace render {
class CameraR;
class Scr;
class ScrManagerFP;
}  // namespace render

namespace Aura {

class EffectManager;
class EffectState;

class ParticleState final : public Chainable::ChainScheduler<Particle, ParticleSnap>,
                            public SpaceState::MoverStateHolder,
                            public EPCDprovider,
                            public ParticleStateIF,
                            public render::EffectorStatesProvider {
 public:
  ParticleState(const Particle& particle, EffectState& effectState, EffectManager* auraManager);
  ParticleState(const ParticleState&) = delete;
  ParticleState& operator=(const ParticleState&) = delete;
  // The fight's pool keeps particles between lives (core/object_pool.h): reuse is the
  // constructor again, the lists keeping their memory; poolReturn lets go of the life that ended.
  void reuse(const Particle& particle, EffectState& effectState, EffectManager* auraManager);
  void poolReturn();

  void run() override;
  Tree::Children ggetChildren() override { return children_; }
  // The common step with its three children called straight: they are always these members.
  void runAndRunChildren() override;
  // Asks for the lines a step of it reads (its sub-owner's step too) before the step needs them.
  void prefetchStep() const;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  // Its screen effector and its mover state advance with it (they run only inside its step, or
  // its sub-owner's in the same frame): one place in its proceeder's sweep instead of three, in
  // the order the three registered (the screen effector, the mover state, the particle).
  void frameIncrement() override;

  // ------------------------------------------------------------ providers
  Dim3 ggetLandFixedCoord() const override { return moverState.mergedCoord; }
  bool isLeft() const override { return moverState.left; }
  Dim3 speed() const { return moverState.calcedSpeed; }
  render::EffectorStateList* effectorStates() override { return &_effectorStates; }
  Tree::TreeRunnerWithFrame* holderNode() override { return this; }
  render::EffectorStatesProvider* holderEffectors() override { return this; }
  std::int32_t ggetFrame() const override { return frame; }
  const std::string& particleName() const override { return op()->name; }
  Dim3 particleLandFixedCoord() const override { return ggetLandFixedCoord(); }

  // ------------------------------------------------------------ what its draws are made of
  // The current unit's image at the frame within the unit; nothing without a unit or image.
  std::optional<render::CommonRenderer::F> fromInfo() const;
  // The current unit image's zoom back to the world's scale; 1 without a unit.
  double publishZoomRate() const;
  const render::Zoom& addZoom() const;
  const render::Flash& addFlash() const;
  bool preventInverseX() const { return false; }
  render::CameraR* camera() const;
  const EPCDprovider* epcdProvider() const;
  // Draws the shadow, then the image (when there is one); the image's draw.
  bool drawMoved(const Dim3& mergedCoord, bool left, SpaceState::MovedDraw& drawn) override;

  // True when the image changed this frame and the current unit's image is named imageName.
  bool imageChangedAndMatchImage(std::string_view imageName) const {
    return imageChanged && snap() != nullptr && snap()->imageName == imageName;
  }
  // A hit spot of the particle dealt damage: afterHitFrame starts counting (once).
  void startAfterHitFrame() {
    if (afterHitFrame < 0) afterHitFrame = 0;
  }

  // ------------------------------------------------------------ fields
  // In the order a step reads them: its own run's reports, what its draws are made of, its mover
  // state, its screen effector and its effector list (whose first line is all an idle list
  // shows); the slots of its children last.
  EffectState* effectState;
  EffectManager* auraManager;
  bool imageChanged = false;
  // The new image's name in the frame it changed, else "".
  std::string_view imageOnChainged;
  std::string_view prepreImageName;
  std::string_view previousImageName;
  bool moverChanged = false;
  const SpaceState::MoverPack* moverOnChainged = nullptr;
  const SpaceState::MoverPack* previousMover = nullptr;
  bool effectorChanged = false;
  const render::EffectorPack* effectorOnChainged = nullptr;
  const render::EffectorPack* previousEffector = nullptr;
  // Frames since one of its hit spots first dealt damage; -1 before.
  std::int32_t afterHitFrame = -1;

 private:
  void start(const Particle& particle);
  void initMover();
  void initEffector();
  void joinGroup();

  // The current unit's image at the frame within the unit (lastFrom_, found again only when the
  // section may have changed); null without a unit or image.
  const render::CommonRenderer::F* currentFrom() const;
  // The source last found: a frame that shows the same section as the one before draws without
  // looking its sprite up again. The frame lastFrom_ was found at: a sub-owner's step draws again
  // in the same frame, and a loaded sheet shows the same section at the same frame, without a
  // division to find it. (In the spare bytes after afterHitFrame.)
  mutable std::int32_t lastFrame_ = 0;
  // Whether imageZoomX_, imageZoomY_ and imageShows_ are those of lastFrom_ at imageRate_.
  mutable bool imageReady_ = false;
  bool imageShows_ = false;
  // Whether shadeFrom_ shows (ScrManagerFP::shows).
  bool shadeShows_ = false;
  render::ScrManagerFP* sm_;
  const render::Scr* shade_;
  mutable const render::Scr* lastScr_ = nullptr;
  mutable const std::string* lastSection_ = nullptr;
  mutable render::CommonRenderer::F lastFrom_;
  render::RenderKey imageKey_;
  render::RenderKey shadeKey_;
  // The image's plain draw as it is queued frame after frame, at the scale it was found for.
  double imageRate_ = 0.0;
  double imageZoomX_ = 1.0;
  double imageZoomY_ = 1.0;
  render::CommonRenderer::F shadeFrom_;

 public:
  SpaceState::MoverState moverState;
  // Its source-side effector (a LEFT_TO_RIGHT one, which changes no draw), advanced by the
  // screen manager of the effect's camera.
  render::FEffectorState feffectorState;
  render::EffectorStateList _effectorStates{Tree::DeadTiming::RUN_TO_DEAD};

 private:
  std::array<Tree::TreeRunner*, 3> children_;
};

class ParticleCreatorState final : public EffectArgState {
 public:
  ParticleCreatorState(EffectState& effectState, const Particle& particle)
      : EffectArgState(effectState), particle(&particle) {}
  void run() override;
  bool deadCheck() override { return alreadyCreated; }

  const Particle* particle;
  bool alreadyCreated = false;
};

}  // namespace Aura
