#include "boot/key_script.h"

namespace sys {

void KeyScriptState::run() {
  const std::uint32_t held = script_ ? script_(frame_) : 0;
  ++frame_;
  for (std::size_t k = 0; k < static_cast<std::size_t>(input::KEY_COUNT); ++k) {
    const std::int32_t before = charge_[k];
    rest_[k] = before > 0 ? 0 : rest_[k] + 1;
    chargeFormer_[k] = before;
    charge_[k] = (held >> k) & 1u ? before + 1 : 0;
  }
}

}  // namespace sys
