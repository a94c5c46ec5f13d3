/*
 * Plays out an owner's death as a sequence over frames. Constructing the state reports a minor
 * enemy to the fight page and the challenge count; run then hands out experience and adds the fade
 * at frame 5. From FRAMES_TO_DEAD on, once the team no longer has to wait, it orders the team
 * state's dead call a single time.
 */
#include "fight/dead_state.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "fight/facilitator.h"
#include "fight/facilitator_page.h"
#include "fight/fight.h"
#include "fight/fight_context.h"
#include "fight/fight_mode.h"
#include "fight/fight_status_pack.h"
#include "fight/fighter.h"
#include "fight/owner.h"
#include "fight/owner_provider_ext.h"
#include "fight/team.h"
#include "fight/team_state.h"
#include "fight/user_person.h"
#include "render/render_to_info.h"
#include "render/se_assets.h"

namespace fight {

namespace {

// The body's alpha from 1 to 0 along a cosine over FADE_FRAMES, then held at 0: the cosine curve
// itself would swing back to 1, and a dead body must stay invisible while it remains on stage.
class DeathFade final : public render::EffectorState {
 public:
  explicit DeathFade(Owner* owner) : owner_(owner) {}
  void run() override {}
  bool deadCheck() override { return false; }
  bool appliable() override { return true; }
  void affect(render::RenderToInfo& toInfo) override { toInfo.alpha = toInfo.alpha.multiple(alphaAt(frame)); }
  Tree::FrameProceeder* ggetFrameProceeder() override { return owner_->ggetFight(); }

  static double alphaAt(std::int32_t f) {
    if (f >= DeadState::FADE_FRAMES) return 0.0;
    const double t = DeadState::FADE_FRAMES;
    // Halfway through the fade the cosine is 0, which gives alpha 0.5.
    return 0.5 + 0.5 * std::cos(std::numbers::pi * f / t);
  }

 private:
  Owner* owner_;
};

const TeamType* teamTypeOf(const Owner* o) {
  return o && o->team ? o->team->teamType : nullptr;
}

}  // namespace

DeadState::DeadState(Owner* owner) : OwnerStateNode(owner) {
  const TeamType* type = teamTypeOf(owner);
  if (type == nullptr || !type->isZako() || owner->am == nullptr) return;
  Facilitator* fac = owner->am->facilitator;
  if (fac == nullptr) return;
  if (fac->fightPage) fac->fightPage->zakoChanged();
  if (fac->challengeModeManager) ++fac->challengeModeManager->overcomeCount;
}

void DeadState::run() {
  // Tested by equality, so later frames do not pay the experience again.
  if (frame == 5) {
    sendExp();
    createEffector();
  }
  if (frame >= FRAMES_TO_DEAD && !deadWaiting() && !alreadyOrdered && owner->am) {
    Owner* me = owner;
    // The order holds the plain owner pointer, so the owner must outlive it; the team state is
    // looked up only when it runs.
    owner->am->order([me](Fight&) {
      if (TeamState* ts = me->teamState()) ts->dead(me);
    });
    alreadyOrdered = true;
  }
}

bool DeadState::deadWaiting() const {
  if (owner->team == nullptr || !owner->team->deadWaitingUntilAllStagingOwnerIsDead) return false;
  // Between the tenth frames this answers true without asking the team, so if the stagings become
  // ready at frame 61, the owner still waits until frame 70.
  if (frame % 10 != 0) return true;
  const TeamState* ts = owner->teamState();
  return ts && !ts->allStagingsDeadWaiting();
}

void DeadState::sendExp() {
  Owner* attacker = owner->otherState ? owner->otherState->lastAttacker : nullptr;
  // This return also skips the skill propagation and the boss tally, so a kill by the owner's own
  // team yields none of them.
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
  if (deadPerson) deadPerson->propagateSkill(*dead, *attacker);
  const TeamType* type = teamTypeOf(owner);
  if (type == nullptr || !type->isBoss() || deadPerson == nullptr) return;
  if (deadPerson->isEnemyPerson() && owner->am && owner->am->context) {
    owner->am->context->countBossDefeat(deadPerson->enemyKey());
  }
  // Adds up levels, not kills: bosses of growth level 10 and 15 raise the total by 25.
  if (auto* f = dynamic_cast<Fighter*>(attacker); f && f->userPerson()) {
    f->userPerson()->r_overcomeBossLevel += deadPerson->growthLevel();
  }
}

void DeadState::createEffector() {
  // The fade counts its own frames, starting after the death rather than with it.
  owner->_effectorStates.list().push_back(std::make_shared<DeathFade>(owner));
}

}  // namespace fight
