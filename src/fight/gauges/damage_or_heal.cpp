/*
 * Creates queued status changes, applies them on schedule and decides when they are finished.
 * create validates its input and hands the new object to the victim's status pack, whose list then
 * owns it. On a due frame run passes the value through the sequence function and the friend cap,
 * gives it to the pack, and then updates the friend tally. That tally lives in the victim's
 * OtherState, so the cap holds across separate hits.
 */
#include "fight/gauges/damage_or_heal.h"

#include <utility>

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/gauges/pop_figure.h"
#include "fight/loop/fight.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"

namespace fight {

namespace {
double identity(double v) {
  return v;
}

Fights::FightStatusPack* packOf(Owner* owner) {
  OwnerInfo* info = owner ? owner->ggetOwnerInfo() : nullptr;
  return info ? info->fightStatusPack.get() : nullptr;
}
}  // namespace

DamageOrHeal::DamageOrHeal(std::optional<Attacker> attacker, Owner* victim, const Status& status,
                           double value, std::int32_t repeatNumber, std::int32_t span,
                           SequenceFunction sequenceFunction, std::vector<DeadPredicate> deadPredicates)
    : attacker(std::move(attacker)),
      victim(victim),
      status(&status),
      value(value),
      repeatNumber(repeatNumber),
      span(span),
      sequenceFunction(sequenceFunction ? std::move(sequenceFunction) : SequenceFunction(&identity)),
      deadPredicates(std::move(deadPredicates)) {}

DamageOrHeal& DamageOrHeal::create(std::optional<Attacker> attacker, Owner* victim, const Status& status,
                                   double value, std::int32_t repeatNumber, std::int32_t span,
                                   SequenceFunction sequenceFunction,
                                   std::vector<DeadPredicate> deadPredicates) {
  if (span < 1) throw core::IllegalArgumentException("span must be at least 1");
  // A null victim also yields no pack, so the throw below comes before victim is dereferenced for
  // its pool.
  Fights::FightStatusPack* pack = packOf(victim);
  if (!pack) throw core::IllegalStateException("the changed owner has no in-fight status pack");
  // From the victim's fight's pool, back there once the status pack's list drops it (applied its
  // count, or dead by a predicate) and its frame proceeder has advanced it.
  auto change = core::makeShared(core::poolOf<DamageOrHeal>(victim->am ? &victim->am->pools() : nullptr),
                                 std::move(attacker), victim, status, value, repeatNumber, span,
                                 std::move(sequenceFunction), std::move(deadPredicates));
  DamageOrHeal& made = *change;
  pack->damageOrHeals.list().push_back(std::move(change));
  return made;
}

bool DamageOrHeal::fromQuestFriend() const {
  const Owner* host = attacker ? attacker->host() : nullptr;
  return host && host->teamTypeName() == "QUEST_FRIEND";
}

void DamageOrHeal::outerEffectionToValue() {
  Owner& me = *victim.victim;
  if (status != &Status::HP || me.teamTypeName() != "BOSS" || !fromQuestFriend()) return;
  // Damage is negative, so subtracting it raises the total. With a maximum HP of 1000, a tally of
  // 450 and a value of -100, total is 550 and half is 500, so value becomes -50; at a tally of 500
  // the same hit becomes 0.
  const double total = me.otherState->fromFriendDamage - value;
  const double half = 0.5 * me.hpMax();
  if (total >= half) value += total - half;
}

void DamageOrHeal::afterDamageAction() {
  if (status != &Status::HP || !fromQuestFriend()) return;
  // The tally takes the value after the cap, and it also grows for victims that are not bosses.
  victim.victim->otherState->fromFriendDamage -= value;
}

void DamageOrHeal::run() {
  // create refuses a span below 1, so the remainder is defined. Span 10 with repeatNumber 3
  // applies at frames 0, 10 and 20.
  if (frame % span != 0) return;
  Owner& me = *victim.victim;
  if (value < 0 && attacker) me.otherState->lastAttacker = attacker->host();
  value = sequenceFunction(value);
  // The cap has to come before the pack reads value, and the tally after both, or this hit would
  // count twice in its own cap.
  outerEffectionToValue();
  if (Fights::FightStatusPack* pack = packOf(&me)) pack->acceptDamageOrHeal(*this);
  afterDamageAction();
  if (showFigure) PopFigure::pop(me, value, FIGURE_LIFESPAN, FIGURE_POP_SPEED);
  ++accumNumber;
}

bool DamageOrHeal::deadCheck() {
  if (repeatEnd()) return true;
  for (const DeadPredicate& p : deadPredicates) {
    if (p && p(*this)) return true;
  }
  return false;
}

Tree::FrameProceeder* DamageOrHeal::ggetFrameProceeder() {
  return victim.victim ? victim.victim->ggetFrameProceeder() : nullptr;
}

}  // namespace fight
