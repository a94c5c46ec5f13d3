/*
 * Ties an owner to its person, its action state and its status pack, and answers the owner's
 * questions by reading through them. Motion questions go from the action state to its motion state
 * and on to the snap or pose; body, drops and elements come from the person. A missing link on
 * these reads gives null, false, 0 or nullopt. Acting is stricter: the first actReset has the
 * fighter services make the action state and later ones reuse it, and without the services
 * starting or switching an action throws.
 */
#include "fight/owner/fighter.h"

#include "core/exceptions.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_action.h"
#include "fight/seams/fight_context.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/seams/fighter_services.h"
#include "fight/movement/fighter_space_state.h"
#include "fight/owner/owner_brain_fight.h"
#include "fight/seams/user_person.h"
#include "input/key_state.h"

namespace fight {

Fighter::Fighter(Fight* am, std::string name, UserPerson* provider, const ActionAlias* aliasOfStartAction,
                 const input::FightControllerType& fightControllerType, const TeamType* teamType)
    : Owner(am, std::move(name), provider) {
  // Called from this body because virtual calls made while Owner is still being constructed would
  // not reach the fighter's overrides. The member teamType is still null during this call, so
  // teamTypeName reads empty until the last line has run.
  buildOwner(aliasOfStartAction);
  ssetFightControllerType(fightControllerType);
  this->teamType = teamType;
}

const FighterServices* Fighter::services() const {
  return am && am->context ? am->context->fighterServices() : nullptr;
}

void Fighter::ssetFightControllerType(const input::FightControllerType& type) {
  _fightControllerType = &type;
  const bool hasControllers = am && am->context && am->context->controllerServices();
  // Either branch drops the previous key state. The kind itself is kept even when there are no
  // controllers to build one from.
  keyState = hasControllers
                 ? std::make_unique<input::KeyState>(this, OwnerBrainFight::controllerOf(type, *this))
                 : nullptr;
}

UserPerson* Fighter::userPerson() const {
  OwnerProvider* provider = ggetProvider();
  // The cache is keyed by the provider, so a changed provider is cast again. A provider that is no
  // UserPerson is remembered as null and not cast a second time; with no provider at all, the
  // initial null key already matches.
  if (provider != userPersonOf_) {
    userPersonOf_ = provider;
    userPerson_ = dynamic_cast<UserPerson*>(provider);
  }
  return userPerson_;
}

const FightAction* Fighter::fighterAction() const {
  return fighterActionState() ? fighterActionState()->fightAction() : nullptr;
}

const motion::Motion* Fighter::motion() const {
  const FightAction* a = fighterAction();
  return a ? a->motion() : nullptr;
}

const motion::MotionSnap* Fighter::motionSnap() const {
  const FighterActionStateView* s = fighterActionState();
  const motion::MotionState* m = s ? s->motionState() : nullptr;
  return m ? m->castedSnap() : nullptr;
}

const body::SolvedPose* Fighter::pose() const {
  const FighterActionStateView* s = fighterActionState();
  const motion::MotionState* m = s ? s->motionState() : nullptr;
  return m ? m->pose() : nullptr;
}

bool Fighter::motionChanged() const {
  const FighterActionStateView* s = fighterActionState();
  const motion::MotionState* m = s ? s->motionState() : nullptr;
  // A change to an empty pose name does not count as a change here.
  return m && m->poseChanged() && !m->poseOnChanged().empty();
}

bool Fighter::hitLabelChanged() const {
  const FighterActionStateView* s = fighterActionState();
  const motion::MotionState* m = s ? s->motionState() : nullptr;
  // The label is a pointer and may be null, so it is tested before it is read.
  // hitLabelChangedAndMatch relies on this test when it dereferences the label.
  return m && m->hitLabelChanged() && m->hitLabelOnChanged() && !m->hitLabelOnChanged()->empty();
}

std::unique_ptr<SpaceState> Fighter::initialSpaceState() {
  return std::make_unique<FighterSpaceState>(this);
}

std::unique_ptr<OwnerInfo> Fighter::createOwnerInfo(OwnerProvider* p) {
  // The cast gives null for a provider that is no UserPerson, and FighterInfo then works without a
  // person.
  return std::make_unique<FighterInfo>(dynamic_cast<UserPerson*>(p), this);
}

void Fighter::actReset(Owner& owner, const ActionAlias* alias, const ActionWithAas& candidate) {
  if (fighterActionState_) {
    // Refreshing in place keeps the same object, so the fighterActionState_ view and the frame
    // group joined at its creation both stay valid.
    fighterActionState_->refleshAsFighterActionState(alias, candidate);
    return;
  }
  // The action state belongs to the actions subsystem, which the fight reaches through its
  // context's fighter services: a fight without them has fighters that cannot act.
  const FighterServices* s = services();
  if (s == nullptr) throw core::IllegalStateException("a fighter acts only in a fight with fighter services");
  std::unique_ptr<OwnerActionState> made = s->newActionState(owner, alias, candidate);
  // Cast before ownership moves: if it fails, the throw destroys the new state and the fighter's
  // actionState is left as it was.
  auto* view = dynamic_cast<FighterActionStateView*>(made.get());
  if (view == nullptr) throw core::IllegalStateException("fighter services made no fighter action state");
  actionState = std::move(made);
  // It runs in the owner's steps only (as its child), which advances it with its own.
  Tree::FrameGroup::join(*actionState);
  // Points into the object actionState owns, without owning it, so the two must be replaced
  // together. Once set, it sends later resets down the refresh path above.
  fighterActionState_ = view;
}

void Fighter::switchAction(std::string_view actionKey) {
  const FighterServices* s = services();
  // Looked up for this fighter's own body type and size, so one key can lead to different actions
  // on different bodies.
  const FightAction* next = s ? s->act(bodyType(), bodySize(), actionKey) : nullptr;
  // Switchers are built by the action table from its own keys: a key it has no action for is
  // our mistake, not bad data.
  if (next == nullptr || fighterActionState() == nullptr) {
    throw core::IllegalStateException("no action " + std::string(actionKey) + " to switch to");
  }
  fighterActionState()->switchTo(next);
}

bool Fighter::motionIsEnd() const {
  const FighterActionStateView* s = fighterActionState();
  const motion::MotionState* m = s ? s->motionState() : nullptr;
  return m && m->isEnded();
}

bool Fighter::matchPose(std::string_view poseName) const {
  const motion::MotionSnap* snap = motionSnap();
  return snap && snap->poseName == poseName;
}

bool Fighter::motionChangedAndMatchPose(std::string_view poseName) const {
  const FighterActionStateView* s = fighterActionState();
  // motionChanged goes first because only its true result guarantees that s and its motion state
  // are not null.
  return motionChanged() && s->motionState()->poseOnChanged() == poseName;
}

bool Fighter::hitLabelChangedAndMatch(std::string_view hitLabel) const {
  const FighterActionStateView* s = fighterActionState();
  return hitLabelChanged() && *s->motionState()->hitLabelOnChanged() == hitLabel;
}

const body::BodyType* Fighter::bodyType() const {
  const UserPerson* p = userPerson();
  return p ? p->bodyType() : nullptr;
}

const body::BodySize* Fighter::bodySize() const {
  const UserPerson* p = userPerson();
  return p ? p->bodySize() : nullptr;
}

const DropItemPack* Fighter::ggetDownDropItemPack() const {
  const UserPerson* p = userPerson();
  return p ? p->ggetDownDropItemPack() : nullptr;
}

const DropItemPack* Fighter::ggetDeadDropItemPack() const {
  const UserPerson* p = userPerson();
  return p ? p->ggetDeadDropItemPack() : nullptr;
}

const PersonElements* Fighter::personElements() const {
  const UserPerson* p = userPerson();
  return p ? p->personElements() : nullptr;
}

bool Fighter::clearPlusValues() {
  UserPerson* p = userPerson();
  // When the person reports false, the statuses are not computed again and the caller gets false
  // too.
  if (p == nullptr || !p->clearPlusValues()) return false;
  // The refreshed pack is the host's, though the values come from this fighter's person; a fighter
  // without a host set refreshes its own.
  Owner* h = host ? host : this;
  if (h->fightStatusPack) h->fightStatusPack->updateStatus(p);
  return true;
}

// Without a status pack (a person-less fighter) every value reads 0.
double Fighter::changedValueOf(OwnerStatus status) const {
  return fightStatusPack ? fightStatusPack->changedValueOf(status) : 0.0;
}

double Fighter::defaultValueOf(OwnerStatus status) const {
  return fightStatusPack ? fightStatusPack->defaultValueOf(status) : 0.0;
}

double Fighter::formerMentalValue() const {
  return fightStatusPack ? fightStatusPack->formerMental : 0.0;
}

std::optional<double> Fighter::commandChargeOf(const ActionAlias* alias) const {
  // Returns nullopt where the values above return 0, so having no pack is not mistaken for an
  // empty gauge.
  return fightStatusPack ? fightStatusPack->commandChargeOf(alias) : std::nullopt;
}

const sys::KelvaneSoundFP* Fighter::hitSe() const {
  const motion::MotionSnap* snap = motionSnap();
  return snap ? snap->hitSe : nullptr;
}

}  // namespace fight
