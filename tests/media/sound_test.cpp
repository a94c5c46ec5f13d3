// Sound holders (effects from asset files, music from the audio manager), playing an effect by
// its key, and the interface graphic.
#include "media/kelvane_sound_fp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "io_test_support.h"
#include "media/audio_manager.h"
#include "media/graphic.h"
#include "media/zorq_image_fp.h"
#include "platform/headless/recording_audio.h"

namespace systest {
namespace {

// Sound holders are built over one file system and one audio manager, both owned by the fixture,
// and its constructor finishes loading the index before a test body runs. An effect reads its clip
// from the asset store, so its load runs over several frames. Music gets its clip from a function
// held in its key and is done in the starting step. Playing goes by key: an effect is registered
// with setSE() first, and a key without one is only logged. The tests read results from the
// holders, the log and the recorded playback.
class SoundTest : public IoTest {
 protected:
  // The bundle carries the text of ui_sec.txt itself, so the graphic test has its section "on"
  // without putting that file in the store.
  SoundTest() {
    loadIo("assets/sound/SE/hit.a.wav\nassets/graphic/ui.png\nassets/graphic/ui_sec.txt",
           "assets/graphic/ui_sec.txt-QzvKV-on: 0,0,8,8,4,4,4,0");
  }

  sys::SoundServices services() { return {io, &audioManager}; }

  // The recorder is declared before the manager that takes its address, so it is built first and
  // destroyed last.
  plat::headless::RecordingAudio audio{&engine.clock()};
  sys::AudioManager audioManager{&audio};
};

TEST_F(SoundTest, AnEffectIsKeyedByItsFileNameWithoutTheLastExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"sound/SE/hit.a.wav", "hit.a"},
      {"sound/SE/hit.wav", "hit"},
      {"hit.ogg", "hit"},
      {"sound/SE/hit", ""},
  };
  // Only the last dot counts, so "hit.a.wav" keeps "hit.a", and a path without a dot gives an
  // empty key. The key is there before any load.
  for (const auto& [path, key] : cases) EXPECT_EQ(sys::KelvaneSe(services(), path).soundKey, key) << path;
}

TEST_F(SoundTest, AnEffectLoadsItsClipFromTheStoreAndPlaysByItsKey) {
  store.putAudio("assets/sound/SE/hit.a.wav", 2);
  sys::KelvaneSe se(services(), "sound/SE/hit.a.wav");
  const std::int64_t asked = frame();
  auto load = start(se.load());
  runUntil(load);
  ASSERT_TRUE(load->done);
  EXPECT_EQ(load->frame - asked, 3);
  EXPECT_EQ(se.filename, "assets/sound/SE/hit.a.wav");
  ASSERT_NE(se.audioClip, nullptr);
  EXPECT_TRUE(logs.contains("loadingAudio: assets/sound/SE/hit.a.wav"));

  // Both calls below depend on this registration, because playSE() on a holder also looks its own
  // key up in the manager.
  audioManager.setSE(se.soundKey, &se);
  se.playSE();
  audioManager.PlaySE("hit.a", 0.05f);  // a delay this short starts at once
  ASSERT_EQ(audio.played().size(), 2u);
  EXPECT_EQ(audio.played()[0].address, "assets/sound/SE/hit.a.wav");
  EXPECT_FALSE(audio.played()[0].music);
}

TEST_F(SoundTest, AnEffectThatNeverArrivesIsGivenUpOnAndLoggedOnce) {
  sys::KelvaneSe se(services(), "sound/SE/lost.wav");
  sys::KelvaneSe twin(services(), "sound/SE/lost.wav");
  auto a = start(se.load());
  auto b = start(twin.load());
  // This is ten times the 150-frame limit. Two holders ask for one address: the missing asset is
  // logged once, the time-out once for each load.
  engine.runFrames(1500);
  EXPECT_TRUE(a->done);
  EXPECT_TRUE(b->done);
  EXPECT_EQ(se.audioClip, nullptr);
  EXPECT_EQ(countLines(logs.lines(), "asset never delivered: assets/sound/SE/lost.wav"), 1);
  EXPECT_EQ(countLines(logs.lines(), "timed out after 150 frames: assets/sound/SE/lost.wav"), 2);
}

std::shared_ptr<const plat::AudioClip> titleClip(sys::AudioManager&) {
  // The clip is static so that each call returns the same pointer, which the comparison in the
  // music test relies on.
  static const auto clip = std::make_shared<plat::AudioClip>(plat::AudioClip{"bgm/title.ogg", nullptr});
  return clip;
}
std::shared_ptr<const plat::AudioClip> noClip(sys::AudioManager&) {
  return nullptr;
}

TEST_F(SoundTest, MusicTakesItsClipFromTheAudioManagerInTheFrameItStarts) {
  static constexpr sys::BgmAssetKey title{"title.ogg", &titleClip};
  static constexpr sys::BgmAssetKey silent{"silent.ogg", &noClip};
  sys::KelvaneBgm bgm(services(), &title);
  sys::KelvaneBgm none(services(), &silent);
  EXPECT_EQ(bgm.soundKey, "title.ogg");

  auto a = start(bgm.load());
  auto b = start(none.load());
  // No frame has run since start(), so both loads must have ended in their first step, the one
  // with a null clip included.
  EXPECT_TRUE(a->done);
  EXPECT_TRUE(b->done);
  EXPECT_EQ(bgm.audioClip, titleClip(audioManager));
  EXPECT_EQ(none.audioClip, nullptr);
  EXPECT_TRUE(logs.contains("loadingAudio: title.ogg"));
  EXPECT_TRUE(store.requests().size() == 2u);  // the index and the bundle only
}

TEST_F(SoundTest, AKeyWithoutAnEffectPlaysNothingAndSaysSo) {
  static constexpr sys::BgmAssetKey title{"title.ogg", &titleClip};
  sys::KelvaneBgm bgm(services(), &title);
  bgm.playSE();  // a music key names no effect
  audioManager.PlaySE("nothing", 0.0f);
  EXPECT_TRUE(audio.played().empty());
  EXPECT_TRUE(logs.contains("title.oggという名前のSEがありません"));
  EXPECT_TRUE(logs.contains("nothingという名前のSEがありません"));
}

TEST_F(SoundTest, AGraphicLoadsItsSheetWithTheSheetsOwnSections) {
  store.putTexture("assets/graphic/ui.png", 16, 8);
  sys::Graphic graphic("graphic/ui.png");
  auto load = start(graphic.load(io));
  runUntil(load);
  ASSERT_TRUE(load->done);
  ASSERT_NE(graphic.scr.image, nullptr);
  EXPECT_EQ(graphic.scr.wid, 16);
  EXPECT_EQ(graphic.scr.hei, 8);
  EXPECT_EQ(graphic.scr.image->mainSecKey, "on");
  EXPECT_FALSE(graphic.scr.middleCenteredMode);
  // The map is keyed by the path without "assets/", and scr.image points at the very sheet the
  // file system holds.
  EXPECT_EQ(io->loadedImageMap().get("graphic/ui.png").front().get(), graphic.scr.image);
}

}  // namespace
}  // namespace systest
