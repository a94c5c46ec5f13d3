#pragma once
// ViewParam: the screen hand-over state. Screens never call each other with arguments: one
// writes here what the next needs, the next reads it in its refresh. One-shot fields (a dialog's
// close target, the maintenance notice) are taken by their reader with take...(), which clears
// them. The world, course and character selections read through to the user's saved selections
// on every use; nothing of them is cached here.
//
// Besides the hand-over it
//   - fills the shared header and sets the music volume of the current page at every page
//     refresh, and shows a reserved advert on the first advert page refreshed (commonUpdates);
//   - holds one reserved advert: a reservation gives way only to a kind of higher priority, and
//     one reservation starts one advert task, however many refreshes come before it runs;
//   - samples the frame rate every 15 frames from frame 105 and feeds the limiter's target
//     (its per-frame hook, once the boot has set up the frame rate); a frame whose length reads
//     0 counts as a rate of 0, never as a division by zero; no frame of it allocates;
//   - gives the saved selections their defaults right after the user is loaded
//     (loadAfterUserLoaded).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/map.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "net/day_of_the_week.h"
#include "net/server_dialogs.h"
#include "platform/component.h"
#include "platform/task.h"
#include "player/catalog/hand_over.h"
#include "system/lstring.h"
#include "ui/framework/reward_seams.h"

namespace course {
class Chapter;
class Course;
}  // namespace course
namespace course {
class EventBattleGroupLibraryKey;
}
namespace fight {
class FightFriend;
class FightMode;
class FreeBattleUpsUnit;
class TeamProvider;
class WinOrLose;
}  // namespace fight
namespace plat {
class Component;
class SceneObject;
class TextWidget;
}  // namespace plat
namespace net {
class RankingTypeIFIF;
}
namespace player {
class AllyPerson;
class UserPerson;
class RankingPrizeItem;
class Item;
class ChallengePrizeItem;
class PersonLibraryKey;
class User;
struct FriendData;
}  // namespace player
namespace Pages {

class PageSystem;
class RPT;
class ViewManager;

class ViewParam : public plat::Component,
                  public player::PlayerHandOver,
                  public player::FightResultHandOver,
                  public net::ServerHandOver {
 public:
  static constexpr const char* kTag = "ViewParam";
  // The advert waits this long after the refresh that starts it.
  static constexpr double kAdvertDelaySeconds = 1.5;

  ViewParam();
  ~ViewParam() override;

  // ------------------------------------------------------------ scene references
  PageSystem* ZORQ = nullptr;
  ViewManager* viewManager = nullptr;
  plat::SceneObject* userRankTextGo = nullptr;
  plat::SceneObject* userNameTextGo = nullptr;
  plat::SceneObject* userCoinTextGo = nullptr;
  plat::SceneObject* userFriendPointTextGo = nullptr;
  plat::SceneObject* userElementsTextGo = nullptr;
  plat::TextWidget* headerPageName = nullptr;
  plat::TextWidget* avgFpsText = nullptr;
  // The screens' adverts for the player's advert kinds; none: the desktop's own (it has no
  // adverts service: the action logs the advert it would show).
  AdsenseTypes* adsenseTypes = nullptr;
  // Taken from the ...Go objects when the component starts.
  plat::TextWidget* userRankText = nullptr;
  plat::TextWidget* userNameText = nullptr;
  plat::TextWidget* userCoinText = nullptr;
  plat::TextWidget* userFriendPointText = nullptr;
  plat::TextWidget* userElementsText = nullptr;

  // ------------------------------------------------------------ fight hand-over
  const fight::FightMode* fightMode;
  std::int32_t selectedFid = 0;
  const fight::FightFriend* selectedFriend = nullptr;
  const player::PersonLibraryKey* demoPersonKey = nullptr;
  const player::PersonLibraryKey* initialPersonKey = nullptr;
  // The profile of the player chosen in the friend list (who fought alongside), or none; the
  // result page's friend offer reads it and clears it with selectedFriend.
  std::shared_ptr<const player::FriendData> selectedFriendData;
  // The units of the free battle being started, in slot order.
  std::vector<std::shared_ptr<fight::FreeBattleUpsUnit>> freeBattleUpsUnits;
  // The challenger of the challenge being started.
  std::shared_ptr<fight::TeamProvider> challengeModeUpsUnit;
  // The event-battle groups on air, as the event-battle manager last loaded them.
  std::vector<const course::EventBattleGroupLibraryKey*> nowOnAirEventBattleEBGKeys;

  // ------------------------------------------------------------ fight results
  // winOrLose, the ranks, records, free-battle places, challenge record and prizes, the
  // transaction user and personGetList are the settlement's (player::FightResultHandOver).

  // ------------------------------------------------------------ reward notices
  player::SkillLearnDialogDataQueue skillLearnDialogDataQueueList;
  std::vector<std::string> flagDoneMessages;

  // ------------------------------------------------------------ dialog parameters
  // The character the portfolio dialog shows, the free-battle slot being filled, the item the
  // item detail dialog shows.
  const player::UserPerson* portfolioUps = nullptr;
  plat::Component* currentUpsOfFreeBattlePreparePrefab = nullptr;
  const player::Item* detailItem = nullptr;
  const RPT* itemDetailCloseButtonPage = nullptr;
  const player::PersonLibraryKey* personGetDialogPerson = nullptr;
  const RPT* personGetDialogCloseButtonPage = nullptr;
  bool personGetDialogIsNotCalledFightResult = false;
  bool expanCompleteModeIsFriend = false;
  std::optional<std::string> networkNgDialogMessage;
  std::optional<sys::Lstring> maintenanceMessage;
  std::int32_t dialogNewsUrlIndex = 0;
  bool newsDialogCloseAndGoLoginBonusFlag = false;
  std::optional<std::string> extendCode;
  std::optional<std::string> tweetMessage;
  // The one-shot fields, cleared by their reader.
  const RPT* takeItemDetailCloseButtonPage();
  const RPT* takePersonGetDialogCloseButtonPage();
  std::optional<sys::Lstring> takeMaintenanceMessage();

  // ------------------------------------------------------------ ranking prizes
  // One prize won: the ranking kind, the place in it, the prize.
  struct RankingPrizeGot {
    const net::RankingTypeIFIF* type = nullptr;
    std::int32_t rank = 0;
    const player::RankingPrizeItem* prize = nullptr;
  };
  // Filled by the ranking summary's prize check, shown by the ranking prize dialog.
  std::vector<RankingPrizeGot> newGetRankingPrizeList;

  // ------------------------------------------------------------ paging and cursors
  std::optional<std::string> targetRankingMode;
  core::Map<std::string, std::int32_t> rankingPageIndex;
  std::int32_t localRankingPageIndex = 0;
  std::int32_t eventBattleSelIndex = 0;
  std::int32_t footerNewsIndex = 0;
  std::string latestTipsKey;

  // ------------------------------------------------------------ lottery, start-up, menu
  // The server's weekday as the boot or the lottery selection last got it; none when the reply
  // failed. It picks the lottery line-up.
  const net::DayOfTheWeek* lotteryDayOfTheWeek = nullptr;
  // The lottery the selection chose for the lottery page.
  const LotteryTypeView* lotteryType = nullptr;
  bool serverInboxChecked = false;
  bool cannotAutoJumpLoginBonus = false;
  std::string urlParameter;

  // ------------------------------------------------------------ the reserved advert
  const AdsenseType* reservedAdsense() const { return reservedAdsense_; }
  void setReservedAdsense(const AdsenseType* type) { reservedAdsense_ = type; }
  void adsenceRegist(const AdsenseType& target);
  void adsenceClear() { reservedAdsense_ = nullptr; }
  // Whether an advert task is on its way for the reservation.
  bool advertTaskRunning() const { return advertTaskRunning_; }

  // ------------------------------------------------------------ frame measurement
  float fps = 0;
  float avgFps = 0;
  float fps15Sum = 0;
  std::int32_t frame = 0;
  std::int32_t gcframe = 0;
  // The limiter's target as last set by a sample; 0 before the first.
  std::int32_t frameRateTarget = 0;

  // ------------------------------------------------------------ read-through
  player::User* user() const;
  player::AllyPerson* selectedUps() const;
  void setSelectedUps(const player::PersonLibraryKey& key);
  const course::Chapter* selectedWorld() const;
  void setSelectedWorld(const std::string& chapterKey);
  const course::Course* selectedCourse() const;
  void setSelectedCourse(const std::string& courseKey);

  // ------------------------------------------------------------ operations
  void commonUpdates();
  void loadAfterUserLoaded();

  // What the player's data hands over.
  player::SkillLearnDialogDataQueue& skillLearnDialogDataQueue() override {
    return skillLearnDialogDataQueueList;
  }
  void adsenceRegist(const player::AdsenseType& kind) override;
  std::vector<std::string>* flagDoneMessageList() override { return &flagDoneMessages; }
  player::FightResultHandOver* fightResult() override { return this; }

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  plat::Task<> adsTask();
  // The frame-rate sample of one frame whose length is `deltaTime` seconds.
  void sampleFrame(float deltaTime);

  const AdsenseType* reservedAdsense_ = nullptr;
  bool advertTaskRunning_ = false;
};

}  // namespace Pages
