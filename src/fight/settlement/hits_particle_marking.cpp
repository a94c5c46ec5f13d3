#include "fight/settlement/hits_particle_marking.h"

#include <string>
#include <utility>

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/hits/away.h"
#include "fight/hits/particle_stick_area.h"
#include "fight/loop/fight.h"
#include "fight/owner/particle_sub_owner.h"
#include "fight/settlement/effect_hit_spot.h"
#include "motion/particle.h"
#include "motion/particle_state.h"

namespace fight {

namespace {

// A particle sub-owner's markinger state: its spots and their hits, judged each frame.
class ParticleMarkingerState final : public Tree::TreeRunner {
 public:
  using Spots = std::vector<std::pair<const EffectHitSpot*, std::shared_ptr<const Hits::Hit>>>;

  // Room for a particle's usual few spots from the start, so that a state the pool hands out again
  // seldom grows in a fight frame.
  explicit ParticleMarkingerState(ParticleSubOwner& subOwner) : subOwner_(&subOwner) { spots_.reserve(4); }
  // Kept between lives by the fight's pool: the spot list keeps its memory.
  void reuse(ParticleSubOwner& subOwner) {
    subOwner_ = &subOwner;
    spots_.clear();
  }
  void poolReturn() { spots_.clear(); }
  void add(const EffectHitSpot* spot, std::shared_ptr<const Hits::Hit> hit) {
    spots_.emplace_back(spot, std::move(hit));
  }

  void run() override {
    const Aura::ParticleState& particle = *subOwner_->particleState;
    const Aura::Particle* definition = particle.op();
    const sys::KelvaneSoundFP* hitSe = definition ? definition->hitSe : nullptr;
    for (const auto& [spot, hit] : spots_) {
      if (spot->spotWhen && spot->spotWhen(particle)) hit->createSpot(subOwner_->attacker(), hitSe);
    }
  }

 private:
  ParticleSubOwner* subOwner_;
  Spots spots_;
};

}  // namespace

std::shared_ptr<const Hits::Hit> HitsParticleMarking::hitOf(const EffectHitSpot& spot) {
  if (auto it = hits_.find(&spot); it != hits_.end()) return it->second;
  const AwayLevel* level = AwayLevel::valueOf(spot.awayLevel);
  // The table is ours: a level it names that does not exist is our mistake.
  if (level == nullptr)
    throw core::IllegalStateException("no knockback level " + std::string(spot.awayLevel));
  const std::int32_t deadFrame = spot.deadFrame;
  std::shared_ptr<const Hits::Hit> hit = Hits::Hit::hit(
      spot.power, StaticAway::sAway(*level, spot.awaySpeed), std::make_shared<ParticleStickArea>(),
      Hits::HitFunction::func(
          [deadFrame](Owner&, const Hits::HitSpotView& live) { return live.frame > deadFrame; }),
      std::make_shared<Aura::EffectCreatorPackForEffect>(spot.landPack),
      std::make_shared<Aura::ParticleDisabler>(spot.landDisabler));
  hits_.emplace(&spot, hit);
  return hit;
}

std::shared_ptr<Tree::TreeRunner> HitsParticleMarking::markingerState(
    ParticleSubOwner& subOwner, const std::vector<const Aura::SpotSupplierWithEffectJudge*>& spots) {
  // From the sub-owner's fight's pool, back there when the sub-owner lets it go (its own going
  // back, or its end).
  Fight* fight = subOwner.ggetFight();
  auto state =
      core::makeShared(core::poolOf<ParticleMarkingerState>(fight ? &fight->pools() : nullptr), subOwner);
  for (const Aura::SpotSupplierWithEffectJudge* s : spots) {
    // Only the named-effect table's spots deal hits; another kind of supplier carries none.
    if (const auto* spot = dynamic_cast<const EffectHitSpot*>(s)) state->add(spot, hitOf(*spot));
  }
  return state;
}

}  // namespace fight
