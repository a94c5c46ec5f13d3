/*
 * Joins the manager's load to the save manager's request and hands the result to the screens.
 */
#include "ui/battles/event_battle_schedule.h"

#include <utility>

#include "net/save_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

plat::Task<> EventBattleSchedule::getEventBattleCsv(std::optional<std::vector<std::string>>* lines) {
  if (!saveManager_) co_return;
  // The reply is written through the caller's pointer, so the caller's optional must live until
  // this await ends.
  co_await saveManager_->getEventBattleCsv(
      [lines](std::vector<std::string> got) { *lines = std::move(got); });
}

plat::Task<> EventBattleSchedule::loadOnAir(ViewParam* viewParam) {
  co_await manager_.loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded();
  // Runs even when the schedule was already loaded, so a later hand-over state is filled too.
  if (viewParam) viewParam->nowOnAirEventBattleEBGKeys = manager_.nowOnAirEventBattleEBGKeys;
}

}  // namespace Pages
