#include "platform/headless/recording_audio.h"

#include <utility>

#include "platform/clock.h"

namespace plat::headless {

void RecordingAudio::playOneShot(std::shared_ptr<const AudioClip> clip, float delaySeconds) {
  std::string address = clip ? clip->address : std::string();
  played_.push_back({std::move(clip), std::move(address), delaySeconds, clock_ ? clock_->frameCount() : -1});
}

}  // namespace plat::headless
