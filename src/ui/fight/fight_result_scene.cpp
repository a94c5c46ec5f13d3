/*
 * Lays out the two result screens as constant tables and connects the built objects to their page
 * components. Each screen takes two calls in a fixed order: the build call creates the objects and
 * applies the English labels, then the wire call looks those objects up by name, adds the cells
 * the tables do not hold, and attaches the page to the screen's root. Object names and onClick
 * strings are therefore the link between table, wiring and page handlers, and must be changed
 * together.
 */
#include "ui/fight/fight_result_scene.h"

#include <string>
#include <vector>

#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

using colors::kBackdrop;
using colors::kButton;
using colors::kGold;
using colors::kPale;
using colors::kPanel;
using colors::kWhite;
using plat::ObjectSpec;
using plat::WidgetKind;

// Each parent stands above its children, and a child's rect is measured from its parent: the text
// at {0, 8, 180, 34} lies within the 180 by 50 next button. The root and the three dialogs start
// inactive. The four outcome texts share one place because showOutcome shows one at a time. Labels
// and values pair up by y, one row every 28 units from 134 to 218. The height of itemListGo is
// only a starting value, as pageUpdate replaces it with 100 per row of items.
constexpr ObjectSpec kResultTable[] = {
    {.name = "fightResult", .active = false, .rect = {0, 0, 900, 506}},
    // The page hides the fight it follows: its last frame stays drawn under the widgets.
    {.name = "resultBackdrop",
     .parent = "fightResult",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = kBackdrop},
    {.name = "resultWin",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {0, 42, 900, 58},
     .color = kGold,
     .fontSize = 48},
    {.name = "resultLose",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {0, 42, 900, 58},
     .color = kPale,
     .fontSize = 48},
    {.name = "resultExit",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {0, 42, 900, 58},
     .color = kPale,
     .fontSize = 48},
    {.name = "resultChallenge",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {0, 42, 900, 58},
     .color = kGold,
     .fontSize = 44},
    {.name = "onlyQuest", .parent = "fightResult", .rect = {0, 0, 900, 506}},
    {.name = "courseName",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {0, 100, 900, 30},
     .color = kWhite,
     .fontSize = 24},
    // Each label on its value's row.
    {.name = "resultLabelTime",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {120, 134, 300, 26},
     .text = "クリアタイム",
     .color = kPale,
     .fontSize = 20},
    {.name = "resultLabelContinues",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {120, 162, 300, 26},
     .text = "コンティニュー",
     .color = kPale,
     .fontSize = 20},
    {.name = "resultLabelCoins",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {120, 190, 300, 26},
     .text = "コイン",
     .color = kPale,
     .fontSize = 20},
    {.name = "resultLabelExp",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {120, 218, 300, 26},
     .text = "経験値",
     .color = kPale,
     .fontSize = 20},
    {.name = "cleartime",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {420, 134, 300, 26},
     .color = kWhite,
     .fontSize = 20},
    {.name = "continueNum",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {420, 162, 300, 26},
     .color = kWhite,
     .fontSize = 20},
    {.name = "coin",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {420, 190, 300, 26},
     .color = kWhite,
     .fontSize = 20},
    {.name = "exp",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {420, 218, 300, 26},
     .color = kWhite,
     .fontSize = 20},
    {.name = "expSlider",
     .parent = "fightResult",
     .kind = WidgetKind::SLIDER,
     .rect = {200, 252, 500, 10},
     .color = kGold},
    {.name = "expSliderText",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {200, 264, 500, 26},
     .color = kWhite,
     .fontSize = 18},
    {.name = "onlyChallenge", .parent = "fightResult", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "itemsLabel",
     .parent = "fightResult",
     .kind = WidgetKind::TEXT,
     .rect = {0, 290, 900, 24},
     .text = "獲得アイテム",
     .color = kPale,
     .fontSize = 20},
    {.name = "itemListGo",
     .parent = "fightResult",
     .kind = WidgetKind::IMAGE,
     .rect = {20, 316, 660, 110},
     .color = kPanel},
    {.name = "resultNext",
     .parent = "fightResult",
     .kind = WidgetKind::BUTTON,
     .rect = {700, 446, 180, 50},
     .color = {0.25f, 0.35f, 0.55f, 0.9f},
     .onClick = "onNext"},
    {.name = "resultNextText",
     .parent = "resultNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 180, 34},
     .text = "次へ",
     .color = kWhite,
     .fontSize = 24},
    {.name = "rankUpDialogGo",
     .parent = "fightResult",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {250, 160, 400, 140},
     .color = kPanel},
    {.name = "rankUpText",
     .parent = "rankUpDialogGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 400, 80},
     .color = kGold,
     .fontSize = 26},
    {.name = "rankUpClose",
     .parent = "rankUpDialogGo",
     .kind = WidgetKind::BUTTON,
     .rect = {130, 90, 140, 40},
     .color = kButton,
     .onClick = "onRankUpDialogCloseAndToNext"},
    {.name = "rankUpCloseText",
     .parent = "rankUpClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 140, 32},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
    {.name = "elementGetDialogGo",
     .parent = "fightResult",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {250, 160, 400, 160},
     .color = kPanel},
    {.name = "elementGetLabel",
     .parent = "elementGetDialogGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 400, 36},
     .text = "エレメントを獲得しました！",
     .color = kGold,
     .fontSize = 24},
    {.name = "elementGetNum",
     .parent = "elementGetDialogGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 50, 400, 40},
     .color = kWhite,
     .fontSize = 28},
    {.name = "elementGetClose",
     .parent = "elementGetDialogGo",
     .kind = WidgetKind::BUTTON,
     .rect = {130, 106, 140, 40},
     .color = kButton,
     .onClick = "onElementDialogCloseAndToNext"},
    {.name = "elementGetCloseText",
     .parent = "elementGetClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 140, 32},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
    // The offer to the stranger who fought beside the player; the cell comes under the title.
    {.name = "friendApplyDialogGo",
     .parent = "fightResult",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {230, 120, 440, 250},
     .color = kPanel},
    {.name = "friendApplyTitle",
     .parent = "friendApplyDialogGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 440, 34},
     .text = "フレンド申請しますか？",
     .color = kGold,
     .fontSize = 22},
    {.name = "friendApply",
     .parent = "friendApplyDialogGo",
     .kind = WidgetKind::BUTTON,
     .rect = {60, 186, 150, 48},
     .color = kButton,
     .onClick = "onApply"},
    {.name = "friendApplyText",
     .parent = "friendApply",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 150, 32},
     .text = "申請する",
     .color = kWhite,
     .fontSize = 20},
    {.name = "friendNotApply",
     .parent = "friendApplyDialogGo",
     .kind = WidgetKind::BUTTON,
     .rect = {230, 186, 150, 48},
     .color = kButton,
     .onClick = "onNotApply"},
    {.name = "friendNotApplyText",
     .parent = "friendNotApply",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 150, 32},
     .text = "しない",
     .color = kWhite,
     .fontSize = 20},
};

// The free-battle screen keeps all four outcome texts, since showOutcome goes through an array of
// four, although outcomeText sends the three free-battle endings to the first one. The names
// repeat those of the other table under the prefix freeResult, which is what lets outcomeWidgets
// serve both screens. The rows panel is empty here; wireFreeResultPage fills it. Its button calls
// onNext, the one handler that FightResultPageForFree registers.
constexpr ObjectSpec kFreeResultTable[] = {
    {.name = "fightResultForFree", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "freeResultBackdrop",
     .parent = "fightResultForFree",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = kBackdrop},
    {.name = "freeResultWin",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 44, 900, 70},
     .color = kGold,
     .fontSize = 56},
    {.name = "freeResultLose",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 44, 900, 70},
     .color = kPale,
     .fontSize = 56},
    {.name = "freeResultExit",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 44, 900, 70},
     .color = kPale,
     .fontSize = 56},
    {.name = "freeResultChallenge",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 44, 900, 70},
     .color = kGold,
     .fontSize = 44},
    {.name = "freeResultRows",
     .parent = "fightResultForFree",
     .kind = WidgetKind::IMAGE,
     .rect = {100, 120, 700, 250},
     .color = kPanel},
    {.name = "freeResultNext",
     .parent = "fightResultForFree",
     .kind = WidgetKind::BUTTON,
     .rect = {700, 430, 180, 50},
     .color = kButton,
     .onClick = "onNext"},
    {.name = "freeResultNextText",
     .parent = "freeResultNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 180, 34},
     .text = "次へ",
     .color = kWhite,
     .fontSize = 24},
};

// The English of the tables' Japanese labels: a window in English shows these instead.
constexpr EnglishLabel kEnglishLabels[] = {
    {"resultLabelTime", "Clear time"},
    {"resultLabelContinues", "Continues"},
    {"resultLabelCoins", "Coins"},
    {"resultLabelExp", "Exp"},
    {"itemsLabel", "Items found"},
    {"resultNextText", "Next"},
    {"elementGetLabel", "You got elements!"},
    {"friendApplyTitle", "Send a friend request?"},
    {"friendApplyText", "Apply"},
    {"friendNotApplyText", "Not now"},
    {"freeResultNextText", "Next"},
};

// The prefix picks the screen: "result" finds resultWin and "freeResult" finds freeResultWin. A
// new screen can use this helper if its four texts end in Win, Lose, Exit and Challenge.
FightResultPageIF::OutcomeWidgets outcomeWidgets(const plat::BuiltScene& built, const std::string& prefix) {
  // The values fill the struct by position, so they must follow its field order win, lose, exit,
  // challengeResult; swapping two would show a text in the wrong widget and colour.
  return {widget<plat::TextWidget>(built, prefix + "Win"), widget<plat::TextWidget>(built, prefix + "Lose"),
          widget<plat::TextWidget>(built, prefix + "Exit"),
          widget<plat::TextWidget>(built, prefix + "Challenge")};
}

}  // namespace

plat::BuiltScene buildFightResultTable(plat::Scene& scene) {
  plat::BuiltScene built = plat::buildScene(scene, kResultTable);
  // Runs after the build, because it changes objects that must already exist. One label list
  // serves both screens, so some of its names belong to the other table and have no object in this
  // one.
  labelInEnglish(built, kEnglishLabels);
  return built;
}

// Needs the result of buildFightResultTable for the same scene. The page keeps data and routes as
// references, so both must outlive it. presents may be null: applyTask tests it and then reports
// the request as failed.
FightResultPage& wireFightResultPage(plat::Scene& scene, const plat::BuiltScene& built, FightScreenData& data,
                                     FightRoutes& routes, PresentSender* presents) {
  // All fields start as null; one that is not assigned below stays null, and the page's setText
  // skips it.
  FightResultPage::Widgets rw;
  rw.coin = widget<plat::TextWidget>(built, "coin");
  rw.exp = widget<plat::TextWidget>(built, "exp");
  rw.expSliderText = widget<plat::TextWidget>(built, "expSliderText");
  rw.expSlider = widget<plat::SliderWidget>(built, "expSlider");
  rw.onlyQuest = built.find("onlyQuest");
  rw.courseName = widget<plat::TextWidget>(built, "courseName");
  rw.cleartime = widget<plat::TextWidget>(built, "cleartime");
  rw.continueNum = widget<plat::TextWidget>(built, "continueNum");
  rw.onlyChallenge = built.find("onlyChallenge");
  // Must be found, as its rect is read below without a test; the same holds for
  // friendApplyDialogGo and the root.
  rw.itemListGo = built.find("itemListGo");
  // The grid's own units (480 a cell, rows upward from the first) scaled to the list.
  plat::SceneObject& scaler = scene.create("itemListScalerGo");
  // The scaler hangs under the list's rect, so the cells move with the list. It is created here
  // and not in the table, so built does not know its name and the page receives it through rw. The
  // offset of -20, -30 takes back part of the grid's wide margin: the first cell, at 240, 220 in
  // grid units, becomes 48, 44 after scaling and lands at 28, 14 in the list.
  auto& scalerRect = scaler.addComponent<plat::RectTransform>(
      plat::Rect{-20, -30, 0, 0}, rw.itemListGo->getComponent<plat::RectTransform>());
  // At 0.2 the 480 units between cells become 96, so the seventh column starts at 3120 x 0.2 - 20
  // = 604, inside the list's 660. Rows also come 96 apart, just under the 100 that itemListHeight
  // allows for each. Changing the scale, the interval or the height per row means checking the
  // other two.
  scalerRect.localScale = plat::Scale3{0.2f, 0.2f, 1};
  rw.itemListScalerGo = &scaler;
  rw.elementGetDialogGo = built.find("elementGetDialogGo");
  rw.elementGetNum = widget<plat::TextWidget>(built, "elementGetNum");
  rw.friendApplyDialogGo = built.find("friendApplyDialogGo");
  // The cell fills the gap left in the dialog: it runs from y 50 to 160, below the title that ends
  // at 44 and above the buttons that start at 186. With 70 free on each side of its 300 it is
  // centred in the 440 width.
  rw.friendDetail = &instantiateCell<FriendDetailPrefab>(*rw.friendApplyDialogGo, "friendDetail",
                                                         plat::Rect{70, 50, 300, 110});
  rw.rankUpDialogGo = built.find("rankUpDialogGo");
  rw.rankUpText = widget<plat::TextWidget>(built, "rankUpText");
  // Attached last, when every widget pointer is known, because the page copies rw in its
  // constructor. The component sits on the root, which the table leaves inactive.
  return built.find("fightResult")
      ->addComponent<FightResultPage>(data, routes, presents, outcomeWidgets(built, "result"), rw);
}

plat::BuiltScene buildFreeResultTable(plat::Scene& scene) {
  plat::BuiltScene built = plat::buildScene(scene, kFreeResultTable);
  // Of the shared list, only freeResultNextText names an object of this table.
  labelInEnglish(built, kEnglishLabels);
  return built;
}

FightResultPageForFree& wireFreeResultPage(const plat::BuiltScene& built, FightScreenData& data,
                                           FightRoutes& routes) {
  // The panel is dereferenced at once, so its name must stay in kFreeResultTable.
  plat::SceneObject& rowsPanel = *built.find("freeResultRows");
  std::vector<UpsOfFreeBattleResultPrefab*> rows;
  // Four rows are also the limit for the ranking: pageUpdate throws when it has more players than
  // rows. A fifth row would need a taller panel as well.
  for (int i = 0; i < 4; ++i) {
    // Rows start at y 20, 76, 132 and 188; the last one ends at 238, within the panel's 250. The
    // width of 680 from x 20 reaches exactly the panel's edge at 700.
    auto& row = instantiateCell<UpsOfFreeBattleResultPrefab>(
        rowsPanel, "freeResultRow" + std::to_string(i),
        plat::Rect{20, 20.0f + 56.0f * static_cast<float>(i), 680, 50});
    // The two texts stand side by side: the number takes x 0 to 60 and the placing 60 to 140.
    row.text("playerNo", {0, 0, 60, 30}, 24);
    row.text("ranking", {60, 0, 80, 30}, 24);
    // The order matters: pageUpdate binds ranking entry j to row j, so the first row pushed must
    // be the top one.
    rows.push_back(&row);
  }
  // The vector's pointers are copied into the page, while the row objects stay under the panel.
  return built.find("fightResultForFree")
      ->addComponent<FightResultPageForFree>(data, routes, outcomeWidgets(built, "freeResult"), rows);
}

}  // namespace Pages
