#pragma once
// PageMusic: the pages' music (PageAudio) played by the game's audio manager. A page change
// plays its page's piece; a refresh sets the base volume by its page's factor.
#include "ui/framework/page_seams.h"

namespace sys {
class AudioManager;
}

namespace Pages {

class PageMusic final : public PageAudio {
 public:
  // The audio manager outlives this.
  explicit PageMusic(sys::AudioManager& audio) : audio_(audio) {}
  void PlayBGM(const render::BgmLibraryKey& key, float volumeRate, float fadeSpeedRate) override;
  void ChangeBaseVolume(float volumeRate) override;

 private:
  sys::AudioManager& audio_;
};

}  // namespace Pages
