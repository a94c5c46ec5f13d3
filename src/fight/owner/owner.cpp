#include "fight/owner/owner.h"

#include <cstddef>
#include <utility>

#include "body/solved_pose.h"
#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/aim/owner_aim_state.h"
#include "fight/gauges/pop_figure.h"
#include "fight/hits/away_decorator.h"
#include "fight/hits/away_state.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner_info.h"
#include "fight/owner/owner_render_keys.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/action_map.h"
#include "fight/seams/fight_context.h"
#include "fight/settlement/after_hit_extention.h"
#include "fight/settlement/damage_decorator.h"
#include "fight/settlement/owner_hit_lists.h"
#include "fight/stats/owner_provider.h"
#include "platform/random.h"
#include "render/effector_state.h"

namespace fight {

namespace {
// findAct starts below every priority an action map gives (minus a range).
constexpr std::int32_t kNoPriority = -9999999;
}  // namespace

const std::vector<std::string>& Owner::uniqueKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> list;
    list.reserve(KEY_COUNT);
    for (std::int32_t i = 0; i < KEY_COUNT; ++i) list.push_back("owner" + std::to_string(i));
    return list;
  }();
  return keys;
}

Owner::Owner(Fight* am, std::string name, OwnerProvider* provider)
    : am(am),
      name(std::move(name)),
      provider(provider),
      awayStates(Tree::DeadTiming::RUN_TO_DEAD, &busyLists_, BUSY_AWAYS),
      aimStates(Tree::DeadTiming::DEAD_TO_RUN, &busyLists_, BUSY_AIMS),
      afterHitExtentions(Tree::DeadTiming::RUN_TO_DEAD, &busyLists_, BUSY_AFTER_HITS),
      damageDecorators(Tree::DeadTiming::DEAD_TO_RUN, &busyLists_, BUSY_DAMAGE_DECORATORS),
      awayDecorators(Tree::DeadTiming::DEAD_TO_RUN, &busyLists_, BUSY_AWAY_DECORATORS),
      _effectorStates(Tree::DeadTiming::DEAD_TO_RUN),
      popFigures(Tree::DeadTiming::DEAD_TO_RUN, &busyLists_, BUSY_FIGURES),
      ownerOrders(Tree::DeadTiming::RUN_TO_DEAD, &busyLists_, BUSY_ORDERS) {
  std::int32_t& made = count();
  uniqueKey = uniqueKeyList()[static_cast<std::uint32_t>(made) % static_cast<std::uint32_t>(KEY_COUNT)];
  made = static_cast<std::int32_t>(static_cast<std::uint32_t>(made) + 1u);
  flagManager = std::make_unique<FlagManager>(this);
  otherState = std::make_unique<OtherState>(this);
  Tree::FrameGroup::join(*flagManager);
  Tree::FrameGroup::join(*otherState);
  hitLists_ = std::make_unique<Hits::OwnerHitLists>();
  hitSpots = &hitLists_->hitSpots;
  guardExtensions = &hitLists_->guardExtensions;
  figures = &popFigures;
  awayDecorators.reflesh(Tree::DeadTiming::DEAD_TO_RUN, AwayDecorator::defaults(this));
  standingAwayDecorators = static_cast<std::uint32_t>(awayDecorators.list().size());
  // The lists a blow fills, sized once for what a crowded fight usually holds at a time, so
  // that an owner's first knockback, guard or homing late in a fight rarely grows one.
  // (A spin that lands on a dozen in a crowd opens a dozen after-hit windows at once, and in a
  // crowd of four dozen a fighter's blows keep more than sixty open while the last ones still
  // run; a victim of such a crowd shows more than forty popups at a time.)
  awayStates.reserve(8);
  aimStates.reserve(4);
  afterHitExtentions.reserve(128);
  damageDecorators.reserve(4);
  awayDecorators.reserve(8);
  _effectorStates.reserve(16);
  popFigures.reserve(96);
  ownerOrders.reserve(4);
  hitLists_->hitSpots.reserve(8);
  hitLists_->guardExtensions.reserve(16);
  hitLists_->spotView.reserve(8);
}

Owner::~Owner() = default;

std::span<Hits::HitSpot* const> Owner::hitSpotList() const {
  auto& view = hitLists_->spotView;
  view.clear();
  for (const auto& spot : hitLists_->hitSpots.list())
    if (spot) view.push_back(spot.get());
  return view;
}

void Owner::buildOwner(const ActionAlias* aliasOfStartAction) {
  ownerInfo = createOwnerInfo(provider);
  if (ownerInfo) {
    ownerInfo->buildFightStatusPack();
    fightStatusPack = ownerInfo->fightStatusPack.get();
    ownerInfo->createActionMap();
  }
  spaceState = initialSpaceState();
  if (spaceState) Tree::FrameGroup::join(*spaceState);
  if (fightStatusPack) Tree::FrameGroup::join(*fightStatusPack);
  plat::Random& random = am->context->random();
  const double r1 = random.uniform01() * 500.0;
  const double r2 = random.uniform01() * 500.0;
  spaceState->p = arithmetic::Dim3(2000.0 + r1, 2000.0 + r2, 0.0);
  actReset(*this, aliasOfStartAction);
  host = initialHost();
  uniqueKeyWep = uniqueKey + "wep";
  uniqueKeyArea = uniqueKey + "area";
  uniqueKeyShade = uniqueKey + "shade";
  uniqueKeyPlayerMark = uniqueKey + "playerMark";
  for (const body::PartsLibraryKey* part : body::PartsLibraryKey::values()) {
    uniqueKeyPpi.set(part, uniqueKey + std::string(part->name()));
  }
}

void Owner::run() {
  // From here until the next owner's step, this owner's boxes may move: its hit spots' broad
  // phase tests them whatever it knew of them.
  if (am) am->hitBroadPhase.ownerStepBegins(*this);
  const ActionAlias* alias = actionAlias();
  if (alias && alias->is("GUARD")) {
    ++otherState->guardAccumlation;
  } else if (otherState->guardAccumlation > 0) {
    --otherState->guardAccumlation;
  }
}

Tree::Children Owner::ggetChildren() {
  children_ = childrenNow();
  return children_;
}

std::array<Tree::TreeRunner*, Owner::CHILD_COUNT> Owner::childrenNow() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(offsetof(Owner, children_) - offsetof(Owner, spaceState) == STEP_BLOCK_BYTES,
                "the step's block holds the states' pointers, the plain child pointers and the list bits");
  static_assert(offsetof(Owner, spaceState) % 64 == 0);
#pragma GCC diagnostic pop
  // Made anew on every call: the intercepted key state and the death state come and go between
  // frames.
  return {&ownerOrders,          ggetKeyState(),   spaceState.get(), deadState.get(),   flagManager.get(),
          otherState.get(),      &aimStates,       hitSpots,         actionState.get(), guardExtensions,
          &afterHitExtentions,   fightStatusPack,  &awayStates,      figures,           &damageDecorators,
          awayDecoratorsToRun(), &_effectorStates, cpuBrainRegister};
}

void Owner::runAndRunChildren() {
  run();
  // Read once per step, after run(), as for any node; the slots lie on the step's own stack, so
  // the step writes nothing of the owner's to walk them.
  const std::array<Tree::TreeRunner*, CHILD_COUNT> slots = childrenNow();
  using Tree::TreeRunnerEx;
  TreeRunnerEx::prefetchChildren(slots);
  // The slots as childrenNow filled them (counted from 0 here), each read as the walk reaches it,
  // as any node's walk reads its children. The owner's own lists (most of them empty in most
  // frames) are always the same objects in the same slots: their step is called straight, and
  // each of the other children is called from a place of its own, where it is always the same
  // kind of state from one owner to the next. A watched list that nothing can have filled since
  // a run found it idle is left out unread.
  const auto own = [&slots]<class List>(std::size_t slot, List& list) {
    TreeRunnerEx::runChildOrOwn(slots[slot], &list);
  };
  const auto watched = [&slots, this]<class List>(std::size_t slot, List& list, BusyList bit) {
    if (slots[slot] != &list) {
      TreeRunnerEx::runChild(slots[slot]);
      return;
    }
    if (!(busyLists_ & bit)) {
#ifndef NDEBUG
      if (!list.idle())
        throw core::IllegalStateException("an owner's list was filled without its owner knowing");
#endif
      return;
    }
    TreeRunnerEx::runChildOf(&list);
    if (list.idle()) busyLists_ = static_cast<std::uint8_t>(busyLists_ & ~bit);
  };
  watched(0, ownerOrders, BUSY_ORDERS);
  TreeRunnerEx::runChild(slots[1]);
  TreeRunnerEx::runChild(slots[2]);
  TreeRunnerEx::runChild(slots[3]);
  TreeRunnerEx::runChild(slots[4]);
  TreeRunnerEx::runChild(slots[5]);
  watched(6, aimStates, BUSY_AIMS);
  TreeRunnerEx::runChild(slots[7]);
  TreeRunnerEx::runChild(slots[8]);
  TreeRunnerEx::runChild(slots[9]);
  watched(10, afterHitExtentions, BUSY_AFTER_HITS);
  TreeRunnerEx::runChild(slots[11]);
  watched(12, awayStates, BUSY_AWAYS);
  watched(13, popFigures, BUSY_FIGURES);
  watched(14, damageDecorators, BUSY_DAMAGE_DECORATORS);
  own(15, awayDecorators);
  own(16, _effectorStates);
  TreeRunnerEx::runChild(slots[17]);
  TreeRunnerEx::endStep(*this);
}

Tree::TreeRunner* Owner::awayDecoratorsToRun() {
  // Its dead check and runs would find nothing to do: every decorator in it is standing (and its
  // dead set is empty between runs). Once seen so, it is not read again until something may have
  // added to it.
  if (busyLists_ & BUSY_AWAY_DECORATORS) {
    if (std::as_const(awayDecorators).list().size() > standingAwayDecorators) return &awayDecorators;
    busyLists_ = static_cast<std::uint8_t>(busyLists_ & ~BUSY_AWAY_DECORATORS);
  }
#ifndef NDEBUG
  for (const auto& d : std::as_const(awayDecorators).list())
    if (d && !d->standing())
      throw core::IllegalStateException("a knockback decorator that dies was left out of its owner's step");
#endif
  return nullptr;
}

Tree::FrameProceeder* Owner::ggetFrameProceeder() {
  return am;
}

void Owner::frameIncrement() {
  // In the order they registered in.
  if (spaceState) Tree::FrameGroup::advance(*spaceState);
  Tree::FrameGroup::advance(*flagManager);
  Tree::FrameGroup::advance(*otherState);
  if (actionState) Tree::FrameGroup::advance(*actionState);
  if (fightStatusPack) Tree::FrameGroup::advance(*fightStatusPack);
  // No popup is in a list that nothing has filled since it was last idle.
  if (busyLists_ & BUSY_FIGURES)
    for (const std::shared_ptr<PopFigure>& popup : std::as_const(popFigures).list())
      if (popup) Tree::FrameGroup::advance(*popup);
  Tree::TreeRunnerWithFrameEx::frameIncrementCommon(*this);
}

const input::ControlledFight* Owner::controlledFight() const {
  return am;
}

const ActionWithAas* Owner::findAct(const ActionAlias* alias) {
  const ActionMap* map = ownerInfo ? ownerInfo->actionMap(alias) : nullptr;
  if (map == nullptr) return nullptr;
  const std::span<const ActionWithAas* const> candidates = map->candidatesOf(alias);
  if (candidates.empty()) return nullptr;
  const ActionWithAas* best = nullptr;
  std::int32_t bestPriority = kNoPriority;
  for (const ActionWithAas* candidate : candidates) {
    if (candidate == nullptr || !candidate->predHolds(*this)) continue;
    if (candidate->priority() > bestPriority) {
      best = candidate;
      bestPriority = candidate->priority();
    }
  }
  // No reach holds: the first candidate is the fallback (the general action).
  return best ? best : candidates.front();
}

void Owner::actReset(Owner& owner, const ActionAlias* alias) {
  const ActionWithAas* candidate = owner.findAct(alias);
  if (candidate == nullptr) {
    throw core::IllegalStateException("the owner has no action for the alias " +
                                      std::string(alias ? alias->nname() : "null"));
  }
  actReset(owner, alias, *candidate);
}

bool Owner::hasSpecial(const ActionAlias* alias) const {
  if (!ownerInfo) return false;
  const ActionMap* special = ownerInfo->actionMapOf(ActionType::SPECIAL);
  return special && !special->candidatesOf(alias).empty();
}

const ActionType& Owner::currentActionType(const ActionAlias* alias) const {
  if (hasSpecial(alias)) {
    const std::optional<double> gauge = commandChargeOf(alias);
    if (gauge && *gauge >= 100) return ActionType::SPECIAL;
  }
  return ActionType::PLANE;
}

void Owner::order(OwnerProc proc) {
  // From the fight's pool (an action change queues one every few frames), back there once the
  // owner's orders drop it after its one run and the fight has advanced it.
  ownerOrders.list().push_back(
      core::makeShared(core::poolOf<OwnerOrder>(am ? &am->pools() : nullptr), this, std::move(proc)));
}

arithmetic::Dim3 Owner::jointLandFixedCoord(const body::JointLibraryKey* joint) const {
  const body::SolvedPose* current = pose();
  return current ? current->landFixedP(*this, joint) : ggetLandFixedCoord();
}

const body::DrawOwner* Owner::drawOwner() const {
  drawOwner_.frame = frame;
  drawOwner_.uniqueKeyPpi = &uniqueKeyPpi;
  drawOwner_.partRenderKeys = renderKeys_ ? &renderKeys_->parts : nullptr;
  if (flagManager) {
    drawFlags_.weaponLeftDrawType = flagManager->weaponLeftDrawType;
    drawFlags_.weaponRightDrawType = flagManager->weaponRightDrawType;
    drawFlags_.wingDraw = flagManager->wingDraw;
    drawOwner_.flagManager = &drawFlags_;
  } else {
    drawOwner_.flagManager = nullptr;
  }
  return &drawOwner_;
}

OwnerRenderKeys& Owner::renderKeysIn(render::RenderKeys& keys) {
  if (!renderKeys_) renderKeys_ = std::make_unique<OwnerRenderKeys>();
  OwnerRenderKeys& made = *renderKeys_;
  if (made.internedIn(keys)) return made;
  made = OwnerRenderKeys{};
  made.table = &keys;
  for (const auto& entry : uniqueKeyPpi) made.parts.set(entry.first, keys.intern(entry.second));
  made.shade = keys.intern(uniqueKeyShade);
  made.playerMark = keys.intern(uniqueKeyPlayerMark);
  return made;
}

std::int32_t Owner::aimTeamGroupNo() const {
  return team ? team->teamGroupNo : -1;
}

std::vector<const AimOwner*> Owner::aimFighters() const {
  std::vector<const AimOwner*> fighters;
  aimFightersInto(fighters);
  return fighters;
}

void Owner::aimFightersInto(std::vector<const AimOwner*>& into) const {
  into.clear();
  if (!am) return;
  into.reserve(am->fighters().size());
  for (Owner* o : am->fighters())
    if (const AimOwner* aimed = o ? o->asAimOwner() : nullptr) into.push_back(aimed);
}

void Owner::aimReserveVelocity(const arithmetic::Dim3& velocity) {
  addV(DirSensitiveType::DIR_ABSOLUTE, Speed(TypeEx::sss(), velocity));
}

Tree::FrameProceeder* Owner::aimFrameProceeder() {
  return am;
}

core::RandomBits Owner::aimRandom() const {
  plat::Random* random = am && am->context ? &am->context->random() : nullptr;
  if (!random) return [] { return std::uint64_t{0}; };
  return [random] { return random->nextU64(); };
}

CuboidArea Owner::area() const {
  const body::PoseArea box =
      actionState ? actionState->motionArea(isLeft()) : OwnerActionState::NO_MOTION_AREA;
  return CuboidArea(CuboidArea(box.LT, box.RB), ggetLandFixedCoord());
}

render::Color Owner::areaColor() const {
  return render::Color::getInstance(255, 255, 255);
}

core::ClassAnswer Owner::asClassOf(const std::type_info& targetClass) {
  if (targetClass == typeid(Owner)) return core::ClassAnswer::of<Owner>(this);
  OwnerProvider* person = ggetProvider();
  return person ? person->asClassOf(targetClass) : core::ClassAnswer();
}

body::PoseArea OwnerActionState::motionArea(bool) const {
  return NO_MOTION_AREA;
}

void Owner::switchAction(std::string_view actionKey) {
  throw core::IllegalStateException("the owner has no action table to switch to " + std::string(actionKey));
}

const Attacker& Owner::ggetAsAttacker() {
  if (!asAttacker) asAttacker.emplace(this, nullptr);
  return *asAttacker;
}

OwnerInfo::~OwnerInfo() = default;

void OwnerInfo::buildFightStatusPack() {
  if (provider) fightStatusPack = Fights::FightStatusPack::create(*provider, owner, showHP(), aliases());
}

const ActionMap* OwnerInfo::actionMap(const ActionAlias* alias) const {
  return actionMapOf(owner->currentActionType(alias));
}

}  // namespace fight
