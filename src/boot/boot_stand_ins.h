#pragma once
// The pieces of the boot whose owners are not written yet, all in this one file so that each
// can be struck out as its subsystem lands. Every one does the least its caller relies on and
// says so in the log; none pretends to load data it does not have.
//
//   StandInLoader            a loader of a library or catalogue that does not exist yet: loads
//                            nothing, counts as one step of its phase
//   StandInServer            the save manager's server calls of the boot: the remote settings
//                            fail over to their defaults (parallel limit 20), no maintenance,
//                            no server date, no lottery weekday
//   StandInViewParam         the screen-to-screen state the boot writes into
//   StandInBootSteps         the other single calls of the boot (action aliases, CPU log,
//                            effects, frame pacing, user defaults, friend loads, lottery rates,
//                            persons for fights)
//   StandInMusicClips        the seven music clips the scene gives the audio manager
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio_clip.h"
#include "platform/clock.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace sys {

class AudioManager;
class InOutManagerFP;
class ZorqSystem;

class StandInLoader final : public Library::MasterLibrary<StandInLoader, std::int32_t, std::int32_t> {
 public:
  // `name` is the missing library's name, shown in the loading log.
  explicit StandInLoader(std::string name) : name_(std::move(name)) {}
  plat::Task<> load() override;
  std::string toString() const override { return name_ + " (not built yet)"; }

 private:
  std::string name_;
};

struct StandInViewParam {
  std::string urlParameter;
  // The lottery weekday's code, when the server gave one.
  std::optional<std::int32_t> lotteryDayOfTheWeek;
};

struct StandInServer {
  // Remote settings: without a server reply the defaults hold (20 for both systems).
  static constexpr std::int32_t kParallelMaxIos = 20;
  static constexpr std::int32_t kParallelMaxAndroid = 20;
  static plat::Task<> loadRemoteProperties();
  static plat::Task<> checkMaintenance();
  static plat::Task<> getServerDateAndLoginCountChange(std::string* serverDate);
  static plat::Task<> getServerDayOfTheWeek(std::optional<std::int32_t>* weekday);
};

struct StandInBootSteps {
  static plat::Task<> actionAliasesPrepare();
  static plat::Task<> legacyLogLoad();
  static plat::Task<> loadEffects();
  // The page framework's frame pacing holds 30 frames a second until the player's settings
  // say otherwise; until it exists the engine's own limiter holds that rate.
  static void forceRenderStart(plat::Clock& clock);
  static void loadAfterUserLoaded();
  static void startFriendLoads();
  static void showRates();
  // Persons taking part in fights: none exist yet.
  static std::int32_t personCount() { return 0; }
  static plat::Task<> loadPersonForFight();
};

// The music clips of the audio manager, one per track, which the scene sets on it. Until the
// audio manager holds them itself, the system object reads them from "sound/BGM/" + track +
// ".wav" right after the asset index is in (as the last part of the file system's load in
// "Phase 01") and keeps them here for its audio manager; the music keys' clip suppliers find
// them through of().
struct StandInMusicClips {
  static constexpr std::string_view kFolder = "sound/BGM/";

  using Clip = std::shared_ptr<const plat::AudioClip>;
  Clip titleBgmClip;
  Clip beforeFightBgmClip;
  Clip afterFightBgmClip;
  Clip menuBgmClip;
  Clip worldBgmClip;
  Clip themeBgmClip;
  Clip fightWinBgmClip;

  // The clips kept for the audio manager, or nullptr.
  static const StandInMusicClips* of(const AudioManager& audioManager);
  // Keeps the clips for the audio manager until detach; the clips outlive that.
  static void attach(const AudioManager& audioManager, const StandInMusicClips* clips);
  static void detach(const AudioManager& audioManager);

  // Reads the clip of every track whose file the asset index holds, waiting for them at most
  // InOutManagerFP::kReadTimeoutFrames frames, into `into` (which outlives io's tasks). Tracks
  // without a file keep no clip and are named in one log line; a clip that never came is
  // logged with its address.
  static plat::Task<> load(InOutManagerFP* io, StandInMusicClips* into);
};

}  // namespace sys
