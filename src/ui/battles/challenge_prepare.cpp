/*
 * Fills the challenge preparation page and turns a pick on its character grid into a started
 * challenge. A refresh hides the grid, rewrites the records and rebuilds the prize cells; the
 * page's handler shows the grid again. A tap on an owned character stores the challenger in the
 * hand-over state and then takes the route to the fight. The user may be absent, in which case the
 * records read 0.
 */
#include "ui/battles/challenge_prepare.h"

#include <string>

#include "core/composite_format.h"
#include "fight/loop/fight_mode.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person_library_key.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/record/ally_person.h"
#include "player/record/history.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_param.h"

namespace Pages {

// ---------------------------------------------------------------- ChallengeCharSelDialog12
void ChallengeCharSelDialog12::onClickPerson(const player::PersonLibraryKey& personKey) {
  player::User* u = user();
  // Shared ownership is taken because the unit outlives this call; the long tap below needs the
  // character only for the call and takes a plain pointer.
  std::shared_ptr<player::AllyPerson> ups = u ? u->characterBox.shared(personKey) : nullptr;
  if (!ups || !viewParam) return;
  // Stored before goFight(), so that the route starts with this pick and not with an earlier one.
  viewParam->challengeModeUpsUnit = std::make_shared<ChallengeModeUpsUnit>(std::move(ups));
  goFight();
  close();
}

void ChallengeCharSelDialog12::onLongTapPerson(const player::PersonLibraryKey& personKey) {
  player::User* u = user();
  if (const player::AllyPerson* ups = u ? u->characterBox.get(personKey) : nullptr)
    routes_.openUpsPortfolioDialog(*ups);
}

void ChallengeCharSelDialog12::goFight() {
  routes_.goLoadingFight(fight::FightMode::CHALLENGE_MODE);
}

void ChallengeCharSelDialog12::close() {
  object().setActive(false);
}

// ---------------------------------------------------------------- ChallengeModePrepare
const RPT* ChallengeModePrepare::pageType() const {
  return &RPT::CHALLENGE_MODE_PREPARE;
}

std::vector<KelvanePage::Handler> ChallengeModePrepare::handlers() {
  return {{"openCharSel", [this] { openCharSel(); }}};
}

void ChallengeModePrepare::prepareComponent() {
  if (w.charSelDialog) w.charSelDialog->object().setActive(false);
  player::User* u = user();
  const auto [best, holder] = u ? player::History::challengeBestRecordWithPersonKey(*u)
                                : std::pair<std::int32_t, const player::PersonLibraryKey*>{0, nullptr};
  // A roster whose every record is 0 (or that is empty) shows 0, never the search's floor.
  const std::int32_t shownBest = best < 0 ? 0 : best;
  // A best record of 12 reads "12体" in the first text and plain "12" in the second.
  const sys::Lstring count("{0}体", "{0}");
  if (w.bestRecordText) w.bestRecordText->setText(count.format(shownBest).loc());
  if (w.totalRecordText) w.totalRecordText->setText(count.format(u ? u->history.challengeTotal : 0).loc());
  if (w.bestRecordUps) {
    // Hidden first, so that a character bound by an earlier refresh does not stay on show when
    // there is no holder now. A best record of 0 shows nobody, even if the search names a holder.
    w.bestRecordUps->object().setActive(false);
    const player::AllyPerson* ups = holder && u ? u->characterBox.get(*holder) : nullptr;
    if (best >= 1 && ups) {
      w.bestRecordUps->object().setActive(true);
      w.bestRecordUps->bindUps(ups);
    }
  }
  // The vector holds plain pointers, so it is emptied together with the cells it points to.
  // Without this step every refresh would lay another set of prizes over the last.
  for (ChallengePrizePrefab* cell : itemPrefabs) cell->object().destroy();
  itemPrefabs.clear();
  const auto& prizes = player::ChallengePrizeItem::values();
  if (w.itemListScalerGo) {
    // Prize 0 stands at y = 15, prize 1 at 127 and prize 2 at 239; a cell is as high as the
    // interval, so neighbours touch without a gap.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
      // Down the list: the screen's y grows downward.
      const float y = -(ITEM_LT_Y - ITEM_INTERVAL * static_cast<float>(i));
      auto& cell = instantiateCell<ChallengePrizePrefab>(*w.itemListScalerGo, "prize" + std::to_string(i),
                                                         plat::Rect{ITEM_LT_X, y, 620, ITEM_INTERVAL});
      cell.bindItem(*prizes[i], items_, u, routes);
      itemPrefabs.push_back(&cell);
    }
  }
  // The list's height follows the number of prizes: 29 of them make 29 x 112 = 3248.
  if (w.itemListGo) {
    if (auto* rect = w.itemListGo->getComponent<plat::RectTransform>())
      rect->rect.h = ITEM_INTERVAL * static_cast<float>(prizes.size());
  }
  componentLoaded = true;
}

void ChallengeModePrepare::openCharSel() {
  if (w.charSelDialog) w.charSelDialog->object().setActive(true);
}

}  // namespace Pages
