/*
 * Lays out the fight window as a table of object rows, and later picks the built objects out again
 * for the page. The constructor fills specs_ row by row, with cell() adding the rows of one
 * fighter cell and keep() holding the names put together at run time. Once a scene is built,
 * collect() finds its objects by the same names, fills the page's widget pointers and the pause
 * menu in menu_, and wraps the cells through collectCell(). The names are the link between the two
 * halves, so a row renamed in one must be renamed in the other.
 */
#include "ui/fight/fight_page_scene.h"

#include <cstdio>

#include "core/composite_format.h"
#include "fight/seams/user_person.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

using plat::ObjectSpec;
using K = plat::WidgetKind;
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
constexpr plat::Color kGold{1, 0.85f, 0.4f, 1};
constexpr plat::Color kPanel{0.05f, 0.07f, 0.12f, 0.72f};
// Fully opaque, unlike kPanel, so the pause menu and the dialogs hide what lies behind them, while
// the panels on the normal display let the stage show through.
constexpr plat::Color kDialog{0.08f, 0.1f, 0.18f, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};
constexpr plat::Color kHp{0.35f, 0.9f, 0.35f, 1};
constexpr plat::Color kResi{0.95f, 0.3f, 0.25f, 1};
constexpr plat::Color kMp{0.35f, 0.6f, 1, 1};
constexpr plat::Color kDark{0, 0, 0, 0.45f};
constexpr plat::Color kPad{1, 1, 1, 0.36f};

// A name with no object in the scene gives null instead of a null dereference. A misspelt or
// removed row therefore shows up as a null widget pointer, not as an error at this point.
template <class W>
W* find(const plat::BuiltScene& built, const std::string& name) {
  plat::SceneObject* o = built.find(name);
  return o ? o->getComponent<W>() : nullptr;
}

// The gauge icons' names, in the cell's order.
constexpr const char* kGauges[FighterPrefab::GAUGES] = {"A", "DA", "JA", "DJA", "LA", "FA",
                                                        "B", "DB", "JB", "DJB", "LB", "FB"};
// The pad's touch buttons in the on-screen controller's order, with their place in a 3 x 3 grid
// (the diagonals and the four directions) or beside it (A, B, AB).
struct PadButton {
  // The name is the row's name in the table and the key collect() looks up. The label is drawn by
  // a text under the button's feedback image, not by the touch button itself.
  const char* name;
  plat::Rect rect;
  const char* label;
};
// The index is part of the contract: collect() stores button i in virtualButtons[i], and kImageOf
// points into this array by number, so a row put in the middle shifts both. The direction grid has
// columns at x 16, 72 and 128 and rows at y 318, 374 and 430. The step of 56 equals the button
// size, so neighbours touch without a gap, and the centre place at (72, 374) stays empty.
constexpr PadButton kPadButtons[11] = {
    {"virtualButton_A", {780, 400, 56, 56}, "A"},        {"virtualButton_B", {840, 340, 56, 56}, "B"},
    {"virtualButton_AB", {840, 400, 56, 56}, "AB"},      {"virtualButton_UP", {72, 318, 56, 56}, "↑"},
    {"virtualButton_RIGHTUP", {128, 318, 56, 56}, ""},   {"virtualButton_RIGHT", {128, 374, 56, 56}, "→"},
    {"virtualButton_RIGHTDOWN", {128, 430, 56, 56}, ""}, {"virtualButton_DOWN", {72, 430, 56, 56}, "↓"},
    {"virtualButton_LEFTDOWN", {16, 430, 56, 56}, ""},   {"virtualButton_LEFT", {16, 374, 56, 56}, "←"},
    {"virtualButton_LEFTUP", {16, 318, 56, 56}, ""}};
// What an English window shows instead of the table's Japanese.
constexpr EnglishLabel kEnglishLabels[] = {
    {"controlsHintText", "Keys: arrows move, Z = A, X = B, Z + X jump"},
    {"controllerChangeButton_virtualText", "Touch"},
    {"controllerChangeButton_keyJoyText", "Keys"},
    {"controllerChangeButton_autoText", "Auto"},
    {"pauseButtonText", "Pause"},
    {"demoText", "Demo play"},
    {"demoSkipText", "Tap or press a key to skip"},
    {"fightStartEffect2", "Battle start!"},
    {"pauseTitle", "Pause"},
    {"coinLabel", "Coins"},
    {"expLabel", "EXP"},
    {"simplePauseMode", "Paused"},
    {"resumeButtonText", "Resume"},
    {"exitButtonText", "Exit"},
    {"exitConfirmText", "Leave the fight?"},
    {"exitConfirmOkText", "Yes"},
    {"exitConfirmNoText", "No"},
    {"continueTitle", "Continue?"},
    {"movieContinueButtonText", "Continue with a video"},
    {"noContinueButtonText", "Give up"},
    {"elementContinueConfirmDialogText", "Use 1 element to continue?"},
    {"noContinueConfirmDialogText", "Give up?"},
    {"elementContinueConfirmDialogNoText", "Back"},
    {"movieContinueConfirmDialogNoText", "Back"},
    {"noContinueConfirmDialogNoText", "Back"},
};

// The six feedback images: A, B, UP, RIGHT, DOWN, LEFT, over their buttons.
constexpr int kImageOf[6] = {0, 1, 3, 5, 7, 9};
// Runs parallel to kImageOf: image i lies over kPadButtons[kImageOf[i]]. For i = 3, kImageOf gives
// 5, which is virtualButton_RIGHT, and the name here is virtualButtonImage_RIGHT. Both arrays must
// be changed together.
constexpr const char* kImageNames[6] = {"virtualButtonImage_A",    "virtualButtonImage_B",
                                        "virtualButtonImage_UP",   "virtualButtonImage_RIGHT",
                                        "virtualButtonImage_DOWN", "virtualButtonImage_LEFT"};

}  // namespace

// ---------------------------------------------------------------- the table

const char* FightPageScene::keep(std::string name) {
  // Callers hold the returned pointer while they add more names: cell() still uses its Go name
  // after sixteen further calls. So names_ must be a container that does not move its strings as
  // it grows, because a short string may keep its text inside the object and a move would leave
  // the pointer dangling.
  names_.push_back(std::move(name));
  return names_.back().c_str();
}

// Adds the eighteen rows of one fighter cell, all named from the prefix: for "allyCell0" these
// include allyCell0, allyCell0Go, allyCell0Hp and allyCell0gauge_DA. collectCell() builds the same
// names again, so the suffixes must agree. The root starts inactive, which keeps the cell hidden
// until it is switched on.
void FightPageScene::cell(const char* prefix, const char* parent, plat::Rect rect) {
  const std::string p = prefix;
  const char* root = keep(p);
  const char* go = keep(p + "Go");
  specs_.push_back({.name = root, .parent = parent, .active = false, .rect = rect});
  // Child rects are relative to their parent, so the panel starts at 0, 0 and takes only the
  // cell's width and height. The inner parts have fixed places, made for a cell of 250 by 62, and
  // do not stretch with another rect.
  specs_.push_back(
      {.name = go, .parent = root, .kind = K::IMAGE, .rect = {0, 0, rect.w, rect.h}, .color = kPanel});
  // This slider and the Hp slider share one rect, and later rows lie over earlier ones. It has to
  // come first: in the other order it would cover the Hp bar.
  specs_.push_back(
      {.name = keep(p + "Resi"), .parent = go, .kind = K::SLIDER, .rect = {50, 6, 190, 12}, .color = kResi});
  specs_.push_back(
      {.name = keep(p + "Hp"), .parent = go, .kind = K::SLIDER, .rect = {50, 6, 190, 12}, .color = kHp});
  specs_.push_back({.name = keep(p + "HpText"),
                    .parent = go,
                    .kind = K::TEXT,
                    .rect = {50, 18, 190, 14},
                    .color = kWhite,
                    .fontSize = 12});
  specs_.push_back(
      {.name = keep(p + "Mp"), .parent = go, .kind = K::SLIDER, .rect = {50, 34, 190, 6}, .color = kMp});
  // The icons are 14 wide at a step of 16. Icon 0 starts at x 50 and icon 11 at 226, so the row
  // ends at 240, level with the right end of the bars above (50 + 190).
  for (std::size_t i = 0; i < FighterPrefab::GAUGES; ++i) {
    specs_.push_back({.name = keep(p + "gauge_" + kGauges[i]),
                      .parent = go,
                      .kind = K::IMAGE,
                      .rect = {50 + 16.0f * static_cast<float>(i), 44, 14, 14},
                      .color = kWhite});
  }
}

FightPageScene::FightPageScene() {
  // A starting capacity, not a limit: fifteen cells of eighteen rows come to 270 before the other
  // rows are counted, and the container grows as needed. No reference to a row may be held across
  // a push_back.
  specs_.reserve(256);
  // The one row without a parent. The whole window hangs from it, so its active flag shows or
  // hides everything at once, and it starts hidden.
  specs_.push_back({.name = "fightWindow", .active = false, .rect = {0, 0, 900, 506}});
  // The conversation's dark backdrop and pictures lie under the display.
  specs_.push_back({.name = "conversationDark",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {0, 0, 900, 506},
                    .color = kDark});
  specs_.push_back({.name = "leftOwnerPinup",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {40, 90, 220, 300},
                    .color = kWhite});
  specs_.push_back({.name = "centerOwnerPinup",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {340, 90, 220, 300},
                    .color = kWhite});
  specs_.push_back({.name = "rightOwnerPinup",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {640, 90, 220, 300},
                    .color = kWhite});

  // ------------------------------------------------------------ the normal display
  specs_.push_back({.name = "normalMode", .parent = "fightWindow", .rect = {0, 0, 900, 506}});
  // The left cells start 8 from the left edge and the right ones end at 642 + 250 = 892, 8 from
  // the right edge of 900. The second row starts at 74, which is 8 + 62 plus a gap of 4.
  cell("allyCell0", "normalMode", {8, 8, 250, 62});
  cell("allyCell1", "normalMode", {8, 74, 250, 62});
  cell("bossCell0", "normalMode", {642, 8, 250, 62});
  cell("bossCell1", "normalMode", {642, 74, 250, 62});
  // Cells 0 to 3 go down the left side and 4 to 7 down the right: cell 5 has x = 642 and y = 8 +
  // 66 * 1 = 74. These are the places of the ally and boss cells too, so the two sets are not
  // meant to be active together.
  for (int i = 0; i < 8; ++i) {
    const float x = i < 4 ? 8.0f : 642.0f;
    const float y = 8.0f + 66.0f * static_cast<float>(i % 4);
    cell(keep("freeBattleCell" + std::to_string(i)), "normalMode", {x, y, 250, 62});
  }
  specs_.push_back({.name = "zakoAreaGo",
                    .parent = "normalMode",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {330, 8, 240, 46},
                    .color = kPanel});
  // A bare holder with no widget kind. collect() adds an UpsPrefab component to it and sets the
  // layout for this size of 50 by 46, so a change of the rect here calls for a look at that
  // layout.
  specs_.push_back({.name = "zakoLeaderUps", .parent = "zakoAreaGo", .rect = {0, 0, 50, 46}});
  specs_.push_back({.name = "zakoMeterSlider",
                    .parent = "zakoAreaGo",
                    .kind = K::SLIDER,
                    .rect = {58, 8, 176, 10},
                    .color = kResi});
  specs_.push_back({.name = "zakoMeterText",
                    .parent = "zakoAreaGo",
                    .kind = K::TEXT,
                    .rect = {58, 20, 176, 22},
                    .color = kWhite,
                    .fontSize = 16});
  // Dark panels keep the clock, the step and the switches readable over a bright stage.
  specs_.push_back({.name = "centerPanel",
                    .parent = "normalMode",
                    .kind = K::IMAGE,
                    .rect = {330, 58, 240, 72},
                    .color = kPanel});
  // Spans x 290 to 690 behind the pad toggle at 300, the controller buttons from 380 and the pause
  // button, which ends at 676. Those are its siblings, not its children, so moving the bar does
  // not move them, and they must be added after it to lie on top.
  specs_.push_back({.name = "bottomBar",
                    .parent = "normalMode",
                    .kind = K::IMAGE,
                    .rect = {290, 470, 400, 34},
                    .color = kPanel});
  specs_.push_back({.name = "questTime",
                    .parent = "normalMode",
                    .kind = K::RICH_TEXT,
                    .rect = {400, 60, 100, 44},
                    .color = kWhite,
                    .fontSize = 18});
  // Fits the lower part of centerPanel, from y 104 to 128 inside the panel's 58 to 130, with
  // questTime ending at 104 just above it.
  specs_.push_back({.name = "stepText",
                    .parent = "normalMode",
                    .kind = K::TEXT,
                    .rect = {330, 104, 240, 24},
                    .color = kPale,
                    .fontSize = 18});
  // A text in spite of its name. collect() hands the page only the object, to be switched on and
  // off, so the kind of widget can change here without touching the lookup.
  specs_.push_back({.name = "goNextStepImage",
                    .parent = "normalMode",
                    .kind = K::TEXT,
                    .active = false,
                    .rect = {800, 220, 90, 50},
                    .text = "GO ▶",
                    .color = kGold,
                    .fontSize = 32});
  // Takes the same place at the top centre as zakoAreaGo but is 70 high instead of 46, to hold two
  // lines of text. Both areas start inactive, and only one should be shown at a time.
  specs_.push_back({.name = "challengeAreaGo",
                    .parent = "normalMode",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {330, 8, 240, 70},
                    .color = kPanel});
  specs_.push_back({.name = "challengeZakoLeaderUps", .parent = "challengeAreaGo", .rect = {0, 0, 50, 70}});
  specs_.push_back({.name = "challengeZakoCount",
                    .parent = "challengeAreaGo",
                    .kind = K::TEXT,
                    .rect = {50, 6, 180, 24},
                    .color = kWhite,
                    .fontSize = 18});
  specs_.push_back({.name = "challengeTimeLimit",
                    .parent = "challengeAreaGo",
                    .kind = K::TEXT,
                    .rect = {50, 36, 180, 24},
                    .color = kGold,
                    .fontSize = 18});
  specs_.push_back({.name = "friendButtonGo",
                    .parent = "normalMode",
                    .kind = K::BUTTON,
                    .active = false,
                    .rect = {8, 142, 56, 56},
                    .color = kButton,
                    .onClick = "useFriend"});
  // Inset by 4 on each side of the button: 56 - 2 * 4 = 48. As a child it is shown and hidden
  // together with friendButtonGo.
  specs_.push_back({.name = "friendIcon",
                    .parent = "friendButtonGo",
                    .kind = K::IMAGE,
                    .rect = {4, 4, 48, 48},
                    .color = kWhite});
  // The pad: its visuals, then its touch area over them.
  specs_.push_back(
      {.name = "virtualABcrossButtons", .parent = "normalMode", .active = false, .rect = {0, 0, 900, 506}});
  // Only the six buttons in kImageOf have a feedback image. Taking the rect from kPadButtons keeps
  // the image exactly over its touch button when the pad is rearranged.
  for (int i = 0; i < 6; ++i) {
    const PadButton& b = kPadButtons[kImageOf[i]];
    specs_.push_back({.name = kImageNames[i],
                      .parent = "virtualABcrossButtons",
                      .kind = K::IMAGE,
                      .rect = b.rect,
                      .color = kPad});
    // The label hangs from its image, so its rect starts at the image's corner. With 10 above it
    // and a height of 36 it ends at 46 of 56, which leaves 10 below as well. The name is put
    // together here and so needs keep(), while the image names are literals.
    specs_.push_back({.name = keep(std::string(kImageNames[i]) + "Label"),
                      .parent = kImageNames[i],
                      .kind = K::TEXT,
                      .rect = {0, 10, b.rect.w, 36},
                      .text = b.label,
                      .color = {0.1f, 0.1f, 0.2f, 1},
                      .fontSize = 26});
  }
  specs_.push_back(
      {.name = "virtualABcrossArea", .parent = "normalMode", .active = false, .rect = {0, 0, 900, 506}});
  // All eleven buttons get a touch area, the diagonals and AB included. They carry no onClick
  // name: collect() passes the button widgets themselves to the page, in this same order.
  for (const PadButton& b : kPadButtons) {
    // Invisible: the feedback images show the pad.
    specs_.push_back({.name = b.name,
                      .parent = "virtualABcrossArea",
                      .kind = K::BUTTON,
                      .rect = b.rect,
                      .color = {0, 0, 0, 0}});
  }
  // The pad toggle, the controller switch and the start button.
  specs_.push_back({.name = "showVirtualButton",
                    .parent = "normalMode",
                    .kind = K::BUTTON,
                    .rect = {300, 474, 70, 28},
                    .color = kPad,
                    .onClick = "showVirtualButtonToggle"});
  // Texts already in Latin letters, such as this one, "GO ▶" and "FIGHT!", have no entry in
  // kEnglishLabels and stay the same in an English window.
  specs_.push_back({.name = "showVirtualButtonText",
                    .parent = "showVirtualButton",
                    .kind = K::TEXT,
                    .rect = {0, 2, 70, 24},
                    .text = "PAD",
                    .color = kWhite,
                    .fontSize = 16});
  // One row for each controller type, since the buttons differ only in name, text, handler and x.
  // The step of 70 with a width of 64 leaves 6 between them. The handler is given by name, so it
  // must match the spelling under which the click is handled.
  const struct {
    const char* name;
    const char* text;
    const char* handler;
    float x;
  } kControllers[] = {{"controllerChangeButton_virtual", "タッチ", "changeControllerTypeToVirtual", 380},
                      {"controllerChangeButton_keyJoy", "キー", "changeControllerTypeToKeyJoy", 450},
                      {"controllerChangeButton_auto", "オート", "changeControllerTypeToAuto", 520}};
  for (const auto& c : kControllers) {
    specs_.push_back({.name = c.name,
                      .parent = "normalMode",
                      .kind = K::BUTTON,
                      .rect = {c.x, 474, 64, 28},
                      .color = kPad,
                      .onClick = c.handler});
    // The suffix gives names such as controllerChangeButton_autoText, which are the keys in
    // kEnglishLabels. Another suffix here would leave the Japanese text in an English window.
    specs_.push_back({.name = keep(std::string(c.name) + "Text"),
                      .parent = c.name,
                      .kind = K::TEXT,
                      .rect = {0, 2, 64, 24},
                      .text = c.text,
                      .color = kWhite,
                      .fontSize = 15});
  }
  // The keyboard's controls, where the player first meets the fight: the pad takes the keys too.
  specs_.push_back({.name = "controlsHint",
                    .parent = "normalMode",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {250, 444, 400, 24},
                    .color = kPanel});
  // Relative to controlsHint, which ends at y 468, just above the bottom bar at 470. The panel is
  // the part collect() hands out, so the text goes on and off with it.
  specs_.push_back({.name = "controlsHintText",
                    .parent = "controlsHint",
                    .kind = K::TEXT,
                    .rect = {0, 2, 400, 20},
                    .text = "キー: 矢印で移動 / Z = A / X = B / Z + X でジャンプ",
                    .color = kWhite,
                    .fontSize = 15});
  specs_.push_back({.name = "pauseButton",
                    .parent = "normalMode",
                    .kind = K::BUTTON,
                    .rect = {596, 474, 80, 28},
                    .color = kButton,
                    .onClick = "onClickStartButton"});
  specs_.push_back({.name = "pauseButtonText",
                    .parent = "pauseButton",
                    .kind = K::TEXT,
                    .rect = {0, 2, 80, 24},
                    .text = "ポーズ",
                    .color = kWhite,
                    .fontSize = 16});

  // ------------------------------------------------------------ the conversation
  specs_.push_back({.name = "conversationMessageFrame",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {150, 370, 600, 96},
                    .color = kDialog});
  // Inset by 16 at the sides and 10 above and below: 600 - 32 = 568 and 96 - 20 = 76. The text has
  // no words here, and collect() passes it to the page to be filled.
  specs_.push_back({.name = "conversationMessageText",
                    .parent = "conversationMessageFrame",
                    .kind = K::RICH_TEXT,
                    .rect = {16, 10, 568, 76},
                    .color = kWhite,
                    .fontSize = 20});

  // ------------------------------------------------------------ the tutorial demo
  specs_.push_back({.name = "demoMode", .parent = "fightWindow", .active = false, .rect = {0, 0, 900, 506}});
  // The whole screen takes the tap that skips the demo.
  specs_.push_back({.name = "demoSkip",
                    .parent = "demoMode",
                    .kind = K::BUTTON,
                    .rect = {0, 0, 900, 506},
                    .color = {0, 0, 0, 0},
                    .onClick = "skipDemo"});
  // Comes after the full-screen skip button, so it is drawn above it. The button itself is
  // invisible, with an alpha of 0, and this panel is what tells the player that a tap will skip.
  specs_.push_back({.name = "demoSkipPanel",
                    .parent = "demoMode",
                    .kind = K::IMAGE,
                    .rect = {300, 478, 300, 24},
                    .color = kPanel});
  specs_.push_back({.name = "demoSkipText",
                    .parent = "demoSkipPanel",
                    .kind = K::TEXT,
                    .rect = {0, 2, 300, 20},
                    .text = "タップかキーでスキップ",
                    .color = kWhite,
                    .fontSize = 16});
  specs_.push_back({.name = "demoText",
                    .parent = "demoMode",
                    .kind = K::TEXT,
                    .rect = {0, 440, 900, 40},
                    .text = "デモプレイ中",
                    .color = kGold,
                    .fontSize = 28});

  // ------------------------------------------------------------ the start banner
  specs_.push_back({.name = "fightStartDark",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {0, 0, 900, 506},
                    .color = kDark});
  // The two start banners have the same rect and both start hidden, so they would be drawn over
  // each other if both were active. Each is handed to the page under its own name.
  specs_.push_back({.name = "fightStartEffect",
                    .parent = "fightWindow",
                    .kind = K::TEXT,
                    .active = false,
                    .rect = {0, 200, 900, 100},
                    .text = "FIGHT!",
                    .color = kGold,
                    .fontSize = 72});
  specs_.push_back({.name = "fightStartEffect2",
                    .parent = "fightWindow",
                    .kind = K::TEXT,
                    .active = false,
                    .rect = {0, 200, 900, 100},
                    .text = "バトル開始!",
                    .color = kGold,
                    .fontSize = 72});

  // ------------------------------------------------------------ the pause menu
  specs_.push_back({.name = "fightStartButtonMenu",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {130, 40, 640, 420},
                    .color = kDialog});
  specs_.push_back({.name = "pauseTitle",
                    .parent = "fightStartButtonMenu",
                    .kind = K::TEXT,
                    .rect = {0, 10, 640, 40},
                    .text = "ポーズ",
                    .color = kGold,
                    .fontSize = 30});
  // One of two bodies of the pause menu, the other being simplePauseMode. This one starts active
  // and the other inactive, and menu_ gets both, so that they can be swapped. Title and buttons
  // hang from the menu itself and stay in either case.
  specs_.push_back({.name = "questMode", .parent = "fightStartButtonMenu", .rect = {0, 50, 640, 300}});
  specs_.push_back({.name = "courseName",
                    .parent = "questMode",
                    .kind = K::TEXT,
                    .rect = {20, 0, 600, 30},
                    .color = kWhite,
                    .fontSize = 20});
  // The cells stand at y 36, 102 and 168 within questMode, so the last ends at 230 of its 300. The
  // names pauseCell0 to pauseCell2 are looked up again in this order for menu_.
  for (int i = 0; i < 3; ++i) {
    cell(keep("pauseCell" + std::to_string(i)), "questMode",
         {20.0f, 36.0f + 66.0f * static_cast<float>(i), 250, 62});
  }
  specs_.push_back({.name = "coinLabel",
                    .parent = "questMode",
                    .kind = K::TEXT,
                    .rect = {300, 40, 140, 26},
                    .text = "コイン",
                    .color = kPale,
                    .fontSize = 18});
  // Begins at 440, where the label's 300 + 140 ends. The label is fixed text, while the amount is
  // left blank and its widget goes into menu_. The exp pair below is built the same way.
  specs_.push_back({.name = "coin",
                    .parent = "questMode",
                    .kind = K::TEXT,
                    .rect = {440, 40, 180, 26},
                    .color = kGold,
                    .fontSize = 20});
  specs_.push_back({.name = "expLabel",
                    .parent = "questMode",
                    .kind = K::TEXT,
                    .rect = {300, 70, 140, 26},
                    .text = "経験値",
                    .color = kPale,
                    .fontSize = 18});
  specs_.push_back({.name = "exp",
                    .parent = "questMode",
                    .kind = K::TEXT,
                    .rect = {440, 70, 180, 26},
                    .color = kGold,
                    .fontSize = 20});
  specs_.push_back({.name = "itemListGo",
                    .parent = "questMode",
                    .kind = K::IMAGE,
                    .rect = {300, 104, 320, 100},
                    .color = kPanel});
  // The item cells are laid out in the cells' own units (480 apart), shown at a sixth.
  specs_.push_back({.name = "itemListScalerGo", .parent = "itemListGo", .rect = {0, 0, 320, 400}});
  specs_.push_back({.name = "simplePauseMode",
                    .parent = "fightStartButtonMenu",
                    .kind = K::TEXT,
                    .active = false,
                    .rect = {0, 150, 640, 40},
                    .text = "一時停止中",
                    .color = kWhite,
                    .fontSize = 26});
  // This button and the exit button are centred as a pair: 120 free on the left, 40 between them,
  // and 340 + 180 = 520 leaves 120 on the right of the 640 wide menu.
  specs_.push_back({.name = "resumeButton",
                    .parent = "fightStartButtonMenu",
                    .kind = K::BUTTON,
                    .rect = {120, 360, 180, 44},
                    .color = kButton,
                    .onClick = "onCloseStartButton"});
  specs_.push_back({.name = "resumeButtonText",
                    .parent = "resumeButton",
                    .kind = K::TEXT,
                    .rect = {0, 8, 180, 28},
                    .text = "再開",
                    .color = kWhite,
                    .fontSize = 18});
  specs_.push_back({.name = "exitButton",
                    .parent = "fightStartButtonMenu",
                    .kind = K::BUTTON,
                    .rect = {340, 360, 180, 44},
                    .color = kButton,
                    .onClick = "onConfirmExit"});
  specs_.push_back({.name = "exitButtonText",
                    .parent = "exitButton",
                    .kind = K::TEXT,
                    .rect = {0, 8, 180, 28},
                    .text = "退出",
                    .color = kWhite,
                    .fontSize = 18});
  // Centred in the menu: (640 - 400) / 2 = 120 across and (420 - 180) / 2 = 120 down. It is added
  // last among the menu's children, so it lies above the cells and the item list.
  specs_.push_back({.name = "exitConfirmDialog",
                    .parent = "fightStartButtonMenu",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {120, 120, 400, 180},
                    .color = kDialog});
  specs_.push_back({.name = "exitConfirmText",
                    .parent = "exitConfirmDialog",
                    .kind = K::TEXT,
                    .rect = {0, 30, 400, 40},
                    .text = "戦闘から退出しますか?",
                    .color = kWhite,
                    .fontSize = 22});
  // Leaving takes two clicks with separate handlers: the menu's exit button names onConfirmExit,
  // and only this one names onFightExitButton. Swapping the names would skip the question.
  specs_.push_back({.name = "exitConfirmOk",
                    .parent = "exitConfirmDialog",
                    .kind = K::BUTTON,
                    .rect = {40, 110, 140, 44},
                    .color = kButton,
                    .onClick = "onFightExitButton"});
  specs_.push_back({.name = "exitConfirmOkText",
                    .parent = "exitConfirmOk",
                    .kind = K::TEXT,
                    .rect = {0, 8, 140, 28},
                    .text = "はい",
                    .color = kWhite,
                    .fontSize = 18});
  specs_.push_back({.name = "exitConfirmNo",
                    .parent = "exitConfirmDialog",
                    .kind = K::BUTTON,
                    .rect = {220, 110, 140, 44},
                    .color = kButton,
                    .onClick = "onCloseExitConfirm"});
  specs_.push_back({.name = "exitConfirmNoText",
                    .parent = "exitConfirmNo",
                    .kind = K::TEXT,
                    .rect = {0, 8, 140, 28},
                    .text = "いいえ",
                    .color = kWhite,
                    .fontSize = 18});

  // ------------------------------------------------------------ the continue dialog
  specs_.push_back({.name = "continueDialog",
                    .parent = "fightWindow",
                    .kind = K::IMAGE,
                    .active = false,
                    .rect = {170, 70, 560, 370},
                    .color = kDialog});
  specs_.push_back({.name = "continueTitle",
                    .parent = "continueDialog",
                    .kind = K::TEXT,
                    .rect = {0, 14, 560, 44},
                    .text = "コンティニュー?",
                    .color = kGold,
                    .fontSize = 30});
  // The two ways to continue stand side by side: 30 + 240 = 270, a gap of 20, then 290 to 530,
  // which leaves 30 at the right as at the left.
  specs_.push_back({.name = "elementContinueButton",
                    .parent = "continueDialog",
                    .kind = K::BUTTON,
                    .rect = {30, 80, 240, 120},
                    .color = kButton,
                    .onClick = "onConfirmElementContinue"});
  // Rich text with no words here, unlike the other two buttons' labels. collect() gives the widget
  // to the page, which has to supply the words.
  specs_.push_back({.name = "elementContinueButtonText",
                    .parent = "elementContinueButton",
                    .kind = K::RICH_TEXT,
                    .rect = {8, 10, 224, 100},
                    .color = kWhite,
                    .fontSize = 18});
  specs_.push_back({.name = "movieContinueButton",
                    .parent = "continueDialog",
                    .kind = K::BUTTON,
                    .rect = {290, 80, 240, 120},
                    .color = kButton,
                    .onClick = "onConfirmMovieContinue"});
  specs_.push_back({.name = "movieContinueButtonText",
                    .parent = "movieContinueButton",
                    .kind = K::TEXT,
                    .rect = {8, 40, 224, 40},
                    .text = "動画でコンティニュー",
                    .color = kWhite,
                    .fontSize = 18});
  specs_.push_back({.name = "noContinueButton",
                    .parent = "continueDialog",
                    .kind = K::BUTTON,
                    .rect = {160, 240, 240, 60},
                    .color = kButton,
                    .onClick = "onConfirmNoContinue"});
  specs_.push_back({.name = "noContinueButtonText",
                    .parent = "noContinueButton",
                    .kind = K::TEXT,
                    .rect = {0, 14, 240, 32},
                    .text = "あきらめる",
                    .color = kWhite,
                    .fontSize = 18});
  // The three confirm dialogs share one build and differ in name, question and the handler of the
  // OK button. Each OK handler belongs to the choice with the same stem:
  // elementContinueConfirmDialog goes with onCompleteElementContinue.
  const struct {
    const char* name;
    const char* text;
    const char* accept;
  } kConfirms[] = {{"elementContinueConfirmDialog", "エレメントを1個使ってコンティニューしますか?",
                    "onCompleteElementContinue"},
                   {"movieContinueConfirmDialog", "", "onCompleteMovieContinue"},
                   {"noContinueConfirmDialog", "あきらめますか?", "onCompleteNoContinue"}};
  // Added after the three choice buttons, so an open dialog lies over them. Each starts hidden,
  // and the dialog objects are handed to the page one by one.
  for (const auto& c : kConfirms) {
    const std::string n = c.name;
    specs_.push_back({.name = c.name,
                      .parent = "continueDialog",
                      .kind = K::IMAGE,
                      .active = false,
                      .rect = {40, 60, 480, 260},
                      .color = kDialog});
    // The movie dialog's message and OK button have names of their own, because collect() looks
    // them up as movieContinueMessage and movieContinueExecButton. The other dialogs build theirs
    // from the dialog's name, for example noContinueConfirmDialogText and
    // noContinueConfirmDialogOk.
    const bool movie = n == "movieContinueConfirmDialog";
    specs_.push_back({.name = movie ? "movieContinueMessage" : keep(n + "Text"),
                      .parent = c.name,
                      .kind = K::RICH_TEXT,
                      .rect = {20, 20, 440, 140},
                      .text = c.text,
                      .color = kWhite,
                      .fontSize = 18});
    const char* ok = movie ? "movieContinueExecButton" : keep(n + "Ok");
    specs_.push_back({.name = ok,
                      .parent = c.name,
                      .kind = K::BUTTON,
                      .rect = {60, 190, 160, 44},
                      .color = kButton,
                      .onClick = c.accept});
    // Hangs from whichever OK button was just added, by the name held in ok. Its own name still
    // follows the dialog's, so the movie dialog gets movieContinueConfirmDialogOkText under
    // movieContinueExecButton.
    specs_.push_back({.name = keep(n + "OkText"),
                      .parent = ok,
                      .kind = K::TEXT,
                      .rect = {0, 8, 160, 28},
                      .text = "OK",
                      .color = kWhite,
                      .fontSize = 18});
    // All three back buttons name the same handler, onClose3confirm, so it has to work without
    // knowing from the name which dialog was open.
    const char* no = keep(n + "No");
    specs_.push_back({.name = no,
                      .parent = c.name,
                      .kind = K::BUTTON,
                      .rect = {260, 190, 160, 44},
                      .color = kButton,
                      .onClick = "onClose3confirm"});
    specs_.push_back({.name = keep(n + "NoText"),
                      .parent = no,
                      .kind = K::TEXT,
                      .rect = {0, 8, 160, 28},
                      .text = "戻る",
                      .color = kWhite,
                      .fontSize = 18});
  }
}

FightPageScene::~FightPageScene() = default;

// Gathers the built parts of the cell with prefix p into a FighterPrefab owned by cells_, and
// returns a plain pointer to it. Without a root object it returns null and stores nothing. A
// missing inner part only leaves that one field null, so users of the cell must allow for both.
FighterPrefab* FightPageScene::collectCell(const plat::BuiltScene& built, const std::string& p) {
  auto cell = std::make_unique<FighterPrefab>();
  cell->self = built.find(p);
  if (cell->self == nullptr) return nullptr;
  cell->fighterGo = built.find(p + "Go");
  if (cell->fighterGo) {
    // The component is added here, not by the table, so a second pass over the same scene would
    // add another one. The test below uses rfind from position 0, which matches only at the start
    // of the name: bossCell1 gets the gold level, allyCell1 does not.
    auto& ups = cell->fighterGo->addComponent<UpsForFreeBattlePrefab>();
    // A boss's level in gold.
    if (p.rfind("boss", 0) == 0) ups.text("level", ups.layout.level, ups.layout.fontSize).setColor(kGold);
    cell->fighterUps = &ups;
  }
  cell->restHpSlider = find<plat::SliderWidget>(built, p + "Hp");
  cell->resiHpSlider = find<plat::SliderWidget>(built, p + "Resi");
  cell->restMpSlider = find<plat::SliderWidget>(built, p + "Mp");
  cell->restHpText = find<plat::TextGraphic>(built, p + "HpText");
  // Uses kGauges in the same order as cell(), so gauges[i] is the icon drawn at place i: gauges[1]
  // is the one named with DA, at x 66.
  for (std::size_t i = 0; i < FighterPrefab::GAUGES; ++i)
    cell->gauges[i] = find<plat::ImageWidget>(built, p + "gauge_" + kGauges[i]);
  cells_.push_back(std::move(cell));
  // The local pointer is empty after the move, so the address is taken from the container. The
  // cell is on the heap, so the address stays good when cells_ grows.
  return cells_.back().get();
}

// Run once for each built scene, after the build, since it adds components as well as looking
// things up. The result holds plain pointers, and its cells belong to this object, which must
// therefore outlive their use by the page.
FightPage::Widgets FightPageScene::collect(const plat::BuiltScene& built) {
  // The keys of kEnglishLabels are row names, including ones put together at run time such as
  // noContinueConfirmDialogNoText. Renaming a row means renaming its key there too.
  labelInEnglish(built, kEnglishLabels);
  FightPage::Widgets w;
  w.controlsHint = built.find("controlsHint");
  w.normalMode = built.find("normalMode");
  w.demoMode = built.find("demoMode");
  // Asked for as a TextWidget, where the other texts are asked for as TextGraphic. Those lookups
  // cover both TEXT and RICH_TEXT rows, while this row is a plain TEXT.
  w.demoText = find<plat::TextWidget>(built, "demoText");
  w.fightStartEffect = find<plat::TextGraphic>(built, "fightStartEffect");
  w.fightStartEffect2 = find<plat::TextGraphic>(built, "fightStartEffect2");
  w.fightStartDark = built.find("fightStartDark");
  w.conversationMessageFrame = built.find("conversationMessageFrame");
  w.conversationMessageText = find<plat::TextGraphic>(built, "conversationMessageText");
  w.centerOwnerPinup = built.find("centerOwnerPinup");
  w.leftOwnerPinup = built.find("leftOwnerPinup");
  w.rightOwnerPinup = built.find("rightOwnerPinup");
  w.conversationDark = built.find("conversationDark");
  for (std::size_t i = 0; i < 2; ++i) {
    w.allyPrefabs[i] = collectCell(built, "allyCell" + std::to_string(i));
    w.bossPrefabs[i] = collectCell(built, "bossCell" + std::to_string(i));
  }
  for (std::size_t i = 0; i < 8; ++i)
    w.freeBattleCharPrefabs[i] = collectCell(built, "freeBattleCell" + std::to_string(i));
  w.zakoAreaGo = built.find("zakoAreaGo");
  w.centerPanel = built.find("centerPanel");
  // The leading shade's face in the shade's colours, which no party member shares: the meter is
  // not read as a member's count.
  if (plat::SceneObject* o = built.find("zakoLeaderUps")) {
    w.zakoLeaderUps = &o->addComponent<UpsPrefab>();
    // The face takes 40 by 40 from (4, 3). The level starts at y 30 and so runs over the lower
    // edge of the face, because the holder is only 46 high. Name and star get empty rects.
    w.zakoLeaderUps->layout = UpsPrefab::Layout{
        .icon = {4, 3, 40, 40}, .name = {}, .level = {0, 30, 48, 16}, .star = {}, .fontSize = 11};
  }
  w.zakoMeterSlider = find<plat::SliderWidget>(built, "zakoMeterSlider");
  w.zakoMeterText = find<plat::TextGraphic>(built, "zakoMeterText");
  w.questTime = find<plat::TextGraphic>(built, "questTime");
  w.challengeAreaGo = built.find("challengeAreaGo");
  if (plat::SceneObject* o = built.find("challengeZakoLeaderUps")) {
    w.challengeZakoLeaderUps = &o->addComponent<UpsPrefab>();
    // The same face, but this holder is 70 high, so the level can stand below it: the face ends at
    // 3 + 40 = 43 and the level starts at 44.
    w.challengeZakoLeaderUps->layout = UpsPrefab::Layout{
        .icon = {4, 3, 40, 40}, .name = {}, .level = {0, 44, 48, 16}, .star = {}, .fontSize = 11};
  }
  w.challengeZakoCount = find<plat::TextGraphic>(built, "challengeZakoCount");
  w.challengeTimeLimit = find<plat::TextGraphic>(built, "challengeTimeLimit");
  w.stepText = find<plat::TextGraphic>(built, "stepText");
  w.goNextStepImage = built.find("goNextStepImage");
  for (std::size_t i = 0; i < 11; ++i) {
    // The scene keeps the same pointers as the page, under the same index, so position i means the
    // same pad button in both.
    buttons_[i] = find<plat::ButtonWidget>(built, kPadButtons[i].name);
    w.virtualButtons[i] = buttons_[i];
  }
  for (std::size_t i = 0; i < 6; ++i)
    w.virtualButtonImages[i] = find<plat::ImageWidget>(built, kImageNames[i]);
  w.virtualABcrossButtons = built.find("virtualABcrossButtons");
  w.virtualABcrossArea = built.find("virtualABcrossArea");
  // This row and the three controller buttons are of kind BUTTON, but the page receives their
  // image widgets. Their clicks go by the onClick names in the table and do not need these
  // pointers.
  w.showVirtualButton = find<plat::ImageWidget>(built, "showVirtualButton");
  w.showVirtualButtonText = find<plat::TextGraphic>(built, "showVirtualButtonText");
  w.controllerChangeButton_virtual = find<plat::ImageWidget>(built, "controllerChangeButton_virtual");
  w.controllerChangeButton_keyJoy = find<plat::ImageWidget>(built, "controllerChangeButton_keyJoy");
  w.controllerChangeButton_auto = find<plat::ImageWidget>(built, "controllerChangeButton_auto");
  w.friendButtonGo = built.find("friendButtonGo");
  w.friendIcon = find<plat::ImageWidget>(built, "friendIcon");
  w.continueDialog = built.find("continueDialog");
  w.elementContinueConfirmDialog = built.find("elementContinueConfirmDialog");
  w.movieContinueConfirmDialog = built.find("movieContinueConfirmDialog");
  w.noContinueConfirmDialog = built.find("noContinueConfirmDialog");
  // Only the element and movie choices are handed over as button widgets. The button for giving up
  // is not, so the page has no pointer to it here and it works through its onClick name alone.
  w.elementContinueButton = find<plat::ButtonWidget>(built, "elementContinueButton");
  w.movieContinueButton = find<plat::ButtonWidget>(built, "movieContinueButton");
  w.elementContinueButtonText = find<plat::TextGraphic>(built, "elementContinueButtonText");
  w.movieContinueButtonText = find<plat::TextGraphic>(built, "movieContinueButtonText");
  w.movieContinueMessage = find<plat::TextGraphic>(built, "movieContinueMessage");
  w.movieContinueExecButton = built.find("movieContinueExecButton");

  // Cleared first because the cells are appended below: without it, a second call would leave six
  // entries, the first three belonging to the earlier scene.
  menu_ = {};
  for (int i = 0; i < 3; ++i)
    menu_.fighterPrefabs.push_back(collectCell(built, "pauseCell" + std::to_string(i)));
  menu_.courseName = find<plat::TextGraphic>(built, "courseName");
  menu_.coin = find<plat::TextGraphic>(built, "coin");
  menu_.exp = find<plat::TextGraphic>(built, "exp");
  menu_.questMode = built.find("questMode");
  menu_.simplePauseMode = built.find("simplePauseMode");
  menu_.itemListGo = built.find("itemListGo");
  menu_.itemListScalerGo = built.find("itemListScalerGo");
  // The pause menu's field gets the dialog already built in this scene, hidden under the menu, so
  // it is shown by switching it on and need not be created.
  menu_.confirmDialogPrefab = built.find("exitConfirmDialog");
  return w;
}

}  // namespace Pages
