/*
 * Carries an owner from its final down to leaving the stage. The constructor reports a fallen zako
 * to the facilitator at once; after that, run works off the inherited frame counter, first paying
 * the last attacker and starting the fade, later ordering the removal from the fight. The removal
 * can be held back by the team, and a flag keeps it to one order.
 */
#include "fight/owner/dead_state.h"

#include <memory>

#include "fight/gauges/fight_status_pack.h"
#include "fight/gauges/owner_provider_ext.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/user_person.h"
#include "render/se_assets.h"
#include "render/simple_effector.h"

namespace fight {

namespace {

const TeamType* teamTypeOf(const Owner* o) {
  return o && o->team ? o->team->teamType : nullptr;
}

}  // namespace

DeadState::DeadState(Owner* owner) : OwnerStateNode(owner) {
  const TeamType* type = teamTypeOf(owner);
  // Deaths of other team types are not counted here. The fight page and the challenge manager are
  // each optional, so one can be told without the other.
  if (type == nullptr || !type->isZako() || owner->am == nullptr) return;
  Facilitator* fac = owner->am->facilitator;
  if (fac == nullptr) return;
  if (fac->fightPage) fac->fightPage->zakoChanged();
  if (fac->challengeModeManager) ++fac->challengeModeManager->overcomeCount;
}

void DeadState::run() {
  // Tested by equality so the pay and the fade happen in one step; with >= the winner would be
  // paid again every step.
  if (frame == 5) {
    sendExp();
    createEffector();
  }
  if (frame >= FRAMES_TO_DEAD && !deadWaiting() && !alreadyOrdered && owner->am) {
    Owner* me = owner;
    // The order runs after this step, so it captures the owner and looks up its team state only
    // then.
    owner->am->order([me](Fight&) {
      if (TeamState* ts = me->teamState()) ts->dead(me);
    });
    alreadyOrdered = true;
  }
}

bool DeadState::deadWaiting() const {
  if (owner->team == nullptr || !owner->team->deadWaitingUntilAllStagingOwnerIsDead) return false;
  // The whole team is asked only every tenth frame: at 100 the team state decides, from 101 to 109
  // the answer is simply to wait, and at 110 it is asked again.
  if (frame % 10 != 0) return true;
  const TeamState* ts = owner->teamState();
  return ts && !ts->allStagingsDeadWaiting();
}

void DeadState::sendExp() {
  Owner* attacker = owner->otherState ? owner->otherState->lastAttacker : nullptr;
  // A blow from the owner's own team earns nothing: no experience, no skill and no boss record.
  if (attacker == nullptr || attacker->team == owner->team) return;
  auto* dead = dynamic_cast<Fighter*>(owner);
  if (dead == nullptr) return;
  UserPerson* deadPerson = dead->userPerson();
  OwnerProvider* attackerProvider = attacker->provider;
  if (owner->provider && attackerProvider) {
    const double exp = OwnerProviderExt::calcExp(*owner->provider);
    if (OwnerProviderExt::getExpAndLevelUpAndReturnLevelUpFlag(*attackerProvider, attacker, exp)) {
      if (owner->am && owner->am->context) owner->am->context->playSe(render::SeAssets::LEVEL_UP);
      if (attacker->fightStatusPack) attacker->fightStatusPack->updateStatus(attackerProvider);
    }
  }
  // Independent of the experience above, so a skill can pass on even when either side has no
  // provider.
  if (deadPerson) deadPerson->propagateSkill(*dead, *attacker);
  const TeamType* type = teamTypeOf(owner);
  if (type == nullptr || !type->isBoss() || deadPerson == nullptr) return;
  if (deadPerson->isEnemyPerson() && owner->am && owner->am->context) {
    owner->am->context->countBossDefeat(deadPerson->enemyKey());
  }
  if (auto* f = dynamic_cast<Fighter*>(attacker); f && f->userPerson()) {
    // Adds the boss's growth level and not one per boss: a boss of level 30 raises the sum by 30.
    f->userPerson()->r_overcomeBossLevel += deadPerson->growthLevel();
  }
}

// The body's alpha from 1 to 0 over FADE_FRAMES, then held at 0 for good: a dead body stays
// invisible while it remains on stage (a cosine tween would swing back to opaque).
void DeadState::createEffector() {
  // One definition for every fall: effector definitions are shared and never changed.
  static const std::shared_ptr<const render::SimpleEffector> fade = render::SimpleEffector::effector(
      render::Alpha(1.0), render::Alpha(0.0), &render::CalcurateType::LINEAR_SATURATE, FADE_FRAMES, 0);
  // Started at frame 5 and 20 frames long, the fade is over well before the earliest removal at
  // frame 100.
  owner->_effectorStates.list().push_back(fade->createState(owner, owner->ggetFight()));
}

}  // namespace fight
