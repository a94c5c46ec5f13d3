/*
 * Builds the home screens from tables of named objects and attaches the components that drive
 * them. Data takes the same path in each of the three builders: a table and its English labels go
 * into window.build, the scene that comes back is searched by name, and the widgets found are
 * handed to a page component as pointers. Names are therefore the link between a row, its
 * translation and the code that uses it, and a rename has to reach all three. Components receive
 * their collaborators by address, so they are created in order of dependence.
 */
#include "ui/home/home_scene.h"

#include <array>
#include <memory>
#include <string>

#include "net/save_manager_presents.h"
#include "platform/text_field.h"
#include "platform/widgets.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"
#include "ui/home/extend_save_pages.h"
#include "ui/home/first_run_pages.h"
#include "ui/home/footer_schedule.h"
#include "ui/home/footer_with_news.h"
#include "ui/home/home_routes.h"
#include "ui/home/main_menu_page.h"
#include "ui/home/tutorial_manager.h"

namespace Pages {

namespace {

using colors::kButton;
using colors::kGold;
using colors::kPale;
using colors::kWhite;
// The first run's dialogs stand over the title's cross-fading words and the first character
// cards: opaque, so that nothing shows through what the player reads.
constexpr plat::Color kDialogPanel{0.12f, 0.16f, 0.26f, 1};
using plat::ObjectSpec;
using plat::WidgetKind;

// One starter's card of the first character choice: its pin-up on the left; on the right its
// name, its two elements' marks with their names, its description and its five ratings.
#define VOP_PERSON_CARD(N, X, Y)                                                            \
  {.name = "personCell" #N,                                                                 \
   .parent = "initialPersonSel",                                                            \
   .kind = WidgetKind::BUTTON,                                                              \
   .rect = {X, Y, 270, 150},                                                                \
   .color = {0.2f, 0.26f, 0.4f, 0.95f},                                                     \
   .onClick = "onTapCell" #N},                                                              \
      {.name = "personCellPinup" #N,                                                        \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::IMAGE,                                                           \
       .rect = {6, 12, 100, 126},                                                           \
       .color = kWhite},                                                                    \
      {.name = "personCellName" #N,                                                         \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::TEXT,                                                            \
       .rect = {112, 2, 154, 20},                                                           \
       .color = kGold,                                                                      \
       .fontSize = 16},                                                                     \
      {.name = "personCellElement0_" #N,                                                    \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::IMAGE,                                                           \
       .rect = {114, 27, 11, 11},                                                           \
       .color = kWhite},                                                                    \
      {.name = "personCellElementName0_" #N,                                                \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::TEXT,                                                            \
       .rect = {128, 24, 62, 17},                                                           \
       .color = kWhite,                                                                     \
       .fontSize = 12},                                                                     \
      {.name = "personCellElement1_" #N,                                                    \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::IMAGE,                                                           \
       .rect = {194, 27, 11, 11},                                                           \
       .color = kWhite},                                                                    \
      {.name = "personCellElementName1_" #N,                                                \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::TEXT,                                                            \
       .rect = {208, 24, 58, 17},                                                           \
       .color = kWhite,                                                                     \
       .fontSize = 12},                                                                     \
      {.name = "personCellDispText" #N,                                                     \
       .parent = "personCell" #N,                                                           \
       .kind = WidgetKind::RICH_TEXT,                                                       \
       .rect = {112, 42, 154, 42},                                                          \
       .color = kPale,                                                                      \
       .fontSize = 11},                                                                     \
  {                                                                                         \
    .name = "personCellStars" #N, .parent = "personCell" #N, .kind = WidgetKind::RICH_TEXT, \
    .rect = {112, 84, 154, 66}, .color = kWhite, .fontSize = 11                             \
  }

// A child's rect is measured from its parent's corner: personConfirmShade at -150, -60 inside a
// dialog at 150, 60 lands on 0, 0 and covers the whole 900 by 506 screen. Parents stand before
// their children. The seven rows without a parent are pages, and all of them start inactive. An
// onClick is only a name, not a function; personGetClose is the one button here without it, and
// buildHomeScreens gives that button a listener instead.
constexpr ObjectSpec kHomeTable[] = {
    {.name = "agreement_dialog", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "agreementPanel",
     .parent = "agreement_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {100, 30, 700, 440},
     .color = kDialogPanel},
    {.name = "agreementTitle",
     .parent = "agreement_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {100, 45, 700, 44},
     .text = "利用規約",
     .color = kGold,
     .fontSize = 30},
    {.name = "agreementWebView",
     .parent = "agreement_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {130, 100, 640, 260},
     .color = {0.95f, 0.95f, 0.97f, 1}},
    {.name = "agreementText",
     .parent = "agreementWebView",
     .kind = WidgetKind::TEXT,
     .rect = {10, 10, 620, 240},
     .color = {0.1f, 0.1f, 0.2f, 1},
     .fontSize = 18},
    {.name = "agreementAccept",
     .parent = "agreement_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {350, 385, 200, 56},
     .color = kButton,
     .onClick = "closeAgreementAndOpenUserInitDialog"},
    {.name = "agreementAcceptText",
     .parent = "agreementAccept",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "同意する",
     .color = kWhite,
     .fontSize = 22},
    {.name = "userinit_dialog", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "userinitPanel",
     .parent = "userinit_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {150, 80, 600, 340},
     .color = kDialogPanel},
    {.name = "inputModeGo", .parent = "userinit_dialog", .rect = {150, 80, 600, 340}},
    {.name = "userinitTitle",
     .parent = "inputModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 20, 600, 40},
     .text = "名前を入力してください",
     .color = kGold,
     .fontSize = 28},
    {.name = "userNameField",
     .parent = "inputModeGo",
     .kind = WidgetKind::IMAGE,
     .rect = {100, 90, 400, 56},
     .color = {0.95f, 0.95f, 0.97f, 1}},
    {.name = "userNameInputText",
     .parent = "userNameField",
     .kind = WidgetKind::TEXT,
     .rect = {10, 10, 380, 36},
     .text = "ナヴィの友",
     .color = {0.1f, 0.1f, 0.2f, 1},
     .fontSize = 26},
    {.name = "lengthAllert",
     .parent = "inputModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 160, 600, 30},
     .text = "1〜12文字で入力してください",
     .color = kWhite,
     .fontSize = 18},
    {.name = "userinitConfirm",
     .parent = "inputModeGo",
     .kind = WidgetKind::BUTTON,
     .rect = {200, 250, 200, 56},
     .color = kButton,
     .onClick = "onClickConfirmButton"},
    {.name = "userinitConfirmText",
     .parent = "userinitConfirm",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "決定",
     .color = kWhite,
     .fontSize = 22},
    {.name = "confirmModeGo", .parent = "userinit_dialog", .active = false, .rect = {150, 80, 600, 340}},
    {.name = "confirmQuestion",
     .parent = "confirmModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 600, 36},
     .text = "この名前でよろしいですか？",
     .color = kGold,
     .fontSize = 26},
    {.name = "confirmName",
     .parent = "confirmModeGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 100, 600, 50},
     .color = kWhite,
     .fontSize = 34},
    {.name = "userinitComplete",
     .parent = "confirmModeGo",
     .kind = WidgetKind::BUTTON,
     .rect = {90, 250, 200, 56},
     .color = kButton,
     .onClick = "onClickCompleteButton"},
    {.name = "userinitCompleteText",
     .parent = "userinitComplete",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
    {.name = "userinitBack",
     .parent = "confirmModeGo",
     .kind = WidgetKind::BUTTON,
     .rect = {310, 250, 200, 56},
     .color = kButton,
     .onClick = "onClickBackButton"},
    {.name = "userinitBackText",
     .parent = "userinitBack",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "戻る",
     .color = kWhite,
     .fontSize = 22},
    {.name = "introduction", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "introductionBack",
     .parent = "introduction",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = {0.08f, 0.1f, 0.16f, 0.94f}},
    {.name = "introductionTitle",
     .parent = "introduction",
     .kind = WidgetKind::TEXT,
     .rect = {0, 60, 900, 60},
     .text = "ヴォプファイトへようこそ",
     .color = kGold,
     .fontSize = 40},
    {.name = "introductionDemo",
     .parent = "introduction",
     .kind = WidgetKind::BUTTON,
     .rect = {40, 300, 220, 60},
     .color = kButton,
     .onClick = "goFightDemo"},
    {.name = "introductionDemoText",
     .parent = "introductionDemo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 220, 32},
     .text = "戦闘デモ",
     .color = kWhite,
     .fontSize = 24},
    {.name = "initialPersonSel", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "initialPersonSelBack",
     .parent = "initialPersonSel",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = {0.08f, 0.1f, 0.16f, 0.94f}},
    {.name = "initialPersonSelTitle",
     .parent = "initialPersonSel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 900, 40},
     .text = "最初のキャラクターを選んでください",
     .color = kGold,
     .fontSize = 26},
    VOP_PERSON_CARD(0, 30, 52),
    VOP_PERSON_CARD(1, 315, 52),
    VOP_PERSON_CARD(2, 600, 52),
    VOP_PERSON_CARD(3, 30, 210),
    VOP_PERSON_CARD(4, 315, 210),
    VOP_PERSON_CARD(5, 600, 210),
    {.name = "personConfirmDialog",
     .parent = "initialPersonSel",
     .active = false,
     .rect = {150, 60, 600, 400}},
    // The cards dimmed behind the confirmation.
    {.name = "personConfirmShade",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::IMAGE,
     .rect = {-150, -60, 900, 506},
     .color = {0, 0, 0, 0.55f}},
    {.name = "personConfirmPanel",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 600, 400},
     .color = kDialogPanel},
    {.name = "personConfirmPinup",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::IMAGE,
     .rect = {20, 20, 200, 250},
     .color = kWhite},
    {.name = "personConfirmName",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::TEXT,
     .rect = {236, 20, 344, 32},
     .color = kGold,
     .fontSize = 24},
    {.name = "personConfirmElement0",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::IMAGE,
     .rect = {236, 62, 16, 16},
     .color = kWhite},
    {.name = "personConfirmElementName0",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::TEXT,
     .rect = {256, 58, 110, 24},
     .color = kWhite,
     .fontSize = 16},
    {.name = "personConfirmElement1",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::IMAGE,
     .rect = {372, 62, 16, 16},
     .color = kWhite},
    {.name = "personConfirmElementName1",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::TEXT,
     .rect = {392, 58, 110, 24},
     .color = kWhite,
     .fontSize = 16},
    {.name = "personConfirmDispText",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {236, 92, 344, 66},
     .color = kWhite,
     .fontSize = 15},
    {.name = "personConfirmStars",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {236, 164, 344, 110},
     .color = kWhite,
     .fontSize = 16},
    {.name = "personDemo",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {20, 320, 170, 56},
     .color = kButton,
     .onClick = "goDemo"},
    {.name = "personDemoText",
     .parent = "personDemo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 170, 32},
     .text = "デモを見る",
     .color = kWhite,
     .fontSize = 20},
    {.name = "personComplete",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {210, 320, 180, 56},
     .color = kButton,
     .onClick = "onComplete"},
    {.name = "personCompleteText",
     .parent = "personComplete",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 180, 32},
     .text = "このキャラにする",
     .color = kWhite,
     .fontSize = 20},
    {.name = "personCancel",
     .parent = "personConfirmDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {410, 320, 170, 56},
     .color = kButton,
     .onClick = "onCancel"},
    {.name = "personCancelText",
     .parent = "personCancel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 170, 32},
     .text = "やめる",
     .color = kWhite,
     .fontSize = 20},
    {.name = "personGet_dialog", .active = false, .rect = {200, 150, 500, 200}},
    {.name = "personGetPanel",
     .parent = "personGet_dialog",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 500, 200},
     .color = kDialogPanel},
    {.name = "personGetText",
     .parent = "personGet_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {0, 40, 500, 40},
     .text = "新しいキャラクターを手に入れました！",
     .color = kGold,
     .fontSize = 24},
    {.name = "personGetClose",
     .parent = "personGet_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {150, 120, 200, 56},
     .color = kButton},
    {.name = "personGetCloseText",
     .parent = "personGetClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "OK",
     .color = kWhite,
     .fontSize = 22},
    {.name = "mainmenu", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "mainmenuBack",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .text = "graphic/ui_title.png",
     .color = {0.45f, 0.5f, 0.6f, 1}},
    {.name = "mainmenuTitle",
     .parent = "mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {20, 40, 400, 36},
     .text = "メインメニュー",
     .color = kGold,
     .fontSize = 30},
    {.name = "pinupGo",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {30, 70, 240, 300},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "pinupNameText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {10, 216, 220, 32},
     .color = kGold,
     .fontSize = 22},
    {.name = "pinupLvText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {10, 250, 120, 36},
     .color = kWhite,
     .fontSize = 24},
    {.name = "pinupPlusText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {130, 250, 100, 36},
     .color = kWhite,
     .fontSize = 22},
    {.name = "pinupStarrankText",
     .parent = "pinupGo",
     .kind = WidgetKind::TEXT,
     .rect = {10, 10, 220, 30},
     .color = kWhite,
     .fontSize = 22},
    // The members' faces with their levels beneath them, above the footer.
    {.name = "partyWindowGo", .parent = "mainmenu", .rect = {-291, 372, 300, 70}},
    {.name = "subAGo",
     .parent = "partyWindowGo",
     .kind = WidgetKind::IMAGE,
     .rect = {400, 0, 80, 70},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "subALvTextGo",
     .parent = "subAGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 70, 80, 18},
     .color = kWhite,
     .fontSize = 15},
    {.name = "subAplusText",
     .parent = "subAGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 70, 80, 18},
     .color = kWhite,
     .fontSize = 15},
    {.name = "subAstarrankText",
     .parent = "subAGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 80, 22},
     .color = kWhite,
     .fontSize = 14},
    {.name = "subBGo",
     .parent = "partyWindowGo",
     .kind = WidgetKind::IMAGE,
     .rect = {490, 0, 80, 70},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "subBLvTextGo",
     .parent = "subBGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 70, 80, 18},
     .color = kWhite,
     .fontSize = 15},
    {.name = "subBplusText",
     .parent = "subBGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 70, 80, 18},
     .color = kWhite,
     .fontSize = 15},
    {.name = "subBstarrankText",
     .parent = "subBGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 80, 22},
     .color = kWhite,
     .fontSize = 14},
    {.name = "subCGo",
     .parent = "partyWindowGo",
     .kind = WidgetKind::IMAGE,
     .rect = {580, 0, 80, 70},
     .color = {0.2f, 0.3f, 0.5f, 0.9f}},
    {.name = "subCLvTextGo",
     .parent = "subCGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 70, 80, 18},
     .color = kWhite,
     .fontSize = 15},
    {.name = "subCplusText",
     .parent = "subCGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 70, 80, 18},
     .color = kWhite,
     .fontSize = 15},
    {.name = "subCstarrankText",
     .parent = "subCGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 80, 22},
     .color = kWhite,
     .fontSize = 14},
    {.name = "questButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 80, 240, 60},
     .color = kButton,
     .onClick = "goQuest"},
    {.name = "questButtonText",
     .parent = "questButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 240, 32},
     .text = "クエスト",
     .color = kWhite,
     .fontSize = 22},
    {.name = "characterButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 150, 240, 60},
     .color = kButton,
     .onClick = "goCharacterSel"},
    {.name = "characterButtonText",
     .parent = "characterButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 240, 32},
     .text = "キャラクター",
     .color = kWhite,
     .fontSize = 22},
    {.name = "otherButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 290, 115, 50},
     .color = kButton,
     .onClick = "openOtherMenuDialog"},
    {.name = "otherButtonText",
     .parent = "otherButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 9, 115, 32},
     .text = "その他",
     .color = kWhite,
     .fontSize = 22},
    {.name = "lotteryButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 350, 240, 56},
     .color = {0.55f, 0.3f, 0.6f, 0.9f},
     .onClick = "goLotterySelect"},
    {.name = "lotteryButtonText",
     .parent = "lotteryButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 240, 32},
     .text = "くじ引き",
     .color = kWhite,
     .fontSize = 22},
    {.name = "itemSellButton",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {745, 290, 115, 50},
     .color = kButton,
     .onClick = "goItemSell"},
    {.name = "itemSellButtonText",
     .parent = "itemSellButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 9, 115, 32},
     .text = "売却",
     .color = kWhite,
     .fontSize = 22},
    {.name = "freeBattle",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {620, 220, 115, 60},
     .color = kButton,
     .onClick = "goFreeBattlePrepare"},
    {.name = "freeBattleText",
     .parent = "freeBattle",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "フリーバトル",
     .color = kWhite,
     .fontSize = 18},
    {.name = "freeBattleSecret",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {620, 220, 115, 60},
     .color = {0.25f, 0.3f, 0.4f, 0.9f}},
    {.name = "freeBattleSecretText",
     .parent = "freeBattleSecret",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "？？？",
     .color = kWhite,
     .fontSize = 18},
    {.name = "challenge",
     .parent = "mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {745, 220, 115, 60},
     .color = kButton,
     .onClick = "goChallengePrepare"},
    {.name = "challengeText",
     .parent = "challenge",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "チャレンジ",
     .color = kWhite,
     .fontSize = 18},
    {.name = "challengeSecret",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {745, 220, 115, 60},
     .color = {0.25f, 0.3f, 0.4f, 0.9f}},
    {.name = "challengeSecretText",
     .parent = "challengeSecret",
     .kind = WidgetKind::TEXT,
     .rect = {0, 14, 115, 32},
     .text = "？？？",
     .color = kWhite,
     .fontSize = 18},
    {.name = "footer_withNews", .active = false, .rect = {0, 466, 900, 40}},
    {.name = "footerBand",
     .parent = "footer_withNews",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 40},
     .color = {0.05f, 0.05f, 0.1f, 0.9f}},
    {.name = "footerNews",
     .parent = "footer_withNews",
     .kind = WidgetKind::TEXT,
     .rect = {700, 6, 4000, 30},
     .color = kWhite,
     .fontSize = 20},
    // How many friend requests wait, at the corner of the other menu's button (the friend list
    // is its entry).
    {.name = "otherBadge",
     .parent = "otherButton",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {92, -8, 28, 22},
     .color = {0.85f, 0.2f, 0.2f, 1}},
    {.name = "otherBadgeText",
     .parent = "otherBadge",
     .kind = WidgetKind::TEXT,
     .rect = {0, 1, 28, 20},
     .color = kWhite,
     .fontSize = 14},
    // What the presents brought: friend points, friend requests; over the menu until its OK.
    {.name = "friendPointDialogGo",
     .parent = "mainmenu",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {250, 140, 400, 210},
     .color = {0.12f, 0.15f, 0.26f, 0.97f}},
    {.name = "friendPointDialogTitle",
     .parent = "friendPointDialogGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 400, 30},
     .text = "プレゼントが届きました",
     .color = {1, 0.85f, 0.4f, 1},
     .fontSize = 22},
    {.name = "friendPointLine", .parent = "friendPointDialogGo", .rect = {0, 48, 400, 56}},
    {.name = "friendPointLabel",
     .parent = "friendPointLine",
     .kind = WidgetKind::TEXT,
     .rect = {0, 0, 400, 24},
     .text = "フレンドポイント",
     .color = kWhite,
     .fontSize = 16},
    {.name = "aquiredFriendPointStr",
     .parent = "friendPointLine",
     .kind = WidgetKind::TEXT,
     .rect = {0, 24, 400, 30},
     .color = kWhite,
     .fontSize = 22},
    {.name = "friendApplyNoticeText",
     .parent = "friendPointDialogGo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 112, 400, 28},
     .color = kWhite,
     .fontSize = 18},
    {.name = "friendPointOk",
     .parent = "friendPointDialogGo",
     .kind = WidgetKind::BUTTON,
     .rect = {125, 152, 150, 44},
     .color = kButton,
     .onClick = "onOkButtonClick"},
    {.name = "friendPointOkText",
     .parent = "friendPointOk",
     .kind = WidgetKind::TEXT,
     .rect = {0, 7, 150, 30},
     .text = "OK",
     .color = kWhite,
     .fontSize = 20},
};
#undef VOP_PERSON_CARD

// The root, unlike the pages of kHomeTable, is not set inactive; the parts that come and go are
// switched one by one below it. No button here has an onClick: the bubble gets its listener in
// buildTutorialNavigator, and the six pops are handed over as widgets. taskBarImage and
// taskBarText are siblings, so showing the bar means switching both. The bar takes y 424 to 464
// and so ends 2 pixels above the footer, which begins at 466.
constexpr ObjectSpec kNavigatorTable[] = {
    {.name = "tutorialManager", .rect = {0, 0, 900, 506}},
    {.name = "navyWindow", .parent = "tutorialManager", .rect = {0, 0, 900, 506}},
    {.name = "navyAndBubble", .parent = "navyWindow", .rect = {0, 0, 900, 506}},
    {.name = "navyBubble",
     .parent = "navyAndBubble",
     .kind = WidgetKind::BUTTON,
     .rect = {330, 60, 540, 190},
     .color = {1, 1, 1, 0.93f}},
    {.name = "navyMessage",
     .parent = "navyBubble",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {14, 12, 512, 170},
     .color = {0.1f, 0.1f, 0.25f, 1},
     .fontSize = 20},
    // Beside the bubble, so that the two make one band the navigator can move as a whole.
    {.name = "navyChara",
     .parent = "navyAndBubble",
     .kind = WidgetKind::IMAGE,
     .rect = {230, 95, 96, 120},
     .text = "person/Navy/pinup.png",
     .color = kWhite},
    {.name = "navyCharaName",
     .parent = "navyChara",
     .kind = WidgetKind::TEXT,
     .rect = {0, 96, 96, 24},
     .text = "ナヴィ",
     .color = kWhite,
     .fontSize = 20},
    {.name = "pop01",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop01Text",
     .parent = "pop01",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "操作のまとめ<br>十字キー: 移動 / A: パンチ系 / B: キック系<br>A+B: ジャンプ / ←← →→: ダッシュ",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop02",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop02Text",
     .parent = "pop02",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の表示: 上の左はHPと必殺技ゲージです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop03",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop03Text",
     .parent = "pop03",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の表示: 右上は敵の数とスコアです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop04",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop04Text",
     .parent = "pop04",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の下側: 十字キーとボタンです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop05",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop05Text",
     .parent = "pop05",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "画面の下側: コマンドのゲージです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "pop06",
     .parent = "tutorialManager",
     .kind = WidgetKind::BUTTON,
     .active = false,
     .rect = {150, 80, 600, 300},
     .color = {0.15f, 0.2f, 0.32f, 0.97f}},
    {.name = "pop06Text",
     .parent = "pop06",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {20, 20, 560, 260},
     .text = "リザルト: 手に入れたアイテムです",
     .color = kWhite,
     .fontSize = 22},
    {.name = "popupNavy",
     .parent = "tutorialManager",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {60, 280, 96, 120},
     .text = "person/Navy/pinup.png",
     .color = kWhite},
    {.name = "taskBarImage",
     .parent = "tutorialManager",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {0, 424, 900, 40},
     .color = {0.9f, 0.5f, 0.1f, 0.9f}},
    {.name = "taskBarText",
     .parent = "tutorialManager",
     .kind = WidgetKind::TEXT,
     .active = false,
     .rect = {0, 428, 900, 32},
     .color = kWhite,
     .fontSize = 20},

};

// One list serves two window.build calls, the one for kHomeTable and the one for the other menu,
// so in either call some keys belong to the other scene. A key is the name of a text object; for a
// button made through TableBuilder that is the button's name plus Text, so otherNewsButton is
// translated under otherNewsButtonText. Labels that read the same in both languages, such as the
// one on otherLanguageButton, can go without an entry. The name offered in userNameInputText must
// obey the limit that lengthAllert states: the English one has exactly 12 characters.
constexpr EnglishLabel kHomeEnglish[] = {
    {"agreementAcceptText", "Agree"},
    {"userinitTitle", "Enter your name"},
    {"userNameInputText", "Navy's buddy"},
    {"lengthAllert", "Your name: 1 to 12 characters"},
    {"userinitConfirmText", "OK"},
    {"confirmQuestion", "Is this name all right?"},
    {"userinitBackText", "Back"},
    {"introductionTitle", "Welcome to Vop-Fight"},
    {"introductionDemoText", "Fight Demo"},
    {"initialPersonSelTitle", "Choose your first character"},
    {"personDemoText", "Watch the demo"},
    {"personCompleteText", "Choose this one"},
    {"personCancelText", "Cancel"},
    {"personGetText", "You got a new character!"},
    {"mainmenuTitle", "Main Menu"},
    {"otherButtonText", "Other"},
    {"itemSellButtonText", "Sell"},
    {"freeBattleSecretText", "???"},
    {"challengeSecretText", "???"},
    {"agreementTitle", "Terms of Use"},
    {"questButtonText", "Quest"},
    {"characterButtonText", "Character"},
    {"lotteryButtonText", "Lottery"},
    {"freeBattleText", "Free Battle"},
    {"challengeText", "Challenge"},
    {"otherMenuTitle", "Other"},
    {"otherNewsButtonText", "News"},
    {"otherInboxButtonText", "Inbox"},
    {"otherProfileButtonText", "Profile"},
    {"otherFriendListButtonText", "Friends"},
    {"friendPointDialogTitle", "Presents have arrived"},
    {"friendPointLabel", "Friend points"},
    {"otherRankingButtonText", "Ranking"},
    {"otherConfigButtonText", "Settings"},
    {"otherExtendSaveButtonText", "Data transfer"},
    {"otherReserveButtonText", "Pre-registration reward"},
    {"otherCloseButtonText", "Close"},
    {"reserveConfirmText", "Receive the pre-registration reward?"},
    {"reserveConfirmOkText", "OK"},
    {"reserveConfirmCancelText", "Cancel"},
    {"reserveNg1Text", "This code cannot be used."},
    {"reserveNg1CloseText", "Close"},
    {"reserveNg2Text", "This reward has been received already."},
    {"reserveNg2CloseText", "Close"},
    {"flagDoneTitle", "Unlocked!"},
    {"flagDoneCloseText", "OK"},
};

// Covers the fixed wording of kNavigatorTable. navyMessage and taskBarText have no wording in the
// table, so there is nothing to translate for them here; TutorialManager receives both widgets.
// The text of navyChara and popupNavy is an image path, not a label, and must stay out of this
// list. pop01Text is a rich text row, so its translation carries the same line break marks as the
// Japanese.
constexpr EnglishLabel kNavigatorEnglish[] = {
    {"navyCharaName", "Navy"},
    {"pop01Text", "Controls<br>Cross key: move / A: punches / B: kicks<br>A+B: jump / ←← or →→: dash"},
    {"pop02Text", "The screen: top left are your HP and the special move gauge"},
    {"pop03Text", "The screen: top right are the enemies left and the score"},
    {"pop04Text", "The bottom: the cross key and the buttons"},
    {"pop05Text", "The bottom: the command gauges"},
    {"pop06Text", "Result: the items you got"},
};

// The other menu's entries in two columns, its pre-registration reward with the confirmation and
// the two refusals; the unlock notice.
TableBuilder otherMenuAndUnlockNotice() {
  // Rows go into t in the same order as in the static tables, a parent before its children,
  // because a child names its parent. Nothing is shown or looked up yet: the builder is returned
  // by value, and buildHomeDialogs passes it to window.build.
  TableBuilder t;
  // The shade is half-transparent black over the whole screen and is added before the panel, so
  // that the panel lies over it. As a child of the page it comes and goes with the menu.
  t.page("otherMenuDialog").panel("otherMenuShade", "otherMenuDialog", kScreenRect, {0, 0, 0, 0.5f});
  // The menu's coordinates below count from this panel's corner, not from the screen's. The close
  // button at 170, 364 therefore appears at 370, 404 on the screen. The panel's 500 by 420 pixels
  // are what the rows of entries have to fit into.
  t.panel("otherMenuPanel", "otherMenuDialog", {200, 40, 500, 420});
  t.text("otherMenuTitle", "otherMenuPanel", {0, 10, 500, 36}, "その他", 26, kGold);
  // What differs between the menu's buttons; size, font and parent are the same for all and stand
  // in the loop. The route is passed on as a string, so the compiler does not notice a misspelt
  // one. The members point to literals, which lets the array be constexpr.
  struct Entry {
    const char* name;
    const char* route;
    const char* ja;
  };
  // The order here is the place on the panel: even indexes fill the left column, odd ones the
  // right, from top to bottom. Moving an entry moves its button. The names are used again outside
  // this array: otherFriendListButton, for one, is the parent of the badge added after the loop.
  constexpr Entry entries[] = {
      {"otherNewsButton", "openNewsDialogByOtherMenu", "お知らせ"},
      {"otherInboxButton", "goInbox", "受信ボックス"},
      {"otherProfileButton", "goProfile", "プロフィール"},
      {"otherFriendListButton", "goFriendList", "フレンド"},
      {"otherRankingButton", "openRankingFromOtherMenu", "ランキング"},
      {"otherConfigButton", "openConfigDialog", "設定"},
      {"otherExtendSaveButton", "goExtendSave", "データ引き継ぎ"},
      {"otherLanguageButton", "localizeToggle", "日本語 / English"},
  };
  // The bound is a literal and has to equal the number of entries: a larger one reads past the
  // array, a smaller one drops the last buttons. A ninth entry would also need a new layout, since
  // its row would start at 60 + 62 * 4 = 308 and run into the reward button at 310.
  for (int i = 0; i < 8; ++i) {
    const Entry& e = entries[i];
    // With buttons 210 wide the columns span 30 to 240 and 260 to 470, which leaves 20 pixels
    // between them and 30 at either edge of the 500 wide panel.
    const float x = i % 2 == 0 ? 30.0f : 260.0f;
    // The division is done on integers before the cast, so that both entries of a row share one y:
    // indexes 4 and 5 both give 2 and y = 184. Casting i first would turn index 5 into 2.5 and set
    // the right column 31 pixels lower. Rows are 62 apart and buttons 52 high, so 10 pixels stay
    // free between them.
    const float y = 60.0f + 62.0f * static_cast<float>(i / 2);
    t.button(e.name, "otherMenuPanel", {x, y, 210, 52}, e.route, e.ja, 18);
  }
  // Hung on the friend entry's button, so it follows that button wherever its index places it. At
  // x 188 on a button 210 wide, the 28 wide badge sticks out 6 pixels to the right, and 6 above
  // the top edge. It starts hidden, and its number is its child, so one switch shows or hides
  // both.
  t.panel("otherFriendListBadge", "otherFriendListButton", {188, -6, 28, 22}, {0.85f, 0.2f, 0.2f, 1})
      .inactive();
  // Starts empty. buildHomeDialogs hands this widget to OtherMenuDialog as friendListBadgeText,
  // next to the badge itself.
  t.text("otherFriendListBadgeText", "otherFriendListBadge", {0, 1, 28, 20}, "", 14);
  // Spans both columns, from 30 to 470, and starts 12 pixels below the last row of entries, which
  // ends at 246 + 52 = 298. Only the route confirm is sent from here; receiveReserve comes from
  // the OK button of the box below, so receiving the reward takes two presses.
  t.button("otherReserveButton", "otherMenuPanel", {30, 310, 440, 44}, "confirm", "事前登録特典を受け取る",
           18);
  // Four buttons send this same route: this one, the confirmation's cancel and the close button of
  // either refusal. The route alone does not tell which of them was pressed, so a change to what
  // it does reaches all four.
  t.button("otherCloseButton", "otherMenuPanel", {170, 364, 160, 44}, "closeOtherMenuDialog", "閉じる", 18);
  // The reward's confirmation and its two refusals, over the menu.
  t.panel("reserveConfirm", "otherMenuPanel", {40, 120, 420, 180}, {0.15f, 0.2f, 0.32f, 0.98f}).inactive();
  // The box behind this text lies at y 120 to 300 of the menu panel: over the lower three rows of
  // entries, and 10 pixels short of the reward button. The text and both buttons are children of
  // the box, so they appear with it and need no switch of their own.
  t.text("reserveConfirmText", "reserveConfirm", {0, 20, 420, 60}, "事前登録特典を受け取りますか？", 18);
  // The two answers are 150 wide at 40 and 230, which leaves 40 pixels between them and 40 at
  // either edge of the 420 wide box.
  t.button("reserveConfirmOk", "reserveConfirm", {40, 110, 150, 48}, "receiveReserve", "OK", 18);
  t.button("reserveConfirmCancel", "reserveConfirm", {230, 110, 150, 48}, "closeOtherMenuDialog",
           "キャンセル", 18);
  // Holds what differs between the two boxes. The name is also the stem from which the names of
  // the box's text and button are formed.
  struct Refusal {
    const char* name;
    const char* ja;
  };
  // These stems are fixed by their users: buildHomeDialogs looks up reserveNg1 and reserveNg2, and
  // kHomeEnglish has entries built on both. A further refusal needs its row here, its English
  // labels and a place in OtherMenuDialog's widgets.
  constexpr Refusal refusals[] = {{"reserveNg1", "このコードは使用できません"},
                                  {"reserveNg2", "既に受け取り済みです"}};
  for (const Refusal& r : refusals) {
    // Turned into a std::string so that suffixes can be joined with +, which two plain character
    // pointers do not allow. For reserveNg1 the loop makes reserveNg1Text and reserveNg1Close, and
    // the button's own label is then found as reserveNg1CloseText.
    const std::string name = r.name;
    // Both refusals have the very rect of the confirmation, so any two of the three boxes shown
    // together would cover one another. They start inactive, and OtherMenuDialog gets a pointer to
    // each of the three, to switch them separately.
    t.panel(name, "otherMenuPanel", {40, 120, 420, 180}, {0.3f, 0.15f, 0.15f, 0.98f}).inactive();
    t.text(name + "Text", name, {0, 30, 420, 40}, r.ja, 18);
    t.button(name + "Close", name, {135, 110, 150, 48}, "closeOtherMenuDialog", "閉じる", 18);
  }

  // A page of its own and not a child of otherMenuDialog, so the notice does not depend on the
  // menu being open. Its rect is given here, which puts it in the middle of the screen's width:
  // 200 + 500 + 200 = 900. Its children count from that corner, so the panel at 0, 0 fills it.
  t.page("flagDoneDialog", {200, 150, 500, 200});
  t.panel("flagDonePanel", "flagDoneDialog", {0, 0, 500, 200}, {0.15f, 0.2f, 0.32f, 0.97f});
  t.text("flagDoneTitle", "flagDoneDialog", {0, 12, 500, 32}, "解放されました！", 24, kGold);
  // Left empty because the wording depends on what was unlocked; FlagDoneDialog gets this widget
  // in buildHomeDialogs. There is no entry for it in kHomeEnglish either, so whatever sets the
  // message must also choose the language.
  t.text("flagDoneMessage", "flagDoneDialog", {20, 56, 460, 70}, "", 20);
  t.button("flagDoneClose", "flagDoneDialog", {175, 140, 150, 48}, "onClose", "OK", 20);
  return t;
}

}  // namespace

// Works through the pages one after another: find the widgets, bundle them, add the component.
// saveManager may be null, which stands for having no server; the presents are then left out and
// itemLibrary is not used at all. Nothing passed in is owned here, while the components go on
// using it, so the arguments have to outlive the window's pages.
void buildHomeScreens(WindowScene& window, net::SaveManager* saveManager,
                      const player::ItemLibrary* itemLibrary, EventBattleSchedule* schedule) {
  ViewManager& vm = window.viewManager();
  // Used until the end of the function, so the scene has to stay valid while
  // buildExtendSaveScreens works on the same window. The type asked for in each widget lookup has
  // to fit the row's kind: TEXT goes with TextWidget, RICH_TEXT with RichTextWidget, IMAGE with
  // ImageWidget, BUTTON with ButtonWidget. Changing a kind in the table therefore means changing
  // the lookup as well.
  const plat::BuiltScene& built = window.build(kHomeTable, kHomeEnglish);
  // The other menu's transfer setting and its completion.
  buildExtendSaveScreens(window);
  // The dialog below receives only the host's address. Handing the shared pointer to the window is
  // what keeps the host alive after this function returns; a host held only by a local variable
  // would leave the dialog with a dangling pointer.
  auto& webViews =
      window.keep(std::make_shared<TextWebViewHost>(widget<plat::TextWidget>(built, "agreementText")));
  // The result of find is used at once, here and for the other pages, so the page's row must exist
  // under exactly this name. The dialog gets the pale frame as an object, while the host was given
  // the text that lies inside that frame.
  built.find("agreement_dialog")->addComponent<AgreementDialog>(&webViews, built.find("agreementWebView"));
  // Input and confirmation are two groups with the same rect inside one dialog. In the table only
  // confirmModeGo is inactive, so the dialog first appears with the name input. The dialog holds
  // both groups and can swap them without touching their children.
  UserInitDialog::Widgets nw;
  nw.inputModeGo = built.find("inputModeGo");
  nw.confirmModeGo = built.find("confirmModeGo");
  nw.lengthAllert = widget<plat::TextWidget>(built, "lengthAllert");
  // A press on the field gives it the keyboard; the dialog's refresh does too.
  nw.userNameInputText = widget<plat::TextWidget>(built, "userNameInputText");
  // The field takes the text widget in its constructor, so the lookup of userNameInputText has to
  // come first. The component sits on the frame and not on the text, so the whole 400 by 56 box
  // reacts to a press, not just the 380 by 36 text within it. The frame holds the component; the
  // dialog keeps only its address.
  nw.userNameField =
      &built.find("userNameField")
           ->addComponent<plat::TextField>(nw.userNameInputText, plat::TextField::kDefaultMaxUnits);
  nw.confirmName = widget<plat::TextWidget>(built, "confirmName");
  built.find("userinit_dialog")->addComponent<UserInitDialog>(nw);
  built.find("introduction")->addComponent<IntroductionPage>();

  // Collects the widgets of one character card. It serves the six small cards and the large one in
  // the confirmation, because their rows share the middle part of their names: personCell with
  // suffix 3 gives personCellPinup3, and personConfirm with an empty suffix gives
  // personConfirmPinup. The scene is captured by reference, so the lambda is good only inside this
  // function.
  const auto card = [&built](const std::string& prefix, const std::string& suffix) {
    InitialPersonSelPrefab::Widgets w;
    w.pinup = widget<plat::ImageWidget>(built, prefix + "Pinup" + suffix);
    w.name = widget<plat::TextWidget>(built, prefix + "Name" + suffix);
    for (std::size_t e = 0; e < 2; ++e) {
      // The element's index comes before the card's, and the underscore keeps the two numbers
      // apart, as in the macro's rows: element 0 of card 3 is personCellElement0_3, its label
      // personCellElementName0_3. The confirmation has no card number, so the underscore must go
      // too and the name is personConfirmElement0. Without the test for an empty suffix the lookup
      // would ask for a name with a trailing underscore, which no row has.
      const std::string which = std::to_string(e) + (suffix.empty() ? "" : "_" + suffix);
      w.elementIcons[e] = widget<plat::ImageWidget>(built, prefix + "Element" + which);
      w.elementNames[e] = widget<plat::TextWidget>(built, prefix + "ElementName" + which);
    }
    w.dispText = widget<plat::RichTextWidget>(built, prefix + "DispText" + suffix);
    w.stars = widget<plat::RichTextWidget>(built, prefix + "Stars" + suffix);
    return w;
  };
  // Six, to match the cards 0 to 5 in the table. The position in the array is the card's number,
  // and that card's button sends onTapCell followed by the same number, so this order must not
  // change by itself. The pointers are borrowed: the window keeps the cells through the shared
  // pointers made in the loop.
  std::array<InitialPersonSelPrefab*, 6> cells{};
  for (int i = 0; i < 6; ++i)
    cells[static_cast<std::size_t>(i)] =
        &window.keep(std::make_shared<InitialPersonSelPrefab>(card("personCell", std::to_string(i))));
  // The confirmation shows a character through the same class as the small cards, only with larger
  // widgets behind it. A widget added to the card's bundle therefore needs a row in the macro and
  // one among the personConfirm rows.
  auto& confirmCell = window.keep(std::make_shared<InitialPersonSelPrefab>(card("personConfirm", "")));
  // The dialog object is passed beside its card because the card knows only the widgets to fill
  // in. The shade, the panel and the three buttons hang on the dialog, so switching that one
  // object shows or hides them all.
  built.find("initialPersonSel")
      ->addComponent<InitialPersonSelPage>(cells, built.find("personConfirmDialog"), &confirmCell);
  // personGet_dialog is the one page of kHomeTable that gets no component here, so its OK button
  // is tied straight to a route function. The listener keeps the view manager's address and runs
  // long after this function has returned, so the manager must outlive the button. If the button
  // is not found, the step is skipped.
  if (auto* close = widget<plat::ButtonWidget>(built, "personGetClose"))
    close->addClickListener([vm = &vm] { HomeRoutes::closePersonGetDialog(*vm); });

  // Made ahead of the main menu's components, because FooterSchedule and MainMenuPage both take
  // its address. The footer is a page beside mainmenu and not a child of it, so hiding the menu
  // does not by itself hide the footer.
  auto& footer = built.find("footer_withNews")
                     ->addComponent<FooterWithNews>(widget<plat::TextWidget>(built, "footerNews"));
  // 100 pixels a unit: a pass carries the line 3000 pixels to the left.
  footer.pixelsPerUnit = 100.0f;
  footer.fitLineToText = true;
  MainMenuPage::Widgets mw;
  // The group's own x is -291 and its faces start at 400, 490 and 580, so on the screen they stand
  // at 109, 199 and 289. Vertically, 372 + 70 for the face + 18 for the level ends at 460, just
  // clear of the footer at 466. Moving the group moves all three and keeps their spacing.
  mw.partyWindowGo = built.find("partyWindowGo");
  mw.pinupGo = widget<plat::ImageWidget>(built, "pinupGo");
  mw.pinupLvText = widget<plat::TextWidget>(built, "pinupLvText");
  mw.pinupNameText = widget<plat::TextWidget>(built, "pinupNameText");
  mw.pinupPlusText = widget<plat::TextWidget>(built, "pinupPlusText");
  mw.pinupStarrankText = widget<plat::TextWidget>(built, "pinupStarrankText");
  // Index 0 is A, the leftmost face. The names are put together around the letter and keep the
  // table's uneven capitals: for B they are subBGo, subBLvTextGo, subBplusText and
  // subBstarrankText. Evening out the spelling on one side only would make the lookups miss their
  // rows.
  const char* letters[3] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string c = letters[i];
    mw.subs[i].go = built.find("sub" + c + "Go");
    mw.subs[i].lvText = widget<plat::TextWidget>(built, "sub" + c + "LvTextGo");
    mw.subs[i].plusText = widget<plat::TextWidget>(built, "sub" + c + "plusText");
    mw.subs[i].starrankText = widget<plat::TextWidget>(built, "sub" + c + "starrankText");
  }
  // Either mode has a pair of objects with the same rect: the button, and a plain image with
  // question marks that has no route. None of the four is inactive in the table, so the choice
  // within a pair is not made here; the page gets all of them for that purpose.
  mw.freeBattle = built.find("freeBattle");
  mw.freeBattleSecret = built.find("freeBattleSecret");
  mw.challenge = built.find("challenge");
  mw.challengeSecret = built.find("challengeSecret");
  mw.footerWithNews = &footer;
  mw.otherButtonText = widget<plat::TextWidget>(built, "otherButtonText");
  mw.itemSellButtonText = widget<plat::TextWidget>(built, "itemSellButtonText");
  mw.friendPointDialogGo = built.find("friendPointDialogGo");
  // Groups the label and the amount of the points, so both can be switched as one.
  // friendApplyNoticeText lies outside the group, directly on the dialog, which lets the dialog
  // speak of points, of requests or of both.
  mw.friendPointLine = built.find("friendPointLine");
  mw.aquiredFriendPointStr = widget<plat::TextWidget>(built, "aquiredFriendPointStr");
  mw.friendApplyNoticeText = widget<plat::TextWidget>(built, "friendApplyNoticeText");
  // The badge goes over as an object, to be shown or hidden, and its text as a widget, to be
  // filled. It starts inactive, so the button carries no mark until the page switches it on.
  mw.otherBadge = built.find("otherBadge");
  mw.otherBadgeText = widget<plat::TextWidget>(built, "otherBadgeText");
  // The footer's lines: the event battles on air by the schedule, once a server is set (without
  // one the footer keeps its first two lines). The presents are the server's, read with the item
  // catalogue.
  plat::SceneObject& mainMenu = *built.find("mainmenu");
  // The test comes before the dereference: with no save manager, no component is added and
  // presents stays null, which the page has to accept. Otherwise the main menu object holds the
  // component, and the page sees it only through the ServerPresents interface.
  net::ServerPresents* presents =
      saveManager ? &mainMenu.addComponent<net::SaveManagerPresents>(*saveManager, itemLibrary) : nullptr;
  // Stands between the footer, whose address it takes, and MainMenuPage, which takes its own.
  // Unlike the presents it is added even without a save manager and is then given the null pointer
  // as it is.
  auto& footerSchedule = mainMenu.addComponent<FooterSchedule>(vm, schedule, saveManager, &footer);
  // Comes last because the widgets and all three services must be ready. Services is filled by
  // position, so the order of the values has to follow the order of its fields.
  mainMenu.addComponent<MainMenuPage>(mw, MainMenuPage::Services{saveManager, presents, &footerSchedule});
}

// Builds the other menu and the unlock notice as a separate scene in the same window. The lookups
// below go to this scene, so they find names made by otherMenuAndUnlockNotice and not those of
// kHomeTable. saveManager is passed on untested, so OtherMenuDialog is the one that has to deal
// with a null.
void buildHomeDialogs(WindowScene& window, net::SaveManager* saveManager) {
  ViewManager& vm = window.viewManager();
  // The builder is a temporary that is gone after this statement, so everything needed later is
  // fetched from the scene. The label list is the one already used for the main table, since it
  // holds the wording of both.
  const plat::BuiltScene& dialogs = window.build(otherMenuAndUnlockNotice(), kHomeEnglish);
  OtherMenuDialog::Widgets ow;
  ow.reserveReceiveButton = dialogs.find("otherReserveButton");
  ow.confirmDialog = dialogs.find("reserveConfirm");
  // The first slot takes the box that says the code cannot be used, the second the one that says
  // the reward was received already. Swapping the two lines would still compile and run, but would
  // give the player the wrong reason.
  ow.ngDialogKX0001 = dialogs.find("reserveNg1");
  ow.ngDialogKX0002 = dialogs.find("reserveNg2");
  ow.friendListBadge = dialogs.find("otherFriendListBadge");
  ow.friendListBadgeText = widget<plat::TextWidget>(dialogs, "otherFriendListBadgeText");
  dialogs.find("otherMenuDialog")->addComponent<OtherMenuDialog>(ow, saveManager);
  // Kept in a variable because it is needed twice: the component gets just the message widget,
  // while the persistent view below gets the whole object.
  plat::SceneObject* flagDone = dialogs.find("flagDoneDialog");
  flagDone->addComponent<FlagDoneDialog>(widget<plat::TextWidget>(dialogs, "flagDoneMessage"));
  // Makes the notice reachable from outside this scene. With no persistent view the notice is
  // still built but is not registered, so the view has to be set on the manager before this
  // function runs. The view receives a plain pointer, and the object stays with the scene.
  if (vm.persistentView) vm.persistentView->flagDoneDialog = flagDone;
}

// Hands TutorialManager its parts by setting fields after the component exists, so it is complete
// only when this function returns and should not be put to use earlier. fights and saveManager are
// passed through as given, without a test and without taking ownership; they must outlive the
// navigator.
void buildTutorialNavigator(WindowScene& window, TutorialFights* fights, net::SaveManager* saveManager) {
  ViewManager& vm = window.viewManager();
  const plat::BuiltScene& built = window.build(kNavigatorTable, kNavigatorEnglish);
  auto& navy = built.find("tutorialManager")->addComponent<TutorialManager>();
  navy.viewManager = &vm;
  navy.fights = fights;
  navy.saveManager = saveManager;
  // The two groups are nested and do different work. navyWindow holds the talking navigator, while
  // the pops, popupNavy and the task bar hang beside it on the root, so hiding the window leaves
  // them alone. navyAndBubble inside it carries the figure and the bubble, so both can be moved
  // together without moving the window.
  navy.navyWindow = built.find("navyWindow");
  navy.navyAndBubble = built.find("navyAndBubble");
  navy.popupNavy = built.find("popupNavy");
  navy.navyMessage = widget<plat::RichTextWidget>(built, "navyMessage");
  // The names count from one and the array from zero: i = 0 finds pop01 and i = 5 finds pop06. The
  // zero is part of the literal, so this way of forming names would hold only up to pop09.
  for (int i = 0; i < 6; ++i)
    navy.pops[static_cast<std::size_t>(i)] =
        widget<plat::ButtonWidget>(built, "pop0" + std::to_string(i + 1));
  navy.taskBarImage = widget<plat::ImageWidget>(built, "taskBarImage");
  navy.taskBarText = widget<plat::TextWidget>(built, "taskBarText");
  // The whole 540 by 190 bubble is the button and the message is its child, so the player need not
  // hit the text itself. The listener holds a pointer to the component, which sits on the root of
  // the same scene as the bubble. Without the button the listener is simply not added.
  if (auto* bubble = widget<plat::ButtonWidget>(built, "navyBubble"))
    bubble->addClickListener([n = &navy] { n->onClickSpeechBubble(); });
}

}  // namespace Pages
