#pragma once
// An engine on the headless back end, driven by hand: each tick() is one frame of a fixed
// step (1/30 s unless set).
//
//   plat::headless::HeadlessEngine engine;
//   auto& object = engine.scene().create("ZorqSystem", "ZorqSystem");
//   object.addComponent<MyComponent>();
//   engine.runFrames(30);  // one second of game time
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace plat::headless {

class HeadlessEngine : public Engine {
 public:
  explicit HeadlessEngine(double step = HeadlessBackend::kDefaultStep);

  void setStep(double seconds) { headless_.setStep(seconds); }
  double step() const { return headless_.step(); }
  // The keyboard and joysticks, as the test scripts them.
  ScriptedInput& scriptedInput() { return headless_.input(); }

 private:
  HeadlessBackend& headless_;
};

}  // namespace plat::headless
