#pragma once
// The friend lists.
//
//   AbstractFriendSelDialog   a list of players in friend cells (FriendDetailPrefab), a tap opening
//                             the confirmation with the player's cell; its dialog says which text
//                             its cells show and what its completion does
//   FriendSelDialog           (friendSel_dialog) the quest's fighting partner: on each opening the
//                             friends' and other players' records are loaded from the server under
//                             the loading window; the player's friends come first, then up to five
//                             other players, each group in the player's friend order; the cells
//                             show the friend points a fight beside them earns. Its completion
//                             notes the confirmed player as the fight's friend (ViewParam::
//                             selectedFriend, none when it completes by itself), closes and starts
//                             the quest. Before the tutorial's end, or with nobody to list, it
//                             completes by itself.
//   LoadedFightFriend         the confirmed player's leading character as the quest's friend team
#include <array>
#include <memory>
#include <vector>

#include "fight/loop/fight_mode_services.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"
#include "ui/lottery/reward_services.h"

namespace plat {
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat
namespace player {
class LoadedFriend;
struct FriendData;
}  // namespace player

namespace Pages {

class LayoutTable;

class LoadedFightFriend final : public fight::FightFriend {
 public:
  // Keeps the record (and so its characters) alive for the fight.
  explicit LoadedFightFriend(std::shared_ptr<const player::FriendData> data);
  fight::TeamMember* ups() const override { return leader_; }
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override { return fight::TeamType::QUEST_FRIEND; }
  const std::shared_ptr<const player::FriendData>& data() const { return data_; }

 private:
  std::shared_ptr<const player::FriendData> data_;
  fight::TeamMember* leader_ = nullptr;
  std::int32_t tagNum_ = 1;
};

class AbstractFriendSelDialog : public KelvanePage {
 public:
  static constexpr int kCells = 8;
  struct Widgets {
    std::array<plat::SceneObject*, kCells> cells{};
    plat::SceneObject* confirm = nullptr;
    plat::TextWidget* empty = nullptr;
  };
  AbstractFriendSelDialog(Widgets w, RewardServices s) : w(w), s(s) {}

  virtual FriendDetailPrefab::TextType friendDetailTextType() const = 0;
  virtual void onClickComplete() = 0;

  // Shows the players in the cells (the first kCells), hides the rest and the confirmation.
  void showFriends(std::vector<std::shared_ptr<const player::FriendData>> friends);
  void onClickCell(int i);
  void onClickCancel();
  std::vector<Handler> handlers() override;

  // The cells' components, in order.
  std::array<FriendDetailPrefab*, kCells> friendPrefabs{};
  FriendDetailPrefab* confirmFriend = nullptr;
  // What the cells show, in order.
  std::vector<std::shared_ptr<const player::FriendData>> listed;
  // The player confirmed; none when the dialog completes by itself.
  std::shared_ptr<const player::FriendData> confirmed;

  Widgets w;
  RewardServices s;
};

class FriendSelDialog final : public AbstractFriendSelDialog {
 public:
  static void layout(LayoutTable& t);
  static FriendSelDialog& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  using AbstractFriendSelDialog::AbstractFriendSelDialog;
  const RPT* pageType() const override { return nullptr; }
  FriendDetailPrefab::TextType friendDetailTextType() const override {
    return FriendDetailPrefab::TextType::FRIEND_POINT;
  }
  void pageUpdate() override;
  void onClickComplete() override;

 protected:
  void onDisable() override { opened_ = false; }

 private:
  static plat::Task<> loadTask(FriendSelDialog* dialog);
  void listLoaded();
  std::unique_ptr<LoadedFightFriend> fightFriend_;
  bool opened_ = false;
};

// The user's friends, then up to `others` other players, each group in the user's friend order.
std::vector<std::shared_ptr<const player::FriendData>> friendsThenOthers(
    const std::vector<std::unique_ptr<player::LoadedFriend>>& friends,
    const std::vector<std::unique_ptr<player::LoadedFriend>>& others, const player::User& user,
    std::size_t maxOthers);

}  // namespace Pages
