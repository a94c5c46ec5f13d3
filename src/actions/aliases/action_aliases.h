#pragma once
// ActionAliases: the builders of alias common functions, one call each, the
// ground tests of the alias table, the alias groups, and the boot step that
// files the aliases by name.
//
// Every builder makes its piece on a fresh Move or Trans, so each common
// function owns its piece, and its control transitions are numbered from 0
// within that piece: a push of A registered first scores 10000 + 1000 + 0, a
// push of B registered second 10000 + 1000 + 1.
//
//     ActionAliases::landOnlyOr("AIR", IS_LAND())           // state: in the air -> AIR
//     ActionAliases::standAttackableWhen(FINISH_NG)          // push A -> A (11000), B -> B (11001)
//
// Sections: ground tests | pair builders | movement | transitions | attacks |
// finish spot | groups | boot.
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "actions/aliases/alias_common_func.h"
#include "actions/aliases/alias_map.h"
#include "actions/aliases/fighter_action_alias.h"
#include "fight/hits/cuboid_area.h"
#include "fight/base/owner_pred.h"
#include "platform/task.h"

namespace actions {

class ActionAliases {
 public:
  using Func = AliasCommonFunc::Ptr;
  using OwnerPred = fight::OwnerPred;

  // ------------------------------------------------------------ ground tests
  // The table's own: the height is exactly 0 / above 0. (The transitions'
  // land and air tests compare with the landing height instead.)
  static const OwnerPred& IS_LAND();
  static const OwnerPred& IS_AIR();
  // The action is in its frames 0 to 12.
  static const OwnerPred& SKILL_GUARD_COMMON();

  // ------------------------------------------------------------ pair builders
  // Ready-made (next alias, condition) pairs for state transitions.
  using NextAndPred = std::pair<std::string, OwnerPred>;
  static NextAndPred pushA(std::string to);
  static NextAndPred pushB(std::string to);
  static NextAndPred pressA(std::string to);
  static NextAndPred pressB(std::string to);
  static NextAndPred pressUP(std::string to);
  static NextAndPred pressDOWN(std::string to);
  static NextAndPred pressFRONT(std::string to);
  static NextAndPred pressBACK(std::string to);

  // ------------------------------------------------------------ movement (V = 56 a frame)
  static Func movableWhen(double v, OwnerPred applyPred);
  static Func movableUD(double v, OwnerPred applyPred);
  // The x speed set to v while the action is in its frames 0 and 1.
  static Func initialDash(double v, OwnerPred applyPred);
  static Func wholeFricStan(OwnerPred applyPred);
  static Func wholeFricInf(OwnerPred applyPred);
  static Func fricStrong(OwnerPred applyPred);
  static Func fricStan(OwnerPred applyPred);
  static Func fricWeakWhen(OwnerPred applyPred);
  static Func fricXfree(OwnerPred applyPred);
  static Func fricfree(OwnerPred applyPred);
  // Merged moves add their values: below 0 the landing height becomes the
  // ground, above 0 the owner's own height, 0 leaves it.
  static Func landingZis(std::int32_t n, OwnerPred applyPred);
  // The same condition gates the gravity and the function.
  static Func gravityRate(double rate, OwnerPred applyPred);
  // A and B pushed together: z speed 2.5 V.
  static Func jumpableWhen(OwnerPred applyPred);
  // A and B held together: 0.4 V added to the z speed each frame.
  static Func hoverable(OwnerPred applyPred);

  // ------------------------------------------------------------ transitions
  static Func landOnlyOr(std::string next, OwnerPred applyPred);
  static Func airOnlyOr(std::string next, OwnerPred applyPred);
  static Func stoppedTo(std::string to, OwnerPred applyPred);
  static Func elapsedTo(std::int32_t frame, std::string next, OwnerPred applyPred);
  static Func rebagachaElapsedTo(std::int32_t frame, std::string next, OwnerPred applyPred);
  static Func HPisUnder(double limit, std::string next, OwnerPred applyPred);
  static Func mentalUnderTo(double mentalLimit, std::string next, OwnerPred applyPred);
  static Func actionIsKilledTo(std::string next, OwnerPred applyPred);
  static Func tto(std::string next, OwnerPred applyPred);
  // Control: A and B held (2000).
  static Func jumpTo(std::string next, OwnerPred applyPred);
  // Control: UP, DOWN, FRONT, BACK held (0, 1, 2, 3).
  static Func pressUdfbTo(std::string next, OwnerPred applyPred);
  // Control: BACK pushed (10000).
  static Func backTo(std::string to, OwnerPred applyPred);
  // Control: FRONT double-pushed (20000) -> RUN / AIR_DASH.
  static Func dashableWhen(OwnerPred applyPred);
  static Func airDashableWhen(OwnerPred applyPred);
  // Control: UP double-pushed (20000), DOWN double-pushed (20001).
  static Func standCartwheelWhen(OwnerPred applyPred);
  static Func dashCartwheelWhen(OwnerPred applyPred);
  static Func jumpCartwheelWhen(OwnerPred applyPred);
  static Func dashJumpCartwheelWhen(OwnerPred applyPred);
  // Control: A released (31000), B released (31001).
  static Func chargeAttackableWhen(OwnerPred applyPred, std::string toA, std::string toB);

  // ------------------------------------------------------------ attacks
  // Push A (11000) and push B (11001) to the slot pair; the apply condition is
  // asked only while A or B is held.
  static Func standAttackableWhen(OwnerPred applyPred);
  static Func finishAttackableWhen(OwnerPred applyPred);
  static Func dashFinishAttackableWhen(OwnerPred applyPred);
  static Func dashAttackable(OwnerPred applyPred);
  static Func jumpAttackable(OwnerPred applyPred);
  static Func dashJumpAttackable(OwnerPred applyPred);
  static Func landAttackable(OwnerPred applyPred);
  static Func ownerGettableWhen(std::string alias, OwnerPred applyPred);

  // ------------------------------------------------------------ finish spot
  // The reach area of a finish-skill spot around its owner: x along the
  // stage, y the depth lane, z the height.
  static constexpr fight::CuboidArea FINISH_SKILL_SPOT_AREA{-1000.0, -200.0, 1000.0, 1000.0, 200.0, 0.0};
  // One finish-skill reach spot (at most one per action) from the supplier,
  // which the reach spots' code builds over FINISH_SKILL_SPOT_AREA.
  static Func createFinishSkillSpot(OwnerPred applyPred, std::shared_ptr<const Hits::SpotSupplier> supplier);

  // ------------------------------------------------------------ groups
  using Group6 = std::array<const FighterActionAlias*, 6>;
  using Group2 = std::array<const FighterActionAlias*, 2>;
  static const Group6& aliasOfA();
  static const Group6& aliasOfB();
  static const Group2& aliasOfDash();
  static const Group2& aliasOfAir();
  static const Group6& aliasOfAirAll();
  static const Group2& aliasOfLandAttack();
  // Logs each time it holds (a tutorial's diagnostic).
  static bool isContainedA(const fight::ActionAlias* self);
  static bool isContainedB(const fight::ActionAlias* self);
  static bool isContainedDashAttack(const fight::ActionAlias* self);
  static bool isContainedAir(const fight::ActionAlias* self);
  static bool isContainedAirAll(const fight::ActionAlias* self);
  static bool isContainedLandAttack(const fight::ActionAlias* self);
  // The groups are constant tables, there from the start; init() stays as
  // the boot step that used to build them.
  static void init() {}

  // ------------------------------------------------------------ boot
  // Files every alias under its name in the map in declaration order, logs
  // "FighterActionAlias is Prepared", and ends one frame later (after init).
  static plat::Task<> prepare(AliasMap* aliasMap);
};

}  // namespace actions
