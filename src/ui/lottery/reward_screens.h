#pragma once
// RewardScreens: the lottery, login bonus, ranking and friend screens of the window, each page
// built from the layout table beside it and handed to the page manager: the lottery selection
// (the main menu's lottery entry) and the lottery page, the login bonus page, the ranking summary
// with its prize dialog, the ranking dialog and the local ranking page, the quest's friend
// selection, the friend list (the other menu's entry) and a friend's detail. It keeps what they
// share: the lotteries' rate tables, the advert kinds' actions (handed to the hand-over state,
// which starts a reserved advert) and the adverts' stand-in with its overlay and the tracking
// question. The pages come with the other rooms' pages; the dialogs (buildDialogs) over every page
// (the title's too: the ranking summary opens from it) and the header; the overlay (buildOverlay)
// over every other object but the fade.
#include <memory>
#include <vector>

#include "ui/lottery/reward_services.h"

namespace plat {
class Scene;
class SceneObject;
class StandInAdverts;
}  // namespace plat
namespace player {
class LocalClock;
}

namespace Pages {

class FriendDetailOrRemoveDialog;
class FriendListPage;
class FriendSelDialog;
class LocalRankingPage;
class LoginBonusPage;
class LotteryPage;
class LotterySelectPage;
class RankingPage;
class RankingPrizeGetDialog;
class RankingSummaryDialog;
class ViewManager;

class RewardScreens {
 public:
  // `saveManager` and `items` may be null (no server, no catalogue).
  RewardScreens(plat::Scene& scene, ViewManager& vm, net::SaveManager* saveManager,
                player::ItemLibrary* items, const player::LocalClock* clock);
  ~RewardScreens();
  // The ranking summary, ranking and prize dialogs and the friend selection and detail.
  void buildDialogs(plat::Scene& scene);
  // The advert overlay and the tracking question, over everything built before.
  void buildOverlay(plat::Scene& scene);

  const std::vector<plat::SceneObject*>& objects() const { return objects_; }
  plat::Adverts* adverts() const;
  plat::StandInAdverts* standInAdverts() const { return adverts_.get(); }
  const RewardServices& services() const { return services_; }

  LotterySelectPage* lotterySelect = nullptr;
  LotteryPage* lottery = nullptr;
  LoginBonusPage* loginBonus = nullptr;
  RankingSummaryDialog* rankingSummary = nullptr;
  RankingPrizeGetDialog* rankingPrize = nullptr;
  RankingPage* ranking = nullptr;
  LocalRankingPage* localRanking = nullptr;
  FriendSelDialog* friendSel = nullptr;
  FriendListPage* friendList = nullptr;
  FriendDetailOrRemoveDialog* friendDetail = nullptr;

 private:
  ViewManager& vm_;
  std::unique_ptr<ItemLotManager> lots_;
  std::unique_ptr<AdsenseActions> adsense_;
  std::unique_ptr<plat::StandInAdverts> adverts_;
  RewardServices services_;
  std::vector<plat::SceneObject*> objects_;
};

}  // namespace Pages
