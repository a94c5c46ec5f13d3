/*
 * Answers the ticker's conditions from the hand-over state and the loaded schedule, and starts the
 * schedule's load from the frame update; when the load is done, the ticker is refilled with this
 * object as its source.
 */
#include "ui/home/footer_schedule.h"

#include <algorithm>

#include "net/save_manager.h"
#include "platform/scene_object.h"
#include "ui/battles/event_battle_schedule.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/home/footer_with_news.h"
#include "ui/lottery/lottery_type.h"

namespace Pages {

bool FooterSchedule::serverSet() const {
  return saveManager_ && saveManager_->web().configured();
}

std::string_view FooterSchedule::todaysRareLottery() const {
  const ViewParam* vp = vm_.viewParam;
  const LotteryType* t =
      vp ? LotteryTypes::toLotteryType(vp->lotteryDayOfTheWeek, LotteryButtonType::RARE_BUTTON) : nullptr;
  return t ? t->name() : std::string_view();
}

bool FooterSchedule::eventBattleOnAir(const course::EventBattleGroupLibraryKey& key) const {
  if (!schedule_ || !schedule_->manager().loaded) return false;
  const auto& keys = schedule_->manager().nowOnAirEventBattleEBGKeys;
  // The search compares addresses, so an equal copy of a key would not be found.
  return std::find(keys.begin(), keys.end(), &key) != keys.end();
}

void FooterSchedule::onUpdate() {
  if (asked_ || !schedule_ || !serverSet() || !object().active()) return;
  // Set before the task starts, so the frames that pass while it loads do not start another.
  asked_ = true;
  loading_ = startTask(loadThenFill());
}

plat::Task<> FooterSchedule::loadThenFill() {
  co_await schedule_->loadOnAir(vm_.viewParam);
  if (footer_) footer_->fill(*this);
}

}  // namespace Pages
