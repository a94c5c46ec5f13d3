#pragma once
// The fight's firings and how a firing starts an effect in a fight.
//
//   EffectCreatorFireOwner     on an owner (its action state's effect manager holds them): the
//                              creator's condition is asked of the owner; HOST_OWNER starts
//                              the effect on the owner, NEAREST_ENEMY on the owner's nearest
//                              enemy (nothing in a frame without one), both in the owner's name
//   EffectCreatorFireSubOwner  on a particle's sub-owner: the condition is asked of its
//                              particle; HOST_OWNER starts the effect on the sub-owner, in the
//                              sub-owner's attacker's name
// Other target types start nothing and only use up the count. Either way the frame counts.
//
// A started effect goes into the world's reserve (WorldState::effectStatesRsv) and runs from
// the world state's next step. A creator whose effect key names no loaded effect starts
// nothing: it is logged, once per firing, and counts as fired, so a misspelt key never stops
// a fight.
#include <memory>

#include "fight/base/attacker.h"
#include "motion/effect_creator.h"
#include "motion/effect_fight.h"

namespace Aura {
class EffectState;
}

namespace fight {

class Fight;
class Owner;
class ParticleSubOwner;

// What an effect state of a fight keeps of it: the fight (its world's stage clamps the
// particles) and the attacker the effect acts for (its particles' sub-owners act for it).
class FightEffectSide final : public Aura::EffectFight {
 public:
  FightEffectSide(const Attacker& attacker, Fight* fight) : attacker(attacker), fight(fight) {}
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createParticleSubOwner(
      Aura::ParticleState& particle) override;
  AreaClamp moverClamp() const override;
  core::PoolSet* pools() const override;

  Attacker attacker;
  Fight* fight;
};

struct EffectStarts {
  // Starts the creator's effect standing on provider, in attacker's name, into the fight
  // world's reserve; the state, or null when nothing was started (no world, no such effect).
  static std::shared_ptr<Aura::EffectState> start(const Aura::EffectCreator& creator,
                                                  const Aura::EPCDprovider& provider,
                                                  const Attacker& attacker, Fight* fight,
                                                  bool& unknownLogged);
};

class EffectCreatorFireOwner final : public Aura::EffectCreatorFire {
 public:
  EffectCreatorFireOwner(Owner& owner, const Aura::EffectCreator& creator)
      : EffectCreatorFire(creator), owner(&owner) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Owner* owner;

 protected:
  const Aura::OwnerParticleIF& holder() const override;
  void startEffect(const Aura::EffectTargetType* targetType) override;

 private:
  bool unknownLogged_ = false;
};

class EffectCreatorFireSubOwner final : public Aura::EffectCreatorFire {
 public:
  EffectCreatorFireSubOwner(ParticleSubOwner& subOwner, const Aura::EffectCreator& creator)
      : EffectCreatorFire(creator), subOwner(&subOwner) {}
  Tree::FrameProceeder* ggetFrameProceeder() override;
  ParticleSubOwner* subOwner;

 protected:
  const Aura::OwnerParticleIF& holder() const override;
  void startEffect(const Aura::EffectTargetType* targetType) override;

 private:
  bool unknownLogged_ = false;
};

}  // namespace fight
