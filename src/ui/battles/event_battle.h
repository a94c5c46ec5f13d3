#pragma once
// Event battles: the schedule of event-battle groups on offer and the page that shows them.
//
//   EventBattleManager  fetches the schedule once per run (the news list's line form: start
//                       "yyyyMMdd", end "yyyyMMdd" or empty for the start day, and the group's key
//                       name; on air from 00:00:00 of the start day to 23:59:59 of the end day,
//                       device local time) and keeps the groups on air at that moment, in line
//                       order (a group listed twice is on air twice); a line of fewer than three
//                       fields or an unknown group name is left out, and a line whose dates are
//                       not exact "yyyyMMdd" dates is left out with a log line. An administrator
//                       build adds HARDEST_01, HARDEST_02, HARDEST_03 and BOSS_RUSH after them.
//                       No reply: nothing on air (but the administrator's four).
//   EventBattleSelPage  the groups on air two at a time (pages 0-1, 2-3, ...), with arrows; the
//                       position stays in the hand-over state for the run, clamped, never reset.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/task.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/news_manager.h"

namespace course {
class EventBattleGroupLibraryKey;
}
namespace player {
class LocalClock;
}
namespace plat {
class SceneObject;
}

namespace Pages {

class FightRoutes;
class FightScreenData;

// Where the schedule comes from: the web API's request. It writes the reply's non-empty lines
// (an empty list when the request failed or timed out), or nothing when it handed over no list.
class EventBattleCsvSource {
 public:
  virtual ~EventBattleCsvSource() = default;
  virtual plat::Task<> getEventBattleCsv(std::optional<std::vector<std::string>>* lines) = 0;
};

struct EventBattleManagers {
  // The entry of a line that does not hold three fields: no key.
  static const ui::TermAndUrl& EMPTY();
  // Throws core::FormatException when a date field is not an exact "yyyyMMdd" date.
  static ui::TermAndUrl toTermAndEBGKey(const std::string& csvRecord) {
    return ui::NewsManagers::toTermAndUrl(csvRecord);
  }
};

class EventBattleManager {
 public:
  EventBattleManager(EventBattleCsvSource& source, const player::LocalClock& clock, bool isAdmin)
      : source_(source), clock_(clock), isAdmin_(isAdmin) {}

  bool loaded = false;
  std::vector<ui::TermAndUrl> eventBattleTermAndEBGKeys;
  std::vector<const course::EventBattleGroupLibraryKey*> nowOnAirEventBattleEBGKeys;

  plat::Task<> loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded();
  plat::Task<> eventBattleLoadTask();

 private:
  EventBattleCsvSource& source_;
  const player::LocalClock& clock_;
  bool isAdmin_;
};

class EventBattleSelPage final : public KelvanePage {
 public:
  EventBattleSelPage(FightScreenData& data, FightRoutes& routes, std::array<EventBattleGroupPrefab*, 2> cells,
                     plat::SceneObject* leftArrow, plat::SceneObject* rightArrow)
      : eventBattleGroupPrefab(cells),
        leftArrow(leftArrow),
        rightArrow(rightArrow),
        data_(data),
        routes_(routes) {}

  std::array<EventBattleGroupPrefab*, 2> eventBattleGroupPrefab;
  plat::SceneObject* leftArrow;
  plat::SceneObject* rightArrow;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickLeftArrow();
  void onClickRightArrow();

 private:
  void clampIndex(std::int32_t index);
  FightScreenData& data_;
  FightRoutes& routes_;
};

}  // namespace Pages
