/*
 * Plays music on one looping source and effects on a fixed pool of sources. PlayBGM and PlaySE
 * either act at once or leave a request behind: a next piece with a running fade, or a due time
 * with an effect name. update() carries those requests out, so without its calls no fade moves and
 * no delayed effect sounds. The clips come from entries filed through setSE and setBGM, which the
 * maps point to without owning.
 */
#include "media/audio_manager.h"

#include <array>
#include <cstdint>

#include "media/in_out_manager_fp.h"
#include "media/kelvane_sound_fp.h"
#include "platform/asset_store.h"
#include "platform/callback_wait.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "system/const.h"

namespace sys {

namespace {
// The source of a manager without an audio output: never plays.
class SilentSource final : public plat::AudioSource {
 public:
  // Since isPlaying() stays false, PlayBGM on a silent manager takes its start branch each time
  // and never queues a piece behind a fade.
  void play() override {}
  void playOneShot(std::shared_ptr<const plat::AudioClip>) override {}
  void stop() override {}
  bool isPlaying() const override { return false; }
};

std::unique_ptr<plat::AudioSource> silent() {
  return std::make_unique<SilentSource>();
}

// Enough for every delayed effect one busy frame may ask for; more only grows the list.
constexpr std::size_t kDelayedSeRoom = 16;
}  // namespace

AudioManager::AudioManager(plat::Audio* audio, float storedBgmVolume, float storedSeVolume)
    : audio_(audio), storedBgmVolume_(storedBgmVolume) {
  // The music source first, then the effects, each silent until asked.
  bgmSource_ = audio_ ? audio_->createMusicSource() : silent();
  bgmSource_->loop = true;
  bgmSource_->setVolume(storedBgmVolume);
  seSourceList_.reserve(kSeSourceCount);
  // The pool does not grow after this, so its size is the limit on effect sources busy at once.
  for (int i = 0; i < kSeSourceCount; ++i) {
    seSourceList_.push_back(audio_ ? audio_->createEffectSource() : silent());
    seSourceList_.back()->setVolume(storedSeVolume);
  }
  seDue_.reserve(kDelayedSeRoom);
}

AudioManager::~AudioManager() = default;

void AudioManager::setSE(const std::string& seName, const KelvaneSoundFP* se) {
  if (se) {
    seMap_[seName] = se;
  } else {
    seMap_.erase(seName);
  }
}

// Entries are found by the key's address, not its name: two key objects with equal names are
// separate entries.
void AudioManager::setBGM(const BgmAssetKey* key, const KelvaneSoundFP* bgm) {
  if (bgm) {
    bgmMap_[key] = bgm;
  } else {
    bgmMap_.erase(key);
  }
}

float AudioManager::bgmConfigVolume() const {
  return config_ ? config_->bgmVolume() : kDefaultConfigVolume;
}

float AudioManager::seConfigVolume() const {
  return config_ ? config_->seVolume() : kDefaultConfigVolume;
}

// The lookup comes first, so an unknown or null key leaves the source and any running fade alone.
// Past that check bgmKey is not null.
void AudioManager::PlayBGM(const BgmAssetKey* bgmKey, float volumeRate, float fadeSpeedRate) {
  const auto found = bgmKey ? bgmMap_.find(bgmKey) : bgmMap_.end();
  if (found == bgmMap_.end()) {
    const std::string_view name = !bgmKey                   ? "null"
                                  : bgmKey->keyName.empty() ? bgmKey->filename
                                                            : bgmKey->keyName;
    core::log::write(std::string(name) + "というキーのBGMがありません");
    return;
  }
  plat::AudioSource& source = *bgmSource_;
  if (!source.isPlaying()) {
    // Clears the piece to follow, so that a later fade ends in silence instead of starting it
    // again. update() passes these fields by value, so resetting them here does not disturb its
    // call.
    nextBGMkey_ = nullptr;
    nextBGMvolumeRate_ = 1.0f;
    source.clip = found->second->audioClip;
    // With a music setting of 7 and a page factor of 0.5 the source is set to 7 / 10 x 0.5 = 0.35.
    source.setVolume(bgmConfigVolume() / 10.0f * volumeRate);
    source.play();
  } else if (source.clip && source.clip->name() == bgmKey->filename) {
    // The same piece goes on; only its volume follows the page.
    source.setVolume(bgmConfigVolume() / 10.0f * volumeRate);
  } else {
    // The playing piece keeps its clip for now; update() lowers its volume and makes the switch.
    nextBGMkey_ = bgmKey;
    bgmFadeSpeedRate_ = fadeSpeedRate;
    nextBGMvolumeRate_ = volumeRate;
    isFadeOut_ = true;
  }
}

void AudioManager::FadeOutBGM(float fadeSpeedRate) {
  isFadeOut_ = true;
  bgmFadeSpeedRate_ = fadeSpeedRate;
}

void AudioManager::StopBGM() {
  bgmSource_->stop();
}

void AudioManager::PlaySE(const std::string& seName, float delay) {
  if (seMap_.find(seName) == seMap_.end()) {
    core::log::write(seName + "という名前のSEがありません");
    return;
  }
  // A delay of exactly kMaxSeDelay still plays now; 0.5 would be queued for time_ + 0.5.
  if (delay <= kMaxSeDelay) {
    playOnIdleSource(seName);
    return;
  }
  nextSEName_ = seName;
  seDue_.push_back(time_ + delay);
}

void AudioManager::playOnIdleSource(const std::string& seName) {
  const auto found = seMap_.find(seName);
  // A delayed name may have been unfiled since it was asked for.
  if (found == seMap_.end() || !found->second->audioClip) return;
  for (const auto& source : seSourceList_) {
    if (source->isPlaying()) continue;
    source->playOneShot(found->second->audioClip);
    return;
  }
  // Every source is busy: the effect is dropped.
}

// Within this class, only the constructor and this method set the effect sources' volume, so a
// changed effect setting is heard after the next call. The factor applies to music alone.
void AudioManager::ChangeBaseVolume(float bgmVolumeRate) {
  bgmSource_->setVolume(bgmConfigVolume() / 10.0f * bgmVolumeRate);
  for (const auto& source : seSourceList_) source->setVolume(seConfigVolume() / 10.0f);
}

void AudioManager::update(float deltaSeconds) {
  if (isFadeOut_) {
    plat::AudioSource& source = *bgmSource_;
    // The rate is volume lost per second: from 0.7 at rate 0.9, silence comes after about 0.78
    // seconds.
    const float volume = source.volume() - deltaSeconds * bgmFadeSpeedRate_;
    source.setVolume(volume);
    // Tests the computed value, which may fall below zero, and not what the source reports back.
    if (volume <= 0.0f) {
      // The stop must come before PlayBGM below: on a source still playing another piece, PlayBGM
      // would only queue the new one and start another fade.
      source.stop();
      source.setVolume(storedBgmVolume_);
      isFadeOut_ = false;
      if (nextBGMkey_) PlayBGM(nextBGMkey_, nextBGMvolumeRate_, kDefaultFadeSpeedRate);
    }
  }

  time_ += deltaSeconds;
  // Due effects play in the order they were asked for; each plays the latest name.
  std::size_t kept = 0;
  // Plays and compacts in one pass, keeping the order. At time 5.0 with due times 4.9, 5.3 and
  // 5.0, two effects play and 5.3 moves to the front.
  for (std::size_t i = 0; i < seDue_.size(); ++i) {
    if (seDue_[i] <= time_) {
      playOnIdleSource(nextSEName_);
    } else {
      seDue_[kept++] = seDue_[i];
    }
  }
  seDue_.resize(kept);
}

// First asks for every clip, then awaits them one by one. The clock is read again after each wait,
// so io and its engine must outlive the task.
plat::Task<> AudioManager::loadBgmClips(InOutManagerFP* io) {
  struct Track {
    std::string_view name;
    Clip AudioManager::*field;
  };
#define VOP_MUSIC_TRACK_ROW(clip, TRACK, name) Track{name, &AudioManager::clip##BgmClip},
  static constexpr std::array kTracks{VOP_MUSIC_TRACKS(VOP_MUSIC_TRACK_ROW)};
#undef VOP_MUSIC_TRACK_ROW

  using Wait = plat::CallbackWait<Clip>;
  // One place per track; it stays null for a track without a file, and the second loop skips it.
  std::array<std::unique_ptr<Wait>, kTracks.size()> waits;
  std::string missing;
  for (std::size_t i = 0; i < kTracks.size(); ++i) {
    const std::string path = std::string(MusicTracks::kFolder) + std::string(kTracks[i].name) +
                             std::string(MusicTracks::kExtension);
    if (!io->existsInAssets(path)) {
      missing += (missing.empty() ? "" : ", ") + std::string(kTracks[i].name);
      continue;
    }
    const std::string address = io->filePath(Kelvane::LoadType::ASSETS, path);
    waits[i] = std::make_unique<Wait>(address, 0, "music never arrived: " + address);
    io->assetStore().loadAudio(address, waits[i]->callback());
  }
  if (!missing.empty())
    core::log::write("music: no file in " + std::string(MusicTracks::kFolder) + " for " + missing);

  // The clips are asked for together and share one deadline: the last frame in which one may
  // still come is InOutManagerFP::kReadTimeoutFrames frames after the asking.
  const plat::Clock& clock = io->engine().clock();
  // Fixed once, before the first wait, so that time spent on one clip shortens what is left for
  // the next instead of adding to the total.
  const std::int64_t deadline = clock.frameCount() + InOutManagerFP::kReadTimeoutFrames;
  for (std::size_t i = 0; i < kTracks.size(); ++i) {
    if (!waits[i]) continue;
    Wait& wait = *waits[i];
    const std::int64_t left = deadline - clock.frameCount();
    if (left >= 1) {
      // Replaces the 0 given at construction; with 10 frames left the wait is given 9.
      wait.setTimeoutFrames(static_cast<int>(left - 1));
      co_await wait;
    } else if (!wait.delivered()) {
      core::log::write("music never arrived: " + wait.address());
    }
    // Without a delivery the field keeps what it held before.
    if (wait.delivered()) this->*kTracks[i].field = wait.value();
  }
}

}  // namespace sys
