/*
 * Draws a paged friend list with a row of applicants above it, and runs the dialog that accepts,
 * refuses or removes the player tapped. The list is drawn at once from the records the save
 * manager holds, then again when the load started on the first update of a visit has ended. A tap
 * puts the record into ViewParam and opens the dialog, which reads it from there. The dialog
 * changes the user's friend box and the loaded records together, then asks for a save and a
 * refresh through the view manager's counters.
 */
#include "ui/lottery/friend_list_page.h"

#include <algorithm>
#include <string>

#include "core/composite_format.h"
#include "net/present_unit.h"
#include "net/save_manager.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/items/item_sort_type.h"
#include "player/record/loaded_friend.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {

// Where the friend cells stand: under the applicants' row while any wait, else from the top.
constexpr float kCellsTop = 92;
// The applicants' cells span 104 to 188, so the friends start 8 below them. Three rows at pitch 86
// stand at 196, 282 and 368 and end at 452; without applicants, four rows at pitch 88 run from 92
// to 440.
constexpr float kCellsTopUnderApplicants = 196;
constexpr float kRowPitch = 88;
constexpr float kRowPitchUnderApplicants = 86;
constexpr plat::Color kApplicantCell{0.34f, 0.27f, 0.2f, 0.95f};

// An id found in both lists counts as a friend, not as an applicant. The list and the dialog share
// this test, so a player offered as an applicant in the one gets the answer buttons in the other.
bool applying(const player::User& u, std::int64_t id) {
  const auto& ids = u.friendBox.friendApplyIds;
  return !u.friendBox.isFriend(id) && std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

const RPT* FriendListPage::pageType() const {
  return &RPT::FRIEND_LIST;
}

void FriendListPage::layout(LayoutTable& t) {
  t.page("friendList");
  // The header's band names the page.
  t.button("friendListPrevious", "friendList", {350, 46, 60, 40}, L("◀", "◀"), "onClickPrevious", 18);
  t.text("friendListPageText", "friendList", {415, 50, 110, 32}, {}, 18, kPale);
  t.button("friendListNext", "friendList", {530, 46, 60, 40}, L("▶", "▶"), "onClickNext", 18);
  t.button("friendListSort", "friendList", {660, 46, 220, 40}, {}, "onClickSort", 16);
  t.text("friendListApplyTitle", "friendList", {40, 78, 500, 24}, {}, 18, kGold);
  for (int i = 0; i < kApplicantCells; ++i)
    t.button("friendListApply" + std::to_string(i), "friendList",
             {40 + 415.0f * static_cast<float>(i), 104, 405, 84}, {}, "onClickApplicant" + std::to_string(i),
             14, kApplicantCell);
  t.text("friendListEmpty", "friendList", {0, 250, 900, 30}, {}, 18, kPale);
  // Even indexes go to the left column, odd ones to the right: cell 5 stands at x 455, y 92 + 88 *
  // 2 = 268. list() later changes y only.
  for (int i = 0; i < kCells; ++i)
    t.button(
        "friendListCell" + std::to_string(i), "friendList",
        {40 + 415.0f * static_cast<float>(i % 2), kCellsTop + kRowPitch * static_cast<float>(i / 2), 405, 84},
        {}, "onClickFriend" + std::to_string(i), 14, kCell);
}

FriendListPage& FriendListPage::build(plat::Scene& scene, ViewManager& vm, const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  for (int i = 0; i < kCells; ++i)
    w.cells[static_cast<std::size_t>(i)] = built.find("friendListCell" + std::to_string(i));
  w.empty = widget<plat::TextWidget>(built, "friendListEmpty");
  ListWidgets lw;
  lw.sortLabel = widget<plat::TextWidget>(built, "friendListSortText");
  lw.applicantsTitle = widget<plat::TextWidget>(built, "friendListApplyTitle");
  for (int i = 0; i < kApplicantCells; ++i)
    lw.applicantCells[static_cast<std::size_t>(i)] = built.find("friendListApply" + std::to_string(i));
  lw.previous = built.find("friendListPrevious");
  lw.next = built.find("friendListNext");
  lw.pageText = widget<plat::TextWidget>(built, "friendListPageText");
  plat::SceneObject* root = built.find("friendList");
  auto& page = root->addComponent<FriendListPage>(w, services, lw);
  for (int i = 0; i < kCells; ++i)
    if (plat::SceneObject* cell = w.cells[static_cast<std::size_t>(i)])
      page.friendPrefabs[static_cast<std::size_t>(i)] = &cell->addComponent<FriendDetailPrefab>();
  for (int i = 0; i < kApplicantCells; ++i)
    if (plat::SceneObject* cell = lw.applicantCells[static_cast<std::size_t>(i)])
      page.applicantPrefabs[static_cast<std::size_t>(i)] = &cell->addComponent<FriendDetailPrefab>();
  bindPageScene(built, vm);
  vm.setObject(PageObject::friendList, root);
  return page;
}

// Replaces the base class's handlers instead of adding to them, so a tap on a friend goes to
// openDetail() and not to the confirmation. The name arrays are sized by the cell constants:
// raising a constant without adding names leaves null pointers at the end.
std::vector<KelvanePage::Handler> FriendListPage::handlers() {
  std::vector<Handler> h;
  static constexpr const char* kNames[kCells] = {"onClickFriend0", "onClickFriend1", "onClickFriend2",
                                                 "onClickFriend3", "onClickFriend4", "onClickFriend5",
                                                 "onClickFriend6", "onClickFriend7"};
  static constexpr const char* kApplicantNames[kApplicantCells] = {"onClickApplicant0", "onClickApplicant1"};
  for (int i = 0; i < kCells; ++i) h.emplace_back(kNames[i], [this, i] { openDetail(i); });
  for (int i = 0; i < kApplicantCells; ++i)
    h.emplace_back(kApplicantNames[i], [this, i] { openApplicant(i); });
  h.emplace_back("onClickSort", [this] { onClickSort(); });
  h.emplace_back("onClickPrevious", [this] { onClickPrevious(); });
  h.emplace_back("onClickNext", [this] { onClickNext(); });
  return h;
}

// Runs again on each refresh while the page stays open. visiting_ lets only the first run of a
// visit reset the page number and start a load, and onDisable() clears it for the next visit.
// Later runs, such as the one after the dialog's done(), just redraw from the records at hand.
void FriendListPage::pageUpdate() {
  list();
  if (visiting_) return;
  visiting_ = true;
  friendPage = 0;
  if (s.saveManager && user()) startTask(loadTask(this));
}

plat::Task<> FriendListPage::loadTask(FriendListPage* page) {
  net::SaveManager* sm = page->s.saveManager;
  // The friends' and the applicants' records not loaded yet this run.
  auto load = sm->friendLoads.friendDataLoad(page->user(), sm);
  co_await load;
  page->list();
}

void FriendListPage::list() {
  const player::User* u = user();
  if (!u) return;
  const player::FriendSortType& order =
      u->history.friendSortType ? *u->history.friendSortType : player::FriendSortType::DATE;
  if (lw_.sortLabel) lw_.sortLabel->setText(L("並び順: {0}", "Order: {0}").format(order.sortName()).loc());

  // The applicants in the order they asked, those whose records have come.
  applicantsListed.clear();
  std::size_t waiting = 0;
  for (const std::int64_t id : u->friendBox.friendApplyIds) {
    if (!applying(*u, id)) continue;
    // Counted before the checks on records and free cells, so the title tells how many wait in
    // all. With four waiting and one record loaded, it says 4 above a single cell.
    ++waiting;
    if (!s.saveManager || applicantsListed.size() >= static_cast<std::size_t>(kApplicantCells)) continue;
    for (const auto& loaded : s.saveManager->friendLoads.applicants)
      if (loaded && loaded->data.identity.userId == id) {
        applicantsListed.push_back(std::make_shared<player::FriendData>(loaded->data));
        break;
      }
  }
  // Depends on the applications, not on the cells filled, so the friends already leave room for
  // the row while the applicants' records are still loading.
  const bool applicants = waiting > 0;
  if (lw_.applicantsTitle) {
    lw_.applicantsTitle->object().setActive(applicants);
    lw_.applicantsTitle->setText(
        L("フレンド申請: {0}件（タップして返事をする）", "Friend requests: {0} (tap one to answer)")
            .format(static_cast<std::int32_t>(waiting))
            .loc());
  }
  for (int i = 0; i < kApplicantCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool on = at < applicantsListed.size();
    if (lw_.applicantCells[at]) lw_.applicantCells[at]->setActive(on);
    if (on && applicantPrefabs[at])
      applicantPrefabs[at]->bindFriend(applicantsListed[at].get(), u,
                                       FriendDetailPrefab::TextType::LAST_LOGIN);
  }

  // A page of friends.
  static const std::vector<std::unique_ptr<player::LoadedFriend>> kNone;
  // No other players are passed and their limit is 0, so only the user's friends come back,
  // sorted. kNone is a named object because a vector of unique_ptr cannot be copied, and the
  // choice has to yield a reference.
  auto friends = friendsThenOthers(s.saveManager ? s.saveManager->friendLoads.friends : kNone, kNone, *u, 0);
  const int perPage = applicants ? kCellsUnderApplicants : kCells;
  const int count = static_cast<int>(friends.size());
  // Rounds up: 14 friends at 6 a page give (14 + 5) / 6 = 3 pages, the last one running from 12 to
  // min(14, 18) = 14. With no friends the division gives 0, and the minimum of 1 keeps the clamp's
  // range valid.
  const int pages = std::max(1, (count + perPage - 1) / perPage);
  // The previous and next buttons step friendPage without a check, and a removal or a new
  // applicant can change the number of pages, so it is brought into range here before it serves as
  // an offset.
  friendPage = std::clamp(friendPage, 0, pages - 1);
  const auto from = static_cast<std::ptrdiff_t>(friendPage * perPage);
  const auto to = static_cast<std::ptrdiff_t>(std::min(count, (friendPage + 1) * perPage));
  std::vector<std::shared_ptr<const player::FriendData>> shown(friends.begin() + from, friends.begin() + to);
  const float top = applicants ? kCellsTopUnderApplicants : kCellsTop;
  const float pitch = applicants ? kRowPitchUnderApplicants : kRowPitch;
  // The cells that go unused under the applicants' row are moved too; showFriends() hides them,
  // because shown holds at most perPage entries.
  for (int i = 0; i < kCells; ++i)
    if (plat::SceneObject* cell = w.cells[static_cast<std::size_t>(i)])
      if (auto* rect = cell->getComponent<plat::RectTransform>())
        rect->rect.y = top + pitch * static_cast<float>(i / 2);
  showFriends(std::move(shown));
  if (lw_.previous) lw_.previous->setActive(pages > 1);
  if (lw_.next) lw_.next->setActive(pages > 1);
  if (lw_.pageText) lw_.pageText->setText(pages > 1 ? core::format("{0}/{1}", friendPage + 1, pages) : "");
  // Comes after showFriends(), which puts its own words about fighting into the same widget when
  // the list is empty.
  if (w.empty && friends.empty())
    w.empty->setText(L("フレンドはまだいません。クエストで一緒に戦ったプレイヤーに申請できます",
                       "No friends yet. Ask a player who fought beside you in a quest")
                         .loc());
}

void FriendListPage::onClickSort() {
  player::User* u = user();
  if (!u) return;
  const player::FriendSortType& order =
      u->history.friendSortType ? *u->history.friendSortType : player::FriendSortType::DATE;
  u->history.friendSortType = &order.nextType();
  if (viewManager) viewManager->localSaveCount += 1;
  list();
}

void FriendListPage::onClickPrevious() {
  friendPage -= 1;
  list();
}

void FriendListPage::onClickNext() {
  friendPage += 1;
  list();
}

// i counts cells on the shown page, and listed holds just that page, so friendPage is not added.
// The bounds check drops taps on cells with no friend.
void FriendListPage::openDetail(int i) {
  const auto at = static_cast<std::size_t>(i);
  if (at < listed.size()) openDetailOf(listed[at]);
}

void FriendListPage::openApplicant(int i) {
  const auto at = static_cast<std::size_t>(i);
  if (at < applicantsListed.size()) openDetailOf(applicantsListed[at]);
}

void FriendListPage::openDetailOf(std::shared_ptr<const player::FriendData> f) {
  if (!f || !viewManager || !viewParam) return;
  auto& detail = *viewManager->object(PageObject::friendDetailOrRemoveDialog);
  const std::int64_t id = f->identity.userId;
  // Set before the dialog is opened, because its pageUpdate(), run by the callback, reads the
  // player from here. Shared ownership keeps the record alive when list() refills its vectors. The
  // id is read first, as this move leaves f null.
  viewParam->selectedFriendData = std::move(f);
  viewManager->openFriendDetailOrRemoveDialog(nullptr, id, [&detail] {
    if (auto* page = detail.getComponent<FriendDetailOrRemoveDialog>()) page->pageUpdate();
  });
}

// ---------------------------------------------------------------- the detail

void FriendDetailOrRemoveDialog::layout(LayoutTable& t) {
  t.dialog("friendDetailOrRemoveDialog", "", {200, 110, 500, 250});
  t.text("friendDetailTitle", "friendDetailOrRemoveDialog", {0, 10, 500, 30}, L("プレイヤー", "Player"), 22,
         kGold);
  t.panel("friendDetailCell", "friendDetailOrRemoveDialog", {50, 48, 400, 110}, kCell);
  // One row: what can be done about the player, then the close.
  t.button("friendDetailAccept", "friendDetailOrRemoveDialog", {25, 180, 140, 48}, L("承認する", "Accept"),
           "onClickAccept", 18, {0.25f, 0.5f, 0.32f, 0.95f});
  t.button("friendDetailRefuse", "friendDetailOrRemoveDialog", {180, 180, 140, 48}, L("拒否する", "Refuse"),
           "onClickRefuse", 18, {0.55f, 0.25f, 0.25f, 0.95f});
  // Stands in the same place as the accept button. The two never show together, since applying()
  // is false for a friend.
  t.button("friendDetailRemove", "friendDetailOrRemoveDialog", {25, 180, 140, 48},
           L("フレンド解除", "Unfriend"), "onClickRemove", 18, {0.55f, 0.25f, 0.25f, 0.95f});
  t.button("friendDetailClose", "friendDetailOrRemoveDialog", {335, 180, 140, 48}, L("閉じる", "Close"),
           "closeFriendDetailOrRemoveDialog", 18);
}

FriendDetailOrRemoveDialog& FriendDetailOrRemoveDialog::build(plat::Scene& scene, ViewManager& vm,
                                                              const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  plat::SceneObject* root = built.find("friendDetailOrRemoveDialog");
  auto* cell = &built.find("friendDetailCell")->addComponent<FriendDetailPrefab>();
  Widgets w;
  w.title = widget<plat::TextWidget>(built, "friendDetailTitle");
  w.remove = built.find("friendDetailRemove");
  w.accept = built.find("friendDetailAccept");
  w.refuse = built.find("friendDetailRefuse");
  auto& page = root->addComponent<FriendDetailOrRemoveDialog>(cell, w, services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::friendDetailOrRemoveDialog, root);
  return page;
}

std::vector<KelvanePage::Handler> FriendDetailOrRemoveDialog::handlers() {
  return {{"onClickRemove", [this] { onClickRemove(); }},
          {"onClickAccept", [this] { onClickAccept(); }},
          {"onClickRefuse", [this] { onClickRefuse(); }}};
}

// Works out the player's standing from the friend box each time instead of storing it. With no
// player selected, or one who is neither friend nor applicant, all three answer buttons are
// hidden.
void FriendDetailOrRemoveDialog::pageUpdate() {
  const player::FriendData* f = viewParam ? viewParam->selectedFriendData.get() : nullptr;
  const player::User* u = user();
  if (cell_) cell_->bindFriend(f, u, FriendDetailPrefab::TextType::LAST_LOGIN);
  const bool isFriend = f && u && u->friendBox.isFriend(f->identity.userId);
  const bool applicant = f && u && applying(*u, f->identity.userId);
  if (w_.title)
    w_.title->setText((applicant  ? L("フレンド申請が届いています", "Wants to be your friend")
                       : isFriend ? L("フレンド", "Friend")
                                  : L("プレイヤー", "Player"))
                          .loc());
  if (w_.remove) w_.remove->setActive(isFriend);
  if (w_.accept) w_.accept->setActive(applicant);
  if (w_.refuse) w_.refuse->setActive(applicant);
}

// The shared end of removal, acceptance and refusal. Callers change the friend box and the loaded
// records first, as the refreshed list is drawn from both.
void FriendDetailOrRemoveDialog::done() {
  if (!viewManager) return;
  viewManager->remoteAndLocalSaveCount += 1;
  viewManager->closeFriendDetailOrRemoveDialog();
  viewManager->pageUpdateCount += 1;
}

void FriendDetailOrRemoveDialog::onClickRemove() {
  player::User* u = user();
  const player::FriendData* f = viewParam ? viewParam->selectedFriendData.get() : nullptr;
  if (!u || !f || !u->friendBox.isFriend(f->identity.userId)) return;
  const std::int64_t id = f->identity.userId;
  std::erase(u->friendBox.friendIds, id);
  if (s_.saveManager) {
    auto& loaded = s_.saveManager->friendLoads.friends;
    std::erase_if(loaded, [id](const auto& l) { return l && l->data.identity.userId == id; });
    // Started on the save manager, not on this dialog, which done() closes straight away. The
    // present is addressed to the friend and carries the user's own id, the one the other side has
    // to drop. Unlike the acceptance, the removal here does not wait for the answer.
    s_.saveManager->startTask(
        s_.saveManager->sendPresent(*u, id, net::FriendRemove(u->identity.userId), nullptr));
  }
  done();
}

void FriendDetailOrRemoveDialog::onClickAccept() {
  const player::User* u = user();
  std::shared_ptr<const player::FriendData> f = viewParam ? viewParam->selectedFriendData : nullptr;
  if (!u || !f || !applying(*u, f->identity.userId) || !viewManager) return;
  startTask(viewManager->loadingCoroutine(acceptTask(this, std::move(f))));
}

plat::Task<> FriendDetailOrRemoveDialog::acceptTask(FriendDetailOrRemoveDialog* dialog,
                                                    std::shared_ptr<const player::FriendData> applicant) {
  net::SaveManager* sm = dialog->s_.saveManager;
  const std::int64_t id = applicant->identity.userId;
  // Stays false when there is no save manager or user, so that case ends in the same message as a
  // failed call.
  bool ok = false;
  if (const player::User* u = dialog->user(); sm && u) {
    // ok can be captured by reference because it lives in this coroutine's frame, which stays
    // suspended until the send is over.
    auto send = sm->sendPresent(*u, id, net::FriendOk(u->identity.userId), [&ok](bool r) { ok = r; });
    co_await send;
  }
  player::User* u = dialog->user();
  if (!ok || !u) {
    if (dialog->viewManager)
      dialog->viewManager->openNetworkNgDialog(
          L("フレンド申請を承認できませんでした。<br>ネットワーク状況をご確認ください。",
            "The friend request could not be accepted. <br> Please check the networking state"));
    co_return;
  }
  std::erase(u->friendBox.friendApplyIds, id);
  if (!u->friendBox.isFriend(id)) u->friendBox.friendIds.push_back(id);
  // The applicant's record, loaded for the request, is the new friend's.
  auto& applicants = sm->friendLoads.applicants;
  // sm needs no null test here, as ok becomes true only through a send made with it.
  auto& friends = sm->friendLoads.friends;
  const auto of = [id](const auto& l) { return l && l->data.identity.userId == id; };
  // The flag is set before the move, which leaves the entry null for the erase to drop. If friends
  // already has the record, nothing is moved and the erase frees the duplicate. Without this
  // transfer the new friend would be missing from the list until the next load.
  if (auto it = std::find_if(applicants.begin(), applicants.end(), of); it != applicants.end()) {
    (*it)->isFriend = true;
    if (std::none_of(friends.begin(), friends.end(), of)) friends.push_back(std::move(*it));
    applicants.erase(it);
  }
  dialog->done();
}

void FriendDetailOrRemoveDialog::onClickRefuse() {
  player::User* u = user();
  const player::FriendData* f = viewParam ? viewParam->selectedFriendData.get() : nullptr;
  if (!u || !f || !applying(*u, f->identity.userId)) return;
  const std::int64_t id = f->identity.userId;
  std::erase(u->friendBox.friendApplyIds, id);
  if (s_.saveManager)
    std::erase_if(s_.saveManager->friendLoads.applicants,
                  [id](const auto& l) { return l && l->data.identity.userId == id; });
  done();
}

}  // namespace Pages
