#pragma once
// Collects the lines of a log while it exists, for tests to read.
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace plat::headless {

class LogCapture {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether any line holds the fragment.
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  Log& log_;
  int handle_;
  std::vector<std::string> lines_;
};

}  // namespace plat::headless
