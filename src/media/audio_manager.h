#pragma once
// AudioManager: the one player of music and sound effects. Every sound of the game goes through
// PlaySE, every change of music through PlayBGM.
//
//   music    one looping source. PlayBGM starts a piece on a silent source, only changes the
//            volume when the same piece plays (pieces are told apart by their clip's name, so
//            the twelve person themes are one piece), and otherwise fades the playing piece out
//            first and starts the new one once the fade has reached silence; a later request
//            during the fade replaces the piece to follow.
//   effects  a pool of kSeSourceCount sources made once; an effect plays on the first idle one,
//            in creation order, and is dropped when all are busy. An effect asked for later than
//            kMaxSeDelay seconds from now is kept by name until due: only the one name is kept,
//            so every delayed play that comes due plays the latest name asked for.
//
// Volumes: music = the player's music setting / 10 x the page's factor, effects = the effect
// setting / 10 (settings 0 to 10, read afresh at every use from the AudioConfig; 7 without
// one). The sources start at the stored volumes (the constructor's: what the preferences
// "BGM_VOLUME_KEY" and "SE_VOLUME_KEY" hold, 1.0 by default), and a finished fade leaves the
// music source at the stored music volume until the next volume change.
//
// update() runs the fade and the delayed effects; whoever owns the manager calls it once a
// frame with the frame's scaled duration (the system object does, in its per-frame hook).
//
// The sound catalogues file what they load with the manager: the effects by sound key (setSE)
// and the music library's entries by key (setBGM). The seven music clips are the manager's own,
// read from the asset folder by loadBgmClips.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "media/music_clips.h"
#include "platform/audio.h"
#include "platform/task.h"

namespace sys {

class InOutManagerFP;
class KelvaneSoundFP;
struct BgmAssetKey;

// What the audio manager reads of the player's settings (the user's config), each time it
// sets a volume: music and effect volumes on a 0 to 10 scale.
class AudioConfig {
 public:
  virtual ~AudioConfig() = default;
  virtual float bgmVolume() const = 0;
  virtual float seVolume() const = 0;
};

class AudioManager {
 public:
  static constexpr int kSeSourceCount = 20;
  // An effect asked for with a delay up to this starts at once.
  static constexpr float kMaxSeDelay = 0.1f;
  static constexpr float kDefaultFadeSpeedRate = 0.9f;
  // The settings' volume without a config.
  static constexpr float kDefaultConfigVolume = 7.0f;

  using Clip = std::shared_ptr<const plat::AudioClip>;

  // `audio` null: a silent manager whose sources never play (sounds are still filed and looked
  // up). The stored volumes are the sources' volumes at creation.
  explicit AudioManager(plat::Audio* audio, float storedBgmVolume = 1.0f, float storedSeVolume = 1.0f);
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  // The seven music clips, one per track; null until loaded (or without a file).
#define VOP_MUSIC_CLIP_FIELD(clip, TRACK, name) Clip clip##BgmClip;
  VOP_MUSIC_TRACKS(VOP_MUSIC_CLIP_FIELD)
#undef VOP_MUSIC_CLIP_FIELD

  // Reads the clip of every track whose file the asset index holds, waiting for them together
  // at most InOutManagerFP::kReadTimeoutFrames frames. Tracks without a file keep no clip and
  // are named in one log line; a clip that never came is logged with its address.
  plat::Task<> loadBgmClips(InOutManagerFP* io);

  // Null: the settings' defaults. The config outlives its use here.
  void setConfig(const AudioConfig* config) {
    config_ = config;
  }

  // Files the effect under the key (replacing one filed before; null unfiles it); the effect
  // outlives its filing.
  void setSE(const std::string& seName, const KelvaneSoundFP* se);
  // Files the music library's entry of the key (null unfiles it); likewise.
  void setBGM(const BgmAssetKey* key, const KelvaneSoundFP* bgm);

  // A key the music library lacks writes its name + "というキーのBGMがありません" and changes
  // nothing.
  void PlayBGM(const BgmAssetKey* bgmKey, float volumeRate, float fadeSpeedRate = kDefaultFadeSpeedRate);
  // Fades the music out; the piece to follow stays whatever was asked for last.
  void FadeOutBGM(float fadeSpeedRate);
  void StopBGM();
  // A name with no effect writes seName + "という名前のSEがありません" and plays nothing; an
  // effect whose clip never arrived plays nothing, without the line.
  void PlaySE(const std::string& seName, float delay);
  void ChangeBaseVolume(float bgmVolumeRate);

  // One frame of `deltaSeconds`: the fade-out, then the delayed effects that have come due.
  void update(float deltaSeconds);

  const plat::AudioSource& bgmSource() const {
    return *bgmSource_;
  }
  const std::vector<std::unique_ptr<plat::AudioSource>>& seSourceList() const {
    return seSourceList_;
  }
  bool isFadeOut() const {
    return isFadeOut_;
  }
  const BgmAssetKey* nextBGMkey() const {
    return nextBGMkey_;
  }

 private:
  float bgmConfigVolume() const;
  float seConfigVolume() const;
  void playOnIdleSource(const std::string& seName);

  plat::Audio* audio_;
  const AudioConfig* config_ = nullptr;
  float storedBgmVolume_;
  std::unordered_map<std::string, const KelvaneSoundFP*> seMap_;
  std::unordered_map<const BgmAssetKey*, const KelvaneSoundFP*> bgmMap_;

  float bgmFadeSpeedRate_ = kDefaultFadeSpeedRate;
  const BgmAssetKey* nextBGMkey_ = nullptr;
  float nextBGMvolumeRate_ = 0.0f;
  std::string nextSEName_;
  bool isFadeOut_ = false;
  std::unique_ptr<plat::AudioSource> bgmSource_;
  std::vector<std::unique_ptr<plat::AudioSource>> seSourceList_;

  // Scaled seconds the manager has run (the sum of update's durations), and when each delayed
  // effect comes due on it; room for a few is kept so that asking allocates nothing.
  double time_ = 0.0;
  std::vector<double> seDue_;
};

}  // namespace sys
