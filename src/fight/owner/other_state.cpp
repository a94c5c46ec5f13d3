/*
 * Advances an owner's counters and assist effects once per step, and periodically compares its
 * person with the fight's other fighters. The outcome stays in plain fields, while the effects'
 * own rules live in FightEffects.
 */
#include "fight/owner/other_state.h"

#include "fight/seams/action_alias.h"
#include "fight/loop/fight.h"
#include "fight/gauges/fight_effect.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/seams/user_person.h"

namespace fight {

core::Map<const StatusOrSubstatus*, std::int32_t> OtherState::feStatusPointSummary() const {
  return FightEffects::feStatusPointSummary(*owner);
}

void OtherState::run() {
  if (owner->isFighter()) FightEffects::runFrame(*owner);
  // The default of -1 fails this test, so an unlimited stay never counts down; a value of 1 ends
  // in this very step.
  if (friendFrame >= 1) {
    --friendFrame;
    // The friend's time is up: off the stage at once, without dying.
    if (friendFrame == 0) {
      if (TeamState* ts = owner->teamState()) ts->dead(owner);
    }
  }
  if (frame % 30 == 0) checkSamePerson();
  // Added as unsigned, since a signed overflow would be undefined.
  afterLandSkillFrame = static_cast<std::int32_t>(static_cast<std::uint32_t>(afterLandSkillFrame) + 1u);
  const ActionAlias* alias = owner->actionAlias();
  // Reset after the increment, so the count reads 0 during a ground attack and 1 on the first step
  // past it.
  if (alias && alias->isContainedLandAttack()) afterLandSkillFrame = 0;
}

void OtherState::checkSamePerson() {
  // Cleared first, so that each early return below leaves the marker off.
  samePersonExistsWithPlayer = false;
  const TeamType* type = owner->team ? owner->team->teamType : nullptr;
  if (type == nullptr || !(type->isQuestOrFreeOrChallengePlayer() || type->isQuiestFriend())) return;
  const Fighter* me = owner->asFighter();
  if (me == nullptr || me->userPerson() == nullptr || owner->am == nullptr) return;
  const UserPerson& mine = *me->userPerson();
  for (Owner* o : owner->am->fighters()) {
    if (o == nullptr || o == owner) continue;
    const Fighter* other = o->asFighter();
    const UserPerson* theirs = other ? other->userPerson() : nullptr;
    if (theirs && theirs->personKey() == mine.personKey() && theirs->matType() == mine.matType()) {
      samePersonExistsWithPlayer = true;
      return;
    }
  }
}

}  // namespace fight
