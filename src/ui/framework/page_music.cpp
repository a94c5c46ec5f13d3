/*
 * Forwards both music calls straight to the audio manager and keeps no state; the key travels on
 * as a pointer.
 */
#include "ui/framework/page_music.h"

#include "media/audio_manager.h"
#include "render/bgm_library.h"

namespace Pages {

void PageMusic::PlayBGM(const render::BgmLibraryKey& key, float volumeRate, float fadeSpeedRate) {
  audio_.PlayBGM(&key, volumeRate, fadeSpeedRate);
}

void PageMusic::ChangeBaseVolume(float volumeRate) {
  audio_.ChangeBaseVolume(volumeRate);
}

}  // namespace Pages
