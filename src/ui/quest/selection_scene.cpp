/*
 * Builds the world choice, the seven world pages, the fight result and the dialogs over them, and
 * joins them to the page manager. Layout comes from constant tables; cells that repeat or have
 * parts of their own are made in code and handed to the page components as pointers. The pages
 * reach each other through one routes object, which passes calls to the page manager's routes but
 * steers the result's two reward notices to dialogs made here. Build order is drawing order, so
 * the dialogs come last, and buttons are bound once the pages are in place. The page manager and
 * the screen data must outlive these screens.
 */
#include "ui/quest/selection_scene.h"

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/battles/event_battle.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/fight_result_scene.h"
#include "ui/fight/selection_cells.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_managers.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"
#include "ui/quest/course_sel_dialog.h"
#include "ui/quest/party_sel_dialog.h"
#include "ui/quest/world_sel_page.h"
#include "ui/rewards/reward_dialogs.h"

namespace Pages {

namespace {

using colors::kGold;
using colors::kPale;
using colors::kPanel;
using colors::kWhite;
using plat::ObjectSpec;
using plat::WidgetKind;
// The colour of the world pictures in the table and also of the course icons made in the
// constructor.
constexpr plat::Color kWorld{0.35f, 0.55f, 0.8f, 1};
// The course and party dialogs stand over the world's course icons: opaque, so that no icon
// shows through their records and cells.
constexpr plat::Color kDialogPanel{kPanel.r, kPanel.g, kPanel.b, 1};
using colors::kButton;

// The pictures of the seven worlds: four above, three below, leaving the band over the back
// button free for the tutorial's navigator.
constexpr plat::Rect worldRect(int i) {
  // Takes i from 0 to 6. The upper row runs from x 40 to 860 and the lower from 145 to 755, so
  // both are centred on the 900 wide screen. The lower row ends at y 368, above the event battle
  // button at 410.
  return i < 4 ? plat::Rect{40.0f + 210.0f * static_cast<float>(i), 78, 190, 140}
               : plat::Rect{145.0f + 210.0f * static_cast<float>(i - 4), 228, 190, 140};
}

#define VOP_WORLD_SPEC(I)           \
  {.name = "worldPicture" #I,       \
   .parent = "worldSel",            \
   .kind = WidgetKind::BUTTON,      \
   .rect = worldRect(I - 1),        \
   .color = kWorld,                 \
   .onClick = "onClickWorld" #I},   \
      {.name = "worldLabel" #I,     \
       .parent = "worldPicture" #I, \
       .kind = WidgetKind::TEXT,    \
       .rect = {0, 100, 190, 36},   \
       .color = kWhite,             \
       .fontSize = 20},             \
      {.name = "worldNo" #I,        \
       .parent = "worldPicture" #I, \
       .kind = WidgetKind::TEXT,    \
       .rect = {0, 20, 190, 60},    \
       .text = "World 0" #I,        \
       .color = kWhite,             \
       .fontSize = 30},

// Later entries are drawn over earlier ones, so the backdrop comes first and the no-event notice
// last. A child's rectangle is counted from its parent's corner: the event battle text at {0, 0}
// starts where its button does, at (600, 410). The root is inactive, so nothing of the page shows
// until it is opened. The constructor looks these objects up by name, and a renamed entry must be
// renamed there as well.
constexpr ObjectSpec kTable[] = {
    {.name = "worldSel", .active = false, .rect = {0, 0, 900, 506}},
    // The selection pages cover the last frame of a fight before them.
    {.name = "worldSelBackdrop",
     .parent = "worldSel",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = {0.08f, 0.1f, 0.17f, 1}},
    VOP_WORLD_SPEC(1) VOP_WORLD_SPEC(2) VOP_WORLD_SPEC(3) VOP_WORLD_SPEC(4) VOP_WORLD_SPEC(5)
        VOP_WORLD_SPEC(6) VOP_WORLD_SPEC(7)
    // The event battles' entry, dimmed until they are open.
    {.name = "eventBattleButton",
     .parent = "worldSel",
     .kind = WidgetKind::BUTTON,
     .rect = {600, 410, 280, 40},
     .color = {0.25f, 0.35f, 0.55f, 0.6f},
     .onClick = "goEventBattleSel"},
    {.name = "eventBattleText",
     .parent = "eventBattleButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 0, 280, 40},
     .text = "イベントバトル",
     .color = kPale,
     .fontSize = 24},
    {.name = "noEventBattleDialog",
     .parent = "worldSel",
     .kind = WidgetKind::TEXT,
     .active = false,
     .rect = {250, 200, 400, 80},
     .text = "開催中のイベントバトルはありません",
     .color = kWhite,
     .fontSize = 22},
};

// Built after the world page's icons, so that it is drawn over them.
constexpr ObjectSpec kDialogTable[] = {
    {.name = "courseSel_dialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {120, 60, 660, 400},
     .color = kDialogPanel},
    {.name = "worldCouseIntText",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 14, 120, 40},
     .color = kGold,
     .fontSize = 30},
    {.name = "courseNameText",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {140, 14, 360, 40},
     .color = kWhite,
     .fontSize = 28},
    {.name = "clearedText",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {500, 14, 140, 40},
     .fontSize = 22},
    {.name = "bossLabel",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 64, 100, 30},
     .text = "ボス",
     .color = kPale,
     .fontSize = 18},
    {.name = "itemLabel",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 154, 100, 30},
     .text = "アイテム",
     .color = kPale,
     .fontSize = 18},
    // The record, a label on each value's row, left of the buttons.
    {.name = "recordLabelExp",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 246, 170, 22},
     .text = "最高経験値",
     .color = kPale,
     .fontSize = 16},
    {.name = "recordLabelCoins",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 268, 170, 22},
     .text = "最高コイン",
     .color = kPale,
     .fontSize = 16},
    {.name = "recordLabelTime",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 290, 170, 22},
     .text = "ベストタイム",
     .color = kPale,
     .fontSize = 16},
    {.name = "recordLabelClears",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 312, 170, 22},
     .text = "クリア回数",
     .color = kPale,
     .fontSize = 16},
    {.name = "recordLabelContinues",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {20, 334, 170, 22},
     .text = "コンティニュー",
     .color = kPale,
     .fontSize = 16},
    {.name = "expText",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {190, 246, 140, 22},
     .color = kWhite,
     .fontSize = 18},
    {.name = "coinText",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {190, 268, 140, 22},
     .color = kWhite,
     .fontSize = 18},
    {.name = "bestTime",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {190, 290, 140, 22},
     .color = kWhite,
     .fontSize = 18},
    {.name = "clearCount",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {190, 312, 140, 22},
     .color = kWhite,
     .fontSize = 18},
    {.name = "clearContinueCount",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {190, 334, 140, 22},
     .color = kWhite,
     .fontSize = 18},
    {.name = "goButton",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {500, 330, 140, 50},
     .color = kButton,
     .onClick = "onClickOk"},
    {.name = "goButtonText",
     .parent = "goButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "GO",
     .color = kWhite,
     .fontSize = 24},
    {.name = "courseSelClose",
     .parent = "courseSel_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {340, 330, 140, 50},
     .color = kButton,
     .onClick = "closeCourseSelDialog"},
    {.name = "courseSelCloseText",
     .parent = "courseSelClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "閉じる",
     .color = kWhite,
     .fontSize = 22},

    {.name = "partySel_dialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {150, 90, 600, 330},
     .color = kDialogPanel},
    {.name = "partyNoText",
     .parent = "partySel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {80, 16, 140, 40},
     .color = kGold,
     .fontSize = 28},
    {.name = "partyNameText",
     .parent = "partySel_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {220, 16, 300, 40},
     .color = kWhite,
     .fontSize = 26},
    {.name = "partyPrevious",
     .parent = "partySel_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {16, 16, 50, 40},
     .color = kButton,
     .onClick = "onClickPreviousPartyButton"},
    {.name = "partyPreviousText",
     .parent = "partyPrevious",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 50, 32},
     .text = "<",
     .color = kWhite,
     .fontSize = 24},
    {.name = "partyNext",
     .parent = "partySel_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {534, 16, 50, 40},
     .color = kButton,
     .onClick = "onClickNextPartyButton"},
    {.name = "partyNextText",
     .parent = "partyNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 50, 32},
     .text = ">",
     .color = kWhite,
     .fontSize = 24},
    {.name = "partyOk",
     .parent = "partySel_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {440, 260, 140, 50},
     .color = kButton,
     .onClick = "onClickOk"},
    {.name = "partyOkText",
     .parent = "partyOk",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "OK",
     .color = kWhite,
     .fontSize = 24},
    {.name = "partyClose",
     .parent = "partySel_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {280, 260, 140, 50},
     .color = kButton,
     .onClick = "closePartySelDialog"},
    {.name = "partyCloseText",
     .parent = "partyClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "閉じる",
     .color = kWhite,
     .fontSize = 22},

    // The result's new characters; the first run's own notice is the home's personGet_dialog.
    {.name = "resultPersonGet_dialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {200, 110, 500, 280},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "resultPersonImage",
     .parent = "resultPersonGet_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {16, 16, 120, 180},
     .color = {0.2f, 0.25f, 0.35f, 1}},
    {.name = "resultPersonName",
     .parent = "resultPersonGet_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {150, 30, 330, 40},
     .color = kGold,
     .fontSize = 26},
    {.name = "resultPersonGetText",
     .parent = "resultPersonGet_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {150, 80, 330, 80},
     .color = kWhite,
     .fontSize = 22},
    {.name = "resultPersonGetClose",
     .parent = "resultPersonGet_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {180, 214, 140, 50},
     .color = kButton,
     .onClick = "onClose"},
    {.name = "resultPersonGetCloseText",
     .parent = "resultPersonGetClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},

    // Over the new character's notice: a skill learnt opens over the notice of its character.
    {.name = "skillLearn_dialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {200, 110, 500, 280},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "skillLearnTitle",
     .parent = "skillLearn_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {110, 16, 380, 80},
     .color = kGold,
     .fontSize = 20},
    {.name = "skillLearnRarity",
     .parent = "skillLearn_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {110, 100, 380, 28},
     .color = kWhite,
     .fontSize = 18},
    {.name = "skillLearnLevel",
     .parent = "skillLearn_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {110, 130, 380, 28},
     .color = kWhite,
     .fontSize = 18},
    {.name = "skillLearnPower",
     .parent = "skillLearn_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {110, 160, 380, 28},
     .color = kWhite,
     .fontSize = 18},
    {.name = "skillLearnClose",
     .parent = "skillLearn_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {180, 214, 140, 50},
     .color = kButton,
     .onClick = "onClose"},
    {.name = "skillLearnCloseText",
     .parent = "skillLearnClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},

    {.name = "prizeGetDialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {120, 150, 660, 200},
     .color = {0.12f, 0.16f, 0.26f, 0.96f}},
    {.name = "prizeGetTitle",
     .parent = "prizeGetDialog",
     .kind = WidgetKind::TEXT,
     .rect = {0, 16, 660, 40},
     .text = "組み手の報酬を獲得しました！",
     .color = kGold,
     .fontSize = 24},
    {.name = "prizeGetClose",
     .parent = "prizeGetDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {260, 134, 140, 50},
     .color = kButton,
     .onClick = "onClose"},
    {.name = "prizeGetCloseText",
     .parent = "prizeGetClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 140, 34},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
};

#undef VOP_WORLD_SPEC

// The English of the tables' Japanese labels: a window in English shows these instead.
constexpr EnglishLabel kEnglishLabels[] = {
    {"worldSelTitle", "Select a World"},
    {"eventBattleText", "Event Battle"},
    {"noEventBattleDialog", "No event battle is on now"},
    {"bossLabel", "Bosses"},
    {"itemLabel", "Items"},
    {"recordLabelExp", "Best exp"},
    {"recordLabelCoins", "Best coins"},
    {"recordLabelTime", "Best time"},
    {"recordLabelClears", "Clears"},
    {"recordLabelContinues", "Continues"},
    {"courseSelCloseText", "Close"},
    {"partyCloseText", "Close"},
    {"prizeGetTitle", "You won a kumite prize!"},
};

// Gives one build the shared table of labels. The table covers the world page and the dialogs
// together, so each call also meets names that its own build does not have. The qualified name
// picks the two-argument function of the enclosing namespace.
void labelInEnglish(const plat::BuiltScene& built) {
  Pages::labelInEnglish(built, kEnglishLabels);
}

// The page manager's routes, but for the result's own reward notices. The result's new
// characters have their own dialog here beside the first run's notice of the home, which keeps
// the page manager's personGet_dialog; the prize dialog is one of the persistent view's, which
// the window makes after these screens, so it takes this dialog on its first opening.
class ResultChainRoutes final : public FightRoutes {
 public:
  // Both the overrides here and the page manager's routes work on the same page manager, so the
  // two see the same view param and persistent view.
  ResultChainRoutes(ViewManager& vm, FightScreenData& data) : vm_(vm), base_(vm, data) {}
  // Null until the SelectionRoom constructor has made the dialog; while it is null,
  // openPersonGetDialog falls back to the page manager's own notice.
  plat::SceneObject* personGetDialog = nullptr;
  // Filled near the end of the SelectionRoom constructor. It is used directly while there is no
  // persistent view, and handed to that view once there is one.
  plat::SceneObject* prizeGetDialog = nullptr;

  // The one-line overrides in this class only pass the call on. A route added to FightRoutes needs
  // its line here too, or the pages would not reach the page manager's version of it.
  void pageChange(const RPT& page) override { base_.pageChange(page); }
  void openCourseSelDialog() override { base_.openCourseSelDialog(); }
  void closeCourseSelDialog() override { base_.closeCourseSelDialog(); }
  void openPartySelDialog() override { base_.openPartySelDialog(); }
  void closePartySelDialog() override { base_.closePartySelDialog(); }
  void openFriendSelDialog() override { base_.openFriendSelDialog(); }
  void goLoadingFight(const fight::FightMode& mode) override { base_.goLoadingFight(mode); }
  void openPrizeGetDialog() override {
    // Without a persistent view there is no field to put the dialog in, so it is simply activated
    // and the page manager's route is not called.
    if (!vm_.persistentView) {
      ViewManagers::activate(prizeGetDialog);
      return;
    }
    // Done at each opening but with effect only while the field is empty: a dialog the view
    // already has is left in place. It has to come before the base call, which opens the dialog
    // through the view.
    if (!vm_.persistentView->prizeGetDialog) vm_.persistentView->prizeGetDialog = prizeGetDialog;
    base_.openPrizeGetDialog();
  }
  void closePrizeGetDialog() override {
    // The counterpart of the direct opening above: with no view the dialog is hidden here. The
    // page manager's close runs in both cases.
    if (!vm_.persistentView) ViewManagers::disable(prizeGetDialog);
    base_.closePrizeGetDialog();
  }
  void openPersonGetDialog(bool notCalledFromFightResult) override {
    // Two cases go to the page manager's dialog: a call from outside the result, and a call before
    // the result's own dialog is made. So openPersonGetDialog(false) reaches the dialog of this
    // scene only when the pointer is set.
    if (notCalledFromFightResult || !personGetDialog) {
      base_.openPersonGetDialog(notCalledFromFightResult);
      return;
    }
    // Set before the dialog is activated, so that the flag already tells of the result when the
    // dialog comes up.
    if (vm_.viewParam) vm_.viewParam->personGetDialogIsNotCalledFightResult = false;
    ViewManagers::activate(personGetDialog);
  }
  void closePersonGetDialog() override {
    // Close is not told which of the two notices is open, so it hides the result's one and then
    // runs the page manager's close as well.
    if (personGetDialog) ViewManagers::disable(personGetDialog);
    // The page manager's close also goes to the page a notice was to close to.
    base_.closePersonGetDialog();
  }
  void openSkillLearnDialog() override { base_.openSkillLearnDialog(); }
  void closeSkillLearnDialog() override { base_.closeSkillLearnDialog(); }
  void goFreeBattlePrepare() override { base_.goFreeBattlePrepare(); }
  void goChallengePrepare() override { base_.goChallengePrepare(); }
  void goMainMenuFromResult() override { base_.goMainMenuFromResult(); }
  void openFreeBattleUpsSelectDialog(plat::Component& slot) override {
    base_.openFreeBattleUpsSelectDialog(slot);
  }
  void closeFreeBattleUpsSelectDialog() override { base_.closeFreeBattleUpsSelectDialog(); }
  void openFreeBattleMyCharSel12Dialog() override { base_.openFreeBattleMyCharSel12Dialog(); }
  void closeFreeBattleMyCharSel12Dialog() override { base_.closeFreeBattleMyCharSel12Dialog(); }
  void openFreeBattleFriendUpsSelDialog() override { base_.openFreeBattleFriendUpsSelDialog(); }
  void closeFreeBattleFriendUpsSelDialog() override { base_.closeFreeBattleFriendUpsSelDialog(); }
  void openFreeBattleNoFriendDialog() override { base_.openFreeBattleNoFriendDialog(); }
  void openUpsPortfolioDialog(const player::UserPerson& ups) override { base_.openUpsPortfolioDialog(ups); }
  void openItemDetailDialog(const player::Item& item) override { base_.openItemDetailDialog(item); }
  void openNetworkNgDialog(std::string_view ja, std::string_view en) override {
    base_.openNetworkNgDialog(ja, en);
  }
  // The task is moved on, so it belongs to the page manager's routes from here and the caller
  // waits on the task they return.
  plat::Task<> loading(plat::Task<> task) override { return base_.loading(std::move(task)); }

 private:
  // Kept beside base_ because the prize and new-character overrides read the persistent view and
  // the view param themselves.
  ViewManager& vm_;
  // Held by value, so the plain routes live exactly as long as this object.
  PageManagerRoutes base_;
};

}  // namespace

// The order of the steps matters. The world choice and the result are built first, then the world
// pages, then the dialogs, so that each lies over what it opens on. The result page is wired
// before the skill and prize dialogs, which take its address, and the routes exist before the
// first page, as the pages are given a reference to them. Binding the buttons and gathering the
// objects close the work.
SelectionRoom::SelectionRoom(plat::Scene& scene, ViewManager& vm, FightScreenData& data,
                             const player::ItemLibrary* itemLibrary, EventBattleManager* eventBattles,
                             PresentSender* presents) {
  auto chainRoutes = std::make_unique<ResultChainRoutes>(vm, data);
  // The routes are needed by the pages before the two reward dialogs exist, so this reference is
  // kept to fill in their pointers later. Moving the owning pointer into routes_ does not move the
  // object, so the reference stays good.
  ResultChainRoutes& chain = *chainRoutes;
  routes_ = std::move(chainRoutes);
  built_ = plat::buildScene(scene, kTable);
  const plat::BuiltScene& built = built_;
  labelInEnglish(built);
  // Only the layout is built here, to put the result beneath the dialogs in drawing order; its
  // page component is added further down.
  resultBuilt_ = buildFightResultTable(scene);
  // The page manager shows and hides pages by these objects. The name comes from the PageObject
  // value, so the table's root must bear that same name.
  vm.setObject(PageObject::worldSel, built.find(nameOf(PageObject::worldSel)));
  vm.setObject(PageObject::fightResult, resultBuilt_.find(nameOf(PageObject::fightResult)));

  WorldSelPage::Widgets ww;
  for (int i = 0; i < 7; ++i) {
    // Object names count from 1 and the arrays from 0: i = 0 fetches "worldPicture1" and
    // "worldLabel1".
    const std::string n = std::to_string(i + 1);
    ww.worldGos[static_cast<std::size_t>(i)] = built.find("worldPicture" + n);
    ww.worldText[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, "worldLabel" + n);
  }
  ww.noEventBattleDialog = built.find("noEventBattleDialog");
  ww.eventBattleText = widget<plat::TextWidget>(built, "eventBattleText");
  // Added once the widgets are all collected in `ww`, since they are handed over here in one
  // piece.
  built.find("worldSel")->addComponent<WorldSelPage>(data, *routes_, eventBattles, ww);

  // The seven world pages, each with its eight course icons in two rows that zigzag.
  TableBuilder worldPages;
  // This loop only describes the seven pages, from "world01" to "world07", each a root with a
  // backdrop in it. They are built together after it, and the second loop finds them by the same
  // names to add the icons.
  for (int world = 1; world <= 7; ++world) {
    const std::string root = "world0" + std::to_string(world);
    worldPages.page(root).panel(root + "Backdrop", root, kScreenRect, {0.1f, 0.16f, 0.26f, 1});
    // The header names the page and the footer's button leads back.
  }
  worldsBuilt_ = plat::buildScene(scene, worldPages.specs());
  const plat::BuiltScene& worldsBuilt = worldsBuilt_;
  labelInEnglish(worldsBuilt);
  for (int world = 1; world <= 7; ++world) {
    const std::string root = "world0" + std::to_string(world);
    plat::SceneObject& page = *worldsBuilt.find(root);
    // Relies on the PageObject values of the world pages standing one after another in world
    // order: world 3 is world01 + 2.
    vm.setObject(static_cast<PageObject>(static_cast<int>(PageObject::world01) + world - 1), &page);
    std::vector<CourseIconPrefab*> icons;
    for (int i = 0; i < 8; ++i) {
      // The icons step 100 to the right and alternate between the two heights: icon 0 is at (60,
      // 160), icon 1 at (160, 300) and icon 7 at (760, 300), ending at x 840 of 900.
      const float x = 60.0f + 100.0f * static_cast<float>(i);
      const float y = i % 2 == 0 ? 160.0f : 300.0f;
      // The page's name is part of the cell's name, so the icons of the seven pages stay apart, as
      // in "world02CourseIcon0".
      auto& icon = instantiateCell<CourseIconPrefab>(page, root + "CourseIcon" + std::to_string(i),
                                                     plat::Rect{x, y, 80, 60});
      icon.object().addComponent<plat::ImageWidget>().setColor(kWorld);
      // Its label now, so that the dialog built next is drawn over it.
      icon.text("label", {0, 0, 80, 24}, 16);
      // The icon is in no table and so has no handler name; its click is wired here straight to
      // the cell. The button sits on the cell's own object, so the pointer lasts as long as the
      // button does.
      icon.object().addComponent<plat::ButtonWidget>().addClickListener([cell = &icon] { cell->onClick(); });
      icons.push_back(&icon);
    }
    // The one class serves all seven pages and is told its world by number. The icons go in from
    // left to right, so a place in the list is a place on the page.
    page.addComponent<World01Page>(data, *routes_, world, icons);
  }

  // These dialogs have no parent among the pages, so they stay separate from whichever page is
  // beneath them, and being built last they are drawn over it.
  dialogBuilt_ = plat::buildScene(scene, kDialogTable);
  const plat::BuiltScene& dialogBuilt = dialogBuilt_;
  labelInEnglish(dialogBuilt);
  // Three of the five dialogs are given to the page manager. The result's new-character notice and
  // the prize dialog are not; they are reached through the pointers in the routes object.
  vm.setObject(PageObject::courseSel_dialog, dialogBuilt.find("courseSel_dialog"));
  vm.setObject(PageObject::partySel_dialog, dialogBuilt.find("partySel_dialog"));
  vm.setObject(PageObject::skillLearn_dialog, dialogBuilt.find("skillLearn_dialog"));
  plat::SceneObject& dialog = *dialogBuilt.find("courseSel_dialog");
  CourseSelDialog::Widgets cw;
  cw.worldCouseIntText = widget<plat::TextWidget>(dialogBuilt, "worldCouseIntText");
  cw.courseNameText = widget<plat::TextWidget>(dialogBuilt, "courseNameText");
  cw.clearedText = widget<plat::TextWidget>(dialogBuilt, "clearedText");
  cw.checkboxPrefab = &instantiateCell<CourseCheckboxPrefab>(dialog, "checkbox", plat::Rect{620, 24, 20, 20});
  // Five columns for bosses and items alike, each 90 wide in a step of 100: the last starts at 520
  // and ends at 610 of the dialog's 660. The rows at 64 and 154 line up with their labels in the
  // table. The number of item cells is also the limit on how many found items the dialog shows.
  for (int i = 0; i < 5; ++i) {
    auto& boss = instantiateCell<BossOfCourseSelPrefab>(
        dialog, "boss" + std::to_string(i), plat::Rect{120.0f + 100.0f * static_cast<float>(i), 64, 90, 80});
    boss.object().addComponent<plat::ImageWidget>().setColor({0.3f, 0.2f, 0.25f, 1});
    cw.bossOfCourseSelPrefabs.push_back(&boss);
    auto& item = instantiateCell<ItemOfCourseSelPrefab>(
        dialog, "item" + std::to_string(i), plat::Rect{120.0f + 100.0f * static_cast<float>(i), 154, 90, 80});
    item.object().addComponent<plat::ImageWidget>().setColor({0.2f, 0.25f, 0.3f, 1});
    cw.itemOfCourseSelPrefabs.push_back(&item);
  }
  cw.expText = widget<plat::TextWidget>(dialogBuilt, "expText");
  cw.coinText = widget<plat::TextWidget>(dialogBuilt, "coinText");
  cw.bestTime = widget<plat::TextWidget>(dialogBuilt, "bestTime");
  cw.clearCount = widget<plat::TextWidget>(dialogBuilt, "clearCount");
  cw.clearContinueCount = widget<plat::TextWidget>(dialogBuilt, "clearContinueCount");
  cw.goButtonText = widget<plat::TextWidget>(dialogBuilt, "goButtonText");
  // CourseSelDialog takes the widgets by value, so `cw` has to be complete here; a field set
  // afterwards would not reach the dialog.
  dialog.addComponent<CourseSelDialog>(data, *routes_, cw);

  // Only now does the result's page get its component. The reference is kept because the skill and
  // prize dialogs below are tied to this page.
  auto& resultPage = wireFightResultPage(scene, resultBuilt_, data, *routes_, presents);

  plat::SceneObject& party = *dialogBuilt.find("partySel_dialog");
  std::vector<UpsOfPartyEditPrefab*> members;
  // Four cells in a step of 142: the first starts at 20 and the last at 446, ending at 576 of the
  // dialog's 600. They end at y 230, clear of the buttons at 260. PartySelDialog leaves the cells
  // past the party's size empty.
  for (int i = 0; i < 4; ++i) {
    auto& member = instantiateCell<UpsOfPartyEditPrefab>(
        party, "partyMember" + std::to_string(i),
        plat::Rect{20.0f + 142.0f * static_cast<float>(i), 80, 130, 150});
    member.object().addComponent<plat::ImageWidget>().setColor({0.2f, 0.25f, 0.35f, 1});
    members.push_back(&member);
  }
  // The member list is moved into the dialog and must not be used after this call.
  party.addComponent<PartySelDialog>(*routes_, widget<plat::TextWidget>(dialogBuilt, "partyNoText"),
                                     widget<plat::TextWidget>(dialogBuilt, "partyNameText"),
                                     std::move(members));

  plat::SceneObject& learn = *dialogBuilt.find("skillLearn_dialog");
  SkillLearnDialog::Widgets lw;
  // The character who learnt it: its name over its face, its level (or plus) and stars beneath.
  auto& learnUps = instantiateCell<UpsPrefab>(learn, "skillLearnUps", plat::Rect{16, 16, 84, 160});
  // The places are counted inside the 84 x 160 cell: name to y 18, face from 20 to 90, then level
  // and stars, which end at 132. The layout is set as soon as the cell is made, before any
  // character is bound to it.
  learnUps.layout = UpsPrefab::Layout{.icon = {2, 20, 80, 70},
                                      .name = {0, 0, 84, 18},
                                      .level = {0, 94, 84, 18},
                                      .star = {0, 114, 84, 18},
                                      .fontSize = 14};
  learnUps.object().addComponent<plat::ImageWidget>().setColor({0.2f, 0.25f, 0.35f, 1});
  lw.upsPrefab = &learnUps;
  lw.title = widget<plat::TextWidget>(dialogBuilt, "skillLearnTitle");
  lw.rarityText = widget<plat::TextWidget>(dialogBuilt, "skillLearnRarity");
  lw.skillLevel = widget<plat::TextWidget>(dialogBuilt, "skillLearnLevel");
  lw.skillPower = widget<plat::TextWidget>(dialogBuilt, "skillLearnPower");
  // Gets the result page itself beside the routes, which is why that page is wired earlier in this
  // constructor.
  learn.addComponent<SkillLearnDialog>(*routes_, lw, &resultPage);

  plat::SceneObject& personGet = *dialogBuilt.find("resultPersonGet_dialog");
  personGet.addComponent<PersonGetDialog>(*routes_, widget<plat::TextWidget>(dialogBuilt, "resultPersonName"),
                                          widget<plat::TextWidget>(dialogBuilt, "resultPersonGetText"),
                                          widget<plat::ImageWidget>(dialogBuilt, "resultPersonImage"));
  // From here the routes open this dialog for the result's new characters; calls from elsewhere
  // still go to the page manager's notice.
  chain.personGetDialog = &personGet;

  plat::SceneObject& prizeGet = *dialogBuilt.find("prizeGetDialog");
  // A single cell for the prize, made in code since it is a component with its own parts; it fills
  // the band from y 70 to 110 between the title and the OK button.
  auto& prizeCell =
      instantiateCell<ChallengePrizePrefab>(prizeGet, "prizeGetCell", plat::Rect{20, 70, 620, 40});
  prizeGet.addComponent<PrizeGetDialog>(*routes_, itemLibrary, &prizeCell, &resultPage);
  // The persistent view may not exist yet, so the dialog is only noted here and is passed to the
  // view when it is first opened.
  chain.prizeGetDialog = &prizeGet;

  // Every button of these screens answers its page's handler or the page manager's route.
  bindPageScene(built, vm);
  // By this point the page components have been added to all four builds. A handler name alone is
  // not enough to tell a button's action: "onClickOk" is used in both the course and the party
  // dialog, and "onClose" in three others, each meaning its own dialog's method. Names such as
  // "closeCourseSelDialog" are in no handler list of the dialog and are left to the page manager's
  // route.
  bindPageScene(resultBuilt_, vm);
  bindPageScene(worldsBuilt, vm);
  bindPageScene(dialogBuilt, vm);
  // One list of the four builds' objects, in the order in which they were built: world choice,
  // result, world pages, dialogs.
  objects_ = built.objects();
  objects_.insert(objects_.end(), resultBuilt_.objects().begin(), resultBuilt_.objects().end());
  objects_.insert(objects_.end(), worldsBuilt.objects().begin(), worldsBuilt.objects().end());
  objects_.insert(objects_.end(), dialogBuilt.objects().begin(), dialogBuilt.objects().end());
}

// Defaulted here, where the type behind routes_ is complete, as deleting it requires.
SelectionRoom::~SelectionRoom() = default;

plat::SceneObject* SelectionRoom::find(std::string_view name) const {
  // The builds are searched in build order and the first match wins, so a name used in two of them
  // gives the earlier one. A name in none of them gives null. The loop runs over addresses, so no
  // build is copied.
  for (const plat::BuiltScene* b : {&built_, &resultBuilt_, &worldsBuilt_, &dialogBuilt_})
    if (plat::SceneObject* o = b->find(name)) return o;
  return nullptr;
}

}  // namespace Pages
