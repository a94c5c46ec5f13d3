/*
 * Plays clips through SDL_mixer, with every source holding a reference to the one SdlAudio that
 * owns the device and the decoded sounds. A play call halts what the source's channel or the music
 * stream is playing, looks the clip up by address in a cache, decoding it on a miss, and starts
 * it. The flag open_ is set once the device opens, and mixer calls are skipped without it. Sources
 * read that flag even in their destructors, so the SdlAudio must outlive them.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <cmath>
#include <iostream>

#include "platform/asset_store.h"
#include "platform/log.h"

namespace plat::sdl {

namespace {
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

class SdlAudio::EffectSource final : public AudioSource {
 public:
  EffectSource(SdlAudio& output, int channel) : output_(output), channel_(channel) {
    if (output_.open_) Mix_Volume(channel_, mixerVolume(volume()));
  }
  ~EffectSource() override {
    // SDL may have been shut down before this source goes, and then there is no channel left to
    // halt.
    if (output_.open_ && SDL_WasInit(SDL_INIT_AUDIO) != 0) Mix_HaltChannel(channel_);
  }

  // The mixer counts repeats after the first play here: 0 plays once, -1 loops until halted.
  void play() override { start(clip.get(), loop ? -1 : 0); }
  void playOneShot(std::shared_ptr<const AudioClip> oneShot) override { start(oneShot.get(), 0); }
  void stop() override {
    if (output_.open_) Mix_HaltChannel(channel_);
  }
  bool isPlaying() const override { return output_.open_ && Mix_Playing(channel_) != 0; }

 protected:
  void volumeChanged() override {
    if (output_.open_) Mix_Volume(channel_, mixerVolume(volume()));
  }

 private:
  void start(const AudioClip* played, int loops) {
    if (!output_.open_) return;
    // Halting comes before the null checks, so playing an empty or undecodable clip still silences
    // the previous one.
    Mix_HaltChannel(channel_);
    if (!played) return;
    if (Mix_Chunk* chunk = output_.chunkOf(played->address)) Mix_PlayChannel(channel_, chunk, loops);
  }

  SdlAudio& output_;
  int channel_;
};

// All music sources share the mixer's single stream: starting, stopping or destroying one ends
// whatever another started, and isPlaying answers for the stream.
class SdlAudio::MusicSource final : public AudioSource {
 public:
  explicit MusicSource(SdlAudio& output) : output_(output) { volumeChanged(); }
  ~MusicSource() override {
    if (output_.open_ && SDL_WasInit(SDL_INIT_AUDIO) != 0) Mix_HaltMusic();
  }

  // Music counts plays, not repeats, so once is 1 where a channel takes 0.
  void play() override { start(clip.get(), loop ? -1 : 1); }
  void playOneShot(std::shared_ptr<const AudioClip> oneShot) override { start(oneShot.get(), 1); }
  void stop() override {
    if (output_.open_) Mix_HaltMusic();
  }
  bool isPlaying() const override { return output_.open_ && Mix_PlayingMusic() != 0; }

 protected:
  void volumeChanged() override {
    if (output_.open_) Mix_VolumeMusic(mixerVolume(volume()));
  }

 private:
  void start(const AudioClip* played, int loops) {
    if (!output_.open_) return;
    Mix_HaltMusic();
    if (!played) return;
    if (Mix_Music* music = output_.musicOf(played->address)) {
      Mix_PlayMusic(music, loops);
      Mix_VolumeMusic(mixerVolume(volume()));
    }
  }

  SdlAudio& output_;
};

SdlAudio::SdlAudio(std::filesystem::path assetFolder, std::string root)
    : assetFolder_(std::move(assetFolder)), root_(std::move(root)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Made before the engine exists, so this goes to standard error rather than the log.
    std::cerr << "vopfight: no audio output, sounds are silent: " << SDL_GetError() << "\n";
    return;
  }
  // Drops the mixer's default channels, so that channel numbers begin at 0 and match the count
  // kept in channels_.
  Mix_AllocateChannels(0);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // The window's back end may have shut SDL down already, audio device included.
  const bool deviceOpen = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  if (deviceOpen) {
    // Playback ends before the cached sounds it reads from are freed below.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& [address, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  for (auto& [address, music] : music_) {
    if (music) Mix_FreeMusic(music);
  }
  if (deviceOpen) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::unique_ptr<AudioSource> SdlAudio::createMusicSource() {
  return std::make_unique<MusicSource>(*this);
}

std::unique_ptr<AudioSource> SdlAudio::createEffectSource() {
  // The first source gets channel 0 and raises the count to 1. Numbers are not reused when a
  // source is destroyed.
  const int channel = channels_++;
  // One channel per source, so that a source's "playing" is its channel's.
  if (open_) Mix_AllocateChannels(channels_);
  return std::make_unique<EffectSource>(*this, channel);
}

std::filesystem::path SdlAudio::fileOf(const std::string& address) const {
  // Only addresses the asset store would serve are opened.
  if (!AssetStore::isSafeAddress(address) || address.rfind(root_, 0) != 0) return {};
  // With root "assets/", the address "assets/sfx/hit.wav" becomes sfx/hit.wav below the asset
  // folder.
  return assetFolder_ / address.substr(root_.size());
}

Mix_Chunk* SdlAudio::chunkOf(const std::string& address) {
  if (auto it = chunks_.find(address); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (const std::filesystem::path file = fileOf(address); !file.empty()) {
    chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) core::log::write("sound not decoded: " + address + " (" + Mix_GetError() + ")");
  }
  // Null is stored too, so a file that failed is neither tried nor logged again. The map keeps
  // ownership; callers must not free the chunk.
  chunks_.emplace(address, chunk);
  return chunk;
}

Mix_Music* SdlAudio::musicOf(const std::string& address) {
  if (auto it = music_.find(address); it != music_.end()) return it->second;
  Mix_Music* music = nullptr;
  if (const std::filesystem::path file = fileOf(address); !file.empty()) {
    music = Mix_LoadMUS(file.string().c_str());
    if (!music) core::log::write("music not decoded: " + address + " (" + Mix_GetError() + ")");
  }
  music_.emplace(address, music);
  return music;
}

}  // namespace plat::sdl
