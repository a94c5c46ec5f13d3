#include "core/per_boot.h"

namespace core {

namespace {

// The one process-wide pointer the game keeps: which boot is running. The spare boot serves
// code run outside any engine.
PerBoot* running = nullptr;

PerBoot& spare() {
  static PerBoot boot;
  return boot;
}

}  // namespace

PerBoot::~PerBoot() {
  for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) it->destroy(it->state);
}

PerBoot& PerBoot::current() {
  return running ? *running : spare();
}

PerBoot* PerBoot::makeCurrent(PerBoot* boot) {
  PerBoot* was = running;
  running = boot;
  return was;
}

}  // namespace core
