#pragma once
// OtherState: small per-owner counters and switches: the guard accumulation
// the owner's own step keeps, the two flags the tutorial raises to fill or
// empty the command gauges at the status pack's next gauge step, the assist
// fight effects' frames (counted down by its step, fight_effect.h), the last
// attacker and the friend damage tally. The friend timer and the landing
// counters join it with the death rules.
#include <array>
#include <cstdint>

#include "fight/owner_state_node.h"

namespace fight {

class OtherState : public OwnerStateNode {
 public:
  using OwnerStateNode::OwnerStateNode;
  // The assist effects' step: their start steps and every-frame steps, one frame less each.
  void run() override;

  // Frames spent guarding, less one per frame not guarding; never below 0.
  std::int32_t guardAccumlation = 0;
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
};

}  // namespace fight
