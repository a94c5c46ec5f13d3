#pragma once
// The audio output of tests and headless runs: plays nothing, remembers everything it was
// asked to play, in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {
class Clock;
}

namespace plat::headless {

class RecordingAudio : public Audio {
 public:
  struct Played {
    std::shared_ptr<const AudioClip> clip;
    std::string address;  // the clip's, "" for a null clip
    float delaySeconds;
    std::int64_t frame;  // the clock's frame when asked, or -1 without a clock
  };

  explicit RecordingAudio(const Clock* clock = nullptr) : clock_(clock) {}

  void playOneShot(std::shared_ptr<const AudioClip> clip, float delaySeconds) override;

  const std::vector<Played>& played() const { return played_; }
  void clear() { played_.clear(); }

 private:
  const Clock* clock_;
  std::vector<Played> played_;
};

}  // namespace plat::headless
