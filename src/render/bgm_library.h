#pragma once
// BgmLibrary: the music, one KelvaneBgm per music key. The clips themselves are the audio
// manager's (it holds one clip per track); loading a key takes its clip from there through the
// key's clip supplier, and files the entry with the audio manager, which is how PlayBGM finds
// it.
//
// Seven tracks serve the eighteen keys: the five screen pieces and the fight-win jingle each
// have their own, and the twelve person themes all play the one theme track.
#include <memory>
#include <string_view>

#include "core/kelvane_enum.h"
#include "media/kelvane_sound_fp.h"
#include "media/music_clips.h"
#include "platform/audio_clip.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace sys {
class AudioManager;
}

namespace render {

class BgmLibraryKey;

class BgmLibrary final : public Library::MasterLibrary<BgmLibrary, const BgmLibraryKey*, sys::KelvaneBgm> {
 public:
  using Key = BgmLibraryKey;

  explicit BgmLibrary(sys::SoundServices services) : ZORQ(services) {}

  sys::SoundServices ZORQ;

  // Every key in declaration order, one after another.
  plat::Task<> load() override;
  // Stores a new KelvaneBgm under the key, files it with the audio manager and waits for its
  // load.
  plat::Task<> regist(const Key* key);
  // Takes every entry back from the audio manager, which then plays none of them: for an audio
  // manager that outlives the library.
  void unfileFrom(sys::AudioManager& audioManager) const;

  const sys::KelvaneBgm* get(const Key* key) const { return Base::get(key); }
  const sys::KelvaneBgm* get(const Key& key) const { return get(&key); }
  const sys::KelvaneBgm* operator[](const Key* key) const { return get(key); }
  const sys::KelvaneBgm* operator[](const Key& key) const { return get(&key); }

 private:
  using Base = Library::MasterLibrary<BgmLibrary, const BgmLibraryKey*, sys::KelvaneBgm>;
};

// The audio manager's clip of each track.
struct BgmClips {
  using Clip = std::shared_ptr<const plat::AudioClip>;
#define VOP_BGM_CLIP_SUPPLIER(clip, TRACK, name) static Clip clip(sys::AudioManager& audioManager);
  VOP_MUSIC_TRACKS(VOP_BGM_CLIP_SUPPLIER)
#undef VOP_BGM_CLIP_SUPPLIER
};

// The track names: each is the name of its clip (and of its file in "sound/BGM/").
struct BgmTracks {
#define VOP_BGM_TRACK_NAME(clip, TRACK, name) static constexpr std::string_view TRACK = name;
  VOP_MUSIC_TRACKS(VOP_BGM_TRACK_NAME)
#undef VOP_BGM_TRACK_NAME
};

#define VOP_BGM_KEY_MEMBERS(X)                                     \
  X(TITLE_BGM, BgmTracks::TITLE, &BgmClips::title)                 \
  X(BEFORE_FIGHT, BgmTracks::BEFORE_FIGHT, &BgmClips::beforeFight) \
  X(AFTER_FIGHT, BgmTracks::AFTER_FIGHT, &BgmClips::afterFight)    \
  X(MENU, BgmTracks::MENU, &BgmClips::menu)                        \
  X(WORLD, BgmTracks::WORLD, &BgmClips::world)                     \
  X(FLADE_THEME, BgmTracks::THEME, &BgmClips::theme)               \
  X(FLARE_THEME, BgmTracks::THEME, &BgmClips::theme)               \
  X(AIR_THEME, BgmTracks::THEME, &BgmClips::theme)                 \
  X(ARIA_THEME, BgmTracks::THEME, &BgmClips::theme)                \
  X(RIONA_THEME, BgmTracks::THEME, &BgmClips::theme)               \
  X(WYNTHIA_THEME, BgmTracks::THEME, &BgmClips::theme)             \
  X(EARTH_THEME, BgmTracks::THEME, &BgmClips::theme)               \
  X(NAVY_THEME, BgmTracks::THEME, &BgmClips::theme)                \
  X(LIGHTPEL_THEME, BgmTracks::THEME, &BgmClips::theme)            \
  X(LILY_THEME, BgmTracks::THEME, &BgmClips::theme)                \
  X(LAIN_THEME, BgmTracks::THEME, &BgmClips::theme)                \
  X(LAINA_THEME, BgmTracks::THEME, &BgmClips::theme)               \
  X(FIGHT_WIN, BgmTracks::FIGHT_WIN, &BgmClips::fightWin)

// A music key is what a KelvaneBgm plays: its track name (`filename`) and the function that
// takes its clip from the audio manager (`audioClipSupplier`).
class BgmLibraryKey final : public core::KelvaneEnum<BgmLibraryKey>, public sys::BgmAssetKey {
  KELVANE_ENUM(BgmLibraryKey, VOP_BGM_KEY_MEMBERS)

 private:
  using Supplier = std::shared_ptr<const plat::AudioClip> (*)(sys::AudioManager&);
  constexpr BgmLibraryKey(core::EnumSeed seed, std::string_view track, Supplier supplier)
      : KelvaneEnum(seed), BgmAssetKey{track, supplier, seed.name} {}
};
#define VOP_BGM_KEY_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(BgmLibraryKey, NAME, __VA_ARGS__)
VOP_BGM_KEY_MEMBERS(VOP_BGM_KEY_DEFINE)
#undef VOP_BGM_KEY_DEFINE

}  // namespace render
