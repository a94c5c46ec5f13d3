/*
 * Turns one frame of a fighter's play into counts in the CPU brain log. run() reads the action and
 * the raw keys, derives the situation toward the opponent, adds to the attack, stance and
 * direction counts, and last rebuilds the group sums from the stored counts. old_condition carries
 * the condition over to the next recorded frame.
 */
#include "input/cpu_brain_register.h"

#include "input/controller.h"

namespace input {

// With dx = -10 and dy = 5, toward is LEFT and near is DOWN; holding both gives 1, then 3, and
// finally 2.
std::int32_t CpuBrainRegister::directionCodeOf(const std::array<std::int32_t, 7>& keys, double dx,
                                               double dy) {
  auto down = [&](KeyIndex k) { return keys[static_cast<std::size_t>(k)] != 0; };
  const bool toward = down(dx >= 0 ? KeyIndex::RIGHT : KeyIndex::LEFT);
  const bool away = down(dx >= 0 ? KeyIndex::LEFT : KeyIndex::RIGHT);
  const bool nearKey = down(dy < 0 ? KeyIndex::UP : KeyIndex::DOWN);
  const bool farKey = down(dy < 0 ? KeyIndex::DOWN : KeyIndex::UP);
  std::int32_t e = toward ? 1 : 0;
  if (nearKey) e = 3;
  if (away) e = 5;
  if (farKey) e = 7;
  // Pairs are tested after single keys so that a diagonal wins. With toward, away and near all
  // down, 2 is set and then replaced by 4.
  if (toward && nearKey) e = 2;
  if (away && nearKey) e = 4;
  if (away && farKey) e = 6;
  if (toward && farKey) e = 8;
  return e;
}

void CpuBrainRegister::run() {
  const std::int32_t cond = fight->condition(*owner);
  const std::int32_t fr = fight->actionFrame(*owner);
  const bool attackButton = fight->hasAttackButton(*owner);

  Controller* controller = fight->ownController(*owner);
  for (const Controller::Key* key : Controller::Key::values()) {
    input[static_cast<std::size_t>(key->key2int)] = controller ? controller->pushAsInt(*key) : 0;
  }
  if (!aimFob) return;
  const ControllerServices* services = fight->services(*owner);
  LegacyLog* log = services ? services->legacyCpuBrainLog : nullptr;
  if (!log) return;

  const arithmetic::Dim3 d = fight->vecTo(*owner, *aimFob);
  const LegacySituation s = LegacyLog::situationOf(cond, d, fight->velocity(*owner).x());

  std::int32_t stay = 0, dash = 0, jump = 0;
  if (cond == old_condition) {
    stay = fr == 1 ? 1 : 0;
  } else {
    // Going from condition 0 to 1 gives stay -1 and dash 1. Another change, such as 0 to 11, still
    // counts as a stay when seen on frame 1.
    stay = (cond == 1 || cond == 2 || cond == 3) ? -1 : fr == 1 ? 1 : 0;
    dash = cond == 1 ? 1 : 0;
    jump = (cond == 2 || cond == 3) ? 1 : 0;
  }
  const std::int32_t e = directionCodeOf(input, d.x(), d.y());

  auto key = [&](std::int32_t c, std::int32_t logType) {
    return LegacyLogKey::key(c, s.XXX, s.YYY, s.ZZZ, logType, s.FORWARD);
  };
  // A count at the 32-bit limit stays there (the log's counts and sums saturate).
  auto add = [&](std::int32_t c, std::int32_t logType, std::int32_t by) {
    log->setValue(key(c, logType), LegacyLog::saturated(std::int64_t{log->value(key(c, logType))} + by));
  };
  add(cond, 0, attackButton && fr == 4 ? 1 : 0);
  add(cond, 1, !attackButton && fr % 64 == 1 ? 1 : 0);
  // Does not use add, since this count must not drop below 0: a stored 0 with stay -1 is written
  // back as 0.
  const std::int32_t stayed = LegacyLog::saturated(std::int64_t{log->value(key(old_condition, 2))} + stay);
  log->setValue(key(old_condition, 2), stayed < 0 ? 0 : stayed);
  add(old_condition, 3, dash);
  add(old_condition, 4, jump);
  for (std::int32_t code = 0; code <= 8; ++code) {
    add(cond, LegacyLog::DIR_LOGTYPE_BASE + code, code == e ? 1 : 0);
  }

  for (std::int32_t g = 0; g < LegacyLog::GROUP_CAPA; ++g) {
    std::int64_t total = 0;
    for (std::int32_t t = LegacyLog::GROUPS[static_cast<std::size_t>(g)][0];
         t <= LegacyLog::GROUPS[static_cast<std::size_t>(g)][1]; ++t) {
      // Added up in 64 bits, so counts near the 32-bit limit cannot overflow before the total is
      // saturated.
      total += log->value(key(cond, t));
    }
    log->setSumValue(LegacyLogSumKey::sumKey(cond, s.XXX, s.YYY, s.ZZZ, g, s.FORWARD),
                     LegacyLog::saturated(total));
  }
  // The early returns skip this, so without a target or a log the older condition stays.
  old_condition = cond;
}

}  // namespace input
