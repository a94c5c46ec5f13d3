#pragma once
// EventBattleSchedule: the window's one event-battle schedule, which the world page, the event
// battles and the main menu's footer all read: the save manager's request of the server's
// event-battle lines as its source, the device's clock, and the manager that keeps the groups on
// air. With no server set (or no reply) nothing is on air; the schedule is asked for once a run.
#include <optional>
#include <string>
#include <vector>

#include "platform/task.h"
#include "player/catalog/local_clock.h"
#include "ui/battles/event_battle.h"

namespace net {
class SaveManager;
}

namespace Pages {

class ViewParam;

class EventBattleSchedule final : public EventBattleCsvSource {
 public:
  // `saveManager` may be null: nothing is ever on air then.
  EventBattleSchedule(net::SaveManager* saveManager, bool isAdmin)
      : saveManager_(saveManager), manager_(*this, clock_, isAdmin) {}
  EventBattleSchedule(const EventBattleSchedule&) = delete;
  EventBattleSchedule& operator=(const EventBattleSchedule&) = delete;

  plat::Task<> getEventBattleCsv(std::optional<std::vector<std::string>>* lines) override;
  EventBattleManager& manager() { return manager_; }
  const EventBattleManager& manager() const { return manager_; }
  // Loads the schedule if this run has not, then hands the groups on air to the screens'
  // hand-over state (null: nobody's).
  plat::Task<> loadOnAir(ViewParam* viewParam);

 private:
  net::SaveManager* saveManager_;
  player::DeviceClock clock_;
  EventBattleManager manager_;
};

}  // namespace Pages
