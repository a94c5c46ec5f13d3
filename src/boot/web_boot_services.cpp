#include "boot/web_boot_services.h"

#include "actions/aliases/action_aliases.h"
#include "boot/boot_stand_ins.h"
#include "boot/zorq_system.h"
#include "core/diag_log.h"
#include "net/save_manager.h"
#include "player/record/user.h"
#include "ui/lottery/item_lot_manager.h"

namespace sys {

plat::Task<> WebBootServices::loadRemoteProperties() {
  // The boot's later server calls go out with this first one.
  zorq_.saveManager->prefetchStartupCalls();
  return zorq_.saveManager->loadRemoteProperties();
}

plat::Task<> WebBootServices::checkMaintenance() {
  return zorq_.saveManager->checkMaintenance();
}

plat::Task<> WebBootServices::getServerDateAndLoginCountChange(std::string* serverDate) {
  return zorq_.saveManager->getServerDateAndLoginCountChange(
      [serverDate](std::string date) { *serverDate = date; });
}

plat::Task<> WebBootServices::getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) {
  return zorq_.saveManager->getServerDayOfTheWeek([weekday](const net::DayOfTheWeek* day) {
    if (day) {
      *weekday = day->ordinal();
    } else {
      weekday->reset();
    }
  });
}

plat::Task<> WebBootServices::showNews() {
  // The news screen's list, until the screens exist: its lines go to the log.
  return zorq_.saveManager->getNewsCsv([](std::vector<std::string> lines) {
    if (lines.empty()) return;
    core::log::write("news: " + std::to_string(lines.size()) + " lines");
    for (const std::string& line : lines) core::log::write("news: " + line);
  });
}

plat::Task<> WebBootServices::actionAliasesPrepare(actions::AliasMap* aliasMap) {
  return actions::ActionAliases::prepare(aliasMap);
}
plat::Task<> WebBootServices::legacyLogLoad() {
  return StandInBootSteps::legacyLogLoad();
}
void WebBootServices::startFriendLoads() {
  net::SaveManager* sm = zorq_.saveManager;
  player::User* user = zorq_.usr();
  if (!sm || !user) return;
  sm->startTask(sm->friendLoads.friendDataLoad(user, sm));
  sm->startTask(sm->friendLoads.otherIdLoad(user, sm, false));
  sm->startTask(sm->friendLoads.otherDataLoad(user, sm));
}
void WebBootServices::showRates() {
  // The lasting effect is the base tables the lotteries draw from; the report lines go to the log.
  if (zorq_.itemLibrary) Pages::ItemLotManager(*zorq_.itemLibrary).showRates();
}
std::string WebBootServices::standInSummary() const {
  return StandInBootSteps::summary();
}

}  // namespace sys
