#pragma once
// The one capture of the diagnostic log for tests: collects the lines of a log while it
// exists. Without a log named, it captures the one core::log::write reaches now: the running
// engine's, or the unbound log when no engine exists (plain unit tests).
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace plat::headless {

class LogCapture {
 public:
  LogCapture();
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether any line holds the fragment.
  bool contains(std::string_view fragment) const;
  // How many lines hold the fragment.
  int count(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  Log& log_;
  int handle_;
  std::vector<std::string> lines_;
};

}  // namespace plat::headless
