/*
 * Turns loaded player records into a choice of fighting partner and starts the quest with it.
 * Opening the dialog loads the records, merges friends and others into one sorted list and binds
 * it to the cells. A tap keeps the player as confirmed and shows the confirmation, whose OK hands
 * the choice on through ViewParam. When there is nobody to choose, the same completion runs with
 * no player confirmed. The friend list page uses the same cell drawing and the same merge.
 */
#include "ui/lottery/friend_sel_dialog.h"

#include <algorithm>
#include <string>

#include "fight/loop/fight_mode.h"
#include "net/save_manager.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item_sort_type.h"
#include "player/record/ally_person.h"
#include "player/record/loaded_friend.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

// ---------------------------------------------------------------- the fight's friend

LoadedFightFriend::LoadedFightFriend(std::shared_ptr<const player::FriendData> data)
    : data_(std::move(data)) {
  if (!data_) return;
  for (const auto& u : data_->upses) {
    if (!u || !u->person || !u->person->key) continue;
    std::string name(u->person->key->name());
    std::string wanted = data_->leaderPerson;
    // Compared one way only: leaderPerson is put in upper case and the key's name is taken as it
    // is, so "abc" finds a key named "ABC". The parameter is an unsigned char because toupper is
    // undefined for most negative values.
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // Points into the record that data_ keeps alive. With no match it stays null, and ups() and
    // providers() then offer nobody.
    if (name == wanted) leader_ = u.get();
  }
}

std::vector<fight::TeamMember*> LoadedFightFriend::providers() const {
  if (!leader_) return {};
  return {leader_};
}

// ---------------------------------------------------------------- the lists

std::vector<std::shared_ptr<const player::FriendData>> friendsThenOthers(
    const std::vector<std::unique_ptr<player::LoadedFriend>>& friends,
    const std::vector<std::unique_ptr<player::LoadedFriend>>& others, const player::User& user,
    std::size_t maxOthers) {
  const player::FriendSortType& order =
      user.history.friendSortType ? *user.history.friendSortType : player::FriendSortType::DATE;
  auto sorted = [&order](const std::vector<const player::Friend*>& list) {
    return order.sortAndGetNewList(list);
  };
  // Records are grouped by what the friend box says now as well as by the list they came from, so
  // a player who is no longer a friend is left out even if the loaded record remains. The user's
  // own record is dropped from both groups.
  std::vector<const player::Friend*> mine, theirs;
  for (const auto& f : friends)
    if (f && user.friendBox.isFriend(f->data.identity.userId) &&
        f->data.identity.userId != user.identity.userId)
      mine.push_back(f.get());
  for (const auto& f : others)
    if (f && !user.friendBox.isFriend(f->data.identity.userId) &&
        f->data.identity.userId != user.identity.userId)
      theirs.push_back(f.get());
  std::vector<std::shared_ptr<const player::FriendData>> out;
  // The downcast holds because both groups were filled from LoadedFriend records only. The data is
  // copied, so the result outlives a reload.
  for (const player::Friend* f : sorted(mine))
    out.push_back(std::make_shared<player::FriendData>(static_cast<const player::LoadedFriend*>(f)->data));
  std::size_t added = 0;
  for (const player::Friend* f : sorted(theirs)) {
    // Compares before counting: a maxOthers of 5 lets five players through and stops at the sixth,
    // and 0 stops at the first.
    if (added++ >= maxOthers) break;
    out.push_back(std::make_shared<player::FriendData>(static_cast<const player::LoadedFriend*>(f)->data));
  }
  return out;
}

void AbstractFriendSelDialog::showFriends(std::vector<std::shared_ptr<const player::FriendData>> friends) {
  listed = std::move(friends);
  const player::User* u = user();
  // Goes over every cell, so those left from a longer list are hidden. Entries past the eighth
  // stay in listed without a cell.
  for (int i = 0; i < kCells; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool on = at < listed.size();
    if (w.cells[at]) w.cells[at]->setActive(on);
    if (on && friendPrefabs[at]) friendPrefabs[at]->bindFriend(listed[at].get(), u, friendDetailTextType());
  }
  if (w.confirm) w.confirm->setActive(false);
  if (w.empty)
    w.empty->setText(listed.empty() ? L("一緒に戦えるプレイヤーがいません", "Nobody to fight beside").loc()
                                    : "");
}

void AbstractFriendSelDialog::onClickCell(int i) {
  const auto at = static_cast<std::size_t>(i);
  if (at >= listed.size()) return;
  // Shares the record, so the choice survives a new list. ViewParam is not touched until the
  // completion.
  confirmed = listed[at];
  if (confirmFriend) confirmFriend->bindFriend(confirmed.get(), user(), friendDetailTextType());
  if (w.confirm) w.confirm->setActive(true);
}

void AbstractFriendSelDialog::onClickCancel() {
  confirmed.reset();
  if (w.confirm) w.confirm->setActive(false);
}

std::vector<KelvanePage::Handler> AbstractFriendSelDialog::handlers() {
  std::vector<Handler> h;
  static constexpr const char* kNames[kCells] = {"onClickFriend0", "onClickFriend1", "onClickFriend2",
                                                 "onClickFriend3", "onClickFriend4", "onClickFriend5",
                                                 "onClickFriend6", "onClickFriend7"};
  for (int i = 0; i < kCells; ++i) h.emplace_back(kNames[i], [this, i] { onClickCell(i); });
  h.emplace_back("onClickComplete", [this] { onClickComplete(); });
  h.emplace_back("onClickCancel", [this] { onClickCancel(); });
  return h;
}

// ---------------------------------------------------------------- the quest's friend selection

void FriendSelDialog::layout(LayoutTable& t) {
  t.dialog("friendSel_dialog", "", {0, 0, 900, 506});
  t.panel("friendSelPanel", "friendSel_dialog", {60, 44, 780, 412}, kPanel);
  t.text("friendSelTitle", "friendSelPanel", {0, 8, 780, 34},
         L("一緒に戦うプレイヤーを選ぶ", "Choose who fights beside you"), 24, kGold);
  t.text("friendSelEmpty", "friendSelPanel", {0, 200, 780, 30}, {}, 18, kPale);
  for (int i = 0; i < kCells; ++i)
    t.button("friendSelCell" + std::to_string(i), "friendSelPanel",
             {20 + 375.0f * static_cast<float>(i % 2), 44 + 90.0f * static_cast<float>(i / 2), 365, 84}, {},
             "onClickFriend" + std::to_string(i), 14, kCell);
  t.panel("friendSelConfirm", "friendSelPanel", {190, 120, 400, 220}, {0.1f, 0.12f, 0.2f, 0.99f});
  t.text("friendSelConfirmText", "friendSelConfirm", {0, 6, 400, 26},
         L("このプレイヤーと戦いますか？", "Fight beside this player?"), 18, kGold);
  t.panel("friendSelConfirmCell", "friendSelConfirm", {20, 36, 360, 100}, kCell);
  t.button("friendSelOk", "friendSelConfirm", {40, 156, 150, 48}, L("OK", "OK"), "onClickComplete", 20);
  t.button("friendSelCancel", "friendSelConfirm", {210, 156, 150, 48}, L("やめる", "Cancel"), "onClickCancel",
           20);
}

FriendSelDialog& FriendSelDialog::build(plat::Scene& scene, ViewManager& vm, const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  for (int i = 0; i < kCells; ++i)
    w.cells[static_cast<std::size_t>(i)] = built.find("friendSelCell" + std::to_string(i));
  w.confirm = built.find("friendSelConfirm");
  w.empty = widget<plat::TextWidget>(built, "friendSelEmpty");
  plat::SceneObject* root = built.find("friendSel_dialog");
  auto& dialog = root->addComponent<FriendSelDialog>(w, services);
  for (int i = 0; i < kCells; ++i)
    if (plat::SceneObject* cell = w.cells[static_cast<std::size_t>(i)])
      dialog.friendPrefabs[static_cast<std::size_t>(i)] = &cell->addComponent<FriendDetailPrefab>();
  if (plat::SceneObject* cell = built.find("friendSelConfirmCell"))
    dialog.confirmFriend = &cell->addComponent<FriendDetailPrefab>();
  bindPageScene(built, vm);
  vm.setObject(PageObject::friendSel_dialog, root);
  return dialog;
}

void FriendSelDialog::pageUpdate() {
  if (opened_) return;
  // Set before the rest so that further updates in the same opening neither load nor complete
  // again; onDisable() clears it.
  opened_ = true;
  // Without this, a completion with nobody to choose would take the partner confirmed in an
  // earlier opening.
  confirmed.reset();
  const player::User* u = user();
  if (!u || !u->tutorialEnded() || !s.saveManager) {
    showFriends({});
    onClickComplete();
    return;
  }
  showFriends({});
  // Comes after showFriends(), which has just written its text for an empty list here.
  if (w.empty) w.empty->setText(L("読み込み中…", "Loading...").loc());
  auto load = loadTask(this);
  if (viewManager)
    startTask(viewManager->loadingCoroutine(std::move(load)));
  else
    startTask(std::move(load));
}

plat::Task<> FriendSelDialog::loadTask(FriendSelDialog* dialog) {
  net::SaveManager* sm = dialog->s.saveManager;
  player::User* u = dialog->user();
  if (sm && u) {
    auto friends = sm->friendLoads.friendDataLoad(u, sm);
    co_await friends;
    // The ids of the other players are awaited first, before the load of those players' records
    // starts.
    auto ids = sm->friendLoads.otherIdLoad(u, sm, false);
    co_await ids;
    auto others = sm->friendLoads.otherDataLoad(u, sm);
    co_await others;
  }
  dialog->listLoaded();
}

void FriendSelDialog::listLoaded() {
  const player::User* u = user();
  // The dialog may have been closed while the records loaded. Going on then could complete it by
  // itself and start a fight.
  if (!u || !s.saveManager || !object().active()) return;
  showFriends(
      friendsThenOthers(s.saveManager->friendLoads.friends, s.saveManager->friendLoads.others, *u, 5));
  if (listed.empty()) onClickComplete();
}

void FriendSelDialog::onClickComplete() {
  if (viewParam) {
    if (confirmed) {
      // The dialog owns the fight's friend and ViewParam gets a bare pointer, so the object lasts
      // until the next completion with a confirmed player replaces it. A record whose leader was
      // not found gives no fight friend, though its data is still passed on.
      fightFriend_ = std::make_unique<LoadedFightFriend>(confirmed);
      viewParam->selectedFriend = fightFriend_->ups() ? fightFriend_.get() : nullptr;
      viewParam->selectedFriendData = confirmed;
    } else {
      // Clears both, so a partner from an earlier quest is not carried into this fight.
      viewParam->selectedFriend = nullptr;
      viewParam->selectedFriendData.reset();
    }
  }
  if (!viewManager) return;
  viewManager->closeFriendSelDialog();
  viewManager->goLoadingFight(fight::FightMode::QUEST);
}

}  // namespace Pages
