#pragma once
// AmexEmexIF: what the firings of the previewers' effect managers reach of their previewer:
// the list their effect states go into, the camera they draw with and the manager their
// particles hand their own firings to. The action previewer adds the two motion states that
// firings aim at (AmexIF).
//
// What a load replaces (the effect catalogue it empties, the motions or the effect it reads
// again) may still be read by the effects and firings that came before it, so it is kept until
// none of them is left. Every effect and firing carries the era it descends from: a motion's
// firing and a state a load builds take the previewer's era, a particle's firing the era of
// its particle's effect, an effect a firing starts the firing's. retire() ends an era, keeping
// what it was given (and what keepWithEra gathered) for it. Things of an era read only what was
// current in it or came later, so retired eras are let go oldest first, each once no effect or
// firing of it or of an older era is left. With a "load" left in the command file and effects
// always overlapping that would never happen: beyond kMaxRetired retired eras, the effects and
// firings of the oldest are ended and it goes. An era let go is freed two frames later: what
// the lists dropped in the frame before is kept by its frame proceeder until its next advance.
#include <cstdint>
#include <deque>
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

// What a previewer's effect manager tells of the eras of the firings it holds.
class FiringEras {
 public:
  // The oldest (UINT32_MAX for none), and the end of every firing of an era or an older one.
  virtual std::uint32_t oldestEra() const = 0;
  virtual void endUpTo(std::uint32_t era) = 0;

 protected:
  ~FiringEras() = default;
};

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

  static constexpr std::size_t kMaxRetired = 1;
  // The era that new motion firings and the states a load builds take.
  std::uint32_t era() const { return era_; }
  // Ends the current era in the previewer's frame: `what` and what keepWithEra gathered are
  // kept while an effect or firing of this era or an older one is left.
  void retire(std::shared_ptr<const void> what, std::int32_t frame);
  // Kept with the current era when it is retired (motions replaced while effects of the
  // current era may stand on them).
  void keepWithEra(std::shared_ptr<const void> what);
  std::size_t retiredCount() const { return retired_.size(); }
  // Lets go of every retired era that nothing left can read, and ends what keeps more than
  // kMaxRetired of them; once a frame while showing, and at every retire.
  void releaseRetired(std::int32_t frame);
  // The previewer's effect manager says so as it is made, for its firings to count.
  void firingsHeldBy(FiringEras& manager) { firings_ = &manager; }

 protected:
  AmexEmexIF() { kept_.reserve(16); }

 private:
  struct Kept {
    std::weak_ptr<Aura::EffectState> standing;
    std::shared_ptr<Aura::ParticleState> host;
  };
  struct Retired {
    std::uint32_t era;
    std::vector<std::shared_ptr<const void>> kept;
    // When it was let go; -1 while kept.
    std::int32_t letGoAt = -1;
  };
  // Declared so that the kept hosts go first, the retired eras they read after them.
  SpaceState::MoverKeyPool moverKeys_;
  FiringEras* firings_ = nullptr;
  std::uint32_t era_ = 0;
  std::vector<std::shared_ptr<const void>> current_;
  std::deque<Retired> retired_;
  std::deque<Retired> dying_;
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
