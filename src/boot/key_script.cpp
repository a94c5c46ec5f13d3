#include "boot/key_script.h"

namespace sys {

void ScriptedController::routineUpdate() {
  held_ = script_ ? script_(frame_) : 0;
  ++frame_;
}

}  // namespace sys
