/*
 * Installs a sink without captures that looks up the current engine log for each line, so the
 * target may change meanwhile.
 */
#include "system/core_log_route.h"

#include <cstdio>
#include <string_view>

#include "platform/log.h"

namespace sys {

core::log::Sink routeCoreLogToEngine() {
  return core::log::setSink([](std::string_view line) {
    if (plat::Log* log = plat::Log::current()) {
      log->write(line);
      return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  });
}

}  // namespace sys
