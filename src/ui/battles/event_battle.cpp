/*
 * Loads the event-battle schedule, reduces it to the groups on air and shows them two at a time.
 * The manager parses the reply into dated entries and then resolves those on air to group keys.
 * The page does not ask the manager: it reads the key list in the hand-over state, which must be
 * filled before a refresh can show anything. The arrows only move the shared position and raise
 * the update count; the cells are bound in pageUpdate().
 */
#include "ui/battles/event_battle.h"

#include <algorithm>

#include "core/exceptions.h"
#include "course/event_battle_group.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "player/catalog/local_clock.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

const ui::TermAndUrl& EventBattleManagers::EMPTY() {
  return ui::NewsManagers::EMPTY;
}

plat::Task<> EventBattleManager::loadEventBattleCsvAndCreateEBGKeyListIfNotLoaded() {
  if (loaded) co_return;
  co_await eventBattleLoadTask();
}

plat::Task<> EventBattleManager::eventBattleLoadTask() {
  using Key = course::EventBattleGroupLibraryKey;
  std::optional<std::vector<std::string>> lines;
  co_await source_.getEventBattleCsv(&lines);
  // No list differs from an empty one. Without a list the load ends here with the flag still down,
  // so the next call asks again; an empty list goes on, gets the administrator's groups and counts
  // as loaded.
  if (!lines) {
    nowOnAirEventBattleEBGKeys.clear();
    co_return;
  }
  eventBattleTermAndEBGKeys.clear();
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string& line = (*lines)[i];
    // Caught line by line, so that one bad date costs its own line and not the rest of the
    // schedule.
    try {
      ui::TermAndUrl entry = EventBattleManagers::toTermAndEBGKey(line);
      if (entry.value) eventBattleTermAndEBGKeys.push_back(std::move(entry));
    } catch (const core::FormatException&) {
      core::log::write("event battles: line " + std::to_string(i + 1) +
                       " skipped, its dates are not yyyyMMdd: " + line);
    }
  }
  nowOnAirEventBattleEBGKeys.clear();
  for (const ui::TermAndUrl& entry : eventBattleTermAndEBGKeys) {
    const core::DateTime now = clock_.nowLocal();
    if (!ui::NewsManager::onAir(entry, now)) continue;
    // An entry keeps the group's name as text; a name the library does not know gives null and is
    // dropped here.
    if (const Key* key = Key::valueOf(*entry.value)) nowOnAirEventBattleEBGKeys.push_back(key);
  }
  if (isAdmin_) {
    // These are added without looking at any dates, so a group already on air by schedule appears
    // twice.
    for (const Key* key : {&Key::HARDEST_01, &Key::HARDEST_02, &Key::HARDEST_03, &Key::BOSS_RUSH})
      nowOnAirEventBattleEBGKeys.push_back(key);
  }
  loaded = true;
}

// ---------------------------------------------------------------- EventBattleSelPage
const RPT* EventBattleSelPage::pageType() const {
  return &RPT::EVENT_BATTLE_SEL;
}

std::vector<KelvanePage::Handler> EventBattleSelPage::handlers() {
  return {{"onClickLeftArrow", [this] { onClickLeftArrow(); }},
          {"onClickRightArrow", [this] { onClickRightArrow(); }}};
}

// The order of min and max matters for an empty list: n - 1 is -1, and the outer max brings the
// position back to 0. Callers check viewParam first.
void EventBattleSelPage::clampIndex(std::int32_t index) {
  const std::int32_t n = static_cast<std::int32_t>(viewParam->nowOnAirEventBattleEBGKeys.size());
  viewParam->eventBattleSelIndex = std::max(0, std::min(index, n - 1));
}

void EventBattleSelPage::pageUpdate() {
  if (!ZORQ || !ZORQ->menuDataLoadComplete() || !viewParam) return;
  const auto& keys = viewParam->nowOnAirEventBattleEBGKeys;
  const std::int32_t n = static_cast<std::int32_t>(keys.size());
  // Clamped again at each refresh, because the stored position may lie past the end of the present
  // list.
  clampIndex(viewParam->eventBattleSelIndex);
  const std::int32_t at = viewParam->eventBattleSelIndex;
  for (std::int32_t i = 0; i < 2; ++i) {
    EventBattleGroupPrefab* cell = eventBattleGroupPrefab[static_cast<std::size_t>(i)];
    if (!cell) continue;
    // A slot past the last group, or a key without group data, gives null and its cell is hidden.
    const course::EventBattleGroup* group =
        at + i < n && keys[static_cast<std::size_t>(at + i)]
            ? data_.eventBattleGroupOf(*keys[static_cast<std::size_t>(at + i)])
            : nullptr;
    cell->object().setActive(group != nullptr);
    if (group) cell->bindEventBattleGroup(group, user(), viewParam, &routes_);
  }
  if (leftArrow) leftArrow->setActive(at > 0);
  // With 5 groups the positions are 0, 2 and 4: the right arrow shows at 0 and 2, and at 4 the
  // last group stands alone with only the left arrow.
  if (rightArrow) rightArrow->setActive(at + 2 < n);
  if (viewManager)
    if (plat::SceneObject* dialog = viewManager->object(PageObject::courseSel_dialog))
      dialog->setActive(false);
  componentLoaded = true;
}

void EventBattleSelPage::onClickLeftArrow() {
  if (!viewParam) return;
  clampIndex(viewParam->eventBattleSelIndex - 2);
  if (viewManager) viewManager->pageUpdateCount += 1;
}

void EventBattleSelPage::onClickRightArrow() {
  if (!viewParam) return;
  clampIndex(viewParam->eventBattleSelIndex + 2);
  if (viewManager) viewManager->pageUpdateCount += 1;
}

}  // namespace Pages
