#include "boot/boot_stand_ins.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/asset_store.h"
#include "platform/log.h"
#include "platform/waits.h"
#include "render/bgm_library.h"
#include "system/const.h"
#include "media/in_out_manager_fp.h"
#include "system/tree_loader_ext.h"

namespace sys {

namespace {
void note(std::string_view what) { plat::logLine(std::string("(not built yet) ") + std::string(what)); }
}  // namespace

plat::Task<> StandInLoader::load() { co_return; }

plat::Task<> StandInServer::loadRemoteProperties() {
  note("remote settings: using their defaults");
  Tree::TreeLoaderExt::PARALLEL_MAX_COUNT =
      Const::Const::osType() == &Const::OsType::IOS ? kParallelMaxIos : kParallelMaxAndroid;
  co_return;
}

plat::Task<> StandInServer::checkMaintenance() { co_return; }

plat::Task<> StandInServer::getServerDateAndLoginCountChange(std::string* serverDate) {
  *serverDate = "";
  co_return;
}

plat::Task<> StandInServer::getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) {
  weekday->reset();
  co_return;
}

plat::Task<> StandInBootSteps::actionAliasesPrepare() {
  note("action aliases");
  co_return;
}
plat::Task<> StandInBootSteps::legacyLogLoad() {
  note("CPU brain log");
  co_return;
}
plat::Task<> StandInBootSteps::loadEffects() {
  note("effects");
  co_return;
}
void StandInBootSteps::forceRenderStart(plat::Clock& clock) {
  note("frame pacing: the engine holds 30 frames a second");
  clock.setTargetFrameRate(30);
}
void StandInBootSteps::loadAfterUserLoaded() { note("user defaults"); }
void StandInBootSteps::startFriendLoads() { note("friend loads"); }
void StandInBootSteps::showRates() { note("lottery rates"); }
plat::Task<> StandInBootSteps::loadPersonForFight() {
  note("persons for fights");
  co_return;
}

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

void StandInMusicClips::detach(const AudioManager& audioManager) { musicClipRegistry().erase(&audioManager); }

plat::Task<> StandInMusicClips::load(InOutManagerFP* io, StandInMusicClips* into) {
  using render::BgmTracks;
  struct Track {
    std::string_view name;
    Clip StandInMusicClips::*field;
  };
  static constexpr std::array<Track, 7> tracks{{
      {BgmTracks::TITLE, &StandInMusicClips::titleBgmClip},
      {BgmTracks::BEFORE_FIGHT, &StandInMusicClips::beforeFightBgmClip},
      {BgmTracks::AFTER_FIGHT, &StandInMusicClips::afterFightBgmClip},
      {BgmTracks::MENU, &StandInMusicClips::menuBgmClip},
      {BgmTracks::WORLD, &StandInMusicClips::worldBgmClip},
      {BgmTracks::THEME, &StandInMusicClips::themeBgmClip},
      {BgmTracks::FIGHT_WIN, &StandInMusicClips::fightWinBgmClip},
  }};
  // Shared with the store's handlers, which may come after this task is gone.
  auto arrived = std::make_shared<std::array<Clip, tracks.size()>>();
  std::array<std::string, tracks.size()> asked;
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
  if (!missing.empty()) note("music: no file in " + std::string(kFolder) + " for " + missing);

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
