#include "fight/hits/away.h"

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/aim/owner_aim.h"
#include "fight/aim/owner_aim_state.h"
#include "fight/hits/away_state.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/transitions/trans_state.h"

namespace fight {

namespace away_detail {
// Every alias reacts to a bend-back, a blow-off and a finishing blow-away with
// the alias of that name.
std::string_view noAway(const Owner&) {
  return {};
}
std::string_view bendBack(const Owner&) {
  return "BEND_BACK";
}
std::string_view blowOff(const Owner&) {
  return "BLOW_OFF";
}
std::string_view finishAway(const Owner&) {
  return "FINISH_AWAY";
}
std::string_view guard(const Owner&) {
  return "GUARD";
}
}  // namespace away_detail

void reserveOuterAlias(Owner& owner, std::string_view aliasName, OwnerProc proc) {
  if (!owner.actionState) return;
  if (TransState* ts = owner.actionState->transState()) {
    ts->outerTransAndProcRsv.set(aliasName, std::move(proc));
  } else {
    owner.actionState->reserveOuterAlias(aliasName);
  }
}

const AwayChain& AwayChain::EMPTY() {
  static const AwayChain empty;
  return empty;
}

void Away::createState(std::shared_ptr<const Away> self, const AttackerAndVictim& av,
                       bool createdByFinishAlias) {
  Owner* victim = av.victim().victim;
  if (!victim || !self) return;
  // From the victim's fight's pool, back there once the victim's knockback list drops it after
  // its one run and its frame proceeder has advanced it.
  victim->awayStates.list().push_back(
      core::makeShared(core::poolOf<AwayState>(victim->am ? &victim->am->pools() : nullptr), av,
                       std::move(self), createdByFinishAlias));
}

void StaticAway::execPersonal(const AttackerAndVictim& av, const StaticAway*) const {
  if (Owner* victim = av.victim().victim) victim->addV(DirSensitiveType::DIR_ABSOLUTE, speed.calcSpeed(av));
}

std::unique_ptr<Away> OwnerAimAway::clone() const {
  throw core::IllegalStateException("");
}

void OwnerAimAway::execPersonal(const AttackerAndVictim& av, const StaticAway* noTargetOverride) const {
  const StaticAway& fallback = noTargetOverride ? *noTargetOverride : *noTargetAway;
  Owner* victim = av.victim().victim;
  AimOwner* victimAim = victim ? victim->asAimOwner() : nullptr;
  if (!victimAim || !aim) {
    fallback.execPersonal(av, nullptr);
    return;
  }
  const Attacker& attacker = av.attacker();
  Owner* host = attacker.host();
  const AimOwner* hostAim = host ? host->asAimOwner() : nullptr;
  const AimOwner* enforcerAim = attacker.enforcer ? attacker.enforcer->asAimOwner() : nullptr;
  // From the victim's fight's pool, back there once the victim's aim list drops it (its death
  // check holds) and its frame proceeder has advanced it; its candidate list keeps its memory.
  std::shared_ptr<OwnerAimState> state =
      aim->createState(victimAim, AimAwayStockholder::of(hostAim, enforcerAim, victimAim),
                       victim->am ? &victim->am->pools() : nullptr);
  if (!state || state->targetIsNotFound()) {
    fallback.execPersonal(av, nullptr);
    return;
  }
  victim->aimStates.list().push_back(std::move(state));
  const std::string_view reaction = level->actionAliasDecision(*victim);
  if (!reaction.empty()) reserveOuterAlias(*victim, reaction, {});
}

}  // namespace fight
