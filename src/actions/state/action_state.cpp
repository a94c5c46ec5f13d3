#include "actions/state/action_state.h"

#include <initializer_list>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/aliases/selectable_command.h"
#include "actions/skills/skill_group.h"
#include "actions/skills/skill_library_key.h"
#include "core/exceptions.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/gauges/fight_sub_status.h"
#include "fight/loop/fight.h"
#include "fight/owner/flag.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "render/effector.h"

namespace actions {

namespace {
const fight::Trans* transOf(const fight::FightAction* action) {
  return action ? &action->trans() : &fight::Trans::EMPTY();
}
const fight::Switcher* switcherOf(const fight::FightAction* action) {
  return action ? &action->switcher() : &fight::Switcher::EMPTY();
}
const fight::Killer* killerOf(const fight::FightAction* action) {
  return action ? &action->killer() : &fight::Killer::EMPTY();
}
}  // namespace

ActionState::ActionState(fight::Owner* owner, const fight::ActionAlias* actionAlias,
                         const fight::FightAction* action, const SkillLibraryKey* skillKey,
                         const fight::ActionAliasLookup* aliases)
    : OwnerActionState(owner),
      markingerState(OwnerState::JudgeObject{owner, nullptr}, {}, owner->ggetAsAttacker()),
      effectManager(*owner, Aura::EffectCreatorPack::EMPTY()),
      action_(action),
      skillKey_(skillKey),
      transState_(owner, &fight::Trans::EMPTY(), aliases),
      switcherState_(owner, &fight::Switcher::EMPTY()),
      killerState_(owner, &fight::Killer::EMPTY()) {
  actionAlias_ = actionAlias;
  // They run in every frame of this state and nowhere else, and advance as any node does.
  for (Tree::TreeRunnerWithFrame* member : std::initializer_list<Tree::TreeRunnerWithFrame*>{
           &transState_, &switcherState_, &killerState_, &effectManager})
    Tree::FrameGroup::join(*member);
  reserveScratch();
  start();
}

// The lists every action start refills and every frame merges into, sized once for what
// actions usually bring, so that an action first played late in a steady fight rarely grows
// one of them.
void ActionState::reserveScratch() {
  mergedMove_.reserveForMerges();
  // Every piece of the longest common list may count, with the action's own after them.
  const std::size_t sources = FighterActionAlias::longestCommons() + 1;
  moveMerge_.reserve(sources);
  transState_.reserveSources(sources);
  mergedMarker_.spotSupplierWithJudges.reserve(8);
  mergedDropper_.downDropJudgers.reserve(4);
  mergedDropper_.deadDropJudgers.reserve(4);
  markingerState.spotSupplierStates.reserve(8);
  dropperState.downDipSupplierStates.reserve(4);
  dropperState.deadDipSupplierStates.reserve(4);
  effectManager.effectCreatorFires.reserve(8);
  finishSkillSpotList.reserve(4);
  reachView_.reserve(4);
  flagStates.reserve(8);
  killerState_.killWhens.reserve(8);
  switcherState_.switchMap.reserve(8);
}

void ActionState::refleshCommon(fight::Owner* owner, const fight::ActionAlias* actionAlias,
                                const fight::FightAction* action, const SkillLibraryKey* skillKey) {
  this->owner = owner;
  actionAlias_ = actionAlias;
  action_ = action;
  skillKey_ = skillKey;
  start();
}

// What the first action and every later one do alike, in this order: a new
// id, counters at 0, then each sub-state re-targeted to the new action, the
// previous action's reach spots and option flags dropped.
void ActionState::start() {
  std::int32_t& ids = uniqueIdNow();
  ids = static_cast<std::int32_t>(static_cast<std::uint32_t>(ids) + 1u);
  uniqueId = ids;
  actionR_ = dynamic_cast<const ActionR*>(action_);
  fighterAlias_ = FighterActionAlias::of(actionAlias_);
  moveMerge_.forget();
  frame = 0;
  rebagachableFrame = 0.0f;
  isKilled = false;
  transState_.reflesh(owner, transOf(action_));
  markingerState.reflesh(judge(), mergedSpotManager().spotSupplierWithJudges, owner->ggetAsAttacker());
  dropperState.reflesh(mergedDropper(), owner);
  switcherState_.reflesh(owner, switcherOf(action_));
  killerState_.reflesh(owner, killerOf(action_));
  startEffectors();
  effectManager.reflesh(*owner, actionR_ ? actionR_->effectOfAction() : Aura::EffectCreatorPack::EMPTY());
  finishSkillSpotList.list().clear();
  reachView_.clear();
  busyMembers = BUSY_MARKERS | BUSY_DROPS | BUSY_REACH_SPOTS;
  resetFlagStates(action_ ? action_->optionPack() : fight::OptionPack::EMPTY(), owner->flagManager.get());
}

// The action's render effectors: ME entries on the owner, advanced by its
// fight; WINDOW entries on the fight's screen. They end by their own end
// conditions, so the previous action's states stay in those lists.
void ActionState::startEffectors() {
  const render::EffectorPack& pack = actionR_ ? actionR_->effectorPack() : render::EffectorPack::EMPTY;
  if (pack.effectorAndTargets.empty()) return;
  const render::EffectorTarget me{owner, owner, owner->ggetFight()};
  render::Effector::applyEffectorTo(pack, &me, nullptr, owner->am ? owner->am->sm() : nullptr);
}

const fight::Move& ActionState::mergedMove() {
  std::vector<const fight::Move*>& pieces = moveMerge_.listNow();
  if (actionAlias_ && !actionAlias_->listMoves(*owner, pieces)) {
    // An alias that merges its own way: every frame.
    moveMerge_.forget();
    mergedMove_.reset();
    actionAlias_->matchMove(*owner, mergedMove_);
    if (action_) mergedMove_.merge(action_->move());
    return mergedMove_;
  }
  if (action_) pieces.push_back(&action_->move());
  if (moveMerge_.keeps()) return mergedMove_;
  mergedMove_.reset();
  for (const fight::Move* m : moveMerge_.now()) mergedMove_.merge(*m);
  moveMerge_.madeFromNow();
  return mergedMove_;
}

const OwnerState::Markinger& ActionState::mergedSpotManager() {
  mergedMarker_.reset();
  if (const FighterActionAlias* alias = fighterAlias()) alias->matchSpotManager(*owner, mergedMarker_);
  if (actionR_) mergedMarker_.merge(actionR_->markinger());
  return mergedMarker_;
}

const Dropper& ActionState::mergedDropper() {
  mergedDropper_.reset();
  if (const FighterActionAlias* alias = fighterAlias()) alias->matchDropper(*owner, mergedDropper_);
  if (actionR_) mergedDropper_.merge(actionR_->dropper());
  return mergedDropper_;
}

void ActionState::reserveOuterAlias(std::string_view aliasName) {
  transState_.outerTransAndProcRsv.set(aliasName, {});
}

std::span<fight::FinishSkillSpotView* const> ActionState::finishSkillSpots() const {
#ifndef NDEBUG
  // The view follows the list: spots come only through addFinishSkillSpot, never die by
  // themselves, and go all at once when an action starts.
  const auto& spots = finishSkillSpotList.list();
  bool same = spots.size() == reachView_.size();
  for (std::size_t i = 0; same && i < spots.size(); ++i) same = spots[i].get() == reachView_[i];
  if (!same)
    throw core::IllegalStateException("an action state's reach spots differ from the view it hands out");
#endif
  return reachView_;
}

void ActionState::addFinishSkillSpot(std::shared_ptr<Spot::FinishSkillSpot> spot) {
  if (!spot) return;
  reachView_.push_back(spot.get());
  finishSkillSpotList.list().push_back(std::move(spot));
  busyMembers = static_cast<std::uint8_t>(busyMembers | BUSY_REACH_SPOTS);
  if (owner && owner->am) owner->am->noteFinishSkillSpot(*owner);
}

std::string_view ActionState::skillKeyName() const {
  return skillKey_ ? skillKey_->name() : std::string_view();
}

const fight::Element* ActionState::skillElement() const {
  const SkillGroup* group = skillKey_ ? skillKey_->skillKey.skillGroup : nullptr;
  return group ? group->element : nullptr;
}

void ActionState::run() {
  // Each key just pressed counts half a frame; without a key state nothing is pressed.
  if (const input::KeyStateView* keys = owner->ggetKeyState()) {
    for (const input::KeyIndex key : {input::KeyIndex::UP, input::KeyIndex::DOWN, owner->frontKey(),
                                      owner->backKey(), input::KeyIndex::A, input::KeyIndex::B}) {
      if (keys->charge(key) == 1) rebagachableFrame += 0.5f;
    }
  }
  if (frame == 6 && owner->otherState && owner->otherState->specialSkillMode) {
    const SelectableCommand* command = SelectableCommands::toCommand(actionAlias_);
    const fight::FightSubStatus* charge = command ? SelectableCommands::toChargeStatus(command) : nullptr;
    if (charge && owner->fightStatusPack) {
      if (Fights::FightStatusUnit* unit = owner->fightStatusPack->unitOf(*charge)) unit->setChangedValue(0.0);
    }
  }
}

Tree::Children ActionState::ggetChildren() {
  children_ = {&transState_,  &markingerState,      &dropperState, &switcherState_,
               &killerState_, &finishSkillSpotList, &effectManager};
  return children_;
}

void ActionState::prefetchOwnChildren() const {
  __builtin_prefetch(&transState_);
  __builtin_prefetch(&markingerState);
  __builtin_prefetch(&dropperState);
  __builtin_prefetch(&switcherState_);
  __builtin_prefetch(&killerState_);
  __builtin_prefetch(&finishSkillSpotList);
  __builtin_prefetch(&effectManager);
}

void ActionState::runOwnChildren() {
  using Tree::TreeRunnerEx;
  // A member that is no frame node and holds nothing does nothing in its run (its dead set is
  // empty between runs).
  const auto unlessIdle = [this]<class Member, class Idle>(BusyMember bit, Member& member, Idle idle) {
    if (!(busyMembers & bit)) {
#ifndef NDEBUG
      if (!idle())
        throw core::IllegalStateException("an action state's member was filled without its state knowing");
#endif
      return;
    }
    TreeRunnerEx::runChildOf(&member);
    if (idle()) busyMembers = static_cast<std::uint8_t>(busyMembers & ~bit);
  };
  TreeRunnerEx::runChildOf(&transState_);
  unlessIdle(BUSY_MARKERS, markingerState,
             [this] { return std::as_const(markingerState.spotSupplierStates).list().empty(); });
  unlessIdle(BUSY_DROPS, dropperState, [this] {
    return std::as_const(dropperState.downDipSupplierStates).list().empty() &&
           std::as_const(dropperState.deadDipSupplierStates).list().empty();
  });
  TreeRunnerEx::runChildOf(&switcherState_);
  TreeRunnerEx::runChildOf(&killerState_);
  unlessIdle(BUSY_REACH_SPOTS, finishSkillSpotList,
             [this] { return std::as_const(finishSkillSpotList).list().empty(); });
  TreeRunnerEx::runChildOf(&effectManager);
}

void ActionState::frameIncrement() {
  // The members first, as they registered before it.
  Tree::FrameGroup::advance(transState_);
  Tree::FrameGroup::advance(switcherState_);
  Tree::FrameGroup::advance(killerState_);
  Tree::FrameGroup::advance(effectManager);
  Tree::TreeRunnerWithFrameEx::frameIncrementCommon(*this);
  rebagachableFrame += 1.0f;
}

}  // namespace actions
