#pragma once
// What the boot asks of the world outside the system object: the game server's calls (remote
// settings, maintenance, the server's date and weekday) and the single steps whose owners are
// other subsystems (action aliases, the CPU brain's log, friends, lottery rates). The system object is given one, as it
// is given its asset store and HTTP client, and the boot only ever calls through it:
//
//   WebBootServices       web_boot_services.h: the server's calls through the save manager's web
//                         API client, the other steps still stood in for (boot_stand_ins.h)
//   tests' own            a scripted server of their own
//
// Every call is made once per boot, in the order of zorq_system.h's boot steps; the tasks run
// on the system object and the services outlive it. Out-parameters point into the boot's own
// frame and are written before the task ends.
#include <cstdint>
#include <optional>
#include <string>

namespace actions {
class AliasMap;
}

#include "platform/task.h"

namespace sys {

class BootServices {
 public:
  virtual ~BootServices() = default;

  // ---------------------------------------------------------------- the game server
  // The remote settings; they set the loading throttle's parallel limit.
  virtual plat::Task<> loadRemoteProperties() = 0;
  virtual plat::Task<> checkMaintenance() = 0;
  virtual plat::Task<> getServerDateAndLoginCountChange(std::string* serverDate) = 0;
  virtual plat::Task<> getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) = 0;
  // At the end of the boot: the news lines, which the news screen shows (logged until it exists).
  virtual plat::Task<> showNews() { co_return; }

  // ---------------------------------------------------------------- other subsystems' steps
  // Files the fighter action aliases by name into the system object's alias map.
  virtual plat::Task<> actionAliasesPrepare(actions::AliasMap* aliasMap) = 0;
  virtual plat::Task<> legacyLogLoad() = 0;
  virtual void startFriendLoads() = 0;
  virtual void showRates() = 0;

  // One line for the log at the start of the boot naming what these services only stand in
  // for; empty when they stand in for nothing.
  virtual std::string standInSummary() const { return {}; }
};

}  // namespace sys
