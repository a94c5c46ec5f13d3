#pragma once
// The full-screen fade overlay: one coverage value from 0 (the screen is seen) to 1 (the screen
// is hidden), moved by cover and uncover, each with a follow-up run once it has finished. The
// desktop back end draws it over everything else, black at the coverage's opacity.
//
// Timing, on the scene clock ("now"), with c the coverage when the call is made:
//
//   cover(time, f)    the end is now + time * (1 - c); at the end of every frame before the end
//                     the coverage is 1 - (end - now) / time; at the end of the first frame at
//                     or after the end it is exactly 1 and f runs
//   uncover(time, f)  the end is now + time * c; the coverage (end - now) / time, then exactly 0
//
// Starting either stops the one in progress, whose follow-up then never runs. A time of 0 or
// less ends at the end of the frame of the call. It steps in the end-of-frame stage (engine.h).
#include <cstdint>
#include <functional>

#include "platform/component.h"

namespace plat {

class FadeOverlay : public Component {
 public:
  float coverage() const { return coverage_; }
  // A cover or uncover is in progress.
  bool running() const { return direction_ != 0; }
  bool covering() const { return direction_ > 0; }
  // Raised by every cover or uncover started: whoever started one can tell whether it has been
  // stopped by a later one.
  std::uint64_t generation() const { return generation_; }

  void cover(double time, std::function<void()> followUp);
  void uncover(double time, std::function<void()> followUp);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void start(int direction, double time, std::function<void()> followUp);
  void step();

  float coverage_ = 0;
  int direction_ = 0;  // 1 covering, -1 uncovering, 0 still
  double time_ = 0;
  double end_ = 0;
  std::function<void()> followUp_;
  int hook_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace plat
