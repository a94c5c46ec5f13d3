#pragma once
// The diagnostic log as core code sees it: one line at a time, through a sink
// that the platform connects to its own log at start-up. Core stays free of the
// platform; until something is connected, lines go to standard error.
#include <functional>
#include <string_view>

namespace core::log {

using Sink = std::function<void(std::string_view line)>;

// Hands the line to the current sink.
void write(std::string_view line);

// Replaces the sink and gives back the previous one, so a caller (a test, a
// tool) can put it back. An empty sink restores the standard-error writer.
Sink setSink(Sink sink);

}  // namespace core::log
