#pragma once
// The audio output: what plays a loaded clip. The desktop back end mixes with SDL_mixer; the
// headless one records what it was asked to play (headless/recording_audio.h).
#include <memory>

#include "platform/audio_clip.h"

namespace plat {

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays the clip once on an idle effect channel, starting after the delay in seconds.
  virtual void playOneShot(std::shared_ptr<const AudioClip> clip, float delaySeconds) = 0;
};

}  // namespace plat
