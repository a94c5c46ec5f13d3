/*
 * Creates sources that report each start to the shared RecordingAudio and work out from its clock
 * whether they still play. No timer runs: a source stores only the time its play ends, and
 * isPlaying() compares that with the clock when asked.
 */
#include "platform/headless/recording_audio.h"

#include <limits>
#include <utility>

#include "platform/clock.h"

namespace plat::headless {

// Holds a plain reference to the output that made it, so the output must outlive its sources.
class RecordingAudio::Source final : public AudioSource {
 public:
  Source(RecordingAudio& output, bool music) : output_(output), music_(music) {}

  void play() override { start(clip, loop); }
  void playOneShot(std::shared_ptr<const AudioClip> oneShot) override { start(oneShot, false); }
  void stop() override { until_ = -1.0; }
  bool isPlaying() const override { return until_ >= 0.0 && output_.now() < until_; }

 private:
  void start(const std::shared_ptr<const AudioClip>& played, bool looping) {
    // Recorded before the clip is looked at, so a null clip leaves an entry too.
    output_.record(played, music_, volume());
    if (!played) {
      until_ = -1.0;
    } else if (looping) {
      until_ = std::numeric_limits<double>::infinity();
    } else {
      // A 2 second clip started at 10.0 gets 12.0 and no longer plays once the clock reads 12.0.
      until_ = output_.clock_ ? output_.now() + played->seconds : -1.0;
    }
  }

  RecordingAudio& output_;
  bool music_;
  double until_ = -1.0;  // the clock's real time at which the play ends; -1: not playing
};

std::unique_ptr<AudioSource> RecordingAudio::createMusicSource() {
  return std::make_unique<Source>(*this, true);
}

std::unique_ptr<AudioSource> RecordingAudio::createEffectSource() {
  return std::make_unique<Source>(*this, false);
}

void RecordingAudio::record(const std::shared_ptr<const AudioClip>& clip, bool music, float volume) {
  played_.push_back(
      {clip, clip ? clip->address : std::string(), music, volume, clock_ ? clock_->frameCount() : -1});
}

double RecordingAudio::now() const {
  return clock_ ? clock_->realTime() : 0.0;
}

}  // namespace plat::headless
