#include "fight/settlement/finish_skill_spot.h"

#include "core/object_pool.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace Spot {

void FinishSkillSpotSupplier::createSpot(const Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const {
  fight::Owner* fighter = attacker.host();
  if (!fighter) return;
  FinishSkillSpot::create(fighter, *this, hitSe);
}

FinishSkillSpot::FinishSkillSpot(fight::Owner* fighter, const FinishSkillSpotSupplier& spotSupplier,
                                 const sys::KelvaneSoundFP* hitSe)
    : Spot(Attacker(fighter, nullptr), hitSe), fighter(fighter), spotSupplier(spotSupplier) {}

std::shared_ptr<FinishSkillSpot> FinishSkillSpot::create(fight::Owner* fighter,
                                                         const FinishSkillSpotSupplier& supplier,
                                                         const sys::KelvaneSoundFP* hitSe) {
  // From the fighter's fight's pool, back there once its action state drops it (another action
  // starts) and nothing reads it any more.
  fight::Fight* fight = fighter ? fighter->am : nullptr;
  auto spot = core::makeShared(core::poolOf<FinishSkillSpot>(fight ? &fight->pools() : nullptr), fighter,
                               supplier, hitSe);
  if (fighter && fighter->actionState) fighter->actionState->addFinishSkillSpot(spot);
  return spot;
}

fight::SpotsProvider* FinishSkillSpot::spotsProvider() const {
  return fighter;
}

bool FinishSkillSpot::hitCheck(const fight::Owner& target) const {
  // The target is only read: the owner is not changed by a passive test.
  return isHitAndReturnCenter(const_cast<fight::Owner*>(&target)).hit;
}

bool FinishSkillSpot::hitCheck(const fight::Owner& target, const CuboidArea& targetArea) const {
  return isHitAndReturnCenterWith(const_cast<fight::Owner*>(&target), area(), &targetArea).hit;
}

}  // namespace Spot
