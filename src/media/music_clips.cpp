/*
 * Ties each attached audio manager to its set of music clips through one registry, and fills such
 * a set from the asset store. The registry holds plain pointers and owns neither side, so a set
 * must outlive its entry, and detach has to run before the set goes away. Loading sends all its
 * requests before it first waits, so the tracks arrive side by side.
 */
#include "media/music_clips.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/per_boot.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/callback_wait.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "system/const.h"

namespace sys {

namespace {
// Which audio manager's clips are kept where, for this boot.
struct MusicClipRegistry {
  std::unordered_map<const AudioManager*, const StandInMusicClips*> clips;
};
std::unordered_map<const AudioManager*, const StandInMusicClips*>& musicClipRegistry() {
  return core::PerBoot::current().get<MusicClipRegistry>().clips;
}
}  // namespace

// Null when nothing is attached for this manager.
const StandInMusicClips* StandInMusicClips::of(const AudioManager& audioManager) {
  const auto& registry = musicClipRegistry();
  const auto found = registry.find(&audioManager);
  return found == registry.end() ? nullptr : found->second;
}

void StandInMusicClips::attach(const AudioManager& audioManager, const StandInMusicClips* clips) {
  // Attaching a second time replaces the earlier entry.
  musicClipRegistry()[&audioManager] = clips;
}

void StandInMusicClips::detach(const AudioManager& audioManager) {
  musicClipRegistry().erase(&audioManager);
}

plat::Task<> StandInMusicClips::load(InOutManagerFP* io, StandInMusicClips* into) {
  const auto& tracks = kTracks;
  using Wait = plat::CallbackWait<Clip>;
  std::array<std::unique_ptr<Wait>, kTracks.size()> waits;
  std::string missing;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string path = std::string(kFolder) + std::string(tracks[i].name) + ".wav";
    // A track the index lacks is never asked for: its wait stays null, and the second loop passes
    // over it.
    if (!io->existsInAssets(path)) {
      missing += (missing.empty() ? "" : ", ") + std::string(tracks[i].name);
      continue;
    }
    const std::string address = io->filePath(Kelvane::LoadType::ASSETS, path);
    waits[i] = std::make_unique<Wait>(address, 0, "music never arrived: " + address);
    io->assetStore().loadAudio(address, waits[i]->callback());
  }
  if (!missing.empty())
    core::log::write("(not built yet) music: no file in " + std::string(kFolder) + " for " + missing);

  // The clips are asked for together and share one deadline: the last frame in which one may
  // still come is InOutManagerFP::kReadTimeoutFrames frames after the asking.
  const plat::Clock& clock = io->engine().clock();
  const std::int64_t deadline = clock.frameCount() + InOutManagerFP::kReadTimeoutFrames;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!waits[i]) continue;
    Wait& wait = *waits[i];
    const std::int64_t left = deadline - clock.frameCount();
    if (left >= 1) {
      // Each wait gets only what is left of the shared time. With 1000 frames in all, the first
      // may wait 999; if it took 400, 600 are left and the next may wait 599.
      wait.setTimeoutFrames(static_cast<int>(left - 1));
      co_await wait;
    } else if (!wait.delivered()) {
      core::log::write("music never arrived: " + wait.address());
    }
    // A track that did not come leaves its field as it was.
    if (wait.delivered()) into->*tracks[i].field = wait.value();
  }
}

}  // namespace sys
