#pragma once
// Inside the fighter action rows: the builders the later families are written
// with, and those families' sections, one file each:
//
//   fighter_action_rows_kicks.cpp      kicks, slides and weapon strikes; shots and kick skills
//   fighter_action_rows_hands.cpp      slaps, uppercuts and thrusts; aimed knockbacks
//   fighter_action_rows_swords.cpp     swords and whips; blasts and aerial attacks
//   fighter_action_rows_enhancing.cpp  self-enhancing skills and cartwheels
//
// Each section fills the rows of its keys (by ordinal) with a fresh argument
// set; FighterActionRows calls them after its own sections. Nothing here is
// for use outside src/actions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actions/rows/fighter_action_rows.h"
#include "body/joint_library.h"
#include "fight/hits/away.h"
#include "fight/hits/hit.h"
#include "fight/hits/hit_area_calculator.h"
#include "fight/movement/move.h"
#include "fight/aim/owner_aim.h"
#include "fight/movement/speed.h"
#include "fight/transitions/trans.h"

namespace actions::rows {

using Rows = std::vector<std::shared_ptr<const FighterActionArgs>>;

// ------------------------------------------------------------ the families
void kicksSlidesAndWeapons(Rows& rows);
void shotsAndKickSkills(Rows& rows);
void slapsUppercutsAndThrusts(Rows& rows);
void aimedKnockbacks(Rows& rows);
void swordsAndWhips(Rows& rows);
void blastsAndAerials(Rows& rows);
void selfEnhancingAndCartwheels(Rows& rows);

// All of the above, in registration order.
void laterFamilies(Rows& rows);

// ------------------------------------------------------------ builders
namespace kit {

// The names every family is written with; a family says `using namespace kit;`.
using fight::Move;
using fight::Owner;
using fight::Speed;
using fight::SpeedType;
using fight::Trans;
using fight::XyFrictionType;
using Hits::Hit;
using K = FighterActionLibraryKey;
using J = body::JointLibraryKey;
using fight::AwayLevel;
using fight::HitAreaSize;
using fight::SpeedBase;

// Next action on landing, by alias name.
inline constexpr const char* kLand = "LAND";

// A fresh, empty argument set for key's row, stored in rows and handed back
// to be filled.
FighterActionArgs& row(Rows& rows, const FighterActionLibraryKey& key);

// Conditions on the fighter.
bool always(fight::Owner&);
// Action frames 1, 4, 7 ...
bool everyThirdFrame(fight::Owner& o);

// Moves: a friction only; a press move (with a friction); a launch setting x and z.
std::unique_ptr<fight::Move> fricOnly(const fight::XyFrictionType& type);
std::unique_ptr<fight::Move> pressMove(double relativeV);
std::unique_ptr<fight::Move> pressMoveFric(double relativeV, const fight::XyFrictionType& type);
std::unique_ptr<fight::Move> launch(double x, double z);
// Transitions to the named alias on landing, or once stopped.
std::unique_ptr<fight::Trans> landTo(std::string next);
std::unique_ptr<fight::Trans> stoppedTo(std::string next);

// Flags held for the whole action.
std::shared_ptr<const fight::Flag> noLand();
std::shared_ptr<const fight::Flag> weaponLeft(std::string weapon);

// Spot deaths: once the spot's frame exceeds n (the judged form), or reaches
// deadFrame (the compact form).
Hits::HitFunction diesAfter(std::int32_t n);
Hits::HitFunction diesAt(std::int32_t deadFrame);

std::shared_ptr<const fight::StaticAway> away(const AwayLevel& level, SpeedBase::Triple bases, double x,
                                              double y, double z);

// The plain hit: power, a static knockback, an area at a joint, a death after deadAfter.
std::shared_ptr<Hits::Hit> strike(double punch, double kick, double magic, const AwayLevel& level,
                                  SpeedBase::Triple bases, double x, double y, double z, const J* joint,
                                  const HitAreaSize& size, std::int32_t deadAfter);

// The attacker bounces back off a landed hit, before the guard's extension.
fight::SpeedAfterHit bounceBack(double x, double y, double z);

// A spot made when the motion raises label.
FighterActionSpot onLabel(std::string label, std::shared_ptr<const Hits::Hit> hit);
// A spot made in every frame judge holds; hitSeName empty: the motion's latest sound.
FighterActionSpot onJudge(fight::OwnerPred judge, std::string hitSeName,
                          std::shared_ptr<const Hits::Hit> hit);
// The compact form: a static knockback, judged on "HIT", dying once its frame reaches deadFrame.
FighterActionSpot compact(double punch, double kick, double magic, const AwayLevel& level,
                          SpeedBase::Triple bases, double x, double y, double z, const J* joint,
                          const HitAreaSize& size, std::int32_t deadFrame);

// An aim whose target is the attacker itself (HOST), toward aimPos, re-aimed
// on the aim's first frames and ending after its fourth.
std::shared_ptr<const fight::OwnerAim> hostAim(double relV, fight::AimPointFunc aimPos);

// An aimed knockback toward a point d ahead of the attacker (on the side it
// faces) and h above its landing position, re-aimed on the aim's first frames
// and ending after its fourth; without a target, the fallback knockback.
std::shared_ptr<const fight::OwnerAimAway> aimedAhead(const AwayLevel& level, double relV, double d, double h,
                                                      std::shared_ptr<const fight::StaticAway> fallback);

}  // namespace kit

}  // namespace actions::rows
