/*
 * Carries out one knockback: the victim's decorators reshape it first, then its final level and
 * chain decide the reaction, the screen flash and the velocity. Decorators call back into
 * takeCopy(), which redirects away or decoratedNoTargetAway to a copy inside the state, so
 * everything after the decorator loop must read those pointers afresh.
 */
#include "fight/hits/away_state.h"

#include "fight/hits/away_decorator.h"
#include "fight/hits/hit.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "render/calculators.h"
#include "render/effector_pack.h"
#include "render/simple_effector.h"

namespace fight {

const render::EffectorPack& AwayState::effectorPack() {
  static const render::EffectorPack pack =
      render::EffectorPack::effectors({render::EffectorPack::EffectorAndTarget::eat(
          render::SimpleEffector::effector(render::Flash::flash(0.1, 255, 128, 0),
                                           render::Flash::flash(0.0, 255, 128, 0),
                                           &render::CalcurateType::LINEAR, 5, 5),
          render::EffectorPack::EffectTargetType::WINDOW)});
  return pack;
}

StaticAway& AwayState::takeCopy(const StaticAway& source, bool fallback) {
  std::optional<StaticAway>& slot = fallback ? fallbackCopy_ : copy_;
  // The source may be the slot's earlier copy: read before the slot is made again.
  const AwayLevel& level = *source.level;
  AwayChain chain = source.chain.clone();
  SpeedWithBase speed = source.speed.clone();
  // emplace destroys the slot's old value before building the new one, which is why chain and
  // speed are cloned first. The level reference points at the level itself, not into the slot, and
  // stays valid.
  StaticAway& copy = slot.emplace(level, std::move(chain), std::move(speed));
  if (fallback) {
    decoratedNoTargetAway = &copy;
  } else {
    away = &copy;
  }
  return copy;
}

const StaticAway* AwayState::noTargetAway() const {
  if (decoratedNoTargetAway) return decoratedNoTargetAway;
  const OwnerAimAway* homing = away ? away->asOwnerAimAway() : nullptr;
  return homing ? homing->noTargetAway.get() : nullptr;
}

void AwayState::run() {
  Owner* me = victim();
  if (!me || !away) return;
  for (AwayDecorator* decorator : me->activeAwayDecoratorStream()) decorator->use(*this);

  OwnerProc proc;
  if (!away->chain.isEmpty()) {
    std::shared_ptr<const Hits::Hit> hit = away->chain.hit;
    Owner* host = attackerAndVictim.attacker().host();
    const sys::KelvaneSoundFP* hitSe = away->chain.hitSe;
    // Captures values and no pointer to this state, because a reserved reaction holds the
    // procedure beyond this call; the shared_ptr keeps the chained hit alive.
    proc = [hit, host, hitSe](Owner& knocked) { Hits::Hit::createSpotOn(*hit, knocked, host, hitSe); };
  }
  // Uses the decorated level: a bend-back mapped to NO_AWAY or GUARD takes that level's reaction.
  // A homing knockback keeps its own level here.
  const std::string_view reaction = away->level->actionAliasDecision(*me);
  if (!reaction.empty()) {
    reserveOuterAlias(*me, reaction, std::move(proc));
  } else if (proc) {
    proc(*me);
  }
  if (me->isFighter() && away->level == &AwayLevel::FINISH_AWAY) {
    if (render::ScrManagerFP* sm = me->am ? me->am->sm() : nullptr) {
      render::Effector::applyEffectorTo(effectorPack(), nullptr, nullptr, sm);
    }
  }
  // The second argument is null unless a decorator copied the homing fallback.
  away->execPersonal(attackerAndVictim, decoratedNoTargetAway);
}

Tree::FrameProceeder* AwayState::ggetFrameProceeder() {
  Owner* me = victim();
  return me ? me->ggetFrameProceeder() : nullptr;
}

}  // namespace fight
