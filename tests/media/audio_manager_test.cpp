// The audio manager: music that goes on, fades into the next piece or has its next piece
// replaced; the pool of effect sources; delayed effects; volumes from the player's settings.
#include "media/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "media/kelvane_sound_fp.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_audio.h"

namespace systest {
namespace {

// A loaded sound whose clip plays for `seconds`.
class Sound final : public sys::KelvaneSoundFP {
 public:
  Sound(const std::string& address, double seconds) : KelvaneSoundFP(sys::SoundServices{}) {
    audioClip = std::make_shared<plat::AudioClip>(plat::AudioClip{address, nullptr, seconds});
  }
  plat::Task<> readAudio() override { co_return; }
};

// Two keys share the theme's file, as the person themes do.
constexpr sys::BgmAssetKey kTitle{"bgm_title", nullptr, "TITLE_BGM"};
constexpr sys::BgmAssetKey kMenu{"bgm_menu", nullptr, "MENU"};
constexpr sys::BgmAssetKey kWorld{"bgm_world", nullptr, "WORLD"};
constexpr sys::BgmAssetKey kAriaTheme{"bgm_theme", nullptr, "ARIA_THEME"};
constexpr sys::BgmAssetKey kLilyTheme{"bgm_theme", nullptr, "LILY_THEME"};
constexpr sys::BgmAssetKey kUnfiled{"bgm_none", nullptr, "NOWHERE"};

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    for (const auto& [key, sound] : {std::pair{&kTitle, &title},
                                     {&kMenu, &menu},
                                     {&kWorld, &world},
                                     {&kAriaTheme, &theme},
                                     {&kLilyTheme, &theme}})
      audio.setBGM(key, sound);
    audio.setSE("se_tap", &tap);
    audio.setSE("se_ok_button", &ok);
  }

  // One frame of the engine, and the manager's step with the frame's length.
  void frame() {
    engine.tick();
    audio.update(engine.clock().deltaTime());
  }
  // Frames until the music has been started `plays` times in all; -1 after 300 frames.
  int framesUntilMusicPlays(std::size_t plays) {
    for (int n = 1; n <= 300; ++n) {
      frame();
      if (musicPlays().size() >= plays) return n;
    }
    return -1;
  }
  std::vector<std::string> musicPlays() const {
    std::vector<std::string> out;
    for (const auto& p : output.played())
      if (p.music) out.emplace_back(p.clip ? p.clip->name() : "");
    return out;
  }
  std::vector<std::string> effectPlays() const {
    std::vector<std::string> out;
    for (const auto& p : output.played())
      if (!p.music) out.emplace_back(p.clip ? p.clip->name() : "");
    return out;
  }

  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  plat::headless::RecordingAudio output{&engine.clock()};
  sys::AudioManager audio{&output};
  Sound title{"assets/sound/BGM/bgm_title.wav", 8.0};
  Sound menu{"assets/sound/BGM/bgm_menu.wav", 8.0};
  Sound world{"assets/sound/BGM/bgm_world.wav", 8.0};
  Sound theme{"assets/sound/BGM/bgm_theme.wav", 8.0};
  Sound tap{"assets/sound/SE/se_tap.wav", 1.0};
  Sound ok{"assets/sound/SE/se_ok_button.wav", 1.0};
};

TEST_F(AudioManagerTest, TheSamePieceGoesOnAndOnlyItsVolumeFollowsThePage) {
  audio.PlayBGM(&kTitle, 1.0f);
  ASSERT_EQ(musicPlays(), (std::vector<std::string>{"bgm_title"}));
  EXPECT_TRUE(audio.bgmSource().isPlaying());
  // The player's music setting of 7 by default, over 10.
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.7f);

  audio.PlayBGM(&kTitle, 1.0f);
  audio.PlayBGM(&kTitle, 0.5f);
  EXPECT_EQ(musicPlays().size(), 1u) << "never restarted";
  EXPECT_FALSE(audio.isFadeOut());
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.35f);

  // Two keys of one file are one piece: a theme handed over to another person's theme goes on.
  audio.PlayBGM(&kAriaTheme, 1.0f);
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_EQ(musicPlays(), (std::vector<std::string>{"bgm_title", "bgm_theme"}));
  audio.PlayBGM(&kLilyTheme, 0.8f);
  EXPECT_FALSE(audio.isFadeOut());
  EXPECT_EQ(musicPlays().size(), 2u);
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.56f);
}

TEST_F(AudioManagerTest, TheNextPieceStartsOnceThePlayingOneHasFadedOut) {
  audio.PlayBGM(&kTitle, 1.0f);
  audio.PlayBGM(&kMenu, 0.5f, 0.9f);
  EXPECT_TRUE(audio.isFadeOut());
  EXPECT_EQ(audio.nextBGMkey(), &kMenu);
  EXPECT_EQ(musicPlays().size(), 1u) << "the old piece fades first";

  // 0.7 of volume at 0.9 a second, 1/30 s a frame: 0.03 a frame, silent in the 24th frame.
  frame();
  EXPECT_NEAR(audio.bgmSource().volume(), 0.67f, 1e-5);
  EXPECT_EQ(framesUntilMusicPlays(2), 23);
  EXPECT_EQ(musicPlays(), (std::vector<std::string>{"bgm_title", "bgm_menu"}));
  EXPECT_FALSE(audio.isFadeOut());
  EXPECT_EQ(audio.nextBGMkey(), nullptr);
  // At the factor it was asked with.
  EXPECT_FLOAT_EQ(output.played().back().volume, 0.35f);
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.35f);
}

TEST_F(AudioManagerTest, ALaterRequestDuringTheFadeReplacesThePieceToFollow) {
  audio.PlayBGM(&kTitle, 1.0f);
  audio.PlayBGM(&kMenu, 1.0f);
  for (int i = 0; i < 10; ++i) frame();
  audio.PlayBGM(&kWorld, 1.0f);
  EXPECT_EQ(audio.nextBGMkey(), &kWorld);
  ASSERT_GT(framesUntilMusicPlays(2), 0);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(musicPlays(), (std::vector<std::string>{"bgm_title", "bgm_world"}));
}

TEST_F(AudioManagerTest, AFadeWithoutANextPieceEndsInSilenceAtTheStoredVolume) {
  audio.PlayBGM(&kTitle, 1.0f);
  audio.FadeOutBGM(0.9f);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_FALSE(audio.bgmSource().isPlaying());
  EXPECT_FALSE(audio.isFadeOut());
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 1.0f);
  EXPECT_EQ(musicPlays().size(), 1u);

  // A silent source starts the piece asked for at once.
  audio.PlayBGM(&kMenu, 1.0f);
  EXPECT_EQ(musicPlays(), (std::vector<std::string>{"bgm_title", "bgm_menu"}));
  audio.StopBGM();
  EXPECT_FALSE(audio.bgmSource().isPlaying());
}

TEST_F(AudioManagerTest, AKeyTheMusicLibraryLacksIsLoggedAndChangesNothing) {
  audio.PlayBGM(&kTitle, 1.0f);
  audio.PlayBGM(&kUnfiled, 1.0f);
  EXPECT_TRUE(logs.contains("NOWHEREというキーのBGMがありません"));
  EXPECT_FALSE(audio.isFadeOut());
  EXPECT_EQ(musicPlays().size(), 1u);
  audio.PlaySE("se_none", 0.0f);
  EXPECT_TRUE(logs.contains("se_noneという名前のSEがありません"));
  EXPECT_TRUE(effectPlays().empty());
}

TEST_F(AudioManagerTest, EffectsTakeTheFirstIdleOfTwentySourcesAndAreDroppedWhenAllAreBusy) {
  ASSERT_EQ(audio.seSourceList().size(), 20u);
  for (int i = 0; i < 21; ++i) audio.PlaySE("se_tap", 0.0f);
  EXPECT_EQ(effectPlays().size(), 20u) << "the 21st is dropped";
  for (const auto& source : audio.seSourceList()) EXPECT_TRUE(source->isPlaying());

  // The one-second clips have ended after 31 frames; the first source in the list takes the next.
  for (int i = 0; i < 31; ++i) frame();
  EXPECT_FALSE(audio.seSourceList()[0]->isPlaying());
  audio.PlaySE("se_ok_button", 0.0f);
  EXPECT_TRUE(audio.seSourceList()[0]->isPlaying());
  EXPECT_FALSE(audio.seSourceList()[1]->isPlaying());
  EXPECT_EQ(effectPlays().back(), "se_ok_button");
}

TEST_F(AudioManagerTest, AnEffectDelayedPastATenthOfASecondPlaysWhenDue) {
  audio.PlaySE("se_tap", 0.1f);
  EXPECT_EQ(effectPlays().size(), 1u) << "a tenth of a second or less: at once";

  audio.PlaySE("se_tap", 0.2f);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(effectPlays().size(), 1u);
  frame();  // 6 frames of 1/30 s
  EXPECT_EQ(effectPlays().size(), 2u);

  // Only one name is kept: both delayed plays sound the later name.
  audio.PlaySE("se_tap", 0.5f);
  audio.PlaySE("se_ok_button", 0.3f);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(effectPlays(), (std::vector<std::string>{"se_tap", "se_tap", "se_ok_button", "se_ok_button"}));
}

TEST_F(AudioManagerTest, VolumesFollowThePlayersSettingsAtEveryUse) {
  struct Config final : sys::AudioConfig {
    float bgm = 10.0f, se = 5.0f;
    float bgmVolume() const override { return bgm; }
    float seVolume() const override { return se; }
  } config;
  audio.setConfig(&config);
  audio.PlayBGM(&kTitle, 0.8f);
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.8f);
  config.bgm = 3.0f;
  audio.ChangeBaseVolume(1.0f);
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.3f);
  for (const auto& source : audio.seSourceList()) EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST(AudioManagerSilent, WithoutAnOutputNothingPlaysButEverythingAnswers) {
  plat::headless::LogCapture logs;
  sys::AudioManager audio(nullptr);
  Sound title{"assets/sound/BGM/bgm_title.wav", 8.0};
  audio.setBGM(&kTitle, &title);
  audio.PlayBGM(&kTitle, 1.0f);
  EXPECT_FALSE(audio.bgmSource().isPlaying());
  audio.PlaySE("se_tap", 0.0f);
  EXPECT_TRUE(logs.contains("se_tapという名前のSEがありません"));
  audio.update(1.0f);
}

}  // namespace
}  // namespace systest
