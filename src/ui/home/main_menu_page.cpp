/*
 * Refreshes the main menu and runs the two dialogs beside it, the other menu and the unlock
 * notice. MainMenuPage::pageUpdate redraws the party from the player's record, then starts
 * collecting the server's presents or opens the unlock notice. The pages share the view manager
 * and its view param: raising a counter on the manager asks for a save or a refresh, while the
 * param carries the waiting unlock messages and the mark that the presents were already asked for.
 * Closing the last unlock message raises the refresh counter, so the menu runs again and takes up
 * the collection it had put off.
 */
#include "ui/home/main_menu_page.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "core/composite_format.h"
#include "core/diag_log.h"
#include "fight/catalog/star_ranks.h"
#include "net/save_manager.h"
#include "net/server_presents.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/course_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/story_flag.h"
#include "system/lstring.h"
#include "ui/framework/kelvane_gui_animation.h"
#include "ui/framework/kelvane_ui_const.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"
#include "ui/home/footer_message_type.h"
#include "ui/home/footer_with_news.h"
#include "ui/home/home_routes.h"

namespace Pages {
namespace {

plat::Color colorOf(const ui::UiColor& c) {
  return plat::Color{c.r, c.g, c.b, c.a};
}

// Changes the alpha alone, so a label keeps its red, green and blue however often it is locked and
// unlocked.
void setAlpha(plat::TextWidget* t, float a) {
  if (!t) return;
  plat::Color c = t->color();
  c.a = a;
  t->setColor(c);
}

// Null slots are dropped, so index 0 is the first member present, whom the pin-up takes as leader,
// and the size counts real members only. The pointers are borrowed from the party record, so the
// list is built afresh for each use and not kept.
std::vector<player::AllyPerson*> currentParty(player::User* user) {
  std::vector<player::AllyPerson*> out;
  const player::Party* party = user ? user->partyBox.selectedParty() : nullptr;
  if (!party) return out;
  for (const auto& m : party->members)
    if (m) out.push_back(m.get());
  return out;
}

// Without a user nothing counts as cleared, so the entries that depend on it stay behind their
// placeholders.
bool cleared(const player::User* user, const player::CourseLibraryKey& course) {
  return user && user->storyFlagBox.contains(Story::StoryFlag(course));
}

// The friend limit in goQuest is at least this, however low the player's own friendNumMax is.
constexpr std::size_t kFriendBoxCapacityFloor = 30;

}  // namespace

// ---------------------------------------------------------------- MainMenuPage
const RPT* MainMenuPage::pageType() const {
  return &RPT::MAIN_MENU;
}

// openOtherMenuDialog is bound to goOtherMenu and not to the route of its own name, which keeps
// the tutorial lock in front of it.
std::vector<KelvanePage::Handler> MainMenuPage::handlers() {
  return {{"goQuest", [this] { goQuest(); }},
          {"goCharacterSel", [this] { goCharacterSel(); }},
          {"onOkButtonClick", [this] { onOkButtonClick(); }},
          {"closeItemExcessDialog", [this] { closeItemExcessDialog(); }},
          {"openOtherMenuDialog", [this] { goOtherMenu(); }},
          {"goItemSell", [this] { goItemSell(); }}};
}

void MainMenuPage::pageUpdate() {
  // Nothing is touched before the boot has loaded, so `first` survives an early call and the
  // remote save still goes with the first refresh that has data.
  if (!ZORQ || !ZORQ->menuDataLoadComplete() || !viewManager) return;
  if (first)
    viewManager->remoteAndLocalSaveCount += 1;
  else
    viewManager->localSaveCount += 1;
  first = false;

  setUpPinupWindowGo();
  setUpPartyWindowGo();
  checkSecret();

  show(w.friendPointDialogGo, false);
  HomeRoutes::closeItemBoxExcessDialog(*viewManager);
  HomeRoutes::closeFriendBoxExcessDialog(*viewManager);

  // The callback drops the reply, so nothing drawn below may depend on its having come.
  if (s.saveManager) startTask(s.saveManager->getServerDateAndLoginCountChange([](std::string) {}));

  if (viewParam && viewParam->flagDoneMessages.empty())
    startTask(viewManager->loadingCoroutine(serverInboxCheck()));
  else
    HomeRoutes::openFlagDoneDialog(*viewManager);

  if (w.footerWithNews && s.footerSources && s.footerSources->fillsTicker())
    w.footerWithNews->fill(*s.footerSources);

  const player::User* u = user();
  // Worked out again on each refresh, because goOtherMenu and goItemSell test this field and not
  // the tutorial itself. A missing user counts as locked. The half alpha only shows the lock;
  // those two handlers enforce it.
  otherLocked = !(u && u->tutorialEnded());
  setAlpha(w.otherButtonText, otherLocked ? 0.5f : 1.0f);
  setAlpha(w.itemSellButtonText, otherLocked ? 0.5f : 1.0f);
  showApplicationsBadge();
  componentLoaded = true;
}

// Runs from pageUpdate with what the record already holds, and again at the end of
// serverInboxCheck, since the presents may have brought requests. Nine shows as "9", ten and above
// as "9+", which keeps the label to two characters.
void MainMenuPage::showApplicationsBadge() {
  const player::User* u = user();
  const std::size_t waiting = u && u->tutorialEnded() ? u->friendBox.waitingApplications() : 0;
  show(w.otherBadge, waiting > 0);
  if (w.otherBadgeText) w.otherBadgeText->setText(waiting > 9 ? "9+" : std::to_string(waiting));
}

void MainMenuPage::setUpPinupWindowGo() {
  const std::vector<player::AllyPerson*> party = currentParty(user());
  const player::AllyPerson* leader = party.empty() ? nullptr : party.front();
  if (!leader) {
    if (w.pinupGo) show(&w.pinupGo->object(), false);
    return;
  }
  if (w.pinupGo) {
    show(&w.pinupGo->object(), true);
    // The leader stands in the window, in its own colours.
    if (leader->person) {
      w.pinupGo->setSprite(leader->person->pinupSprite());
      w.pinupGo->setColor(plat::Color{1, 1, 1, 1});
    }
  }
  // A leader without a person gets an empty name, while the level, plus and star rank come from
  // the ally itself and are still written.
  if (w.pinupNameText)
    w.pinupNameText->setText(leader->person ? leader->person->nameLocalized.loc() : std::string());
  if (w.pinupLvText) w.pinupLvText->setText(core::format("Lv.{0}", leader->growth().level));
  if (w.pinupPlusText) {
    // A sum of 0 both hides and empties the label, so the plus of a former leader cannot linger.
    const std::int32_t plus = leader->plusSum();
    show(&w.pinupPlusText->object(), plus > 0);
    w.pinupPlusText->setText(plus > 0 ? core::format("+{0}", plus) : std::string());
    w.pinupPlusText->setColor(colorOf(ui::KelvaneUIconst::plusTextColor));
  }
  if (w.pinupStarrankText) {
    w.pinupStarrankText->setText(fight::StarRanks::toStarRankString(leader->starRank, false));
    w.pinupStarrankText->setColor(plat::Color{1.0f, 0.92f, 0.016f, 1.0f});
  }
}

void MainMenuPage::setUpPartyWindowGo() {
  const std::vector<player::AllyPerson*> party = currentParty(user());
  const int n = static_cast<int>(party.size());
  // All cells are hidden first, because the loop breaks early for a small party and would leave
  // the cells of an earlier, larger one showing.
  for (const Cell& c : w.subs) show(c.go, false);
  // Cell A takes the last member, B the one before, C the one before that; the leader is the
  // pin-up.
  for (int cell = 0; cell < 3; ++cell) {
    // With four members the cells show indexes 3, 2 and 1. With two, cell A shows index 1 and the
    // loop stops at B, where index 0 is the leader. With five, index 1 gets no cell.
    const int member = n - 1 - cell;
    if (member < 1) break;
    const Cell& c = w.subs[static_cast<std::size_t>(cell)];
    const player::AllyPerson* ups = party[static_cast<std::size_t>(member)];
    show(c.go, true);
    plat::ImageWidget* face = c.img ? c.img : c.go ? c.go->getComponent<plat::ImageWidget>() : nullptr;
    if (face && ups->person) {
      face->setSprite(ups->person->faceSprite());
      face->setColor(plat::Color{1, 1, 1, 1});
    }
    if (c.lvText) c.lvText->setText(core::format("Lv.{0}", ups->growth().level));
    const std::int32_t plus = ups->plusSum();
    if (c.plusText) {
      show(&c.plusText->object(), plus > 0);
      c.plusText->setText(plus > 0 ? core::format("+{0}", plus) : std::string());
      c.plusText->setColor(colorOf(ui::KelvaneUIconst::plusTextColor));
    }
    if (c.starrankText) {
      c.starrankText->setText(fight::StarRanks::toStarRankString(ups->starRank, false));
      c.starrankText->setColor(colorOf(ui::KelvaneUIconst::starRankTextColor));
    }
    // At a plus of 0 no toggle is started, so the level is not faded out in favour of an empty
    // text.
    if (plus > 0 && c.lvText && c.plusText)
      TextMeshFadeToggle(*this, c.lvText, c.plusText).animeStartCoroutine(3.0f);
  }
  if (!w.partyWindowGo) return;
  if (n == 0) {
    show(w.partyWindowGo, false);
    return;
  }
  show(w.partyWindowGo, true);
  auto* rect = w.partyWindowGo->getComponent<plat::RectTransform>();
  if (!rect) return;
  // Four members give 88 * 4 - 379 = -27 and one gives -291. Even the smallest party rests to the
  // right of the start at -400, so the slide runs rightward for every n that gets here.
  const float to = partyWindowX(n);
  // It stands at `to` and comes in from the left.
  rect->rect.x = kSlideFromX;
  // Only the address matters: a static keeps the same one from call to call, so together with
  // `rect` it gives each refresh the same tween key.
  static const char kSlide = 0;
  plat::Tweens::of(engine()).valueTo(
      *w.partyWindowGo, kSlideFromX, to, kSlideSeconds, [rect](float x) { rect->rect.x = x; },
      plat::EaseType::EASE_IN_OUT_QUAD, plat::LoopType::ONCE, plat::TweenKey{rect, &kSlide});
}

// An entry and its placeholder are set from one flag in opposite senses, so they are never both
// shown. The two courses are tested separately, so challenge can be open while free battle is
// still locked.
void MainMenuPage::checkSecret() {
  const player::User* u = user();
  const bool free = cleared(u, player::CourseLibraryKey::W_03_07);
  const bool challengeOpen = cleared(u, player::CourseLibraryKey::W_02_07);
  show(w.freeBattle, free);
  show(w.freeBattleSecret, !free);
  show(w.challenge, challengeOpen);
  show(w.challengeSecret, !challengeOpen);
}

plat::Task<> MainMenuPage::serverInboxCheck() {
  if (!viewParam || viewParam->serverInboxChecked) co_return;
  // Marked before the first wait, so a refresh that comes while the request is out does not start
  // a second one and apply the same presents twice. The mark also stays after a missing user, a
  // failed pass or no reply, so this method does not retry until something else clears it.
  viewParam->serverInboxChecked = true;
  player::User* u = user();
  if (!u || !s.presents) co_return;
  const std::int64_t id = u->identity.userId;
  std::int64_t pass = 0;
  try {
    // Building the pass can throw. Caught here, before any request is made, a failure costs a log
    // line and the collection, not the rest of the menu.
    pass = u->identity.accessPassBaseLong(player::PlayerServices::current().random);
  } catch (const std::exception& e) {
    core::log::write(std::string("presents: not asked for: ") + e.what());
    co_return;
  }
  // Empty means no reply came, which differs from a reply with an empty list. The callback writes
  // into this local by reference, which holds because co_await keeps the coroutine, and so its
  // locals, waiting until the call is done.
  std::optional<net::ServerPresents::Presents> got;
  co_await s.presents->receiveAllPresent(
      id, pass, [&got](std::optional<net::ServerPresents::Presents> list) { got = std::move(list); });
  // No reply: nothing applied, and nothing acknowledged, so the presents wait for the next visit.
  if (!got) co_return;
  std::int32_t points = 0;
  // Must be read before the loop, since receiveTo changes the record itself. The number of new
  // requests is the difference in size: 2 before and 5 after make 3.
  const std::size_t applicationsBefore = u->friendBox.friendApplyIds.size();
  for (const auto& present : *got) {
    if (!present) continue;
    present->receiveTo(*u);
    points += present->friendPoint();
  }
  const std::size_t applicationsAfter = u->friendBox.friendApplyIds.size();
  // A list that shrank counts as 0, because the unsigned subtraction would otherwise wrap to a
  // huge number.
  const std::size_t requests =
      applicationsAfter > applicationsBefore ? applicationsAfter - applicationsBefore : 0;
  // Saved before the server forgets them.
  if (!got->empty() && viewManager) viewManager->localSaveCount += 1;
  bool acknowledged = false;
  // An empty list that did arrive is acknowledged too, though it asks for no save. A failed
  // acknowledgement is only logged: the presents are already applied, so the notice still opens.
  co_await s.presents->receivePresentComplete(id, pass, [&acknowledged](bool ok) { acknowledged = ok; });
  if (!acknowledged) core::log::write("presents: the server did not confirm their arrival");
  // Presents that bring neither points nor requests pass without a notice. With 0 points and 2
  // requests the dialog opens with its point line hidden and the request text filled.
  if (points > 0 || requests > 0) {
    show(w.friendPointDialogGo, true);
    show(w.friendPointLine, points > 0);
    if (w.aquiredFriendPointStr) w.aquiredFriendPointStr->setText(core::format("{0} point", points));
    if (w.friendApplyNoticeText)
      w.friendApplyNoticeText->setText(
          requests > 0 ? sys::Lstring("フレンド申請が{0}件届きました", "{0} new friend request(s)")
                             .format(static_cast<std::int32_t>(requests))
                             .loc()
                       : std::string());
  }
  showApplicationsBadge();
}

// The refresh asked for here finds serverInboxChecked already set, so pressing OK does not fetch
// the presents again.
void MainMenuPage::onOkButtonClick() {
  show(w.friendPointDialogGo, false);
  if (viewManager) viewManager->pageUpdateCount += 1;
}

// A player over both limits meets the item dialog first. Only going past the friend limit blocks:
// with friendNumMax at 20 the floor of 30 applies, so 30 friends pass and 31 do not. A negative
// friendNumMax is raised to 0 before the cast, as it would otherwise become a huge size_t and lift
// the limit.
void MainMenuPage::goQuest() {
  if (!viewManager) return;
  player::User* u = user();
  if (u && u->itemBox.isExceeded()) {
    HomeRoutes::openItemBoxExcessDialog(*viewManager);
  } else if (u && u->friendBox.friendIds.size() >
                      std::max<std::size_t>(kFriendBoxCapacityFloor, static_cast<std::size_t>(std::max(
                                                                         0, u->friendBox.friendNumMax)))) {
    HomeRoutes::openFriendBoxExcessDialog(*viewManager);
  } else {
    HomeRoutes::goWorldSel(*viewManager);
  }
}

void MainMenuPage::goCharacterSel() {
  if (viewManager) HomeRoutes::goCharacterSel(*viewManager);
}

void MainMenuPage::closeItemExcessDialog() {
  if (viewManager) HomeRoutes::closeItemBoxExcessDialog(*viewManager);
}

void MainMenuPage::goOtherMenu() {
  if (!otherLocked && viewManager) HomeRoutes::openOtherMenuDialog(*viewManager);
}

void MainMenuPage::goItemSell() {
  if (!otherLocked && viewManager) viewManager->pageChangeStartCoroutine(&RPT::ITEM_SELL, HomeRoutes::kFade);
}

// ---------------------------------------------------------------- OtherMenuDialog
std::vector<KelvanePage::Handler> OtherMenuDialog::handlers() {
  return {{"confirm", [this] { confirm(); }}, {"receiveReserve", [this] { receiveReserve(); }}};
}

// Closes the confirmation and both refusal notices, so the outcome of an earlier reply does not
// outlast a refresh. The receive button needs a non-empty urlParameter, which is the code
// receiveReserveTask sends. Unlike the main menu's badge, the count here does not look at the
// tutorial.
void OtherMenuDialog::pageUpdate() {
  show(w.reserveReceiveButton, viewParam && !viewParam->urlParameter.empty());
  show(w.confirmDialog, false);
  show(w.ngDialogKX0001, false);
  show(w.ngDialogKX0002, false);
  const player::User* u = user();
  const std::size_t waiting = u ? u->friendBox.waitingApplications() : 0;
  show(w.friendListBadge, waiting > 0);
  if (w.friendListBadgeText) w.friendListBadgeText->setText(waiting > 9 ? "9+" : std::to_string(waiting));
  componentLoaded = true;
}

void OtherMenuDialog::confirm() {
  show(w.confirmDialog, true);
}

void OtherMenuDialog::receiveReserve() {
  if (viewManager) startTask(viewManager->loadingCoroutine(receiveReserveTask()));
}

// With no user, save manager or view param nothing is sent, and the empty reply leads to the
// KX0001 notice. The same follows if the call ends without running its callback, as `reply` starts
// out empty.
plat::Task<> OtherMenuDialog::receiveReserveTask() {
  player::User* u = user();
  if (!u || !saveManager || !viewParam) {
    onReserveReply("");
    co_return;
  }
  std::string reply;
  co_await saveManager->reserveCodeAuthenticate(
      std::to_string(u->identity.userId),
      u->identity.accessPassBaseLong(player::PlayerServices::current().random), viewParam->urlParameter,
      [&reply](std::string r) { reply = std::move(r); });
  onReserveReply(reply);
}

// Any reply other than KX0000 and KX0002, the empty one included, shows the KX0001 notice. A
// refusal leaves the confirmation as it was, while KX0000 closes it along with both notices.
void OtherMenuDialog::onReserveReply(const std::string& reply) {
  if (reply == "KX0000") {
    player::User* u = user();
    // The add can decline even after KX0000; then no person dialog opens and no save is asked for,
    // but the dialogs below still close.
    if (u && u->reserveLainaAdd(player::PlayerServices::current())) {
      if (viewParam) {
        viewParam->personGetDialogPerson = &player::PersonLibraryKey::LAINA;
        viewParam->personGetDialogCloseButtonPage = &RPT::MAIN_MENU;
      }
      if (viewManager) HomeRoutes::openPersonGetDialog(*viewManager, true);
      if (saveManager) saveManager->remoteAndLocalSaveCount += 1;
    }
    show(w.confirmDialog, false);
    show(w.ngDialogKX0001, false);
    show(w.ngDialogKX0002, false);
  } else if (reply == "KX0002") {
    show(w.ngDialogKX0002, true);
  } else {
    show(w.ngDialogKX0001, true);
  }
}

// ---------------------------------------------------------------- FlagDoneDialog
std::vector<KelvanePage::Handler> FlagDoneDialog::handlers() {
  return {{"onClose", [this] { onClose(); }}};
}

// Shows the front message without removing it, which is left to onClose, so a repeated refresh
// shows the same message and loses none.
void FlagDoneDialog::pageUpdate() {
  if (!viewParam || viewParam->flagDoneMessages.empty()) {
    if (viewManager) HomeRoutes::closeFlagDoneDialog(*viewManager);
    return;
  }
  if (message) message->setText(viewParam->flagDoneMessages.front());
  componentLoaded = true;
}

// With two messages waiting, the first close drops one and redraws with the second while the
// dialog stays open. The second close empties the queue, closes the dialog and asks for the
// refresh in which the main menu goes on to the presents.
void FlagDoneDialog::onClose() {
  if (!viewParam) return;
  if (!viewParam->flagDoneMessages.empty())
    viewParam->flagDoneMessages.erase(viewParam->flagDoneMessages.begin());
  if (!viewParam->flagDoneMessages.empty()) {
    pageUpdate();
    return;
  }
  if (viewManager) {
    HomeRoutes::closeFlagDoneDialog(*viewManager);
    viewManager->pageUpdateCount += 1;
  }
}

}  // namespace Pages
