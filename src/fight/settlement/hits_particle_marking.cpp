#include "fight/settlement/hits_particle_marking.h"

#include <string>
#include <utility>

#include "core/exceptions.h"
#include "fight/hits/away.h"
#include "fight/settlement/effect_hit_spot.h"
#include "fight/hits/particle_stick_area.h"
#include "fight/owner/particle_sub_owner.h"
#include "motion/particle.h"
#include "motion/particle_state.h"

namespace fight {

namespace {

// A particle sub-owner's markinger state: its spots and their hits, judged each frame.
class ParticleMarkingerState final : public Tree::TreeRunner {
 public:
  using Spots = std::vector<std::pair<const EffectHitSpot*, std::shared_ptr<const Hits::Hit>>>;

  ParticleMarkingerState(ParticleSubOwner& subOwner, Spots spots)
      : subOwner_(&subOwner), spots_(std::move(spots)) {}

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

std::unique_ptr<Tree::TreeRunner> HitsParticleMarking::markingerState(
    ParticleSubOwner& subOwner, const std::vector<const Aura::SpotSupplierWithEffectJudge*>& spots) {
  ParticleMarkingerState::Spots list;
  for (const Aura::SpotSupplierWithEffectJudge* s : spots) {
    // Only the named-effect table's spots deal hits; another kind of supplier carries none.
    if (const auto* spot = dynamic_cast<const EffectHitSpot*>(s)) list.emplace_back(spot, hitOf(*spot));
  }
  return std::make_unique<ParticleMarkingerState>(subOwner, std::move(list));
}

}  // namespace fight
