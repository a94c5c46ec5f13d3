#include "media/music_clips.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/log.h"
#include "platform/waits.h"
#include "system/const.h"

namespace sys {

namespace {
std::unordered_map<const AudioManager*, const StandInMusicClips*>& musicClipRegistry() {
  static std::unordered_map<const AudioManager*, const StandInMusicClips*> registry;
  return registry;
}
}  // namespace

const StandInMusicClips* StandInMusicClips::of(const AudioManager& audioManager) {
  const auto& registry = musicClipRegistry();
  const auto found = registry.find(&audioManager);
  return found == registry.end() ? nullptr : found->second;
}

void StandInMusicClips::attach(const AudioManager& audioManager, const StandInMusicClips* clips) {
  musicClipRegistry()[&audioManager] = clips;
}

void StandInMusicClips::detach(const AudioManager& audioManager) {
  musicClipRegistry().erase(&audioManager);
}

plat::Task<> StandInMusicClips::load(InOutManagerFP* io, StandInMusicClips* into) {
  const auto& tracks = kTracks;
  // Shared with the store's handlers, which may come after this task is gone.
  auto arrived = std::make_shared<std::array<Clip, kTracks.size()>>();
  std::array<std::string, kTracks.size()> asked;
  std::string missing;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string path = std::string(kFolder) + std::string(tracks[i].name) + ".wav";
    if (!io->existsInAssets(path)) {
      missing += (missing.empty() ? "" : ", ") + std::string(tracks[i].name);
      continue;
    }
    asked[i] = io->filePath(Kelvane::LoadType::ASSETS, path);
    io->assetStore().loadAudio(asked[i], [arrived, i](Clip clip) { (*arrived)[i] = std::move(clip); });
  }
  if (!missing.empty())
    plat::logLine("(not built yet) music: no file in " + std::string(kFolder) + " for " + missing);

  const auto allIn = [&] {
    for (std::size_t i = 0; i < tracks.size(); ++i)
      if (!asked[i].empty() && !(*arrived)[i]) return false;
    return true;
  };
  for (int frame = 0; frame < InOutManagerFP::kReadTimeoutFrames && !allIn(); ++frame)
    co_await plat::nextFrame();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!asked[i].empty() && !(*arrived)[i]) plat::logLine("music never arrived: " + asked[i]);
    into->*tracks[i].field = (*arrived)[i];
  }
}

}  // namespace sys
