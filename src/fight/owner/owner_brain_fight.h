#pragma once
// OwnerBrainFight: the CPU brain's view of a fight (input/cpu_brain_fight.h) over the fight's
// owners. It keeps no state of its own, so one constant object serves every fight; each read
// goes to the owner (and through it to its fight, the fight's context and its world) as it
// stands at the moment of the read.
//
// Every KeyOwner it is handed must be an Owner: the fight's fighters are the only key owners.
//
// An alias's condition number and attack button are the action subsystem's; until its aliases
// carry them, they are read from the alias's name by the alias table's own numbers.
#include <cstdint>
#include <memory>
#include <string_view>

#include "input/controller.h"
#include "input/cpu_brain_fight.h"

namespace input {
class FightControllerType;
}

namespace fight {

class Owner;

class OwnerBrainFight final : public input::CpuBrainFight {
 public:
  // The one view, shared by every fight.
  static const OwnerBrainFight& instance();

  // The controller of the kind for the owner (what a fighter's controller kind setter asks).
  static std::shared_ptr<input::Controller> controllerOf(const input::FightControllerType& type,
                                                         Owner& owner);

  std::int32_t fightFrame(const input::KeyOwner& me) const override;
  Tree::FrameProceeder* frameProceeder(const input::KeyOwner& me) const override;
  const input::ControllerServices* services(const input::KeyOwner& me) const override;
  int rnd(const input::KeyOwner& me, int lo, int hi) const override;
  std::size_t fighterCount(const input::KeyOwner& me) const override;
  const input::KeyOwner* fighterAt(const input::KeyOwner& me, std::size_t i) const override;
  bool isOtherTeam(const input::KeyOwner& me, const input::KeyOwner& other) const override;
  // From the fight's fighters and each one's own state, without the questions one at a time.
  const input::KeyOwner* nearestOtherTeamFighter(const input::KeyOwner& me) const override;
  bool bossCompleted(const input::KeyOwner& me) const override;

  std::string_view aliasName(const input::KeyOwner& o) const override;
  std::int32_t condition(const input::KeyOwner& o) const override;
  bool hasAttackButton(const input::KeyOwner& o) const override;
  std::int32_t actionFrame(const input::KeyOwner& o) const override;
  arithmetic::Dim3 position(const input::KeyOwner& o) const override;
  arithmetic::Dim3 landFixedCoord(const input::KeyOwner& o) const override;
  arithmetic::Dim3 velocity(const input::KeyOwner& o) const override;
  bool isFighter(const input::KeyOwner& o) const override;
  std::optional<std::int32_t> cpuLevel(const input::KeyOwner& o) const override;
  std::int32_t indexAsPlayer(const input::KeyOwner& o) const override;
  bool isRightLimit(const input::KeyOwner& o) const override;
  input::Controller* ownController(const input::KeyOwner& o) const override;
  void reachedDestination(const input::KeyOwner& o) const override;
};

}  // namespace fight
