/*
 * Creates the system object when the component starts, then on each update waits for it to load
 * and steps one facilitator together with its children.
 */
#include "boot/init_script.h"

#include <vector>

#include "boot/zorq_system.h"
#include "fight/loop/facilitator.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "system/tree_runner.h"

namespace Main {

InitScript::InitScript(plat::AssetStore& store, plat::Http* http) : store_(store), http_(http) {}

InitScript::~InitScript() = default;

void InitScript::onStart() {
  loadStepByStep = std::make_unique<LoadStepByStep>();
  // Its creation hook builds the whole system on this object.
  sys::ZorqSystem& zorq = object().addComponent<sys::ZorqSystem>(store_, http_);
  loadStepByStep->ZORQ = &zorq;
  startTask(zorq.load());
}

void InitScript::onUpdate() {
  if (!loadStepByStep || loadStepByStep->ZORQ == nullptr || !loadStepByStep->ZORQ->iisLoaded()) return;
  Tree::TreeRunner* facilitator = nullptr;
  // A lookup that was set replaces the manager entirely: if it returns null, the manager is not
  // tried.
  if (facilitatorLookup_) {
    facilitator = facilitatorLookup_(0);
  } else if (loadStepByStep->ZORQ->facilitatorManager) {
    facilitator = (*loadStepByStep->ZORQ->facilitatorManager)[0];
  }
  if (facilitator) facilitator->runAndRunChildren();
}

void InitScript::Startr() {
  std::vector<float> velocities{1.0f, 3.0f, 5.0f, 6.0f, 6.0f};
  // The job holds only a span, so the vector must outlive it; the first item goes from 1.0 to
  // about 1.001.
  JobSystemTest job{velocities};
  for (int i = 0; i < static_cast<int>(velocities.size()); ++i) job.Execute(i);
}

plat::Task<> InitScript::waiting() {
  for (;;) {
    // The wait precedes the count, so waitedSeconds() stays 0 throughout the first second.
    co_await plat::waitSeconds(1.0);
    ++waitedSeconds_;
  }
}

}  // namespace Main
