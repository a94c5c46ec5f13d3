/*
 * Builds the music entries one at a time and lends the audio manager a plain pointer to each,
 * while the library holds the owning one.
 */
#include "render/bgm_library.h"

#include <utility>

#include "media/audio_manager.h"

namespace render {

plat::Task<> BgmLibrary::load() {
  for (const Key* key : Key::values()) co_await regist(key);
}

plat::Task<> BgmLibrary::regist(const Key* key) {
  auto bgm = std::make_unique<sys::KelvaneBgm>(ZORQ, key);
  // Taken before the move, which leaves bgm null; the entry itself stays at the same heap address.
  sys::KelvaneBgm& stored = *bgm;
  set(key, std::move(bgm));
  if (ZORQ.audioManager) ZORQ.audioManager->setBGM(key, &stored);
  co_await stored.load();
}

void BgmLibrary::unfileFrom(sys::AudioManager& audioManager) const {
  for (const Key* key : Key::values())
    if (get(key)) audioManager.setBGM(key, nullptr);
}

// Defines one supplier per track by pasting names: title returns am.titleBgmClip.
#define VOP_BGM_CLIP_SUPPLIER(clip, TRACK, name)         \
  BgmClips::Clip BgmClips::clip(sys::AudioManager& am) { \
    return am.clip##BgmClip;                             \
  }
VOP_MUSIC_TRACKS(VOP_BGM_CLIP_SUPPLIER)
#undef VOP_BGM_CLIP_SUPPLIER

}  // namespace render
