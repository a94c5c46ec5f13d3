#include "ui/lottery/friend_list_page.h"

#include <algorithm>
#include <string>

#include "net/present_unit.h"
#include "net/save_manager.h"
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

const RPT* FriendListPage::pageType() const {
  return &RPT::FRIEND_LIST;
}

void FriendListPage::layout(LayoutTable& t) {
  t.page("friendList");
  // The header's band names the page.
  t.button("friendListSort", "friendList", {660, 46, 220, 40}, {}, "onClickSort", 16);
  t.text("friendListEmpty", "friendList", {0, 220, 900, 30}, {}, 18, kPale);
  for (int i = 0; i < kCells; ++i)
    t.button("friendListCell" + std::to_string(i), "friendList",
             {40 + 415.0f * static_cast<float>(i % 2), 92 + 90.0f * static_cast<float>(i / 2), 405, 84}, {},
             "onClickFriend" + std::to_string(i), 14, kCell);
}

FriendListPage& FriendListPage::build(plat::Scene& scene, ViewManager& vm, const RewardServices& services,
                                      plat::TextWidget*) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  for (int i = 0; i < kCells; ++i)
    w.cells[static_cast<std::size_t>(i)] = built.find("friendListCell" + std::to_string(i));
  w.empty = widget<plat::TextWidget>(built, "friendListEmpty");
  plat::SceneObject* root = built.find("friendList");
  auto& page =
      root->addComponent<FriendListPage>(w, services, widget<plat::TextWidget>(built, "friendListSortText"));
  for (int i = 0; i < kCells; ++i)
    if (plat::SceneObject* cell = w.cells[static_cast<std::size_t>(i)])
      page.friendPrefabs[static_cast<std::size_t>(i)] = &cell->addComponent<FriendDetailPrefab>();
  bindPageScene(built, vm);
  vm.setObject(PageObject::friendList, root);
  return page;
}

std::vector<KelvanePage::Handler> FriendListPage::handlers() {
  std::vector<Handler> h;
  static constexpr const char* kNames[kCells] = {"onClickFriend0", "onClickFriend1", "onClickFriend2",
                                                 "onClickFriend3", "onClickFriend4", "onClickFriend5",
                                                 "onClickFriend6", "onClickFriend7"};
  for (int i = 0; i < kCells; ++i) h.emplace_back(kNames[i], [this, i] { openDetail(i); });
  h.emplace_back("onClickSort", [this] { onClickSort(); });
  return h;
}

void FriendListPage::pageUpdate() {
  list();
  if (visiting_) return;
  visiting_ = true;
  if (s.saveManager && user()) startTask(loadTask(this));
}

plat::Task<> FriendListPage::loadTask(FriendListPage* page) {
  net::SaveManager* sm = page->s.saveManager;
  auto load = sm->friendLoads.friendDataLoad(page->user(), sm);
  co_await load;
  page->list();
}

void FriendListPage::list() {
  const player::User* u = user();
  if (!u) return;
  const player::FriendSortType& order =
      u->history.friendSortType ? *u->history.friendSortType : player::FriendSortType::DATE;
  if (sortLabel_) sortLabel_->setText(L("並び順: {0}", "Order: {0}").format(order.sortName()).loc());
  static const std::vector<std::unique_ptr<player::LoadedFriend>> kNone;
  showFriends(friendsThenOthers(s.saveManager ? s.saveManager->friendLoads.friends : kNone, kNone, *u, 0));
  if (w.empty && listed.empty())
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

void FriendListPage::openDetail(int i) {
  const auto at = static_cast<std::size_t>(i);
  if (at >= listed.size() || !viewManager || !viewParam) return;
  auto& detail = *viewManager->object(PageObject::friendDetailOrRemoveDialog);
  viewParam->selectedFriendData = listed[at];
  viewManager->openFriendDetailOrRemoveDialog(nullptr, listed[at]->identity.userId, [&detail] {
    if (auto* page = detail.getComponent<FriendDetailOrRemoveDialog>()) page->pageUpdate();
  });
}

// ---------------------------------------------------------------- the detail

void FriendDetailOrRemoveDialog::layout(LayoutTable& t) {
  t.dialog("friendDetailOrRemoveDialog", "", {200, 110, 500, 290});
  t.text("friendDetailTitle", "friendDetailOrRemoveDialog", {0, 10, 500, 30}, L("プレイヤー", "Player"), 22,
         kGold);
  t.panel("friendDetailCell", "friendDetailOrRemoveDialog", {50, 48, 400, 110}, kCell);
  t.button("friendDetailRemove", "friendDetailOrRemoveDialog", {50, 180, 180, 48},
           L("フレンド解除", "Unfriend"), "onClickRemove", 18, {0.55f, 0.25f, 0.25f, 0.95f});
  t.button("friendDetailClose", "friendDetailOrRemoveDialog", {270, 180, 180, 48}, L("閉じる", "Close"),
           "closeFriendDetailOrRemoveDialog", 18);
}

FriendDetailOrRemoveDialog& FriendDetailOrRemoveDialog::build(plat::Scene& scene, ViewManager& vm,
                                                              const RewardServices& services) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  plat::SceneObject* root = built.find("friendDetailOrRemoveDialog");
  auto* cell = &built.find("friendDetailCell")->addComponent<FriendDetailPrefab>();
  auto& page =
      root->addComponent<FriendDetailOrRemoveDialog>(cell, built.find("friendDetailRemove"), services);
  bindPageScene(built, vm);
  vm.setObject(PageObject::friendDetailOrRemoveDialog, root);
  return page;
}

std::vector<KelvanePage::Handler> FriendDetailOrRemoveDialog::handlers() {
  return {{"onClickRemove", [this] { onClickRemove(); }}};
}

void FriendDetailOrRemoveDialog::pageUpdate() {
  const player::FriendData* f = viewParam ? viewParam->selectedFriendData.get() : nullptr;
  const player::User* u = user();
  if (cell_) cell_->bindFriend(f, u, FriendDetailPrefab::TextType::LAST_LOGIN);
  if (removeButton_) removeButton_->setActive(f && u && u->friendBox.isFriend(f->identity.userId));
}

void FriendDetailOrRemoveDialog::onClickRemove() {
  player::User* u = user();
  const player::FriendData* f = viewParam ? viewParam->selectedFriendData.get() : nullptr;
  if (!u || !f || !u->friendBox.isFriend(f->identity.userId)) return;
  const std::int64_t id = f->identity.userId;
  auto& ids = u->friendBox.friendIds;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (s_.saveManager) {
    auto& loaded = s_.saveManager->friendLoads.friends;
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(),
                                [id](const auto& l) { return l && l->data.identity.userId == id; }),
                 loaded.end());
    s_.saveManager->startTask(
        s_.saveManager->sendPresent(*u, id, net::FriendRemove(u->identity.userId), nullptr));
  }
  if (viewManager) {
    viewManager->remoteAndLocalSaveCount += 1;
    viewManager->closeFriendDetailOrRemoveDialog();
    viewManager->pageUpdateCount += 1;
  }
}

}  // namespace Pages
