#pragma once
// FriendListPage (FRIEND_LIST): the player's friends, loaded from the server on each visit, in
// the player's friend order (the sort button steps through the orders, kept in the history), each
// in a friend cell with its last login; a tap opens the friend's detail.
//
// FriendDetailOrRemoveDialog (friendDetailOrRemoveDialog): the player of ViewParam::
// selectedFriendData in a friend cell; for a friend, the removal: the friend leaves the friend
// box, the server is told (a removal present, so the other side drops the player too) and a
// remote-and-local save is asked for.
#include <array>
#include <memory>
#include <vector>

#include "ui/lottery/friend_sel_dialog.h"

namespace plat {
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class FriendListPage final : public AbstractFriendSelDialog {
 public:
  static void layout(LayoutTable& t);
  static FriendListPage& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services,
                               plat::TextWidget* sortLabel);

  FriendListPage(Widgets w, RewardServices s, plat::TextWidget* sortLabel)
      : AbstractFriendSelDialog(w, s), sortLabel_(sortLabel) {}
  const RPT* pageType() const override;
  FriendDetailPrefab::TextType friendDetailTextType() const override {
    return FriendDetailPrefab::TextType::LAST_LOGIN;
  }
  void pageUpdate() override;
  // A tap on a friend opens its detail; the list has no completion of its own.
  void onClickComplete() override {}
  std::vector<Handler> handlers() override;
  void onClickSort();
  void openDetail(int i);

 protected:
  void onDisable() override { visiting_ = false; }

 private:
  static plat::Task<> loadTask(FriendListPage* page);
  void list();
  plat::TextWidget* sortLabel_;
  bool visiting_ = false;
};

class FriendDetailOrRemoveDialog final : public KelvanePage {
 public:
  static void layout(LayoutTable& t);
  static FriendDetailOrRemoveDialog& build(plat::Scene& scene, ViewManager& vm,
                                           const RewardServices& services);

  FriendDetailOrRemoveDialog(FriendDetailPrefab* cell, plat::SceneObject* removeButton, RewardServices s)
      : cell_(cell), removeButton_(removeButton), s_(s) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickRemove();

 private:
  FriendDetailPrefab* cell_;
  plat::SceneObject* removeButton_;
  RewardServices s_;
};

}  // namespace Pages
