#pragma once
// The platform's diagnostic log is the game's one log channel, core::Log (core/diag_log.h): the
// engine owns one and makes it current, and core::log::write reaches it from anywhere.
#include "core/diag_log.h"

namespace plat {

using Log = core::Log;

}  // namespace plat
