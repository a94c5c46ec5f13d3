#pragma once
// The back end of tests and --headless runs: no window, no input, no waiting. Every frame
// lasts exactly the same step, so that waits in seconds end in exact frames and a run repeats
// bit for bit. The clock's target frame rate does not change the step.
#include "platform/backend.h"

namespace plat::headless {

class HeadlessBackend : public Backend {
 public:
  static constexpr double kDefaultStep = 1.0 / 30.0;

  explicit HeadlessBackend(double step = kDefaultStep) { setStep(step); }

  double step() const { return step_; }
  // From the next frame on; a step that is not positive throws std::invalid_argument.
  void setStep(double seconds);

  double beginFrame(const Clock& clock) override;

 private:
  double step_ = kDefaultStep;
};

}  // namespace plat::headless
