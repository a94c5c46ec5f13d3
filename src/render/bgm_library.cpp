#include "render/bgm_library.h"

#include <utility>

#include "media/music_clips.h"

namespace render {

plat::Task<> BgmLibrary::load() {
  for (const Key* key : Key::values()) co_await regist(key);
}

plat::Task<> BgmLibrary::regist(const Key* key) {
  auto bgm = std::make_unique<sys::KelvaneBgm>(ZORQ, key);
  sys::KelvaneBgm& stored = *bgm;
  set(key, std::move(bgm));
  co_await stored.load();
}

// The clips stand in with the system object until the audio manager holds them.
namespace {
template <class Field>
BgmClips::Clip clipOf(sys::AudioManager& audioManager, Field sys::StandInMusicClips::*field) {
  const sys::StandInMusicClips* clips = sys::StandInMusicClips::of(audioManager);
  return clips ? clips->*field : nullptr;
}
}  // namespace

#define VOP_BGM_CLIP_SUPPLIER(clip, TRACK, name)               \
  BgmClips::Clip BgmClips::clip(sys::AudioManager& am) {       \
    return clipOf(am, &sys::StandInMusicClips::clip##BgmClip); \
  }
VOP_MUSIC_TRACKS(VOP_BGM_CLIP_SUPPLIER)
#undef VOP_BGM_CLIP_SUPPLIER

}  // namespace render
