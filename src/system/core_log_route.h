#pragma once
// Connects the core code's log (core/diag_log.h) to the running engine's diagnostic log, so
// that lines written far from any component reach the same subscribers (console, on-screen
// viewer, test captures). The game calls it once at start-up, before the engine's first frame.
#include "core/diag_log.h"

namespace sys {

// From now on core::log::write goes to plat::Log::current(), and to standard error while no
// engine exists. Gives back the previous sink.
core::log::Sink routeCoreLogToEngine();

}  // namespace sys
