#pragma once
// DamageOrHeal: one pending change of one in-fight status of one owner, from a
// hit, a heal item, a healing hit or an assist effect. Negative is damage,
// positive healing. It waits in the changed owner's status pack, which runs it
// each frame and drops it once it is done.
//
// run(), in a frame in which frame % span == 0 (frames 0, span, 2 span ...):
//   1 a damage with an attacker makes the attacker's host the victim's last
//     attacker
//   2 value = sequenceFunction(value), kept for the next application
//   3 the friend cap: a quest friend's HP damage to a boss adds up to at most
//     half the boss's maximum HP; beyond it the damage is 0
//   4 the victim's pack takes the value
//   5 a quest friend's HP damage is added to the victim's friend tally
//   6 the figure pops up over the victim when asked for
//   7 one application more
// The pack's list checks before it runs, so a change with repeatNumber 0 is
// dropped without applying.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fight/base/attacker.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class Owner;
class Status;

class DamageOrHeal final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  using SequenceFunction = std::function<double(double)>;
  using DeadPredicate = std::function<bool(const DamageOrHeal&)>;

  static constexpr std::int32_t FIGURE_LIFESPAN = 50;
  static constexpr double FIGURE_POP_SPEED = 1.0;

  // Makes the change and appends it to the victim's status pack, the one list
  // that holds it. An empty sequence function is the identity. The victim
  // must have a status pack and span must be at least 1
  // (IllegalStateException / IllegalArgumentException otherwise).
  static DamageOrHeal& create(std::optional<Attacker> attacker, Owner* victim, const Status& status,
                              double value, std::int32_t repeatNumber, std::int32_t span,
                              SequenceFunction sequenceFunction = {},
                              std::vector<DeadPredicate> deadPredicates = {});

  DamageOrHeal& setShowFigure(bool show) {
    showFigure = show;
    return *this;
  }

  void run() override;
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  bool deadCheck() override;
  bool repeatEnd() const { return accumNumber >= repeatNumber; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  // The cause and the changed owner; attacker is empty for item heals,
  // effects and an attacker's own healing.
  std::optional<Attacker> attacker;
  Victim victim;
  const Status* status;
  double value;
  std::int32_t repeatNumber;
  std::int32_t span;
  SequenceFunction sequenceFunction;
  std::vector<DeadPredicate> deadPredicates;
  bool showFigure = false;
  std::int32_t accumNumber = 0;

  DamageOrHeal(std::optional<Attacker> attacker, Owner* victim, const Status& status, double value,
               std::int32_t repeatNumber, std::int32_t span, SequenceFunction sequenceFunction,
               std::vector<DeadPredicate> deadPredicates);

 private:
  // The host fighter of the attacker when it fights as a quest friend.
  bool fromQuestFriend() const;
  void outerEffectionToValue();
  void afterDamageAction();
};

}  // namespace fight
