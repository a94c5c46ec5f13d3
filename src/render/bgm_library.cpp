#include "render/bgm_library.h"

#include <utility>

#include "boot/boot_stand_ins.h"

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

BgmClips::Clip BgmClips::title(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::titleBgmClip);
}
BgmClips::Clip BgmClips::beforeFight(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::beforeFightBgmClip);
}
BgmClips::Clip BgmClips::afterFight(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::afterFightBgmClip);
}
BgmClips::Clip BgmClips::menu(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::menuBgmClip);
}
BgmClips::Clip BgmClips::world(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::worldBgmClip);
}
BgmClips::Clip BgmClips::theme(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::themeBgmClip);
}
BgmClips::Clip BgmClips::fightWin(sys::AudioManager& am) {
  return clipOf(am, &sys::StandInMusicClips::fightWinBgmClip);
}

}  // namespace render
