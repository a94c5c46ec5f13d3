#pragma once
// FriendListPage (FRIEND_LIST): the player's friends, loaded from the server on each visit, in
// the player's friend order (the sort button steps through the orders, kept in the history), each
// in a friend cell with its last login, a page of cells at a time; a tap opens the friend's
// detail. Above them, while any wait, the players who asked to become friends (the oldest two
// first, with how many wait in all); a tap opens the applicant's detail with its answers.
//
// FriendDetailOrRemoveDialog (friendDetailOrRemoveDialog): the player of ViewParam::
// selectedFriendData in a friend cell, with what can be done about that player:
//   - a friend: the removal: the friend leaves the friend box, the server is told (a removal
//     present, so the other side drops the player too) and a remote-and-local save is asked for;
//   - an applicant: the acceptance: the server is told first (an acceptance present, which makes
//     the player the applicant's friend there too); only once it has taken it does the applicant
//     become a friend here, so a failed call leaves both sides as they were, says so and keeps the
//     application; and the refusal, which only drops the application (no present says no).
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
  static constexpr int kApplicantCells = 2;
  // Friend cells on a page below the applicants' row (all kCells without applicants).
  static constexpr int kCellsUnderApplicants = 6;

  struct ListWidgets {
    plat::TextWidget* sortLabel = nullptr;
    plat::TextWidget* applicantsTitle = nullptr;
    std::array<plat::SceneObject*, kApplicantCells> applicantCells{};
    plat::SceneObject* previous = nullptr;
    plat::SceneObject* next = nullptr;
    plat::TextWidget* pageText = nullptr;
  };

  static void layout(LayoutTable& t);
  static FriendListPage& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  FriendListPage(Widgets w, RewardServices s, ListWidgets lw) : AbstractFriendSelDialog(w, s), lw_(lw) {}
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
  void openApplicant(int i);
  void onClickPrevious();
  void onClickNext();

  std::array<FriendDetailPrefab*, kApplicantCells> applicantPrefabs{};
  // The applicants the row shows, in order.
  std::vector<std::shared_ptr<const player::FriendData>> applicantsListed;
  // The page of friends shown, from 0.
  int friendPage = 0;

 protected:
  void onDisable() override { visiting_ = false; }

 private:
  static plat::Task<> loadTask(FriendListPage* page);
  void list();
  void openDetailOf(std::shared_ptr<const player::FriendData> f);
  ListWidgets lw_;
  bool visiting_ = false;
};

class FriendDetailOrRemoveDialog final : public KelvanePage {
 public:
  struct Widgets {
    plat::TextWidget* title = nullptr;
    plat::SceneObject* remove = nullptr;
    plat::SceneObject* accept = nullptr;
    plat::SceneObject* refuse = nullptr;
  };
  static void layout(LayoutTable& t);
  static FriendDetailOrRemoveDialog& build(plat::Scene& scene, ViewManager& vm,
                                           const RewardServices& services);

  FriendDetailOrRemoveDialog(FriendDetailPrefab* cell, Widgets w, RewardServices s)
      : cell_(cell), w_(w), s_(s) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickRemove();
  void onClickAccept();
  void onClickRefuse();

 private:
  static plat::Task<> acceptTask(FriendDetailOrRemoveDialog* dialog,
                                 std::shared_ptr<const player::FriendData> applicant);
  // The dialog closed and the page beneath refreshed, with a save of the changed friend box.
  void done();
  FriendDetailPrefab* cell_;
  Widgets w_;
  RewardServices s_;
};

}  // namespace Pages
