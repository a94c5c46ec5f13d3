/*
 * Fills in the screens shown once a fight is over and leads the player on from them. A refresh
 * turns the view param's settlement data into texts, item cells and placings, while each frame may
 * step the finished fight once more. On the full result page the next button runs a chain that
 * opens the first follow-up still pending; closing a dialog enters the chain again, until no rule
 * is left and a route is taken. The view param is the shared state: the chain and the exp bar
 * write their progress back into it, so a later refresh continues from there.
 */
#include "ui/fight/fight_result_page.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/composite_format.h"
#include "core/kelvanes_numbers.h"
#include "course/course.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/win_or_lose.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item_box.h"
#include "player/record/user.h"
#include "player/record/user_growth.h"
#include "player/record/user_views.h"
#include "system/lstring.h"
#include "system/time_texts.h"
#include "system/tree_runner.h"
#include "ui/fight/selection_seams.h"
#include "ui/fight/team_units.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {
// Null widgets are passed over, so a wiring may leave out texts its scene does not have.
void setText(plat::TextWidget* t, std::string text) {
  if (t) t->setText(std::move(text));
}
// Outcomes are compared by address, so a copy of WIN would not count as WIN.
bool isQuestEnd(const fight::WinOrLose* w) {
  return w == &fight::WinOrLose::WIN || w == &fight::WinOrLose::LOSE || w == &fight::WinOrLose::EXIT;
}
bool isFreeBattleEnd(const fight::WinOrLose* w) {
  return w == &fight::WinOrLose::FREE_BATTLE_END || w == &fight::WinOrLose::FREE_BATTLE_DRAW_END ||
         w == &fight::WinOrLose::FREE_BATTLE_EXIT;
}
}  // namespace

// ---------------------------------------------------------------- FightResultPageIF
OutcomeText FightResultPageIF::outcomeText(const ViewParam& vp) {
  using W = fight::WinOrLose;
  // A null outcome matches none of the tests below and ends as "CLEAR!", the same as WIN.
  const W* w = vp.winOrLose;
  if (w == &W::LOSE) return {1, "LOSE.."};
  if (w == &W::EXIT) return {2, "EXIT"};
  if (w == &W::FREE_BATTLE_END) {
    // Player 1 is named when the ranking is empty or its first entry has no positive number; a
    // first entry with number 3 gives "3P WIN!!".
    std::int32_t winner = 1;
    if (!vp.freeBattleResultRanking.empty() && vp.freeBattleResultRanking.front().playerNumber > 0)
      winner = vp.freeBattleResultRanking.front().playerNumber;
    return {0, core::format("{0}P WIN!!", winner)};
  }
  if (w == &W::FREE_BATTLE_DRAW_END) return {0, "DRAW"};
  if (w == &W::FREE_BATTLE_EXIT) return {0, "EXIT！"};
  if (w == &W::CHALLENGE_END)
    return {3, core::format("{0}{1}体 撃破!", vp.challengeBestRecordFlag ? "記録更新!!" : "",
                            vp.challengeModeOvercomeCount)};
  if (w == &W::TUTORIAL_DEMO_END) return {0, ""};
  return {0, "CLEAR!"};
}

void FightResultPageIF::showOutcome() {
  // The order must match OutcomeText::widget, which indexes this array: LOSE gives 1 and so picks
  // the second entry.
  plat::TextWidget* widgets[] = {outcome.win, outcome.lose, outcome.exit, outcome.challengeResult};
  for (plat::TextWidget* t : widgets) show(t, false);
  if (!viewParam) return;
  const OutcomeText o = outcomeText(*viewParam);
  show(widgets[o.widget], true);
  setText(widgets[o.widget], o.text);
}

void FightResultPageIF::onUpdate() {
  if (!ZORQ || !ZORQ->menuDataLoadComplete() || !viewParam) return;
  // The fight is looked up anew each frame by its id; one that is not found, or has ended, is left
  // alone.
  fight::Facilitator* f = data_.facilitatorOf(viewParam->selectedFid);
  if (f && !f->end) Tree::TreeRunnerEx::runAndRunChildrenCommon(*f);
}

// ---------------------------------------------------------------- FightResultPage
const RPT* FightResultPage::pageType() const {
  return &RPT::FIGHT_RESULT;
}

// These names are the onClick strings of the scene table's buttons; rename both sides together, or
// a tap finds no handler.
std::vector<KelvanePage::Handler> FightResultPage::handlers() {
  return {{"onNext", [this] { onNext(); }},
          {"onElementDialogCloseAndToNext", [this] { onElementDialogCloseAndToNext(); }},
          {"onRankUpDialogCloseAndToNext", [this] { onRankUpDialogCloseAndToNext(); }},
          {"onApply", [this] { onApply(); }},
          {"onNotApply", [this] { onNotApply(); }}};
}

float FightResultPage::itemListHeight(std::size_t n) {
  // 0 items still make one row.
  const std::int64_t rows = n == 0 ? 0 : (static_cast<std::int64_t>(n) - 1) / ITEMS_PER_ROW;
  return static_cast<float>(100 * rows + 100);
}

void FightResultPage::pageUpdate() {
  // Leaving here also leaves componentLoaded as it was, so the page does not report itself loaded
  // before its data is there.
  if (!ZORQ || !ZORQ->menuDataLoadComplete() || !viewParam) return;
  ViewParam& vp = *viewParam;
  const course::Course* selected = vp.selectedCourse();

  // Cleared first, so that a mode without a message of its own does not keep the one from an
  // earlier fight.
  vp.tweetMessage = std::string();
  if (vp.fightMode == &fight::FightMode::QUEST && selected)
    vp.tweetMessage = sys::Lstring("{0}に挑戦しました！", "{0} Result!").format(selected->name.loc()).loc();
  if (vp.fightMode == &fight::FightMode::CHALLENGE_MODE)
    vp.tweetMessage = sys::Lstring("組み手で{0}体達成しました！", "Defeated {0} bodies in kumite")
                          .format(vp.challengeModeOvercomeCount)
                          .loc();

  // A refresh closes whichever dialog is open. Elements and rank-up have already used up their
  // condition by then and do not come back, while the friend offer returns on the next tap.
  show(w.elementGetDialogGo, false);
  show(w.rankUpDialogGo, false);
  show(w.friendApplyDialogGo, false);
  showOutcome();

  const bool quest = isQuestEnd(vp.winOrLose);
  show(w.courseName, quest);
  show(w.onlyQuest, quest);
  if (quest) {
    std::string name;
    if (selected) {
      // World 2, step 3 gives "2-3: " before the course name; a world below 1 gives the name
      // alone.
      const std::int32_t world = selected->key->worldInt;
      name = world < 1 ? core::format("{0}", selected->name.loc())
                       : core::format("{0}-{1}: {2}", world, selected->key->stepInt, selected->name.loc());
    }
    setText(w.courseName, name);
    // Only a win has a clear time. The count is in frames at 30 a second, so 2700 frames are
    // passed on as 90 seconds.
    setText(w.cleartime, vp.winOrLose == &fight::WinOrLose::WIN
                             ? sys::secToMinLString(static_cast<float>(vp.courseClearFrame) / 30.0f).loc()
                             : std::string("-"));
    setText(w.continueNum, core::format("{0}", vp.continueNum));
  }
  const bool challenge = vp.winOrLose == &fight::WinOrLose::CHALLENGE_END;
  show(w.onlyChallenge, challenge);
  if (challenge) {
    setText(w.challengeOneCount, std::to_string(vp.challengeModeOvercomeCount));
    const player::User* u = user();
    setText(w.challengeSumCount, std::to_string(u ? u->history.challengeTotal : 0));
  }

  // The fight's own record: its coins and exp. Its items have moved into the player's box by
  // the merge, so the grid shows the list the settlement kept of them.
  const auto* earned = dynamic_cast<const player::User*>(vp.selUserForFightResult.get());
  // The cast gives null for an empty pointer or another user type, and coins and exp then read 0.
  setText(w.coin, std::to_string(earned ? earned->asset.money : 0));
  setText(w.exp, core::format("{0:F0}", earned ? earned->growth.exp : 0.0));

  // The vector holds plain pointers, so the cell objects must be destroyed before it is cleared;
  // otherwise a refresh would lay new cells over the old ones.
  for (ItemOfFightResultPrefab* cell : itemPrefabs) cell->object().destroy();
  itemPrefabs.clear();
  const std::size_t n = vp.gainedItemList.size();
  if (w.itemListScalerGo) {
    itemPrefabs.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const auto& instance = vp.gainedItemList[i];
      // A null entry leaves a gap: positions come from i, and the list height also counts it.
      if (!instance) continue;
      // The grid's rows go down the list; the screen's y grows downward, so "down" is +y here.
      const float x = ITEM_LT_X + ITEM_INTERVAL * static_cast<float>(i % ITEMS_PER_ROW);
      // Item 9 stands in column 2 of row 1: x = 240 + 960 = 1200 and y = -(-220 - 480) = 700.
      const float y = -(ITEM_LT_Y - ITEM_INTERVAL * static_cast<float>(i / ITEMS_PER_ROW));
      auto& cell = instantiateCell<ItemOfFightResultPrefab>(
          *w.itemListScalerGo, "resultItem" + std::to_string(i), plat::Rect{x, y, 120, 40});
      cell.bindItem(*instance, &routes_);
      itemPrefabs.push_back(&cell);
    }
  }
  startTask(routes_.loading(unloadTask()));
  if (w.itemListGo) {
    if (auto* rect = w.itemListGo->getComponent<plat::RectTransform>()) rect->rect.h = itemListHeight(n);
  }
  // A running bar is only flagged, and its own loop starts over. A second task would raise the
  // same formerExp at double speed.
  if (expBarRunning()) {
    expBarRestart_ = true;
  } else {
    ++expBarStarts_;
    expBar_ = startTask(expSliderAnimation());
  }
  componentLoaded = true;
}

plat::Task<> FightResultPage::expSliderAnimation() {
  for (;;) {
    // Cleared at the top of each round, so a refresh from here on is noticed by the wait or by the
    // counting loop.
    expBarRestart_ = false;
    if (w.expSlider) {
      // The maximum belongs to the rank after the former one, and must be set before sliderUpdate,
      // which prints it.
      const double max = player::UserGrowth::expOfRank((viewParam ? viewParam->formerRank : 0) + 1);
      w.expSlider->setMaxValue(static_cast<float>(core::toInt(max)));
    }
    sliderUpdate();
    // A refresh during the wait starts the bar over at once.
    const double until = engine().clock().timeAsDouble() + 3.0;
    // The small tolerance keeps a rounding error in the clock's sum from costing one more frame.
    co_await plat::waitUntil(
        [this, until] { return expBarRestart_ || engine().clock().timeAsDouble() >= until - 1e-9; });
    if (expBarRestart_) continue;
    // Counts one point per 0.01 second wait: from 100 to 103 takes three steps. The progress is
    // kept in formerExp, so a restart goes on from the value reached.
    while (viewParam && viewParam->currentExp > viewParam->formerExp && !expBarRestart_) {
      viewParam->formerExp += 1;
      sliderUpdate();
      co_await plat::waitSeconds(0.01);
    }
    // Reached with the flag set, the outer loop begins again with a fresh maximum and a new
    // three-second hold.
    if (!expBarRestart_) co_return;
  }
}

void FightResultPage::sliderUpdate() {
  if (!w.expSlider || !viewParam) return;
  w.expSlider->setValue(static_cast<float>(core::toInt(viewParam->formerExp)));
  // The text reads both numbers back from the slider, so it agrees with what the bar holds.
  setText(w.expSliderText, core::format("{0:F0} / {1:F0}", static_cast<double>(w.expSlider->value()),
                                        static_cast<double>(w.expSlider->maxValue())));
}

plat::Task<> FightResultPage::unloadTask() {
  co_await plat::waitSeconds(kUnloadWaitSeconds);
  // ZORQ is tested after the wait, as it may have gone in those two seconds.
  if (ZORQ) ZORQ->releaseUnusedAssets();
}

void FightResultPage::onNext() {
  if (!viewParam) return;
  ViewParam& vp = *viewParam;
  // This rule and the ones for new characters and skills do not empty their lists here. While a
  // list still has entries, each call opens its dialog again and later rules are not reached.
  if (vp.fightMode == &fight::FightMode::CHALLENGE_MODE && !vp.newGetChallengePrizeList.empty()) {
    routes_.openPrizeGetDialog();
    return;
  }
  if (vp.elementGetNum >= 1) {
    show(w.elementGetDialogGo, true);
    setText(w.elementGetNum, core::format("× {0}", vp.elementGetNum));
    // Zeroed before the dialog can close, because closing calls onNext again and would otherwise
    // reopen it without end.
    vp.elementGetNum = 0;
    return;
  }
  if (vp.currentRank != vp.formerRank) {
    show(w.rankUpDialogGo, true);
    setText(w.rankUpText, sys::Lstring("ランクアップ！ <br>{0} → {1}", "Rank UP! <br>{0} → {1}")
                              .format(vp.formerRank, vp.currentRank)
                              .loc());
    // Set only after the text has used both ranks, such as 4 → 5.
    vp.formerRank = vp.currentRank;
    return;
  }
  const player::User* u = user();
  // With no user loaded the friend check cannot succeed, so the offer is still shown.
  if (vp.fightMode == &fight::FightMode::QUEST && vp.selectedFriendData &&
      !(u && u->friendBox.isFriend(vp.selectedFriendData->identity.userId))) {
    show(w.friendApplyDialogGo, true);
    if (w.friendDetail)
      w.friendDetail->bindFriend(vp.selectedFriendData.get(), false,
                                 FriendDetailPrefab::TextType::LAST_LOGIN);
    return;
  }
  if (!vp.personGetList.empty()) {
    routes_.openPersonGetDialog(false);
    return;
  }
  if (!vp.skillLearnDialogDataQueueList.empty()) {
    routes_.openSkillLearnDialog();
    return;
  }
  if (isFreeBattleEnd(vp.winOrLose)) {
    routes_.goFreeBattlePrepare();
    return;
  }
  if (vp.winOrLose == &fight::WinOrLose::CHALLENGE_END) {
    routes_.goChallengePrepare();
    return;
  }
  routes_.goMainMenuFromResult();
}

void FightResultPage::onElementDialogCloseAndToNext() {
  show(w.elementGetDialogGo, false);
  onNext();
}

void FightResultPage::onRankUpDialogCloseAndToNext() {
  show(w.rankUpDialogGo, false);
  onNext();
}

void FightResultPage::onApply() {
  startTask(routes_.loading(applyTask()));
}

void FightResultPage::onNotApply() {
  show(w.friendApplyDialogGo, false);
  if (viewParam) {
    // Dropping the candidate makes the friend rule fail, so the onNext below moves past it.
    viewParam->selectedFriend = nullptr;
    viewParam->selectedFriendData.reset();
  }
  onNext();
}

plat::Task<> FightResultPage::applyTask() {
  // Stays false when the sender, the user or the candidate is missing, so those cases show the
  // failure dialog too. The callback writes to it by reference, which works because the
  // coroutine's frame lives across the wait.
  bool ok = false;
  const player::User* u = user();
  if (presents_ && u && viewParam && viewParam->selectedFriendData) {
    const std::int64_t receiver = viewParam->selectedFriendData->identity.userId;
    co_await presents_->sendPresent(*u, receiver, FriendApply{u->identity.userId}, [&ok](bool r) { ok = r; });
  }
  if (!ok)
    routes_.openNetworkNgDialog("フレンド申請できませんでした。<br>ネットワーク状況をご確認ください。",
                                "The friend request has failed. <br> Please check the networking state");
  // Success and failure both go on from here: the candidate is dropped and the chain continues,
  // with no second try from this dialog.
  show(w.friendApplyDialogGo, false);
  if (viewParam) {
    viewParam->selectedFriend = nullptr;
    viewParam->selectedFriendData.reset();
  }
  onNext();
}

// ---------------------------------------------------------------- FightResultPageForFree
const RPT* FightResultPageForFree::pageType() const {
  return &RPT::FIGHT_RESULT_FOR_FREE;
}

std::vector<KelvanePage::Handler> FightResultPageForFree::handlers() {
  return {{"onNext", [this] { onNext(); }}};
}

void FightResultPageForFree::pageUpdate() {
  if (!ZORQ || !ZORQ->menuDataLoadComplete() || !viewParam) return;
  showOutcome();
  // Rows are hidden before binding, so a ranking shorter than the last one leaves no old placing
  // on screen.
  for (UpsOfFreeBattleResultPrefab* row : upsOfFreeBattleResultPrefabs)
    if (row) row->object().setActive(false);
  const auto& ranking = viewParam->freeBattleResultRanking;
  // Five players with four rows throw here, before a row is bound and before componentLoaded is
  // set.
  if (ranking.size() > upsOfFreeBattleResultPrefabs.size())
    throw std::out_of_range("free battle result: " + std::to_string(ranking.size()) + " players but " +
                            std::to_string(upsOfFreeBattleResultPrefabs.size()) + " rows");
  for (std::size_t j = 0; j < ranking.size(); ++j) {
    // The settlement ranks the slots' characters; the row shows the slot that fielded one.
    for (const std::shared_ptr<fight::FreeBattleUpsUnit>& slot : viewParam->freeBattleUpsUnits) {
      auto* unit = dynamic_cast<FreeBattleUpsUnit*>(slot.get());
      // Matched by the address of the character, not by player number; a ranking entry without a
      // matching slot leaves its row hidden.
      if (!unit || unit->ups.get() != ranking[j].ups) continue;
      // Stored before the bind, which is handed the unit and not the ranking entry.
      unit->resultRanking = ranking[j].resultRanking;
      if (upsOfFreeBattleResultPrefabs[j]) upsOfFreeBattleResultPrefabs[j]->bindUpsUnit(*unit, &routes_);
      break;
    }
  }
  componentLoaded = true;
}

void FightResultPageForFree::onNext() {
  routes_.goFreeBattlePrepare();
}

}  // namespace Pages
