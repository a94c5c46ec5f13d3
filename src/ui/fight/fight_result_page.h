#pragma once
// The two pages that close the road of a fight:
//
//   FightResultPage         after a quest, event or challenge fight: the outcome, the course, the
//                           clear time, the continues, the coins and exp earned with the rank bar,
//                           the items found; then, one per next tap, the follow-up chain:
//                             1 challenge prizes (challenge fights)   2 elements won
//                             3 rank up                               4 the friend application
//                               (a quest fought beside a stranger)    5 new characters
//                             6 learned skills    7 free-battle preparation (free-battle ends)
//                             8 challenge preparation (challenge)    9 the main menu
//                           Rules 2 to 4 use up their own condition, so each shows once.
//   FightResultPageForFree  after a free battle: the outcome and every player's placing; next
//                           goes back to the free-battle preparation.
//
// While shown, either page steps the finished fight's facilitator once per frame until it has
// ended, so the fight's closing events finish after the fight page has gone. The rank bar task
// is one per page: a refresh while it runs restarts it from the current former exp instead of
// starting a second one beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/task.h"
#include "platform/task_handle.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"

namespace fight {
class WinOrLose;
}
namespace plat {
class SceneObject;
class SliderWidget;
class TextWidget;
}  // namespace plat

namespace Pages {

class FightRoutes;
class FightScreenData;
class PresentSender;

struct OutcomeText {
  // 0 win, 1 lose, 2 exit, 3 challengeResult.
  int widget;
  std::string text;
};

class FightResultPageIF : public KelvanePage {
 public:
  struct OutcomeWidgets {
    plat::TextWidget* win = nullptr;
    plat::TextWidget* lose = nullptr;
    plat::TextWidget* exit = nullptr;
    plat::TextWidget* challengeResult = nullptr;
  };
  FightResultPageIF(FightScreenData& data, FightRoutes& routes, OutcomeWidgets outcome)
      : outcome(outcome), data_(data), routes_(routes) {}

  OutcomeWidgets outcome;

  // The widget and text of an outcome.
  static OutcomeText outcomeText(const ViewParam& viewParam);

 protected:
  // Hides the four, then shows the outcome's with its text.
  void showOutcome();
  // Steps the fight registered under selectedFid once, until it has ended.
  void onUpdate() override;

  FightScreenData& data_;
  FightRoutes& routes_;
};

class FightResultPage final : public FightResultPageIF {
 public:
  // In the grid's own units, y upward from the list's top as its layout was drawn: the cells
  // stand at y = -(ITEM_LT_Y - ITEM_INTERVAL x row) on the screen, whose y grows downward.
  static constexpr float ITEM_LT_X = 240;
  static constexpr float ITEM_LT_Y = -220;
  static constexpr float ITEM_INTERVAL = 480;
  static constexpr int ITEMS_PER_ROW = 7;
  static constexpr double kUnloadWaitSeconds = 2.0;

  struct Widgets {
    plat::TextWidget* coin = nullptr;
    plat::TextWidget* exp = nullptr;
    plat::TextWidget* expSliderText = nullptr;
    plat::SliderWidget* expSlider = nullptr;
    plat::SceneObject* onlyQuest = nullptr;
    plat::TextWidget* courseName = nullptr;
    plat::TextWidget* cleartime = nullptr;
    plat::TextWidget* continueNum = nullptr;
    plat::SceneObject* onlyChallenge = nullptr;
    plat::TextWidget* challengeOneCount = nullptr;
    plat::TextWidget* challengeSumCount = nullptr;
    plat::SceneObject* itemListGo = nullptr;
    plat::SceneObject* itemListScalerGo = nullptr;
    plat::SceneObject* elementGetDialogGo = nullptr;
    plat::TextWidget* elementGetNum = nullptr;
    plat::SceneObject* rankUpDialogGo = nullptr;
    plat::TextWidget* rankUpText = nullptr;
    plat::SceneObject* friendApplyDialogGo = nullptr;
    FriendDetailPrefab* friendDetail = nullptr;
  };

  FightResultPage(FightScreenData& data, FightRoutes& routes, PresentSender* presents, OutcomeWidgets outcome,
                  Widgets widgets)
      : FightResultPageIF(data, routes, outcome), w(widgets), presents_(presents) {}

  Widgets w;
  std::vector<ItemOfFightResultPrefab*> itemPrefabs;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  void onNext();
  void onElementDialogCloseAndToNext();
  void onRankUpDialogCloseAndToNext();
  void onApply();
  void onNotApply();

  plat::Task<> expSliderAnimation();
  plat::Task<> unloadTask();
  plat::Task<> applyTask();
  void sliderUpdate();

  // The item list's height for n items: 100 a row of seven.
  static float itemListHeight(std::size_t n);
  // Whether the rank bar task is running.
  bool expBarRunning() const { return expBar_.valid() && !expBar_.done(); }
  // How many rank bar tasks this page has started.
  int expBarStarts() const { return expBarStarts_; }

 private:
  PresentSender* presents_;
  plat::TaskHandle expBar_;
  int expBarStarts_ = 0;
  // A refresh while the bar runs: the running task starts over.
  bool expBarRestart_ = false;
};

class FightResultPageForFree final : public FightResultPageIF {
 public:
  FightResultPageForFree(FightScreenData& data, FightRoutes& routes, OutcomeWidgets outcome,
                         std::vector<UpsOfFreeBattleResultPrefab*> rows)
      : FightResultPageIF(data, routes, outcome), upsOfFreeBattleResultPrefabs(std::move(rows)) {}

  std::vector<UpsOfFreeBattleResultPrefab*> upsOfFreeBattleResultPrefabs;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onNext();
};

}  // namespace Pages
