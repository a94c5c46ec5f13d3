#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <iostream>

#include "platform/asset_store.h"
#include "platform/log.h"

namespace plat::sdl {

namespace {
constexpr int kEffectChannels = 20;  // as many effects as may sound at once
}

SdlAudio::SdlAudio(std::filesystem::path assetFolder, std::string root)
    : assetFolder_(std::move(assetFolder)), root_(std::move(root)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Made before the engine exists, so this goes to standard error rather than the log.
    std::cerr << "vopfight: no audio output, sounds are silent: " << SDL_GetError() << "\n";
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // The window's back end may have shut SDL down already, audio device included.
  const bool deviceOpen = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  if (deviceOpen) Mix_HaltChannel(-1);
  for (auto& [address, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  if (deviceOpen) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mix_Chunk* SdlAudio::chunkOf(const std::string& address) {
  if (auto it = chunks_.find(address); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  // Only addresses the asset store would serve are opened.
  if (AssetStore::isSafeAddress(address) && address.rfind(root_, 0) == 0) {
    const std::filesystem::path file = assetFolder_ / address.substr(root_.size());
    chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) core::log::write("sound not decoded: " + address + " (" + Mix_GetError() + ")");
  }
  chunks_.emplace(address, chunk);
  return chunk;
}

void SdlAudio::playOneShot(std::shared_ptr<const AudioClip> clip, float /*delaySeconds*/) {
  if (!open_ || !clip) return;
  if (Mix_Chunk* chunk = chunkOf(clip->address)) {
    // When every channel is busy the effect is dropped, as on phones.
    Mix_PlayChannel(-1, chunk, 0);
  }
}

}  // namespace plat::sdl
