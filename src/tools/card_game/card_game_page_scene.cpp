/*
 * Lays out the card window as one table of object specs and turns that table into live objects
 * with a page and a start menu on them. The constructor builds the table into the scene, finds the
 * objects again by name, passes them to the page as one widget set and binds the buttons last.
 * Names are the only link between table and code, so a renamed entry must change in its children's
 * parent fields and in the constructor's lookups as well. The objects and components are reached
 * through plain pointers taken from the built scene.
 */
#include "tools/card_game/card_game_page_scene.h"

#include <string>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

using plat::ObjectSpec;
using K = plat::WidgetKind;
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kGold{1, 0.85f, 0.4f, 1};
constexpr plat::Color kPanel{0.05f, 0.07f, 0.12f, 0.78f};
// Opaque, unlike the panel, button and darkening colours. The exit confirmation has the same 400 x
// 280 size as the menu it belongs to, so a see-through colour here would let the menu's title and
// buttons mix with the question.
constexpr plat::Color kDialog{0.08f, 0.1f, 0.18f, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};
// Shared by the two covers that span the full 900 x 506 window, one for conversations and one for
// the start sequence. The low alpha keeps the cards visible beneath them.
constexpr plat::Color kDark{0, 0, 0, 0.45f};

// A button with its label centred on it.
#define VOP_CARD_BUTTON(NAME, PARENT, X, Y, W, H, LABEL, ON_CLICK)                             \
  ObjectSpec{.name = NAME,                                                                     \
             .parent = PARENT,                                                                 \
             .kind = K::BUTTON,                                                                \
             .rect = {X, Y, W, H},                                                             \
             .color = kButton,                                                                 \
             .onClick = ON_CLICK},                                                             \
      ObjectSpec {                                                                             \
    .name = NAME "Text", .parent = NAME, .kind = K::TEXT, .rect = {0, (H - 26) / 2.0f, W, 26}, \
    .text = LABEL, .color = kWhite, .fontSize = 17                                             \
  }

// A confirmation: its question, then yes and no.
#define VOP_CARD_CONFIRM(NAME, PARENT, QUESTION, YES)                         \
  ObjectSpec{.name = NAME,                                                    \
             .parent = PARENT,                                                \
             .kind = K::IMAGE,                                                \
             .active = false,                                                 \
             .rect = {40, 60, 420, 240},                                      \
             .color = kDialog},                                               \
      ObjectSpec{.name = NAME "Question",                                     \
                 .parent = NAME,                                              \
                 .kind = K::RICH_TEXT,                                        \
                 .rect = {20, 30, 380, 100},                                  \
                 .text = QUESTION,                                            \
                 .color = kWhite,                                             \
                 .fontSize = 18},                                             \
      VOP_CARD_BUTTON(NAME "Yes", NAME, 50, 160, 140, 44, "はい / Yes", YES), \
      VOP_CARD_BUTTON(NAME "No", NAME, 230, 160, 140, 44, "いいえ / No", "onClose3confirm")

// Rectangles are x, y, width and height, with y growing downwards and the origin at the parent's
// corner. A button's label is 26 high and centred by the macro: at height 40 it starts at (40 -
// 26) / 2 = 7. Each confirmation is 420 wide in the 500 wide continue window, so x = 40 leaves
// equal margins. Parents stand before their children throughout; keep that order when adding
// entries. Handlers are given by name: the three continue confirmations share one for "no", while
// the exit confirmation's "no" uses the pause button's.
const std::vector<ObjectSpec> kCardWindow = {
    {.name = "cardWindow", .active = false, .rect = {0, 0, 900, 506}},
    // The table's own controls, at its edges: the cards lie in the middle.
    VOP_CARD_BUTTON("cardPauseButton", "cardWindow", 790, 10, 100, 40, "ポーズ / Pause",
                    "onClickStartButton"),
    VOP_CARD_BUTTON("cardLoseButton", "cardWindow", 790, 456, 100, 40, "負け / Lose",
                    "onLoseAndContinueWindowOpen"),

    // The conversation window at the bottom.
    {.name = "cardConversationDark",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {0, 0, 900, 506},
     .color = kDark},
    {.name = "cardLeftOwnerPinup",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {40, 90, 220, 300}},
    {.name = "cardCenterOwnerPinup",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {340, 90, 220, 300}},
    {.name = "cardRightOwnerPinup",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {640, 90, 220, 300}},
    {.name = "cardConversationMessageFrame",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {100, 400, 680, 96},
     .color = kPanel},
    {.name = "cardConversationMessageText",
     .parent = "cardConversationMessageFrame",
     .kind = K::TEXT,
     .rect = {16, 12, 648, 72},
     .color = kWhite,
     .fontSize = 20},

    // The start sequence.
    {.name = "cardGameStartDark",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {0, 0, 900, 506},
     .color = kDark},
    {.name = "cardGameStartEffect",
     .parent = "cardWindow",
     .kind = K::TEXT,
     .active = false,
     .rect = {0, 200, 900, 100},
     .text = "CARD GAME!",
     .color = kGold,
     .fontSize = 72},
    {.name = "cardGameStartEffect2",
     .parent = "cardWindow",
     .kind = K::TEXT,
     .active = false,
     .rect = {0, 200, 900, 100},
     .text = "カードゲーム開始!",
     .color = kGold,
     .fontSize = 72},

    // The start menu and its exit confirmation.
    {.name = "cardGameStartButtonMenu",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {250, 110, 400, 280},
     .color = kDialog},
    {.name = "cardMenuTitle",
     .parent = "cardGameStartButtonMenu",
     .kind = K::TEXT,
     .rect = {0, 20, 400, 40},
     .text = "ポーズ / Paused",
     .color = kGold,
     .fontSize = 28},
    VOP_CARD_BUTTON("cardMenuResume", "cardGameStartButtonMenu", 110, 90, 180, 50, "再開 / Resume",
                    "onCloseStartButton"),
    VOP_CARD_BUTTON("cardMenuExit", "cardGameStartButtonMenu", 110, 170, 180, 50, "やめる / Exit",
                    "onConfirmExit"),
    {.name = "cardExitConfirmDialog",
     .parent = "cardGameStartButtonMenu",
     .kind = K::IMAGE,
     .active = false,
     .rect = {0, 0, 400, 280},
     .color = kDialog},
    {.name = "cardExitConfirmQuestion",
     .parent = "cardExitConfirmDialog",
     .kind = K::TEXT,
     .rect = {0, 60, 400, 60},
     .text = "カードゲームをやめますか? / Leave the card game?",
     .color = kWhite,
     .fontSize = 18},
    VOP_CARD_BUTTON("cardExitYes", "cardExitConfirmDialog", 40, 180, 140, 44, "はい / Yes",
                    "onCardGameExitButton"),
    VOP_CARD_BUTTON("cardExitNo", "cardExitConfirmDialog", 220, 180, 140, 44, "いいえ / No",
                    "onClickStartButton"),

    // The continue window.
    {.name = "cardContinueDialog",
     .parent = "cardWindow",
     .kind = K::IMAGE,
     .active = false,
     .rect = {200, 60, 500, 380},
     .color = kDialog},
    {.name = "cardContinueTitle",
     .parent = "cardContinueDialog",
     .kind = K::TEXT,
     .rect = {0, 14, 500, 44},
     .text = "コンティニュー? / Continue?",
     .color = kGold,
     .fontSize = 30},
    {.name = "cardElementContinueButton",
     .parent = "cardContinueDialog",
     .kind = K::BUTTON,
     .rect = {20, 80, 220, 120},
     .color = kButton,
     .onClick = "onConfirmElementContinue"},
    {.name = "cardElementContinueButtonText",
     .parent = "cardElementContinueButton",
     .kind = K::RICH_TEXT,
     .rect = {8, 10, 204, 100},
     .color = kWhite,
     .fontSize = 18},
    {.name = "cardMovieContinueButton",
     .parent = "cardContinueDialog",
     .kind = K::BUTTON,
     .rect = {260, 80, 220, 120},
     .color = kButton,
     .onClick = "onConfirmMovieContinue"},
    {.name = "cardMovieContinueButtonText",
     .parent = "cardMovieContinueButton",
     .kind = K::RICH_TEXT,
     .rect = {8, 24, 204, 80},
     .text = "無料でコンティニュー<br>Free continue (once)",
     .color = kWhite,
     .fontSize = 18},
    VOP_CARD_BUTTON("cardNoContinueButton", "cardContinueDialog", 140, 250, 220, 56, "あきらめる / Give up",
                    "onConfirmNoContinue"),
    VOP_CARD_CONFIRM("cardElementContinueConfirmDialog", "cardContinueDialog",
                     "エレメントを1個使ってコンティニューしますか?<br>Use one element to continue?",
                     "onCompleteElementContinue"),
    VOP_CARD_CONFIRM("cardMovieContinueConfirmDialog", "cardContinueDialog",
                     "無料でコンティニューしますか?<br>Continue for free?", "onCompleteMovieContinue"),
    VOP_CARD_CONFIRM("cardNoContinueConfirmDialog", "cardContinueDialog", "あきらめますか?<br>Give up?",
                     "onCompleteNoContinue"),
};

#undef VOP_CARD_CONFIRM
#undef VOP_CARD_BUTTON

}  // namespace

// Returns the same vector the constructor builds from, not a copy, so a caller sees exactly the
// objects a window will have. The vector is filled during static initialisation, so call this only
// after that has finished.
const std::vector<plat::ObjectSpec>& CardWindowScene::specs() {
  return kCardWindow;
}

// The scene is built in the initialiser list because each step of the body looks something up in
// built_. The order inside the body matters too: menu, widget set, page, the menu's link back to
// the page, then the button binding.
CardWindowScene::CardWindowScene(plat::Scene& scene, ViewManager& vm, CardGameSystem system)
    : built_(plat::buildScene(scene, kCardWindow)) {
  window_ = built_.find("cardWindow");
  vm.setObject(PageObject::cardWindow, window_);
  // This object and the window are dereferenced further down to add components, so both names must
  // stay in the table.
  plat::SceneObject* menuObject = built_.find("cardGameStartButtonMenu");
  CardGamePage::Widgets w;
  // The menu and the page refer to each other, so neither can be made complete in one step. The
  // menu comes first, because its address goes into the widget set, and receives its page pointer
  // after the page exists. It is given the exit confirmation, which is its own child in the table.
  w.cardGameStartButtonMenu =
      &menuObject->addComponent<CardGameStartButtonMenu>(built_.find("cardExitConfirmDialog"));
  w.continueDialog = built_.find("cardContinueDialog");
  w.elementContinueConfirmDialog = built_.find("cardElementContinueConfirmDialog");
  w.movieContinueConfirmDialog = built_.find("cardMovieContinueConfirmDialog");
  w.noContinueConfirmDialog = built_.find("cardNoContinueConfirmDialog");
  // The type asked for has to fit the entry's kind in the table: BUTTON entries are fetched as
  // ButtonWidget, TEXT and RICH_TEXT entries both as TextGraphic. Changing a kind there means
  // checking the lookup here.
  w.elementContinueButton = widget<plat::ButtonWidget>(built_, "cardElementContinueButton");
  w.movieContinueButton = widget<plat::ButtonWidget>(built_, "cardMovieContinueButton");
  // This label has no text in the table, unlike the free continue's label, so the wording has to
  // be set through this pointer before the button can say anything.
  w.elementContinueButtonText = widget<plat::TextGraphic>(built_, "cardElementContinueButtonText");
  w.movieContinueButtonText = widget<plat::TextGraphic>(built_, "cardMovieContinueButtonText");
  // The frame is taken as an object and its text as a widget, since they serve different ends: the
  // frame is what starts inactive, and the text inside it carries no inactive flag of its own.
  w.conversationMessageFrame = built_.find("cardConversationMessageFrame");
  w.conversationMessageText = widget<plat::TextGraphic>(built_, "cardConversationMessageText");
  w.centerOwnerPinup = built_.find("cardCenterOwnerPinup");
  w.leftOwnerPinup = built_.find("cardLeftOwnerPinup");
  w.rightOwnerPinup = built_.find("cardRightOwnerPinup");
  w.conversationDark = built_.find("cardConversationDark");
  // Both start texts fill the same strip, 100 high at y = 200, and start inactive. Shown together
  // they would be drawn on top of each other.
  w.cardGameStartEffect = widget<plat::TextGraphic>(built_, "cardGameStartEffect");
  w.cardGameStartEffect2 = widget<plat::TextGraphic>(built_, "cardGameStartEffect2");
  w.cardGameStartDark = built_.find("cardGameStartDark");
  // The widget set must be complete by this line, as the page receives it here. The card game
  // system is moved into the page, so the parameter must not be used afterwards.
  page_ = &window_->addComponent<CardGamePage>(std::move(system), w);
  // Closes the circle between menu and page. It has to come before the binding, so that no button
  // is connected to a menu that does not know its page.
  w.cardGameStartButtonMenu->cardGamePage = page_;
  // Stays last: the handler names in the table belong to the page and the menu, and both
  // components must be on their objects before the buttons can be bound to them.
  bindPageScene(built_, vm);
}

}  // namespace Pages
