/*
 * Builds the argument table of the fighter action rows, one slot per key ordinal. The constructor
 * first points every slot at one shared empty set, then runs the family functions, which replace
 * the slots of the rows that have a move or transitions. Small helpers make the common moves and
 * transitions, and args() freezes them into a shared const set. Readers go through current(),
 * which keeps one table per boot, and then of(), which finds a row by its key.
 */
#include "actions/fighter_action_rows.h"

#include <string>
#include <utility>

#include "core/per_boot.h"
#include "fight/owner.h"
#include "fight/speed.h"

namespace actions {

namespace {

using fight::Move;
using fight::Owner;
using fight::Speed;
using fight::SpeedType;
using fight::Trans;
using fight::XyFrictionType;
using K = FighterActionLibraryKey;

// Next actions given by alias name.
constexpr const char* kStand = "STAND";
constexpr const char* kLand = "LAND";
constexpr const char* kUpperSpin = "UPPER_SPIN";

// The rows' conditions: small stateless functions, one per use.
bool always(Owner&) {
  // Stands in where a rate needs a condition but should hold for the whole action.
  return true;
}
bool withinHoverFrames(Owner& o) {
  return o.isLAframeBefore(64);
}
bool reachedOverHeadTop(Owner& o) {
  return o.motionChangedAndMatchPose("over_head_013");
}
bool reachedOverHeadLift(Owner& o) {
  return o.motionChangedAndMatchPose("over_head_011");
}

// Takes ownership of both pieces; a null one stays null in the set, and moveOrEmpty() or
// transOrEmpty() then answers with the kind's EMPTY piece. The result converts to a pointer to
// const, so no row can be changed through it once it is shared.
std::shared_ptr<const FighterActionArgs> args(std::unique_ptr<Move> move,
                                              std::unique_ptr<Trans> trans = nullptr) {
  auto a = std::make_shared<FighterActionArgs>();
  a->move = std::move(move);
  a->trans = std::move(trans);
  return a;
}
std::shared_ptr<const FighterActionArgs> args(std::unique_ptr<Trans> trans) {
  // The explicit nullptr makes this a two-argument call, which picks the overload above instead of
  // calling this one again.
  return args(nullptr, std::move(trans));
}

std::unique_ptr<Move> fricOnly(const XyFrictionType& type) {
  auto m = Move::move();
  m->fric(type);
  return m;
}
std::unique_ptr<Move> pressMove(double relativeV) {
  auto m = Move::move();
  m->pressMove(relativeV);
  return m;
}
// Adds the friction to the move that pressMove built, so the row gets one Move holding both
// settings.
std::unique_ptr<Move> pressMoveFric(double relativeV, const XyFrictionType& type) {
  auto m = pressMove(relativeV);
  m->fric(type);
  return m;
}
std::unique_ptr<Move> launch(double x, double z) {
  auto m = Move::move();
  // Both axes use SpeedType::SET, so the launch replaces the speed the fighter came in with:
  // launch(3.7, 2) starts at x 3.7 and z 2 whether it was running or standing.
  m->v0xz(x, z, SpeedType::SET, SpeedType::SET);
  return m;
}
std::unique_ptr<Trans> landTo(std::string next) {
  auto t = Trans::trn();
  t->land(std::move(next));
  return t;
}
std::unique_ptr<Trans> stoppedTo(std::string next) {
  auto t = Trans::trn();
  t->stopped(std::move(next));
  return t;
}

// ------------------------------------------------------------ movement, wings and reactions
void movementWingsAndReactions(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  {
    auto m = Move::move();
    // The 0.8 rate is tied to withinHoverFrames, so it applies only while isLAframeBefore(64)
    // holds.
    m->gravityRate(0.8, &withinHoverFrames);
    rows[K::HOVER_WING.ordinal()] = args(std::move(m));
  }
  {
    // The dash starts level: no vertical speed while the action is in its first frames.
    auto m = Move::move();
    m->gravityRate(0.1, &always).addV0(Speed::vz(SpeedType::SET, 0));
    rows[K::AIR_DASH_WING.ordinal()] = args(std::move(m));
    // A second Move with the same values is needed because the first was moved into its own row
    // and m is now null. A change to one of these two rows does not reach the other.
    auto boy = Move::move();
    boy->gravityRate(0.1, &always).addV0(Speed::vz(SpeedType::SET, 0));
    rows[K::AIR_DASH_WING_BOY.ordinal()] = args(std::move(boy));
  }
  {
    auto m = Move::move();
    m->gravityRate(0.1, &always);
    rows[K::AIR_DASH_STOP_WING.ordinal()] = args(std::move(m));
  }
  {
    // A blown-off fighter mashes its way out: every way out waits for the mash count.
    auto t = Trans::trn();
    t->whenRebagachaElapsed(12)
        .chargingFront(6, kUpperSpin)
        .chargingBack(6, kUpperSpin)
        .ff(kUpperSpin)
        .bb(kUpperSpin);
    rows[K::SPINNABLE_BLOW_OFF.ordinal()] = args(std::move(t));
  }
}

// ------------------------------------------------------------ normal attacks and guard
void normalAttacksAndGuard(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  rows[K::PUNCH.ordinal()] = args(pressMoveFric(0.32, XyFrictionType::STANDARD));
  // Only a transition is given, so the row's move is null and reads as Move::EMPTY(). The dash
  // attacks leave for STAND on stopping, while the dash jump attacks below leave for LAND on
  // landing.
  rows[K::DASH_PUNCH.ordinal()] = args(stoppedTo(kStand));
  rows[K::DASH_JUMP_PUNCH.ordinal()] = args(landTo(kLand));
  // No friction given: the new move's default ground friction stays.
  rows[K::KICK.ordinal()] = args(pressMove(0.15));
  rows[K::DASH_KICK.ordinal()] = args(stoppedTo(kStand));
  rows[K::DASH_JUMP_KICK.ordinal()] = args(landTo(kLand));
}

// ------------------------------------------------------------ skill attacks
void skillAttacks(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  rows[K::BURNING_ARROW.ordinal()] = args(fricOnly(XyFrictionType::STANDARD));
  {
    // The overhead kick rises only in the frames its motion reaches the two lifting poses.
    auto m = Move::move();
    // SET replaces the vertical speed and ADD builds on it: from a speed of 1.0, the first pose
    // gives 1.5 and the second gives 2.8. Swapping the two types would change the height of the
    // kick.
    m->addVwhen(Speed::vz(SpeedType::SET, 1.5), &reachedOverHeadTop)
        .addVwhen(Speed::vz(SpeedType::ADD, 1.8), &reachedOverHeadLift);
    rows[K::OVER_HEAD.ordinal()] = args(std::move(m));
  }
  // The three spins pair a launch with a landing transition, so the flight started here ends in
  // LAND. They differ only in launch speed.
  rows[K::SPIN_ATTACK.ordinal()] = args(launch(3.7, 2), landTo(kLand));
  rows[K::SPLASH_SPIN.ordinal()] = args(launch(4.3, 2.2), landTo(kLand));
  rows[K::DENJIYUDO_SPIN.ordinal()] = args(launch(4, 2), landTo(kLand));
  {
    auto m = fricOnly(XyFrictionType::VERY_WEAK);
    m->v0x(0.3);
    rows[K::SACRED_RUSH.ordinal()] = args(std::move(m));
  }
  rows[K::BALLERINA_SPIN.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::X_FREE));
  rows[K::ABSORPTION.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::VERY_WEAK));
  rows[K::CLAW.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::VERY_WEAK));
}

// ------------------------------------------------------------ rush strikes
void rushStrikes(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  rows[K::MACH_PUNCH.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::STANDARD));
  rows[K::WATER_MACH_PUNCH.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::WEAK));
  // No friction given: the new move's default ground friction stays.
  rows[K::MACH_KICK.ordinal()] = args(pressMove(0.2));
  rows[K::FIRE_MACH_KICK.ordinal()] = args(pressMoveFric(0.2, XyFrictionType::WEAK));
  rows[K::BREAK_SHOT.ordinal()] = args(fricOnly(XyFrictionType::STANDARD));
  rows[K::FLOST_BITE.ordinal()] = args(fricOnly(XyFrictionType::WEAK));
}

// ------------------------------------------------------------ throws and releases
void throwsAndReleases(std::vector<std::shared_ptr<const FighterActionArgs>>& rows) {
  // Six rows with equal settings. fricOnly runs again on each pass because args() consumes the
  // Move it is given, so every row owns a separate one.
  for (const K* key : {&K::THUNDER_BALL_THROW, &K::WATER_BALL_THROW, &K::SAKURA_LEAF_BLOW, &K::TORNADO_TRAP,
                       &K::TEMPTATION_THROW, &K::SHOOTING_STAR})
    rows[key->ordinal()] = args(fricOnly(XyFrictionType::STANDARD));
  // BOMB_THROW has no move: the thrower keeps whatever the alias gives it.
  rows[K::LAND_BOMB_THROW.ordinal()] = args(launch(1, 4.2));
  {
    // Landing ends the throw only once its motion has reached the landing pose.
    auto t = Trans::trn();
    // The order of the chain matters: whenPoseOf opens the condition, land is added under it, and
    // endWhen closes it so that it would not cover transitions added later.
    t->whenPoseOf("ju000").land(kLand).endWhen();
    rows[K::CRYSTAL_SCALL.ordinal()] = args(fricOnly(XyFrictionType::STANDARD), std::move(t));
  }
  rows[K::LAND_CRYSTAL_SCALL.ordinal()] = args(launch(1, 4));
}

}  // namespace

FighterActionRows::FighterActionRows() {
  const auto empty = std::make_shared<const FighterActionArgs>();
  // This must come before the family functions: they write with an unchecked index and rely on the
  // vector already having memberCount() slots. It also keeps of() from returning null, since a key
  // that no family mentions keeps the shared empty set.
  byOrdinal_.assign(K::memberCount(), empty);
  movementWingsAndReactions(byOrdinal_);
  normalAttacksAndGuard(byOrdinal_);
  skillAttacks(byOrdinal_);
  rushStrikes(byOrdinal_);
  throwsAndReleases(byOrdinal_);
}

const FighterActionRows& FighterActionRows::current() {
  struct PerBootRows {
    std::unique_ptr<FighterActionRows> rows;
  };
  // The local struct gives this table its own type to be stored under in the per-boot store. The
  // pointer is held by reference, so the table made below is kept there and later calls in the
  // same boot find it.
  std::unique_ptr<FighterActionRows>& rows = core::PerBoot::current().get<PerBootRows>().rows;
  if (!rows) rows = std::make_unique<FighterActionRows>();
  return *rows;
}

const std::shared_ptr<const FighterActionArgs>& FighterActionRows::of(
    const FighterActionLibraryKey* key) const {
  // The key must not be null. An ordinal outside the table throws std::out_of_range instead of
  // reading past the end. The returned reference points into the table and is good only as long as
  // the table lives, so copy the shared_ptr to keep a row longer.
  return byOrdinal_.at(static_cast<std::size_t>(key->ordinal()));
}

}  // namespace actions
