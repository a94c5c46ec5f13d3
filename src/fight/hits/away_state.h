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
//
// A decorated knockback is a copy held inside the state (never written into the shared hit), so
// decorating makes nothing on the heap.
#include <memory>
#include <optional>

#include "fight/base/attacker.h"
#include "fight/hits/away.h"
#include "fight/hits/away_type.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace render {
class EffectorPack;
}

namespace fight {

class AwayState final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  AwayState(const AttackerAndVictim& av, std::shared_ptr<const Away> away, bool createdByFinishAlias)
      : attackerAndVictim(av.attacker(), av.victim()),
        away(away.get()),
        createdByFinishAlias(createdByFinishAlias),
        shared_(std::move(away)) {}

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

  // A decorator's working copy of `source` (the knockback to execute, or a homing knockback's
  // fallback, each possibly a copy already), held here: it becomes the knockback to execute, or
  // with `fallback` the fallback.
  StaticAway& takeCopy(const StaticAway& source, bool fallback);

  SimpleAttackerAndVictim attackerAndVictim;
  // The knockback to execute: the shared one, or the decorated copy held here.
  const Away* away;
  // The decorated copy of a homing knockback's fallback held here; null without one.
  const StaticAway* decoratedNoTargetAway = nullptr;
  bool createdByFinishAlias;

 private:
  // Keeps the shared knockback alive.
  std::shared_ptr<const Away> shared_;
  std::optional<StaticAway> copy_;
  std::optional<StaticAway> fallbackCopy_;
};

}  // namespace fight
