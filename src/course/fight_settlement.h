#pragma once
// FightSettlement: what a fight end does on its first step: record the
// outcome for the player, pay what was won, and start the change to the
// result page. The fight end asks it once per fight end; the settlement
// itself makes sure one facilitator is settled only once.
namespace fight {
class Facilitator;
class WinOrLose;
}  // namespace fight

namespace course {

class FightSettlement {
 public:
  virtual ~FightSettlement() = default;
  virtual void settle(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose) = 0;
};

}  // namespace course
