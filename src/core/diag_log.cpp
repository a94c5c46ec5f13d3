#include "core/diag_log.h"

#include <cstdio>
#include <utility>

namespace core::log {

namespace {

void toStderr(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

Sink& current() {
  static Sink sink = toStderr;
  return sink;
}

}  // namespace

void write(std::string_view line) {
  // A copy, so that a sink may replace itself while it writes.
  const Sink sink = current();
  sink(line);
}

Sink setSink(Sink sink) {
  Sink previous = std::move(current());
  current() = sink ? std::move(sink) : Sink(toStderr);
  return previous;
}

}  // namespace core::log
