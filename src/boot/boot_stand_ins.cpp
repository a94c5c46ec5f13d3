#include "boot/boot_stand_ins.h"

#include <vector>

#include "actions/aliases/action_aliases.h"
#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/log.h"
#include "platform/waits.h"
#include "player/catalog/remote_property.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace sys {

std::string StandInBootSteps::summary() {
  return "(not built yet) the boot stands in for: remote settings (their defaults hold), "
         "the maintenance check, the server date, the lottery weekday, "
         "frame pacing (the engine holds 30 frames a second), "
         "user defaults, friend loads, lottery rates, persons for fights, the persons' own pictures "
         "(each is drawn with Aria's)";
}

plat::Task<> StandInLoader::load() {
  co_return;
}

plat::Task<> StandInServer::loadRemoteProperties() {
  const player::RemoteProperty& remote = player::RemoteProperty::current();
  Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() =
      Const::Const::osType() == &Const::OsType::IOS ? remote.parallelMaxIos : remote.parallelMaxAndroid;
  co_return;
}

plat::Task<> StandInServer::checkMaintenance() {
  co_return;
}

plat::Task<> StandInServer::getServerDateAndLoginCountChange(std::string* serverDate) {
  *serverDate = "";
  co_return;
}

plat::Task<> StandInServer::getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) {
  weekday->reset();
  co_return;
}

plat::Task<> StandInBootServices::actionAliasesPrepare(actions::AliasMap* aliasMap) {
  return actions::ActionAliases::prepare(aliasMap);
}
plat::Task<> StandInBootSteps::legacyLogLoad() {
  co_return;
}
void StandInBootSteps::forceRenderStart(plat::Clock& clock) {
  clock.setTargetFrameRate(30);
}
void StandInBootSteps::loadAfterUserLoaded() {}
void StandInBootSteps::startFriendLoads() {}
void StandInBootSteps::showRates() {}

}  // namespace sys
