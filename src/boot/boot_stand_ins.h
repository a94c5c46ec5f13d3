#pragma once
// The pieces of the boot whose owners are not written yet, all in this one file so that each
// can be struck out as its subsystem lands. Every one does the least its caller relies on;
// none pretends to load data it does not have. What they stand in for is said once, in one log
// line at the start of the boot (StandInBootSteps::summary), not by each of them as it runs.
//
//   StandInLoader            a loader of a library or catalogue that does not exist yet: loads
//                            nothing, counts as one step of its phase
//   StandInServer            the save manager's server calls of the boot: the remote settings
//                            keep their defaults (player/remote_property.h), no maintenance,
//                            no server date, no lottery weekday
//   StandInViewParam         the screen-to-screen state the boot writes into
//   StandInBootSteps         the other single calls of the boot (frame pacing, user
//                            defaults, friend loads, lottery rates, persons for fights; the
//                            step before the CPU brain log, which loads, does nothing)
//   StandInBootServices      the boot's services (boot_services.h) over StandInServer and
//                            StandInBootSteps
//
// StandInMusicClips, the seven music clips the scene gives the audio manager, is in
// media/music_clips.h, below the music library that reads it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "boot/boot_services.h"
#include "input/key_joy_controller_supplier.h"
#include "platform/clock.h"
#include "platform/task.h"
#include "player/catalog/hand_over.h"
#include "system/master_library.h"

namespace sys {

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

// It also keeps what the player's data hands the screens (skill-learnt notices, the reserved
// advert), until the screens read them.
struct StandInViewParam final : player::PlayerHandOver {
  std::string urlParameter;
  // The lottery weekday's code, when the server gave one.
  std::optional<std::int32_t> lotteryDayOfTheWeek;
  player::SkillLearnDialogDataQueue& skillLearnDialogDataQueue() override { return handOver.queue; }
  void adsenceRegist(const player::AdsenseType& type) override { handOver.adsenceRegist(type); }
  player::PlainHandOver handOver;
};

struct StandInServer {
  // Remote settings: without a server reply the defaults hold.
  static plat::Task<> loadRemoteProperties();
  static plat::Task<> checkMaintenance();
  static plat::Task<> getServerDateAndLoginCountChange(std::string* serverDate);
  static plat::Task<> getServerDayOfTheWeek(std::optional<std::int32_t>* weekday);
};

struct StandInBootSteps {
  // The one log line that names every stand-in step of the boot; strike a step out of it as
  // its subsystem lands.
  static std::string summary();
  static plat::Task<> legacyLogLoad();
  // The page framework's frame pacing holds 30 frames a second until the player's settings
  // say otherwise; until it exists the engine's own limiter holds that rate.
  static void forceRenderStart(plat::Clock& clock);
  static void loadAfterUserLoaded();
  static void startFriendLoads();
  static void showRates();
};

// The boot's services as they stand today: each call goes to the stand-in above, but the
// action aliases, which are built.
class StandInBootServices final : public BootServices {
 public:
  plat::Task<> loadRemoteProperties() override { return StandInServer::loadRemoteProperties(); }
  plat::Task<> checkMaintenance() override { return StandInServer::checkMaintenance(); }
  plat::Task<> getServerDateAndLoginCountChange(std::string* serverDate) override {
    return StandInServer::getServerDateAndLoginCountChange(serverDate);
  }
  plat::Task<> getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) override {
    return StandInServer::getServerDayOfTheWeek(weekday);
  }
  plat::Task<> actionAliasesPrepare(actions::AliasMap* aliasMap) override;
  plat::Task<> legacyLogLoad() override { return StandInBootSteps::legacyLogLoad(); }
  void forceRenderStart(plat::Clock& clock) override { StandInBootSteps::forceRenderStart(clock); }
  void loadAfterUserLoaded() override { StandInBootSteps::loadAfterUserLoaded(); }
  void startFriendLoads() override { StandInBootSteps::startFriendLoads(); }
  void showRates() override { StandInBootSteps::showRates(); }
  std::string standInSummary() const override { return StandInBootSteps::summary(); }
};

// The key map the keyboard and joystick controllers read until the user's settings hold it:
// the defaults, kept for the run and not saved.
class StandInKeyMap final : public input::CurrentKeyMap {
 public:
  input::KeyboardKeyMap* currentKeyMap() override { return &map_; }

 private:
  input::KeyboardKeyMap map_;
};

}  // namespace sys
