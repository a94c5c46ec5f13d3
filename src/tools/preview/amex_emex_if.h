#pragma once
// AmexEmexIF: what the firings of the previewers' effect managers reach of their previewer:
// the list their effect states go into, the camera they draw with and the manager their
// particles hand their own firings to. The action previewer adds the two motion states that
// firings aim at (AmexIF).
#include <memory>
#include <vector>

#include "motion/effect_state.h"
#include "motion/mover_state.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/frame_proceeder.h"

namespace render {
class CameraR;
}
namespace Aura {
class EffectManager;
class ParticleState;
}  // namespace Aura

namespace Pages {

class AmexEmexIF : public Tree::FrameProceeder {
 public:
  using EffectStates = Tree::DTreeRunnerWithFrameList<Aura::EffectState>;

  virtual EffectStates& effectStates() = 0;
  virtual render::CameraR& camera() = 0;
  virtual Aura::EffectManager& emForTool() = 0;
  // The draw keys of the previewer's particles.
  SpaceState::MoverKeyPool& moverKeys() { return moverKeys_; }

  // An effect standing on a particle of another effect reads the particle as long as it runs,
  // while the effect that made the particle may be dropped first: the particle is kept here
  // until the effect standing on it is gone.
  void keepHost(const std::shared_ptr<Aura::EffectState>& standing,
                std::shared_ptr<Aura::ParticleState> host);
  std::size_t keptHosts() const { return kept_.size(); }

 protected:
  AmexEmexIF() { kept_.reserve(16); }

 private:
  struct Kept {
    std::weak_ptr<Aura::EffectState> standing;
    std::shared_ptr<Aura::ParticleState> host;
  };
  SpaceState::MoverKeyPool moverKeys_;
  std::vector<Kept> kept_;
};

class AmexIF : public AmexEmexIF {
 public:
  // What HOST_OWNER and NEAREST_ENEMY aim at: the shown motion state's host and the enemy
  // motion state's; null while there is none.
  virtual Aura::EPCDprovider* runningTarget() = 0;
  virtual Aura::EPCDprovider* enemyTarget() = 0;
};

}  // namespace Pages
