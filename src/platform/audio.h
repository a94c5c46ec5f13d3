#pragma once
// The audio output: sources that play loaded clips. The audio manager (media/audio_manager.h)
// makes one music source and a pool of effect sources once, and reuses them for the whole run.
//
//   music source    loops its clip; one per output (the desktop mixer has one music stream)
//   effect source   plays one clip at a time, once; busy until the clip has played through
//
// The desktop back end mixes with SDL_mixer (sdl/sdl_audio.h); the headless one plays nothing
// and records every play, its sources staying busy for the clip's length on the engine's
// clock (headless/recording_audio.h).
#include <algorithm>
#include <memory>

#include "platform/audio_clip.h"

namespace plat {

class AudioSource {
 public:
  virtual ~AudioSource() = default;

  // What play() plays; putting another clip in does not stop the one playing.
  std::shared_ptr<const AudioClip> clip;
  // Whether play() plays the clip over and over until stopped.
  bool loop = false;

  // A linear factor of the output's volume, kept between 0 and 1.
  float volume() const { return volume_; }
  void setVolume(float volume) {
    volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as 0
    volumeChanged();
  }

  // Plays `clip` from its start, stopping what this source played; a source without a clip
  // stops and stays silent.
  virtual void play() = 0;
  // Plays `oneShot` once from its start, leaving `clip` as it is.
  virtual void playOneShot(std::shared_ptr<const AudioClip> oneShot) = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;

 protected:
  // The volume changed: the back end applies it to what plays.
  virtual void volumeChanged() {}

 private:
  float volume_ = 1.0f;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // A looping source for music. Sources must not outlive their output.
  virtual std::unique_ptr<AudioSource> createMusicSource() = 0;
  // A source for sound effects; each has a mixer channel of its own.
  virtual std::unique_ptr<AudioSource> createEffectSource() = 0;
};

}  // namespace plat
