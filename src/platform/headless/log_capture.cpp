/*
 * Copies each line the log delivers into lines_ and searches those copies by plain substring.
 */
#include "platform/headless/log_capture.h"

namespace plat::headless {

// The listener keeps this, so the log must outlive the capture and the destructor must
// unsubscribe.
LogCapture::LogCapture(Log& log)
    : log_(log), handle_(log.subscribe([this](std::string_view line) { lines_.emplace_back(line); })) {}

LogCapture::LogCapture() : LogCapture(Log::current() ? *Log::current() : Log::unbound()) {}

LogCapture::~LogCapture() {
  log_.unsubscribe(handle_);
}

int LogCapture::count(std::string_view fragment) const {
  // A line counts once, however often it holds the fragment.
  int n = 0;
  for (const std::string& line : lines_)
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

bool LogCapture::contains(std::string_view fragment) const {
  for (const std::string& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace plat::headless
