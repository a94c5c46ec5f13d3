#pragma once
// FooterSchedule: what the main menu's footer ticker reads of the game where a server is set: the
// event-battle groups on air by the window's schedule, which it asks for once a run when the main
// menu first shows, filling the ticker again when the answer is in, and today's rare lottery by
// the hand-over state's lottery weekday. Without a server the main menu does not fill the ticker,
// which keeps its first two lines.
#include <string_view>

#include "platform/component.h"
#include "platform/task_handle.h"
#include "ui/home/footer_message_type.h"

namespace net {
class SaveManager;
}

namespace Pages {

class EventBattleSchedule;
class FooterWithNews;
class ViewManager;

class FooterSchedule final : public plat::Component, public FooterSources {
 public:
  // The schedule and the save manager may be null (then no line holds, and nothing is asked for);
  // the groups on air go to the page manager's hand-over state too.
  FooterSchedule(ViewManager& vm, EventBattleSchedule* schedule, net::SaveManager* saveManager,
                 FooterWithNews* footer)
      : vm_(vm), schedule_(schedule), saveManager_(saveManager), footer_(footer) {}

  // Whether the main menu fills the ticker from here: only where a server is set.
  bool serverSet() const;
  bool fillsTicker() const override { return serverSet(); }
  std::string_view todaysRareLottery() const override;
  bool eventBattleOnAir(const course::EventBattleGroupLibraryKey& key) const override;

 protected:
  // On the main menu's object: asks for the schedule the first frame it is shown.
  void onUpdate() override;

 private:
  plat::Task<> loadThenFill();
  ViewManager& vm_;
  EventBattleSchedule* schedule_;
  net::SaveManager* saveManager_;
  FooterWithNews* footer_;
  bool asked_ = false;
  plat::TaskHandle loading_;
};

}  // namespace Pages
