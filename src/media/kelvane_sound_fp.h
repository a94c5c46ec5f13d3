#pragma once
// The loadable sounds of the asset catalogues: a sound effect read from an asset file
// (KelvaneSe) or a piece of music whose clip the audio manager already holds (KelvaneBgm).
// Each knows the key it is played under and, once loaded, its clip.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio_clip.h"
#include "platform/callback_wait.h"
#include "platform/task.h"

namespace sys {

class AudioManager;
class InOutManagerFP;

// What a sound uses of the system object: the file system that hosts its load, and the audio
// manager that plays it.
struct SoundServices {
  InOutManagerFP* io = nullptr;
  AudioManager* audioManager = nullptr;
};

class KelvaneSoundFP {
 public:
  explicit KelvaneSoundFP(SoundServices zorq) : ZORQ(zorq) {}
  virtual ~KelvaneSoundFP() = default;
  KelvaneSoundFP(const KelvaneSoundFP&) = delete;
  KelvaneSoundFP& operator=(const KelvaneSoundFP&) = delete;

  SoundServices ZORQ;
  std::string soundKey;
  // Null until loaded.
  std::shared_ptr<const plat::AudioClip> audioClip;

  // Runs readAudio as a task of the file system component and waits for it.
  plat::Task<> load();
  // Fills audioClip.
  virtual plat::Task<> readAudio() = 0;

  // Plays the sound effect of this sound's key at once. A music key names no effect: the
  // audio manager logs that and plays nothing.
  void playSE() const;
};

// A sound effect in an asset file, played by its file name without folders and without its
// last extension ("sound/SE/hit.a.wav" is "hit.a").
class KelvaneSe : public KelvaneSoundFP {
 public:
  KelvaneSe(SoundServices zorq, std::string filePathFromAssetRoot);

  // The clip's full path, set when it is read.
  std::string filename;
  std::string pathFromAsset;

  // Waits for the clip kAudioTimeoutFrames frames at most; one that never comes is logged with
  // its address and leaves the sound silent.
  static constexpr int kAudioTimeoutFrames = plat::kCallbackTimeoutFrames;
  plat::Task<> readAudio() override;

 private:
  // A load that outlives the sound finds this expired.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// A music key of the music library, as far as a sound reads it: the music's file name, the
// function that gives its clip from the audio manager, and the key's own name (for the log;
// empty: the file name).
struct BgmAssetKey {
  std::string_view filename;
  std::shared_ptr<const plat::AudioClip> (*audioClipSupplier)(AudioManager& audioManager) = nullptr;
  std::string_view keyName = {};
};

class KelvaneBgm : public KelvaneSoundFP {
 public:
  KelvaneBgm(SoundServices zorq, const BgmAssetKey* bgmAssetKey);

  const BgmAssetKey* bgmAssetKey;

  // Takes the clip from the audio manager in the step it starts; nothing is read.
  plat::Task<> readAudio() override;
};

}  // namespace sys
