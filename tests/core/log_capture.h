#pragma once
// Collects the lines written to core's diagnostic log while it lives, and puts
// the previous sink back afterwards.
#include <string>
#include <string_view>
#include <vector>

#include "core/diag_log.h"

class LogCapture {
 public:
  LogCapture() : previous_(core::log::setSink([this](std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { core::log::setSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  core::log::Sink previous_;
};
