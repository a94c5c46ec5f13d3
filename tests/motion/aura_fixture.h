#pragma once
// Small helpers of the effect tests: a capture of the log lines written outside any engine.
#include <string>
#include <string_view>
#include <vector>

#include "core/diag_log.h"

namespace auratest {

class LogCapture {
 public:
  LogCapture()
      : handle_(core::Log::unbound().subscribe([this](std::string_view l) { lines.emplace_back(l); })) {}
  ~LogCapture() { core::Log::unbound().unsubscribe(handle_); }
  bool contains(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  int handle_;
};

}  // namespace auratest
