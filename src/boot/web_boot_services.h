#pragma once
// The boot's services (boot_services.h) with the game server's calls made through the save
// manager's web API client (net/save_manager.h), and the other subsystems' steps still stood in
// for (StandInBootSteps). Without a server configured every call ends at once on its default,
// and the log says so.
#include "boot/boot_services.h"

namespace sys {

class ZorqSystem;

class WebBootServices final : public BootServices {
 public:
  // The system object's save manager is read when a call is made (it is made at the system
  // object's creation).
  explicit WebBootServices(ZorqSystem& zorq) : zorq_(zorq) {}

  plat::Task<> loadRemoteProperties() override;
  plat::Task<> checkMaintenance() override;
  plat::Task<> getServerDateAndLoginCountChange(std::string* serverDate) override;
  plat::Task<> getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) override;
  plat::Task<> showNews() override;

  plat::Task<> actionAliasesPrepare(actions::AliasMap* aliasMap) override;
  plat::Task<> legacyLogLoad() override;
  void startFriendLoads() override;
  void showRates() override;
  std::string standInSummary() const override;

 private:
  ZorqSystem& zorq_;
};

}  // namespace sys
