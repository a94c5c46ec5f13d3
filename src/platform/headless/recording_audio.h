#pragma once
// The audio output of tests and headless runs, a silent mixer: plays nothing and remembers
// every play of every source it made, in order.
//
// A source counts as playing from its play until the clip's length has passed on the clock
// (frames' real time), or until stopped; a looping one until stopped. Without a clock, or for
// a clip of no known length, a one-shot play is over at once.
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
    bool music;           // played by a music source
    float volume;         // the source's volume when it started
    std::int64_t frame;   // the clock's frame when asked, or -1 without a clock
  };

  explicit RecordingAudio(const Clock* clock = nullptr) : clock_(clock) {}

  std::unique_ptr<AudioSource> createMusicSource() override;
  std::unique_ptr<AudioSource> createEffectSource() override;

  const std::vector<Played>& played() const { return played_; }
  void clear() { played_.clear(); }

 private:
  class Source;
  void record(const std::shared_ptr<const AudioClip>& clip, bool music, float volume);
  double now() const;

  const Clock* clock_;
  std::vector<Played> played_;
};

}  // namespace plat::headless
