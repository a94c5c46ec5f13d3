#pragma once
// OtherState: an owner's assorted counters and switches that other parts read and write, and the
// runner of its timed assist effects (the owner's sixth child).
//
// Each step, in this order:
//   1 assist effects (fighters only, fight_effect.h): each running effect runs its start step once,
//     right after it was started, then its every-frame step, and loses a frame
//   2 the quest friend's time: when it runs out the friend leaves the stage (no death)
//   3 every 30 frames: whether another fighter of the same character and colouring is in the
//     fight (the player side's marker)
//   4 the steps since the last ground attack
#include <array>
#include <cstdint>

#include "core/map.h"
#include "fight/base/owner_state_node.h"

namespace fight {

class StatusOrSubstatus;

class OtherState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;

  void run() override;

  bool normalSkillMode() const { return !specialSkillMode; }
  // The status points of every running assist effect, summed; an entry that sums to 0 is left out.
  core::Map<const StatusOrSubstatus*, std::int32_t> feStatusPointSummary() const;

  // Frames spent guarding, less one per frame not guarding; never below 0.
  std::int32_t guardAccumlation = 0;
  // Requests to the status pack to fill or empty the command gauges at its next gauge step.
  bool commandChargeFullFlag = false;
  bool commandChargeZeroFlag = false;
  // Whether the current action was taken in its special form.
  bool specialSkillMode = false;

  // Assist fight effects, by the effect's ordinal (fight_effect.h): frames
  // left, and whether the effect was started since its start step last ran.
  std::array<std::int32_t, 7> fightEffectFrame{};
  std::array<bool, 7> fightEffectJustActivated{};
  // The host fighter of the latest damage taken, or null.
  Owner* lastAttacker = nullptr;
  // HP damage taken from quest friends in this fight (a positive amount).
  double fromFriendDamage = 0.0;
  // The quest friend's remaining frames on stage; -1: no limit.
  std::int32_t friendFrame = -1;
  bool samePersonExistsWithPlayer = false;
  std::int32_t afterLandSkillFrame = 9999;

 private:
  void checkSamePerson();
};

}  // namespace fight
