// The music library: its eighteen keys over seven tracks, clips taken from the audio manager.
#include "render/bgm_library.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "asset_tree.h"
#include "media/audio_manager.h"

namespace rendertest {
namespace {

using Key = render::BgmLibrary::Key;

// The file tree stays empty here, as the clips come from the audio manager. The manager is set up
// before a library is added, since each load reads the clips from it.
class BgmLibraryTest : public AssetTree {
 protected:
  void SetUp() override {
    build({});
    audioManager.titleBgmClip = clip("title");
    audioManager.themeBgmClip = clip("theme");
  }
  static std::shared_ptr<const plat::AudioClip> clip(const std::string& name) {
    return std::make_shared<plat::AudioClip>(plat::AudioClip{name, nullptr});
  }

  sys::AudioManager audioManager{nullptr};
};

// Twelve of the eighteen keys end in "_THEME" and share one file name; the other six add one track
// each, so 12 + 6 keys make 1 + 6 = 7 tracks. Clips are compared as pointers: an entry must share
// the manager's clip, not hold an equal one.
TEST_F(BgmLibraryTest, HoldsEighteenKeysOverSevenTracksWithTheAudioManagersClips) {
  auto& library = add<render::BgmLibrary>(sys::SoundServices{io, &audioManager});
  loadAll(library);

  ASSERT_EQ(library.count(), 18);
  std::set<std::string_view> tracks;
  int themes = 0;
  for (const Key* key : Key::values()) {
    const sys::KelvaneBgm* bgm = library[key];
    ASSERT_NE(bgm, nullptr) << key->name();
    EXPECT_EQ(bgm->soundKey, key->filename);
    tracks.insert(key->filename);
    if (key->name().ends_with("_THEME")) {
      ++themes;
      EXPECT_EQ(key->filename, library[Key::FLADE_THEME]->soundKey) << key->name();
      EXPECT_EQ(bgm->audioClip, audioManager.themeBgmClip) << key->name();
    }
  }
  EXPECT_EQ(themes, 12);
  EXPECT_EQ(tracks.size(), 7u);
  EXPECT_EQ(library[Key::TITLE_BGM]->audioClip, audioManager.titleBgmClip);
  // A track the audio manager has no clip for loads without one.
  EXPECT_EQ(library[Key::FIGHT_WIN]->audioClip, nullptr);
}

// Nothing clears the log between the two plays, so the first check has to come before unfileFrom.
// It looks for the message without a key name and so fails on a miss under another name too.
TEST_F(BgmLibraryTest, FilesItsEntriesWithTheAudioManagerUntilTakenBack) {
  auto& library = add<render::BgmLibrary>(sys::SoundServices{io, &audioManager});
  loadAll(library);
  audioManager.PlayBGM(&Key::TITLE_BGM, 1.0f);
  EXPECT_FALSE(logs.contains("というキーのBGMがありません"));
  library.unfileFrom(audioManager);
  audioManager.PlayBGM(&Key::TITLE_BGM, 1.0f);
  EXPECT_TRUE(logs.contains("TITLE_BGMというキーのBGMがありません"));
}

// The entry itself must still exist, as it is dereferenced at once; only its clip is null.
TEST_F(BgmLibraryTest, AnAudioManagerWithoutClipsGivesNone) {
  sys::AudioManager other(nullptr);
  auto& library = add<render::BgmLibrary>(sys::SoundServices{io, &other});
  loadAll(library);
  EXPECT_EQ(library[Key::TITLE_BGM]->audioClip, nullptr);
}

}  // namespace
}  // namespace rendertest
