/*
 * Fills the course dialog from the selected course and the user's history each time the page is
 * refreshed. prepareComponent does all of it in one pass: heading, cleared mark, bosses, items,
 * then records; the boss and item lists are cut or padded to the number of cells the scene made.
 * The OK button only moves on to the party dialog through the routes, and the course stays
 * selected in the view param.
 */
#include "ui/quest/course_sel_dialog.h"

#include <string>

#include "core/composite_format.h"
#include "course/course.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/item_key.h"
#include "player/items/item.h"
#include "player/items/item_library.h"
#include "player/items/item_sort_type.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "system/time_texts.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {
void setText(plat::TextWidget* t, std::string text) {
  if (t) t->setText(std::move(text));
}
// The course's record, or "-" when the course has none.
std::string record(const player::History::CourseCounts& counts, const player::CourseLibraryKey& key) {
  // The key is tested first, so a course without a record reads "-" and a stored 0 still reads
  // "0".
  return counts.ContainsKey(&key) ? core::format("{0}", counts.get(&key)) : std::string("-");
}
}  // namespace

std::vector<KelvanePage::Handler> CourseSelDialog::handlers() {
  return {{"onClickOk", [this] { onClickOk(); }}};
}

void CourseSelDialog::prepareComponent() {
  // Until the menu data, a selected course and the user are all there, nothing is written and
  // componentLoaded is left as it was.
  if (!ZORQ || !ZORQ->menuDataLoadComplete() || !viewParam) return;
  const course::Course* c = viewParam->selectedCourse();
  player::User* u = user();
  if (!c || !u) return;
  const std::int32_t world = c->key->worldInt;
  const std::int32_t step = c->key->stepInt;
  viewParam->tweetMessage = sys::Lstring("World{0}-{1} のコース記録です", "Course Record of World{0}-{1}")
                                .format(world, step)
                                .loc();
  setText(w.worldCouseIntText, core::format("{0}-{1}", world, step));
  setText(w.courseNameText, c->name.loc());

  const bool cleared = u->cleared(*c->key);
  if (w.clearedText) {
    w.clearedText->setText(
        (cleared ? sys::Lstring("クリア済み", "Cleared") : sys::Lstring("未クリア", "Uncleared")).loc());
    w.clearedText->setColor(cleared ? kClearedColor : kUnclearedColor);
  }
  if (w.checkboxPrefab) w.checkboxPrefab->checkChangeTo(cleared);

  for (std::size_t i = 0; i < w.bossOfCourseSelPrefabs.size(); ++i) {
    // A cell past the end of the course's bosses is bound to null, so that it does not keep the
    // boss of the course shown before.
    const fight::UserPerson* boss = i < c->expectedBosses.size() ? c->expectedBosses[i] : nullptr;
    if (w.bossOfCourseSelPrefabs[i]) w.bossOfCourseSelPrefabs[i]->bindCourseAndBoss(u, *c, boss);
  }

  const player::ItemLibrary* items = data_.items();
  std::vector<player::ItemKey> keys;
  // Names the library does not know and counts below 1 are dropped before the sort, so they take
  // up no cell. Without a library the key list stays empty and the cells are bound to null.
  if (items) {
    for (const auto& [name, count] : u->history.acquiredItemCountsOf(*c->key)) {
      if (count < 1) continue;
      if (const player::Item* item = items->get(std::string_view(name))) keys.push_back(item->key());
    }
    keys = player::ItemSortType::RARE.sortAndGetNewList(*items, keys);
  }
  for (std::size_t i = 0; i < w.itemOfCourseSelPrefabs.size(); ++i) {
    if (!w.itemOfCourseSelPrefabs[i]) continue;
    // With five cells and eight items found, the first five in sorted order are shown; with two,
    // the last three cells get null. The key pointers lead into a vector local to this method.
    w.itemOfCourseSelPrefabs[i]->bindCourseAndItem(u, *c, items, i < keys.size() ? &keys[i] : nullptr,
                                                   &routes_);
  }

  const player::History& h = u->history;
  setText(w.expText, record(h.earnedBestExp, *c->key));
  setText(w.coinText, record(h.earnedBestCoin, *c->key));
  setText(w.bestTime,
          h.clearedBestTimes.ContainsKey(c->key)
              ? sys::secToMinLString(static_cast<float>(h.clearedBestTimes.get(c->key)) / 30.0f).loc()
              : std::string("-"));
  setText(w.clearCount, record(h.clearedCounts, *c->key));
  setText(w.clearContinueCount, record(h.clearedContinueCounts, *c->key));
  goButtonEnabled = true;
  if (w.goButtonText) {
    // Only the alpha is set to full; the text keeps its own red, green and blue.
    const plat::Color col = w.goButtonText->color();
    w.goButtonText->setColor(plat::Color{col.r, col.g, col.b, 1.0f});
  }
  componentLoaded = true;
}

void CourseSelDialog::onClickOk() {
  routes_.closeCourseSelDialog();
  routes_.openPartySelDialog();
}

}  // namespace Pages
