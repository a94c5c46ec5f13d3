#pragma once
// The sound-effect player of the audio manager: the page framework's audio manager plays the
// effects of the sound-effect catalogue through it. The catalogue files each loaded effect
// under its sound key; PlaySE plays the one of a key on the audio output.
#include <string>
#include <unordered_map>

#include "platform/audio.h"

namespace sys {

class KelvaneSoundFP;

class AudioManager {
 public:
  // Effects never wait longer than this to start.
  static constexpr float kMaxSeDelay = 0.1f;

  explicit AudioManager(plat::Audio* audio) : audio_(audio) {}

  // Files the effect under the key (replacing one filed before); the effect outlives its filing.
  void setSE(const std::string& seName, const KelvaneSoundFP* se) { seMap_[seName] = se; }

  // Plays the effect of the key once, after the delay, but never later than kMaxSeDelay (a
  // negative delay is none). A key with no effect writes seName + "という名前のSEがありません"
  // and plays nothing; so does an effect whose clip has not arrived, without the line.
  void PlaySE(const std::string& seName, float delay);

 private:
  plat::Audio* audio_;
  std::unordered_map<std::string, const KelvaneSoundFP*> seMap_;
};

}  // namespace sys
