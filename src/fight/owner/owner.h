#pragma once
// Owner: a participant of a fight, and a node of the fight's runner tree.
//
// Sections: fields (keys, states, child slots) | construction | the frame (the
// eighteen children) | action lookup and change | owner orders | the queries
// of rules (owner_queries.cpp): keys, action frames, statuses, positions,
// selections of other owners, team lookups.
//
// The frame. The fight runs each staging owner once per frame: the owner's own
// run() (guard accumulation), then its children in this fixed order, each when
// present:
//    1 ownerOrders        last frame's chosen action takes effect here, so all
//                         below see the new action from its frame 0
//    2 key state          the intercepted one when set, else the owner's own
//    3 spaceState         physics
//    4 deadState          only once dead
//    5 flagManager        6 otherState      7 aimStates       8 hitSpots
//    9 actionState        transition state first, motion last
//   10 guardExtensions   11 afterHitExtentions                12 fightStatusPack
//   13 awayStates        14 figures        15 damageDecorators
//   16 awayDecorators    17 _effectorStates                   18 cpuBrainRegister
// then it registers with the fight, which advances its frame (and that of
// every state that ran) at the start of the next fight step.
//
// Owner is abstract; the fighter (backed by a person) is its one concrete
// kind. Particles and dropped items are not owners but sub-owners.
//
// Construction is in two steps, because a C++ constructor cannot call the
// derived kind's builders: the constructor takes the render keys and makes the
// flag manager and other state; the derived constructor then calls
// buildOwner(start alias), which makes the owner info, the space state (at a
// random spot around (2000, 2000)), the first action, the host and the
// derived keys, in that order. The key state is made later still, once the
// fighter knows its controller, so the first action is made without one.
//
// Child slots whose states belong to the hit spots, settlements, popups and
// CPU-log subsystems are plain runner pointers here, null until those
// subsystems put their lists in place; a null child is skipped like any absent
// child. The status pack (slot 12) lives in the owner info; the knockback,
// aim and after-hit lists and the two decorator lists are the owner's own.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "body/draw_owner.h"
#include "core/class_answer.h"
#include "core/coord_provider.h"
#include "core/dim3.h"
#include "core/filtered_walk.h"
#include "core/map.h"
#include "core/per_boot.h"
#include "fight/aim/aim_owner.h"
#include "fight/base/action_type.h"
#include "fight/base/attacker.h"
#include "fight/base/decorator.h"
#include "fight/base/owner_pred.h"
#include "fight/base/spots_provider.h"
#include "fight/gauges/pop_figure_type.h"
#include "fight/hits/area_available.h"
#include "fight/hits/away_type.h"
#include "fight/movement/space_state.h"
#include "fight/owner/owner_action_state.h"
#include "fight/owner/owner_order.h"
#include "fight/settlement/settlement_type.h"
#include "input/key_owner.h"
#include "input/key_state_view.h"
#include "motion/effect_firer.h"
#include "motion/effect_holder_type.h"
#include "render/effector_type.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"
#include "system/watched_list.h"

namespace body {
class BodyType;
class BodySize;
class PartsLibraryKey;
class SolvedPose;
}  // namespace body

namespace render {
class RenderKeys;
}

namespace sys {
class KelvaneSoundFP;
class ZorqSystem;
}  // namespace sys

namespace Fights {
class FightStatusPack;
}

namespace Hits {
class HitSpot;
struct OwnerHitLists;
}  // namespace Hits

namespace fight {

class ActionAlias;
class ActionRView;
class ActionWithAas;
class BadgeLibraryKey;
class DeadState;
class DropItemPack;
class Fight;
class FightEffect;
class FightEventManager;
class Fighter;
class FightItem;
class FlagManager;
class FinishSkillSpotView;
class Move;
class OtherState;
class OwnerAimState;
class OwnerInfo;
class OwnerProvider;
struct OwnerRenderKeys;
class PersonElements;
class Team;
class TeamState;
class TransState;

// The statuses the owner queries read.
enum class OwnerStatus { HP, MP, SP };

class Owner : public Tree::TreeRunnerWithFrame,
              public Aura::EPCDprovider,
              public Aura::OwnerParticleIF,
              public render::EffectorStatesProvider,
              public input::KeyOwner,
              public SpeedAndDirProvider,
              public AreaAvailable,
              public SpotsProvider,
              public AimOwner,
              public motion::MotionOwner {
 public:
  static constexpr std::int32_t CHILD_COUNT = 18;

  // Render keys. Every owner draws under a key of its own, handed out in
  // turn from "owner0" .. "owner399" by a counter that is never reset, so the
  // 401st owner gets the first key again (the draw manager reuses a key's
  // sprite once it has not been drawn for two publishes). The counter belongs
  // to one boot: a second boot counts from 0 again.
  static constexpr std::int32_t KEY_COUNT = 400;
  static const std::vector<std::string>& uniqueKeyList();
  struct Counter {
    std::int32_t count = 0;  // owners made so far in this boot
  };
  static std::int32_t& count() { return core::PerBoot::current().get<Counter>().count; }

  ~Owner() override;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  // ------------------------------------------------------------ abstract operations
  virtual std::unique_ptr<SpaceState> initialSpaceState() = 0;
  virtual std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider* provider) = 0;
  // Replaces the current action by the candidate's (making the action state on
  // the first call, refreshing it in place afterwards).
  virtual void actReset(Owner& owner, const ActionAlias* alias, const ActionWithAas& candidate) = 0;
  // The fighter that stands behind this owner (a fighter's host is itself).
  virtual Owner* initialHost() = 0;
  virtual bool hasHost() const = 0;
  virtual OwnerProvider* ggetProvider() const = 0;
  virtual bool motionIsEnd() const = 0;
  virtual bool matchPose(std::string_view poseName) const = 0;
  bool motionChangedAndMatchPose(std::string_view poseName) const override = 0;
  virtual bool hitLabelChangedAndMatch(std::string_view hitLabel) const = 0;
  // The owner's base kind of action map.
  virtual const ActionType& actionType() const = 0;
  // The pose the current motion unit shows, as solved (its joints are what hit boxes and
  // effects stuck to a joint stand on); null while no unit shows one.
  virtual const body::SolvedPose* pose() const = 0;
  virtual const body::BodyType* bodyType() const = 0;
  virtual const body::BodySize* bodySize() const = 0;
  virtual const DropItemPack* ggetDownDropItemPack() const = 0;
  virtual const DropItemPack* ggetDeadDropItemPack() const = 0;
  // The in-fight status pack's reads: the current value, the full value, and
  // the mental gauge before this frame's change.
  virtual double changedValueOf(OwnerStatus status) const = 0;
  virtual double defaultValueOf(OwnerStatus status) const = 0;
  virtual double formerMentalValue() const = 0;
  // The charge gauge of the selectable command the alias maps to, or nothing
  // when the alias maps to no command.
  virtual std::optional<double> commandChargeOf(const ActionAlias* alias) const = 0;
  // The tutorial's plus reset: clears the person's plus values and recomputes
  // the host's statuses; true when there was something to clear.
  virtual bool clearPlusValues() { return false; }
  // For a fighter, the hit sound of its current motion unit; none for other
  // owners or without a motion.
  virtual const sys::KelvaneSoundFP* hitSe() const { return nullptr; }
  // The owner's live hit spots (the hits subsystem keeps the list).
  std::span<Hits::HitSpot* const> hitSpotList() const override;
  // The lists behind hit spots and settlements (owner_hit_lists.h).
  Hits::OwnerHitLists& hitLists() const { return *hitLists_; }
  // The person's elements of a fighter, which scale its hits' power; none
  // for other owners.
  virtual const PersonElements* personElements() const { return nullptr; }
  // A switcher's exchange: the action of the key in the owner's action table becomes the current
  // one at once, under the same alias and skill. An owner without an action table cannot switch
  // (IllegalStateException).
  virtual void switchAction(std::string_view actionKey);
  // The body box in world coordinates: the current motion unit's box for the
  // owner's facing, moved to its land-fixed position.
  CuboidArea area() const override;
  // The colour of the body box when areas are drawn: white, the fighter's.
  render::Color areaColor() const override;
  // This owner, or the person behind it, seen as the class asked for: for a
  // kind of owner, the owner itself when it is one (else null); for any other
  // class, what the provider answers (a person gives its user, or itself);
  // null without a provider. The typed form is the one to call.
  virtual core::ClassAnswer asClassOf(const std::type_info& targetClass);
  template <class T>
  T* asClassOf(core::Class<T>) {
    if constexpr (std::is_base_of_v<Owner, T>) {
      return dynamic_cast<T*>(this);
    } else {
      return asClassOf(typeid(T)).template as<T>();
    }
  }
  // Whether the owner is a fighter (the one concrete kind of a fight; test
  // owners may answer otherwise).
  virtual bool isFighter() const { return false; }
  // The owner as a Fighter when it is one; null otherwise.
  virtual const Fighter* asFighter() const { return nullptr; }
  // The fighter's team role by its member name ("BOSS", "QUEST_FRIEND" ...);
  // empty for an owner that is no fighter.
  virtual std::string_view teamTypeName() const { return {}; }
  // The owner as aiming sees it: an aimed knockback steers its victim and picks its target
  // through this view.
  virtual AimOwner* asAimOwner() { return this; }

  // ------------------------------------------------------------ runner tree
  void run() override;
  // Final: the owner's step walks these very slots (runAndRunChildren).
  Tree::Children ggetChildren() final;
  // The common step of a node; the owner's own lists, most of them empty, are run without a look
  // up of their step.
  void runAndRunChildren() override;
  // The knockback decorators' list, or null while it holds only the standing ones.
  Tree::TreeRunner* awayDecoratorsToRun();
  Tree::FrameProceeder* ggetFrameProceeder() override;
  // Its space state, flag manager, other state, action state and status pack (they run in its
  // every step and only there; each advance reads only its own state) and its popups that ran,
  // with itself.
  void frameIncrement() override;

  // ------------------------------------------------------------ providers
  // Final, as isLeft: the brains' and hits' walks over a crowd ask every owner, and reach the
  // space state straight.
  arithmetic::Dim3 ggetLandFixedCoord() const final { return spaceState->landFixP(); }
  // Where effects attached to a joint stand: the joint's land-fixed point in
  // the current pose, the owner's own point without a pose.
  arithmetic::Dim3 jointLandFixedCoord(const body::JointLibraryKey* joint) const override;
  // Effect creators' conditions read the owner's frame counter.
  std::int32_t ggetFrame() const override { return frame; }
  bool isOwner() const override { return true; }
  const Owner* asOwner() const override { return this; }
  bool isLeft() const final { return spaceState->dir.isLeft; }
  // What drawing the owner's pose reads of it (its frame, weapons, wings and part keys), as
  // they stand now; viewed, not copied.
  const body::DrawOwner* drawOwner() const override;
  render::EffectorStateList* effectorStates() override { return &_effectorStates; }
  Tree::TreeRunnerWithFrame* holderNode() override { return this; }
  render::EffectorStatesProvider* holderEffectors() override { return this; }
  Fight* ggetFight() const { return am; }
  // The fight whose controller suppliers decide whether keys may be read.
  const input::ControlledFight* controlledFight() const override;
  const std::string& srkeyForArea() const override { return uniqueKeyArea; }
  // The owner's hits count as its own, and its area stands for itself.
  SpotsProvider* spotsProvider() const override { return const_cast<Owner*>(this); }
  Owner* owner() const override { return const_cast<Owner*>(this); }
  // As a box that hits meet and as a carrier of spots.
  Owner* asOwner() override { return this; }
  const std::string& uniqueKeyPpiOf(const body::PartsLibraryKey& part) const {
    return uniqueKeyPpi.get(&part);
  }
  // Its draw keys interned in a screen's key table (owner_render_keys.h): those of `keys`, made
  // there the first time the owner is drawn on it. Parts drawn through drawOwner() use them from
  // then on.
  OwnerRenderKeys& renderKeysIn(render::RenderKeys& keys);
  // The keys last made, or null before the owner's first drawing.
  const OwnerRenderKeys* renderKeys() const { return renderKeys_.get(); }

  // ------------------------------------------------------------ as aiming sees it
  std::int32_t aimTeamGroupNo() const override;
  // The fight's fighters, in its list order.
  std::vector<const AimOwner*> aimFighters() const override;
  void aimFightersInto(std::vector<const AimOwner*>& into) const override;
  void aimReserveVelocity(const arithmetic::Dim3& velocity) override;
  // The fight's seeded source, so that a random choice of target repeats with the fight.
  core::RandomBits aimRandom() const override;
  Tree::FrameProceeder* aimFrameProceeder() override;

  // ------------------------------------------------------------ actions
  // The candidate for the alias: of those whose predicate holds, the highest
  // priority (the first of equals); the list's first when none holds; null
  // when the alias has no candidates.
  const ActionWithAas* findAct(const ActionAlias* alias);
  bool hasAction(const ActionAlias* alias) { return findAct(alias) != nullptr; }
  // The owner's action for the alias becomes the current one. Asking for an
  // alias the owner has no action for is a misuse (IllegalStateException);
  // callers check hasAction first.
  void actReset(Owner& owner, const ActionAlias* alias);
  void actReset_callNextOfCreateActionMap(const ActionAlias* alias) { actReset(*this, alias); }
  bool hasSpecial(const ActionAlias* alias) const;
  // SPECIAL while the alias has a special form, maps to a command and that
  // command's gauge reads at least 100; PLANE otherwise.
  const ActionType& currentActionType(const ActionAlias* alias) const;

  // Queues a step run once at the start of this owner's next frame step.
  void order(OwnerProc order);

  const Attacker& ggetAsAttacker();

  // ------------------------------------------------------------ key predicates
  std::int32_t charge(input::KeyIndex key) const;
  std::int32_t rest(input::KeyIndex key) const;
  std::int32_t chargeFormer(input::KeyIndex key) const;
  bool pushA() const { return charge(input::KeyIndex::A) == 1; }
  bool pushB() const { return charge(input::KeyIndex::B) == 1; }
  bool pressA() const { return charge(input::KeyIndex::A) > 0; }
  bool pressB() const { return charge(input::KeyIndex::B) > 0; }
  bool pressC() const { return charge(input::KeyIndex::C) > 0; }
  bool pressUP() const { return charge(input::KeyIndex::UP) > 0; }
  bool pressDOWN() const { return charge(input::KeyIndex::DOWN) > 0; }
  bool pressLEFT() const { return charge(input::KeyIndex::LEFT) > 0; }
  bool pressRIGHT() const { return charge(input::KeyIndex::RIGHT) > 0; }
  bool pressFRONT() const { return charge(frontKey()) > 0; }
  bool pressBACK() const { return charge(backKey()) > 0; }
  bool pressAorB() const { return pressA() || pressB(); }
  bool charging(input::KeyIndex key, std::int32_t chargeFrame) const {
    return chargeFormer(key) >= chargeFrame;
  }
  bool chargeAndJustRest(input::KeyIndex key, std::int32_t chargeFrame) const {
    return charge(key) == 0 && chargeFormer(key) >= chargeFrame;
  }
  input::KeyIndex frontKey() const { return isLeft() ? input::KeyIndex::LEFT : input::KeyIndex::RIGHT; }
  input::KeyIndex backKey() const { return isLeft() ? input::KeyIndex::RIGHT : input::KeyIndex::LEFT; }

  // ------------------------------------------------------------ action frames and timing
  std::int32_t actionFrame() const { return actionState ? actionState->frame : 0; }
  bool isFirstFrameOfAction() const { return actionFrame() < 2; }
  bool isActFrameBefore(std::int32_t f) const { return actionFrame() <= f; }
  bool isActFrameIs(std::int32_t f) const { return actionFrame() == f; }
  bool isActFrameAfter(std::int32_t f) const { return actionFrame() >= f; }
  bool isLAframeBefore(std::int32_t f) const { return spaceState->landAirFrame <= f; }
  bool isLAframeAfter(std::int32_t f) const { return spaceState->landAirFrame >= f; }
  bool isActRebagachableSpFrameAfter(float f) const;
  bool guardAccumIsUpper(std::int32_t accum) const;
  bool isDeadWaiting() const;
  // The effect has frames left on the owner.
  bool isInFightEffect(const FightEffect& fightEffect) const;

  // ------------------------------------------------------------ statuses
  double hp() const { return changedValueOf(OwnerStatus::HP); }
  double mental() const { return changedValueOf(OwnerStatus::MP); }
  double hpMax() const { return defaultValueOf(OwnerStatus::HP); }
  double mentalMax() const { return defaultValueOf(OwnerStatus::MP); }
  double formerMental() const { return formerMentalValue(); }

  // ------------------------------------------------------------ position and motion
  arithmetic::Dim3 p() const { return spaceState->p; }
  Speed speed() const override { return spaceState->v; }
  arithmetic::Dim3 v() const { return spaceState->v.xyz(); }
  // Queues a speed as it is (unscaled) for the next physics step.
  void addV(const DirSensitiveType& type, const Speed& speed) { spaceState->moveState.add(type, speed); }
  MoveState& moveState() const { return spaceState->moveState; }
  // The current action's own move; the empty move while there is no action.
  const Move& move() const;
  arithmetic::Dim3 vecTo(const Owner& o) const;
  // 9 y^2 + x^2: a step in depth weighs three steps along the stage.
  static double eye(const arithmetic::Dim3& vector) {
    return 9 * vector.y() * vector.y() + vector.x() * vector.x();
  }

  // ------------------------------------------------------------ action and state access
  const ActionAlias* actionAlias() const { return actionState ? actionState->actionAlias() : nullptr; }
  bool actionAliasIsChanged() const;
  // The current action (what its action state holds); null before the first.
  const ActionRView* action() const { return actionState ? actionState->action() : nullptr; }
  TransState* transState() const { return actionState ? actionState->transState() : nullptr; }
  // The finish-skill reach spots made during the current action.
  std::span<FinishSkillSpotView* const> finishSkillSpots() const {
    if (!actionState) return {};
    return actionState->finishSkillSpots();
  }
  OwnerInfo* ggetOwnerInfo() const { return ownerInfo.get(); }
  input::KeyStateView* ggetKeyState() const override {
    return interceptedKeyState ? interceptedKeyState : keyState.get();
  }
  // Null gives control back to the owner's own key state. A key state laid
  // over the owner by this form is kept by its caller.
  void ssetInterceptedKeyState(input::KeyStateView* ks) {
    interceptedKeyState = ks;
    if (heldInterceptedKeyState_.get() != ks) heldInterceptedKeyState_.reset();
  }
  // The same with a key state made for the purpose (a scripted event's): the
  // owner keeps it until it is replaced, even after the event has ended.
  void ssetInterceptedKeyState(std::unique_ptr<input::KeyStateView> ks) {
    interceptedKeyState = ks.get();
    heldInterceptedKeyState_ = std::move(ks);
  }
  sys::ZorqSystem* ggetZORQ() const;
  FightEventManager* eventManager() const;
  bool useItem(FightItem& item);
  // Whether the person behind the owner has set the badge of the key in its
  // badge box; false without a person, badges or such a badge.
  bool hasBadge(const BadgeLibraryKey& badgeKey) const;
  // Owners keep no score.
  void scoreAdd(std::int32_t) {}

  // ------------------------------------------------------------ decorators
  // The decorators whose apply predicate holds, walked lazily in list order.
  ActiveDecorators<DamageDecorator> activeDamageDecoratorStream() {
    return activeDecorators(damageDecorators);
  }
  ActiveDecorators<AwayDecorator> activeAwayDecoratorStream() { return activeDecorators(awayDecorators); }

  // ------------------------------------------------------------ selections of other owners
  // Whether o's team has another group number than this owner's.
  bool isOtherTeam(const Owner& o) const;
  // The owners of a list that are on another team than `me`, walked lazily in list order. A
  // small range of our own rather than std::views::filter: clang 14, which builds the fuzz
  // targets, cannot instantiate the standard library's views inside a class still being defined.
  // The owners of a list on another team than this one, walked lazily.
  struct OtherTeam {
    const Owner* me;
    bool operator()(const std::vector<Owner*>& owners, std::size_t i) const {
      return owners[i] && me->isOtherTeam(*owners[i]);
    }
  };
  struct OwnerAt {
    Owner* operator()(const std::vector<Owner*>& owners, std::size_t i) const { return owners[i]; }
  };
  using OwnerFilter = core::FilteredWalk<const std::vector<Owner*>, OtherTeam, OwnerAt>;

  std::vector<Owner*> allExceptMe() const;
  std::vector<Owner*> allExceptMeAnd(std::span<Owner* const> exceptOwners) const;
  std::vector<Owner*> allExceptMeFrom(std::span<Owner* const> targetOwners) const;
  bool isRevPosFrom(const Owner& mid, const Owner& rev) const;
  std::vector<Owner*> selectRevPosOf(const Owner& rev, std::span<Owner* const> targetOwners) const;
  // Lazily filtered; empty when the owner has no fight.
  OwnerFilter otherTeamOwners() const;
  OwnerFilter otherTeamFighters() const;
  bool isHittableToAnyEnemy(double range) const;
  Owner* eyeNearest(std::span<Owner* const> owners) const;
  // The same over a filtered walk, with no list made (an effect aimed at the nearest enemy).
  Owner* eyeNearest(const OwnerFilter& owners) const;
  // Some fighter of another team carries a finish-skill reach spot that
  // covers this owner: the owner may finish it.
  bool finishSpotOverlap() const;

  // ------------------------------------------------------------ team lookups
  TeamState* teamState() const;
  std::int32_t indexAsPlayer() const;
  std::int32_t indexAsBoss() const;
  bool isStaging() const;

  // ------------------------------------------------------------ fields
  // What an owner's step reads of itself each frame lies together after what only some steps
  // read (the names, the key caches, the infos): one block of STEP_BLOCK_BYTES on cache lines of
  // its own (checked where the children are filled, owner.cpp), holding the states' pointers,
  // the child pointers that are not lists and the bits saying which lists may hold anything; the
  // step fills its slots from them on its own stack. Then the slots ggetChildren hands out (read
  // by walks from outside, not by the step), and the lists, each starting on a cache line of its
  // own, one after another.
  Fight* am;
  std::string name;
  OwnerProvider* provider;
  std::string uniqueKey;
  std::string uniqueKeyArea, uniqueKeyWep, uniqueKeyShade, uniqueKeyPlayerMark;
  // Caches of fight-effect icon keys, filled by the action state's drawing.
  std::map<std::string, std::string, std::less<>> uniqueKeyFeMap;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> uniqueKeyFeUdMap;
  // uniqueKey + the part's name, one entry for every part key.
  core::Map<const body::PartsLibraryKey*, std::string> uniqueKeyPpi;
  std::unique_ptr<OwnerInfo> ownerInfo;
  Team* team = nullptr;
  std::optional<Attacker> asAttacker;
  Owner* host = nullptr;
  Owner* handedHost = nullptr;
  // ---- the step's block: from here to children_ (STEP_BLOCK_BYTES)
  alignas(64) std::unique_ptr<SpaceState> spaceState;
  std::unique_ptr<OwnerActionState> actionState;
  std::unique_ptr<input::KeyStateView> keyState;
  input::KeyStateView* interceptedKeyState = nullptr;
  // Made at the owner's fall, from its fight's pool; back there when the owner goes.
  std::shared_ptr<DeadState> deadState;
  std::unique_ptr<FlagManager> flagManager;
  std::unique_ptr<OtherState> otherState;
  Tree::TreeRunner* hitSpots = nullptr;
  Tree::TreeRunner* guardExtensions = nullptr;
  // The owner info's pack, once built.
  Fights::FightStatusPack* fightStatusPack = nullptr;
  Tree::TreeRunner* figures = nullptr;
  Tree::TreeRunner* cpuBrainRegister = nullptr;
  // How many knockback decorators awayDecorators started with (the four standing ones): the list
  // runs only to drop the used ones, and the standing ones never die, so while it holds no more
  // than those it is left out of the step.
  std::uint32_t standingAwayDecorators = 0;

  // The owner's lists that are idle in most steps, a bit each in busyLists_: set whenever one may
  // have been filled, cleared when its run finds it idle (system/watched_list.h). While a bit is
  // clear the step leaves its list out without reading it.
  enum BusyList : std::uint8_t {
    BUSY_ORDERS = 1,
    BUSY_AIMS = 2,
    BUSY_AFTER_HITS = 4,
    BUSY_AWAYS = 8,
    BUSY_FIGURES = 16,
    BUSY_DAMAGE_DECORATORS = 32,
    BUSY_AWAY_DECORATORS = 64,
  };
  std::uint8_t busyLists_ = 0xff;

 private:
  // The slots as ggetChildren hands them out, after the step's block.
  alignas(64) std::array<Tree::TreeRunner*, CHILD_COUNT> children_{};
  // The slots as they stand now: what ggetChildren hands out and the step walks.
  std::array<Tree::TreeRunner*, CHILD_COUNT> childrenNow();

 public:
  // The bytes of the step's block: two cache lines.
  static constexpr std::size_t STEP_BLOCK_BYTES = 128;
  // The lists' dead timings are set where they are made (the constructor), which is where their
  // elements' classes are known.
  Tree::WatchedList<AwayStateList> awayStates;
  Tree::WatchedList<Tree::DTreeRunnerWithFrameList<OwnerAimState>> aimStates;
  Tree::WatchedList<AfterHitExtentionList> afterHitExtentions;
  Tree::WatchedList<DamageDecoratorList> damageDecorators;
  // Starts with the four standing decorators.
  Tree::WatchedList<AwayDecoratorList> awayDecorators;
  // Read by the owner's drawing in every frame anyway, so not watched.
  render::EffectorStateList _effectorStates;
  // The damage and heal numbers over the owner; the figures child.
  Tree::WatchedList<PopFigures> popFigures;
  Tree::WatchedList<Tree::DTreeRunnerWithFrameList<OwnerOrder>> ownerOrders;
  std::string ownerMessage;

 protected:
  Owner(Fight* am, std::string name, OwnerProvider* provider);
  void buildOwner(const ActionAlias* aliasOfStartAction);

 private:
  template <class Owners>
  Owner* eyeNearestOf(const Owners& owners) const;

  // Hit spots (child 8) and settlements (child 10).
  std::unique_ptr<Hits::OwnerHitLists> hitLists_;
  std::unique_ptr<input::KeyStateView> heldInterceptedKeyState_;
  // What drawOwner() hands out, refreshed at each call.
  mutable body::DrawFlags drawFlags_;
  mutable body::DrawOwner drawOwner_;
  std::unique_ptr<OwnerRenderKeys> renderKeys_;
};

}  // namespace fight
