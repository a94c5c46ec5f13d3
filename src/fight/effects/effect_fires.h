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
// the world state's next step; one started on a sub-owner stands on a FiredFromParticle that
// it keeps. A creator whose effect key names no loaded effect starts nothing: it is logged,
// once per firing, and counts as fired, so a misspelt key never stops a fight.
#include <memory>
#include <optional>

#include "core/dim3.h"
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

// Where an effect fired from a particle's sub-owner stands: the point and facing of the
// particle, which the sub-owner answers with. The sub-owner can end in the very frame it fires
// (a bomb that reaches the ground is ended as it sets off its blast) and is dropped, and later
// its particle with its effect, while the effect it fired may not even have made its particles
// yet: so the effect follows the particle only while something still holds it, and then stays
// at the point and facing it last gave.
class FiredFromParticle final : public Aura::EPCDprovider {
 public:
  // particle: the sub-owner's particle as its effect holds it; empty when nothing holds it
  // (then the point and facing of the firing stay).
  FiredFromParticle(const ParticleSubOwner& subOwner, std::weak_ptr<const Aura::EPCDprovider> particle);

  arithmetic::Dim3 ggetLandFixedCoord() const override;
  bool isLeft() const override;
  // The particle, while something still holds it; null after.
  std::shared_ptr<const Aura::EPCDprovider> live() const { return live_.lock(); }

 private:
  std::weak_ptr<const Aura::EPCDprovider> live_;
  // What it last answered.
  mutable arithmetic::Dim3 point_;
  mutable bool left_;
};

// What an effect state of a fight keeps of it: the fight (its world's stage clamps the
// particles), the attacker the effect acts for (its particles' sub-owners act for it) and,
// for an effect fired from a particle, where it stands.
class FightEffectSide final : public Aura::EffectFight {
 public:
  FightEffectSide(const Attacker& attacker, Fight* fight) : attacker(attacker), fight(fight) {}
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createParticleSubOwner(
      Aura::ParticleState& particle) override;
  AreaClamp moverClamp() const override;
  core::PoolSet* pools() const override;

  Attacker attacker;
  Fight* fight;
  std::optional<FiredFromParticle> firedFrom;
};

struct EffectStarts {
  // Starts the creator's effect standing on provider, in attacker's name, into the fight
  // world's reserve; the state, or null when nothing was started (no world, no such effect).
  static std::shared_ptr<Aura::EffectState> start(const Aura::EffectCreator& creator,
                                                  const Aura::EPCDprovider& provider,
                                                  const Attacker& attacker, Fight* fight,
                                                  bool& unknownLogged);
  // The same standing on a sub-owner, through a FiredFromParticle the state keeps.
  static std::shared_ptr<Aura::EffectState> startFrom(const Aura::EffectCreator& creator,
                                                      const ParticleSubOwner& subOwner,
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
