#pragma once
// The desktop audio output over SDL_mixer: effect sources on the mixer's channels, one channel
// each, and the music source on the mixer's one music stream. Clips are decoded from the asset
// folder on first use and kept: effects as chunks, music streamed from its file. Without an
// audio device (a server, a CI run) it stays silent and says so once; its sources then never
// play.
#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio.h"

namespace plat::sdl {

class SdlAudio : public Audio {
 public:
  // Addresses begin with `root`; the rest names a file below `assetFolder`.
  SdlAudio(std::filesystem::path assetFolder, std::string root = "assets/");
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const { return open_; }

  std::unique_ptr<AudioSource> createMusicSource() override;
  std::unique_ptr<AudioSource> createEffectSource() override;

 private:
  class EffectSource;
  class MusicSource;

  std::filesystem::path fileOf(const std::string& address) const;  // empty: not ours to open
  Mix_Chunk* chunkOf(const std::string& address);
  Mix_Music* musicOf(const std::string& address);

  std::filesystem::path assetFolder_;
  std::string root_;
  bool open_ = false;
  int channels_ = 0;                                    // handed to effect sources so far
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null for a file that did not decode
  std::unordered_map<std::string, Mix_Music*> music_;   // likewise
};

}  // namespace plat::sdl
