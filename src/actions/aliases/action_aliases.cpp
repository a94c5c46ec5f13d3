/*
 * Builds the alias common functions: each joins a condition on the owner with a piece that applies
 * while the condition holds. Nearly all builders go through the local move() or trans() helper,
 * which makes a piece, lets a callback fill it and hands both to AliasCommonFunc::withPrePred; the
 * attack builders add a pre-check on the way, and the finish spot supplies a marker instead.
 * Transitions name their target by string, while the groups further down hold pointers to the
 * alias constants and are searched by address. The boot step files those constants in a map under
 * their names.
 */
#include "actions/aliases/action_aliases.h"

#include <algorithm>

#include "core/diag_log.h"
#include "fight/owner/owner.h"
#include "fight/movement/speed.h"
#include "platform/waits.h"

namespace actions {

using fight::Move;
using fight::Owner;
using fight::Trans;
using fight::XyFrictionType;

namespace {

using Func = ActionAliases::Func;

// One fresh piece per common function.
Func withMove(fight::OwnerPred applyPred, std::unique_ptr<Move> move) {
  return AliasCommonFunc::withPrePred(std::move(applyPred), std::move(move));
}
Func withTrans(fight::OwnerPred applyPred, std::unique_ptr<Trans> trans) {
  return AliasCommonFunc::withPrePred(std::move(applyPred), std::move(trans));
}
// The build callback is called once, before this returns. That is why the builders' lambdas may
// capture their parameters by reference and move strings out of them; a callback kept for later
// would refer to parameters that are gone.
template <class Build>
Func move(fight::OwnerPred applyPred, Build build) {
  auto m = Move::move();
  build(*m);
  return withMove(std::move(applyPred), std::move(m));
}
template <class Build>
Func trans(fight::OwnerPred applyPred, Build build) {
  auto t = Trans::trn();
  build(*t);
  return withTrans(std::move(applyPred), std::move(t));
}

// The attack builders' pre-check: A or B held.
const fight::OwnerPred& pressAorB() {
  // The lambda captures nothing, so one predicate made at the first call can serve every attack
  // function, and handing out a reference to it stays valid.
  static const fight::OwnerPred pred = [](Owner& o) { return o.pressAorB(); };
  return pred;
}
Func attack(fight::OwnerPred applyPred, std::string toA, std::string toB) {
  // The order of the two calls matters, because transitions are numbered as they are registered.
  // With a() first, A scores 11000 and B 11001; swapped, B would get the lower number.
  Func f = trans(std::move(applyPred), [&](Trans& t) {
    t.a(std::move(toA));
    t.b(std::move(toB));
  });
  f->setPreCheck(pressAorB());
  return f;
}

// Compares addresses, not names: an alias matches only if it is the very object listed in the
// group. A null self is in no group.
template <class G>
bool contains(const G& group, const fight::ActionAlias* self) {
  return self != nullptr && std::find(group.begin(), group.end(), self) != group.end();
}

}  // namespace

// ------------------------------------------------------------ ground tests

const fight::OwnerPred& ActionAliases::IS_LAND() {
  // An exact comparison, with no tolerance. A height of 0.01 already counts as air, and a height
  // below 0 satisfies neither this test nor IS_AIR.
  static const fight::OwnerPred pred = [](Owner& o) { return o.p().z() == 0.0; };
  return pred;
}
const fight::OwnerPred& ActionAliases::IS_AIR() {
  static const fight::OwnerPred pred = [](Owner& o) { return o.p().z() > 0.0; };
  return pred;
}
const fight::OwnerPred& ActionAliases::SKILL_GUARD_COMMON() {
  static const fight::OwnerPred pred = [](Owner& o) { return o.isActFrameBefore(12); };
  return pred;
}

// ------------------------------------------------------------ pair builders

ActionAliases::NextAndPred ActionAliases::pushA(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pushA(); }};
}
ActionAliases::NextAndPred ActionAliases::pushB(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pushB(); }};
}
// The press pairs ask whether the key is held, the push pairs above whether it was pushed, so the
// two are not interchangeable for a key that stays down.
ActionAliases::NextAndPred ActionAliases::pressA(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pressA(); }};
}
ActionAliases::NextAndPred ActionAliases::pressB(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pressB(); }};
}
ActionAliases::NextAndPred ActionAliases::pressUP(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pressUP(); }};
}
ActionAliases::NextAndPred ActionAliases::pressDOWN(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pressDOWN(); }};
}
ActionAliases::NextAndPred ActionAliases::pressFRONT(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pressFRONT(); }};
}
ActionAliases::NextAndPred ActionAliases::pressBACK(std::string to) {
  return {std::move(to), [](Owner& o) { return o.pressBACK(); }};
}

// ------------------------------------------------------------ movement

Func ActionAliases::movableWhen(double v, OwnerPred applyPred) {
  return move(std::move(applyPred), [v](Move& m) { m.pressMove(v); });
}
Func ActionAliases::movableUD(double v, OwnerPred applyPred) {
  return move(std::move(applyPred), [v](Move& m) { m.pressMoveUD(v); });
}
Func ActionAliases::initialDash(double v, OwnerPred applyPred) {
  return move(std::move(applyPred), [v](Move& m) { m.v0x(fight::SpeedType::SET, v); });
}
Func ActionAliases::wholeFricStan(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.wholeFric(XyFrictionType::STANDARD); });
}
Func ActionAliases::wholeFricInf(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.wholeFric(XyFrictionType::INFINITE); });
}
Func ActionAliases::fricStrong(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.fric(XyFrictionType::STRONG); });
}
Func ActionAliases::fricStan(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.fric(XyFrictionType::STANDARD); });
}
Func ActionAliases::fricWeakWhen(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.fric(XyFrictionType::WEAK); });
}
Func ActionAliases::fricXfree(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.fric(XyFrictionType::X_FREE); });
}
Func ActionAliases::fricfree(OwnerPred applyPred) {
  return move(std::move(applyPred), [](Move& m) { m.fric(XyFrictionType::ALL_FREE); });
}
Func ActionAliases::landingZis(std::int32_t n, OwnerPred applyPred) {
  // Since merged moves add this number up, functions can cancel each other: one giving 1 and one
  // giving -1 merge to 0, which leaves the landing height alone.
  return move(std::move(applyPred), [n](Move& m) { m.setLandingZisOwnerZ(n); });
}
Func ActionAliases::gravityRate(double rate, OwnerPred applyPred) {
  // The condition is needed twice, inside the Move and on the function, so it is copied before
  // applyPred is moved from. The callback runs after that move and would find applyPred already
  // emptied, which is why it uses the copy.
  OwnerPred gravityPred = applyPred;
  return move(std::move(applyPred), [&](Move& m) { m.gravityRate(rate, std::move(gravityPred)); });
}
Func ActionAliases::jumpableWhen(OwnerPred applyPred) {
  // The factor is in units of V, so with V = 56 the jump starts at 2.5 * 56 = 140 a frame.
  return move(std::move(applyPred), [](Move& m) { m.pushJump(2.5); });
}
Func ActionAliases::hoverable(OwnerPred applyPred) {
  // In the same units this adds 0.4 * 56 = 22.4 for each frame the keys are held, so five frames
  // add 112 before gravity is counted.
  return move(std::move(applyPred), [](Move& m) { m.pressJump(0.4); });
}

// ------------------------------------------------------------ transitions

Func ActionAliases::landOnlyOr(std::string next, OwnerPred applyPred) {
  // The name says where the owner may stay, the argument where it goes otherwise, so the
  // transition registered is the opposite one: air here, land in airOnlyOr.
  return trans(std::move(applyPred), [&](Trans& t) { t.air(std::move(next)); });
}
Func ActionAliases::airOnlyOr(std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.land(std::move(next)); });
}
Func ActionAliases::stoppedTo(std::string to, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.stopped(std::move(to)); });
}
Func ActionAliases::elapsedTo(std::int32_t frame, std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.elapsed(frame, std::move(next)); });
}
Func ActionAliases::rebagachaElapsedTo(std::int32_t frame, std::string next, OwnerPred applyPred) {
  // The limit is passed as a float, unlike in elapsedTo. Whole frame counts convert exactly up to
  // 16777216.
  return trans(std::move(applyPred),
               [&](Trans& t) { t.rebagachaElapsed(static_cast<float>(frame), std::move(next)); });
}
Func ActionAliases::HPisUnder(double limit, std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.HPisUnder(limit, std::move(next)); });
}
Func ActionAliases::mentalUnderTo(double mentalLimit, std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.mentalIsUnder(mentalLimit, std::move(next)); });
}
Func ActionAliases::actionIsKilledTo(std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.actionIsKilled(std::move(next)); });
}
Func ActionAliases::tto(std::string next, OwnerPred applyPred) {
  // registTrans takes a condition of its own, so the function's condition is copied for it first,
  // as in gravityRate. The transition therefore holds whenever the function applies.
  OwnerPred transPred = applyPred;
  return trans(std::move(applyPred), [&](Trans& t) { t.registTrans(std::move(transPred), std::move(next)); });
}
Func ActionAliases::jumpTo(std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.jump(std::move(next)); });
}
Func ActionAliases::pressUdfbTo(std::string next, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.pressUDFB(std::move(next)); });
}
Func ActionAliases::backTo(std::string to, OwnerPred applyPred) {
  return trans(std::move(applyPred), [&](Trans& t) { t.back(std::move(to)); });
}
Func ActionAliases::dashableWhen(OwnerPred applyPred) {
  // The target is fixed here, so the string has to stay equal to the name of an alias filed by
  // prepare(); the same goes for the other literal names below.
  return trans(std::move(applyPred), [](Trans& t) { t.dash("RUN"); });
}
Func ActionAliases::airDashableWhen(OwnerPred applyPred) {
  return trans(std::move(applyPred), [](Trans& t) { t.dash("AIR_DASH"); });
}
namespace {
// Both directions lead to the same alias. The name is kept as a plain pointer because it is used
// twice; a string moved into uu() would no longer hold the name for dd().
Func cartwheel(fight::OwnerPred applyPred, const char* to) {
  return trans(std::move(applyPred), [to](Trans& t) {
    t.uu(to);
    t.dd(to);
  });
}
}  // namespace
Func ActionAliases::standCartwheelWhen(OwnerPred applyPred) {
  return cartwheel(std::move(applyPred), "CARTWHEEL_STAND");
}
Func ActionAliases::dashCartwheelWhen(OwnerPred applyPred) {
  return cartwheel(std::move(applyPred), "CARTWHEEL_DASH");
}
Func ActionAliases::jumpCartwheelWhen(OwnerPred applyPred) {
  return cartwheel(std::move(applyPred), "CARTWHEEL_JUMP");
}
Func ActionAliases::dashJumpCartwheelWhen(OwnerPred applyPred) {
  return cartwheel(std::move(applyPred), "CARTWHEEL_DJ");
}
Func ActionAliases::chargeAttackableWhen(OwnerPred applyPred, std::string toA, std::string toB) {
  // This does not go through attack(), because its pre-check wants A or B held, and a key that has
  // just been released no longer is.
  return trans(std::move(applyPred), [&](Trans& t) {
    t.releaseA(std::move(toA));
    t.releaseB(std::move(toB));
  });
}

// ------------------------------------------------------------ attacks

Func ActionAliases::standAttackableWhen(OwnerPred applyPred) {
  return attack(std::move(applyPred), "A", "B");
}
Func ActionAliases::finishAttackableWhen(OwnerPred applyPred) {
  return attack(std::move(applyPred), "FINISH_A", "FINISH_B");
}
Func ActionAliases::dashFinishAttackableWhen(OwnerPred applyPred) {
  return attack(std::move(applyPred), "DASH_FINISH_A", "DASH_FINISH_B");
}
Func ActionAliases::dashAttackable(OwnerPred applyPred) {
  return attack(std::move(applyPred), "DASH_A", "DASH_B");
}
Func ActionAliases::jumpAttackable(OwnerPred applyPred) {
  return attack(std::move(applyPred), "JUMP_A", "JUMP_B");
}
Func ActionAliases::dashJumpAttackable(OwnerPred applyPred) {
  return attack(std::move(applyPred), "DJ_A", "DJ_B");
}
Func ActionAliases::landAttackable(OwnerPred applyPred) {
  return attack(std::move(applyPred), "LAND_A", "LAND_B");
}
Func ActionAliases::ownerGettableWhen(std::string alias, OwnerPred applyPred) {
  // The name is copied into both arguments rather than moved, as either key must lead to the same
  // alias and the order in which arguments are evaluated is not fixed.
  return attack(std::move(applyPred), alias, alias);
}

// ------------------------------------------------------------ finish spot

Func ActionAliases::createFinishSkillSpot(OwnerPred applyPred,
                                          std::shared_ptr<const Hits::SpotSupplier> supplier) {
  auto pair = OwnerState::SpotSupplierWithJudge::finishSkillSpot(std::move(supplier));
  // The limit is set before the pair is moved into the marker below, since pair no longer holds
  // anything afterwards.
  pair->setCreateMaxNum(1);
  // The shared EMPTY pieces fill the move and transition places, so this function contributes a
  // marker alone.
  return AliasCommonFunc::withPrePred(std::move(applyPred), &Move::EMPTY(), &Trans::EMPTY(),
                                      Markinger::markinger(std::move(pair)));
}

// ------------------------------------------------------------ groups

using FA = FighterActionAlias;

const ActionAliases::Group6& ActionAliases::aliasOfA() {
  // The table stores only addresses, which are constants, so it does not depend on the aliases
  // having been constructed or on prepare() having run.
  static constexpr Group6 g{&FA::A, &FA::DASH_A, &FA::JUMP_A, &FA::DJ_A, &FA::LAND_A, &FA::FINISH_A};
  return g;
}
const ActionAliases::Group6& ActionAliases::aliasOfB() {
  // Runs parallel to aliasOfA: the same index is the same situation, for example index 3 is DJ_A
  // there and DJ_B here.
  static constexpr Group6 g{&FA::B, &FA::DASH_B, &FA::JUMP_B, &FA::DJ_B, &FA::LAND_B, &FA::FINISH_B};
  return g;
}
const ActionAliases::Group2& ActionAliases::aliasOfDash() {
  static constexpr Group2 g{&FA::DASH_A, &FA::DASH_B};
  return g;
}
const ActionAliases::Group2& ActionAliases::aliasOfAir() {
  static constexpr Group2 g{&FA::AIR, &FA::RUN_AIR};
  return g;
}
const ActionAliases::Group6& ActionAliases::aliasOfAirAll() {
  // The two aliases of aliasOfAir plus the four jump attacks, so the groups overlap: JUMP_A is in
  // this one and in aliasOfA, but not in aliasOfAir. Keep it in step when aliasOfAir changes.
  static constexpr Group6 g{&FA::JUMP_A, &FA::DJ_A, &FA::JUMP_B, &FA::DJ_B, &FA::AIR, &FA::RUN_AIR};
  return g;
}
const ActionAliases::Group2& ActionAliases::aliasOfLandAttack() {
  static constexpr Group2 g{&FA::LAND_A, &FA::LAND_B};
  return g;
}

bool ActionAliases::isContainedA(const fight::ActionAlias* self) {
  // The result is kept in a local so that a match can be logged before it is returned.
  const bool in = contains(aliasOfA(), self);
  if (in) core::log::write("含まれてる");
  return in;
}
bool ActionAliases::isContainedB(const fight::ActionAlias* self) {
  return contains(aliasOfB(), self);
}
bool ActionAliases::isContainedDashAttack(const fight::ActionAlias* self) {
  return contains(aliasOfDash(), self);
}
bool ActionAliases::isContainedAir(const fight::ActionAlias* self) {
  return contains(aliasOfAir(), self);
}
bool ActionAliases::isContainedAirAll(const fight::ActionAlias* self) {
  return contains(aliasOfAirAll(), self);
}
bool ActionAliases::isContainedLandAttack(const fight::ActionAlias* self) {
  return contains(aliasOfLandAttack(), self);
}

// ------------------------------------------------------------ boot

plat::Task<> ActionAliases::prepare(AliasMap* aliasMap) {
  // The map receives pointers to the alias constants, the same addresses the groups hold, so an
  // alias fetched by name can be tested with the isContained functions. All entries are put in
  // before the wait below, and aliasMap is not touched after it.
  for (const FighterActionAlias* alias : FighterActionAlias::values())
    aliasMap->put(std::string(alias->name()), alias);
  core::log::write("FighterActionAlias is Prepared");
  co_await plat::nextFrame();
  init();
}

}  // namespace actions
