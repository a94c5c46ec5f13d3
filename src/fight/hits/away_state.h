#pragma once
// AwayState: one knockback on its victim. Made by a settlement, it runs once,
// in the victim's knockback step (normally later in the same owner frame):
//   1 every active knockback decorator of the victim, in list order, may
//     replace the knockback by a changed copy (held here, never written into
//     the shared hit)
//   2 the reaction procedure: nothing, or the spawn of the chained hit
//   3 the reaction alias, when the level has one, is reserved in the victim's
//     transition state with that procedure; otherwise the procedure runs now
//   4 a finishing blow-away on a fighter flashes the screen orange
//   5 the knockback gives the victim its velocity
#include <memory>

#include "fight/base/attacker.h"
#include "fight/hits/away.h"
#include "render/effector_pack.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class AwayState final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  AwayState(const AttackerAndVictim& av, std::shared_ptr<const Away> away, bool createdByFinishAlias)
      : attackerAndVictim(av.attacker(), av.victim()),
        away(std::move(away)),
        createdByFinishAlias(createdByFinishAlias) {}

  // The flash of a finishing blow-away: orange at 0.1 fading to 0 over 5
  // frames, on the whole screen.
  static const render::EffectorPack& effectorPack();

  void run() override;
  // Runs exactly once.
  bool deadCheck() override { return true; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  Owner* victim() const { return attackerAndVictim.victim().victim; }
  // The fallback a homing knockback uses when its aim finds no target: the
  // decorated copy when a decorator made one, else the knockback's own.
  const StaticAway* noTargetAway() const;

  SimpleAttackerAndVictim attackerAndVictim;
  // The knockback to execute: the shared one, or a decorated copy of it.
  std::shared_ptr<const Away> away;
  // A decorated copy of a homing knockback's fallback, for this state only.
  std::shared_ptr<const StaticAway> decoratedNoTargetAway;
  bool createdByFinishAlias;
};

using AwayStateList = Tree::DTreeRunnerWithFrameList<AwayState>;

}  // namespace fight
