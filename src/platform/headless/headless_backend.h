#pragma once
// The back end of tests and --headless runs: no window, no waiting, and input devices that
// change only as a test scripts them (scripted_input.h). Every frame
// lasts exactly the same step, so that waits in seconds end in exact frames and a run repeats
// bit for bit. The clock's target frame rate does not change the step.
#include "platform/backend.h"
#include "platform/headless/scripted_input.h"

namespace plat::headless {

class HeadlessBackend : public Backend {
 public:
  static constexpr double kDefaultStep = 1.0 / 30.0;

  explicit HeadlessBackend(double step = kDefaultStep) { setStep(step); }

  double step() const { return step_; }
  // From the next frame on; a step that is not positive throws std::invalid_argument.
  void setStep(double seconds);

  double beginFrame(const Clock& clock) override;
  void pollInput() override { input_.poll(); }
  ScriptedInput& input() override { return input_; }

 private:
  double step_ = kDefaultStep;
  ScriptedInput input_;
};

}  // namespace plat::headless
