#pragma once
// GuardExtension: the settlement of one landed hit on one victim. It waits in
// the victim's settlement list (run first, then dropped once done) and, in its
// settling run:
//   guard     the victim guarded when its alias is GUARD, or (with time
//             limits) a recent release or a fresh press of A or B
//   decorate  a guard adds a single-use damage decorator (x 0.25) and a
//             single-use knockback decorator (bend-back and blow-off become
//             the guard reaction, x 0.8)
//   damage    experience and gauge gain for the attacker (before the damage
//             decorators: a guard does not shrink them), then the victim's
//             damage decorators, HP loss, ranking counter, MP loss (at least
//             5 a hit), knockback, attacker speed, the hit's effects on the
//             victim, the start of a carrying particle's after-hit count,
//             healing for the attacker's host, the hit sound
// Every change is queued (the status pack, the knockback list, the move
// state), never applied in place.
//
// A settlement cancelled by a lost clash (killed) settles nothing and leaves
// nothing on the victim: no guard decorators wait for an unrelated hit. It
// holds its hit spot, which stays alive for it after the spot's list dropped it.
#include <cstdint>
#include <memory>

#include "core/dim3.h"
#include "fight/base/attacker.h"
#include "fight/settlement/damage_decorator.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {
class Owner;
class Status;
}  // namespace fight

namespace Hits {

class HitSpot;

class GuardExtension final : public Tree::DeadableTreeRunnerWithFrame,
                             public fight::AttackerAndVictim,
                             public fight::DamageRateSettlement {
 public:
  // Makes the settlement, resets the fight's frames-without-hit counter and
  // appends it to the victim's settlement list.
  static GuardExtension& create(std::shared_ptr<HitSpot> hitSpot, fight::Victim victim,
                                const arithmetic::Dim3& hitCenter, std::int32_t timeLimitBefore,
                                std::int32_t timeLimitAfter);
  GuardExtension(std::shared_ptr<HitSpot> hitSpot, fight::Victim victim, const arithmetic::Dim3& hitCenter,
                 std::int32_t timeLimitBefore, std::int32_t timeLimitAfter);

  bool deadCheck() override { return killed || frame >= timeLimitAfter; }
  void run() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  const fight::Attacker& attacker() const override;
  const fight::Victim& victim() const override { return victim_; }

  // ------------------------------------------------------------ the steps
  void beforeGuardCheck();
  void afterGuardCheck();
  void createGuardDecorationIfSuccess();
  void createDamage();
  // Sum over PP and KP (or EP) of the enforcer's current value x the hit's
  // unit / 1000, for the statuses the hit has a unit of.
  double calcPower(bool physical) const;
  // The defence rate of the victim's current value of the status.
  double calcDrate(const fight::Status& status) const;
  static double drateOf(double defence);
  static double calcDamage(double physicalPower, double magicPower, double physicalDrate,
                           double magicalDrate) {
    return magicPower * magicalDrate + physicalPower * physicalDrate;
  }
  void sendExp(double physicalPower, double magicPower);
  void upSpecialSkillGauge(double skillSpecPower);

  std::shared_ptr<HitSpot> hitSpot;
  arithmetic::Dim3 hitCenter;
  std::int32_t timeLimitBefore;
  std::int32_t timeLimitAfter;
  bool guardSuccess = false;
  bool killed = false;

 private:
  bool guardKeyWithin(bool fresh) const;
  fight::Victim victim_;
};

using GuardExtensionList = Tree::DTreeRunnerWithFrameList<GuardExtension>;

}  // namespace Hits
