#include "boot/boot_stand_ins.h"

#include <vector>

#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/log.h"
#include "platform/waits.h"
#include "system/const.h"
#include "system/tree_loader_ext.h"

namespace sys {

namespace {
void note(std::string_view what) {
  core::log::write(std::string("(not built yet) ") + std::string(what));
}
}  // namespace

plat::Task<> StandInLoader::load() {
  co_return;
}

plat::Task<> StandInServer::loadRemoteProperties() {
  note("remote settings: using their defaults");
  Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() =
      Const::Const::osType() == &Const::OsType::IOS ? kParallelMaxIos : kParallelMaxAndroid;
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
void StandInBootSteps::loadAfterUserLoaded() {
  note("user defaults");
}
void StandInBootSteps::startFriendLoads() {
  note("friend loads");
}
void StandInBootSteps::showRates() {
  note("lottery rates");
}
plat::Task<> StandInBootSteps::loadPersonForFight() {
  note("persons for fights");
  co_return;
}

}  // namespace sys
