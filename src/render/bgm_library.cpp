#include "render/bgm_library.h"

#include <utility>

#include "system/boot_stand_ins.h"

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
const sys::StandInMusicClips* clipsOf(sys::AudioManager& audioManager) {
  return sys::StandInMusicClips::of(audioManager);
}
}  // namespace

BgmClips::Clip BgmClips::title(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->titleBgmClip : nullptr;
}
BgmClips::Clip BgmClips::beforeFight(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->beforeFightBgmClip : nullptr;
}
BgmClips::Clip BgmClips::afterFight(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->afterFightBgmClip : nullptr;
}
BgmClips::Clip BgmClips::menu(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->menuBgmClip : nullptr;
}
BgmClips::Clip BgmClips::world(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->worldBgmClip : nullptr;
}
BgmClips::Clip BgmClips::theme(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->themeBgmClip : nullptr;
}
BgmClips::Clip BgmClips::fightWin(sys::AudioManager& am) {
  const auto* c = clipsOf(am);
  return c ? c->fightWinBgmClip : nullptr;
}

}  // namespace render
