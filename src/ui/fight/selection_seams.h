// Partly not built yet: PresentSender waits for the web API's present call (src/net/); FightRoutes is the
// page manager's (PageManagerRoutes below).
#pragma once
// What the selection, preparation and result screens read and call around them:
//
//   FightRoutes      the page manager's named routes these screens open dialogs and change pages
//                    through; PageManagerRoutes (below) is the plain form over the page manager:
//                    a dialog is its page object switched on or off (a close raises the refresh
//                    counter), a change runs behind the 0.25 s fade
//   FightScreenData  the libraries and the fight registry the screens look things up in; the
//                    system object's libraries answer through LibraryFightScreenData
//   PresentSender    the web API's present call the friend application goes through
//
// The friend selection dialog is the reward screens' (ui/lottery/); in a window that has not made it
// (a launch mode's), PageManagerRoutes' openFriendSelDialog completes as the dialog does when it has
// nobody to list, with no friend, and starts the quest fight.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/task.h"

namespace course {
class Chapter;
class ChapterLibrary;
class Course;
class CourseLibrary;
class EventBattleGroup;
class EventBattleGroupLibrary;
class EventBattleGroupLibraryKey;
}  // namespace course
namespace fight {
class Facilitator;
class FacilitatorManager;
class FightMode;
}  // namespace fight
namespace player {
class Item;
class ItemLibrary;
class User;
class UserPerson;
}  // namespace player
namespace plat {
class Component;
}

namespace Pages {

class RPT;
class ViewManager;

class FightRoutes {
 public:
  virtual ~FightRoutes() = default;
  virtual void pageChange(const RPT& page) = 0;
  virtual void openCourseSelDialog() = 0;
  virtual void closeCourseSelDialog() = 0;
  virtual void openPartySelDialog() = 0;
  virtual void closePartySelDialog() = 0;
  virtual void openFriendSelDialog() = 0;
  // Notes the mode in the hand-over state and changes to the loading page before the fight.
  virtual void goLoadingFight(const fight::FightMode& mode) = 0;
  virtual void openPrizeGetDialog() = 0;
  virtual void closePrizeGetDialog() = 0;
  virtual void openPersonGetDialog(bool notCalledFromFightResult) = 0;
  virtual void closePersonGetDialog() = 0;
  virtual void openSkillLearnDialog() = 0;
  virtual void closeSkillLearnDialog() = 0;
  virtual void goFreeBattlePrepare() = 0;
  virtual void goChallengePrepare() = 0;
  // Waits until the fight's facilitator has ended, then leaves for the main menu.
  virtual void goMainMenuFromResult() = 0;
  virtual void openFreeBattleUpsSelectDialog(plat::Component& slot) = 0;
  virtual void closeFreeBattleUpsSelectDialog() = 0;
  virtual void openFreeBattleMyCharSel12Dialog() = 0;
  virtual void closeFreeBattleMyCharSel12Dialog() = 0;
  virtual void openFreeBattleFriendUpsSelDialog() = 0;
  virtual void closeFreeBattleFriendUpsSelDialog() = 0;
  virtual void openFreeBattleNoFriendDialog() = 0;
  virtual void openUpsPortfolioDialog(const player::UserPerson& ups) = 0;
  // The item detail dialog, closing back to the page it was opened over.
  virtual void openItemDetailDialog(const player::Item& item) = 0;
  virtual void openNetworkNgDialog(std::string_view ja, std::string_view en) = 0;
  // Runs the task under the loading window.
  virtual plat::Task<> loading(plat::Task<> task) = 0;
};

class FightScreenData {
 public:
  virtual ~FightScreenData() = default;
  // The seven worlds in their fixed order (nulls before the chapters are loaded).
  virtual std::array<const course::Chapter*, 7> worlds() = 0;
  // Null when no course has that world and step.
  virtual const course::Course* courseOf(std::int32_t worldInt, std::int32_t stepInt) = 0;
  virtual const course::EventBattleGroup* eventBattleGroupOf(
      const course::EventBattleGroupLibraryKey& key) = 0;
  // The item catalogue; null before it is loaded.
  virtual const player::ItemLibrary* items() = 0;
  // The fight registered under the id; null when none is.
  virtual fight::Facilitator* facilitatorOf(std::int32_t fid) = 0;
};

class LibraryFightScreenData final : public FightScreenData {
 public:
  LibraryFightScreenData(course::ChapterLibrary* chapters, course::CourseLibrary* courses,
                         course::EventBattleGroupLibrary* groups, player::ItemLibrary* items,
                         fight::FacilitatorManager* facilitators)
      : chapters_(chapters), courses_(courses), groups_(groups), items_(items), facilitators_(facilitators) {}
  std::array<const course::Chapter*, 7> worlds() override;
  const course::Course* courseOf(std::int32_t worldInt, std::int32_t stepInt) override;
  const course::EventBattleGroup* eventBattleGroupOf(const course::EventBattleGroupLibraryKey& key) override;
  const player::ItemLibrary* items() override { return items_; }
  fight::Facilitator* facilitatorOf(std::int32_t fid) override;

 private:
  course::ChapterLibrary* chapters_;
  course::CourseLibrary* courses_;
  course::EventBattleGroupLibrary* groups_;
  player::ItemLibrary* items_;
  fight::FacilitatorManager* facilitators_;
};

// The present line of a friend application: "fa:{sender's user id}".
struct FriendApply {
  std::int64_t senderUserId = 0;
  std::string presentLine() const { return "fa:" + std::to_string(senderUserId); }
};

class PresentSender {
 public:
  virtual ~PresentSender() = default;
  // Sends the present; `done(true)` only when the server answered "KX0000" (a failed or timed-out
  // call is false); done is called once before the task ends.
  virtual plat::Task<> sendPresent(const player::User& sender, std::int64_t receiverUserId,
                                   const FriendApply& present, std::function<void(bool)> done) = 0;
};

class PageManagerRoutes final : public FightRoutes {
 public:
  // The screens' data answers the facilitator wait of goMainMenuFromResult.
  PageManagerRoutes(ViewManager& vm, FightScreenData& data) : vm_(vm), data_(data) {}
  void pageChange(const RPT& page) override;
  void openCourseSelDialog() override;
  void closeCourseSelDialog() override;
  void openPartySelDialog() override;
  void closePartySelDialog() override;
  void openFriendSelDialog() override;
  void goLoadingFight(const fight::FightMode& mode) override;
  void openPrizeGetDialog() override;
  void closePrizeGetDialog() override;
  void openPersonGetDialog(bool notCalledFromFightResult) override;
  void closePersonGetDialog() override;
  void openSkillLearnDialog() override;
  void closeSkillLearnDialog() override;
  void goFreeBattlePrepare() override;
  void goChallengePrepare() override;
  void goMainMenuFromResult() override;
  void openFreeBattleUpsSelectDialog(plat::Component& slot) override;
  void closeFreeBattleUpsSelectDialog() override;
  void openFreeBattleMyCharSel12Dialog() override;
  void closeFreeBattleMyCharSel12Dialog() override;
  void openFreeBattleFriendUpsSelDialog() override;
  void closeFreeBattleFriendUpsSelDialog() override;
  void openFreeBattleNoFriendDialog() override;
  void openUpsPortfolioDialog(const player::UserPerson& ups) override;
  void openItemDetailDialog(const player::Item& item) override;
  void openNetworkNgDialog(std::string_view ja, std::string_view en) override;
  plat::Task<> loading(plat::Task<> task) override;

 private:
  static plat::Task<> mainMenuWhenEnded(ViewManager* vm, FightScreenData* data);
  ViewManager& vm_;
  FightScreenData& data_;
};

}  // namespace Pages
