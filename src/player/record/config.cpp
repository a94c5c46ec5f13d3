/*
 * Converts the settings between their live form and the plain fields that are saved. Saving copies
 * out the controller kind's name and the key map; loading resolves them again and bounds the frame
 * rate. Both hooks do nothing while Savables is not prepared.
 */
#include "player/record/config.h"

#include <algorithm>
#include <cmath>

#include "core/save_context.h"
#include "system/locale.h"

namespace player {

Config::Config()
    : comment(sys::Lstring("よろしくお願いします。", "Nice to meet you!").toString()) {}

void Config::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  // A null controller kind is saved as an empty name.
  fightControllerTypeForSave = fightControllerType ? std::string(fightControllerType->name()) : std::string();
  keyboardKeyMapForSave = _keyboardKeyMap.toSavable();
}

void Config::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  const input::FightControllerType* type = input::FightControllerType::valueOf(fightControllerTypeForSave);
  fightControllerType = type ? type : &input::FightControllerType::AUTO;
  _keyboardKeyMap.fromSavable(keyboardKeyMapForSave);
  // A NaN rate (not writable as JSON, but kept safe) counts as the lowest.
  targetFps = std::isnan(targetFps) ? TARGET_FPS_MIN : std::clamp(targetFps, TARGET_FPS_MIN, TARGET_FPS_MAX);
}

}  // namespace player
