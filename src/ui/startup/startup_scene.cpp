/*
 * Lays out the start-up screens and puts the page components on them. One flat table describes
 * three inactive root pages and the widgets under them, linked by name, and a second table gives
 * English labels for some of them. The builder hands both to the window, finds the made widgets
 * again by the same names, and passes them with the start-up loads to the loading and title pages.
 * A name is therefore shared between the table, the English labels and the lookups, so a rename
 * has to be made in each place.
 */
#include "ui/startup/startup_scene.h"

#include "platform/widgets.h"
#include "ui/framework/rpt.h"
#include "ui/framework/window_scene.h"
#include "ui/startup/extend_exec_dialog.h"
#include "ui/startup/startup_pages.h"

namespace Pages {

namespace {

using colors::kButton;
using colors::kGold;
using colors::kPale;
using colors::kWhite;
using plat::ObjectSpec;
using plat::WidgetKind;

// A child names its parent and stands after it in the table. Its rect is relative to the parent:
// extendsButtonText at y 12 and 32 high is centred in a button 56 high (12 + 32 + 12). The three
// roots start inactive, so a page stays hidden until it is switched on. Text widgets without a
// text here, such as tipsTitle and userId, are handed to a page by the builder. An onClick is a
// handler's name as plain text, so the compiler can't catch a misspelt one.
constexpr ObjectSpec kTable[] = {
    {.name = "logo", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "logoBand",
     .parent = "logo",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 150, 900, 210},
     .color = {0.08f, 0.1f, 0.16f, 0.85f}},
    {.name = "logoIcon",
     .parent = "logo",
     .kind = WidgetKind::IMAGE,
     .rect = {290, 10, 320, 160},
     .text = "graphic/ui_logo.png",
     .color = kWhite},
    {.name = "logoTitle",
     .parent = "logo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 165, 900, 70},
     .text = "vopfight",
     .color = kGold,
     .fontSize = 56},
    // In the window's language ("Loading" in English).
    {.name = "logoLoading",
     .parent = "logo",
     .kind = WidgetKind::TEXT,
     .rect = {0, 260, 900, 44},
     .text = "ロード中",
     .color = kWhite,
     .fontSize = 34},
    {.name = "logoProgress",
     .parent = "logo",
     .kind = WidgetKind::SLIDER,
     .rect = {250, 340, 400, 8},
     .color = kGold},

    {.name = "loading_mainmenu", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "loadingBand",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::IMAGE,
     .rect = {150, 90, 600, 360},
     .text = "graphic/ui_dialog.png",
     .color = kWhite},
    {.name = "tipsTitle",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {190, 130, 520, 40},
     .color = kGold,
     .fontSize = 26},
    {.name = "tipsContents",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::RICH_TEXT,
     .rect = {190, 180, 520, 150},
     .color = kWhite,
     .fontSize = 20},
    {.name = "tipsPrevious",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {190, 340, 60, 40},
     .color = kButton,
     .onClick = "goPreviousTips"},
    {.name = "tipsPreviousText",
     .parent = "tipsPrevious",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 60, 32},
     .text = "<",
     .color = kWhite,
     .fontSize = 24},
    {.name = "tipsNext",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::BUTTON,
     .rect = {650, 340, 60, 40},
     .color = kButton,
     .onClick = "goNextTips"},
    {.name = "tipsNextText",
     .parent = "tipsNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 4, 60, 32},
     .text = ">",
     .color = kWhite,
     .fontSize = 24},
    {.name = "nowLoadingText",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {0, 460, 600, 30},
     .color = kPale,
     .fontSize = 20},
    {.name = "progressSlider",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::SLIDER,
     .rect = {250, 495, 400, 6},
     .color = kGold},
    {.name = "progressValueText",
     .parent = "loading_mainmenu",
     .kind = WidgetKind::TEXT,
     .rect = {660, 460, 200, 30},
     .color = kWhite,
     .fontSize = 20},

    {.name = "title", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "titlePicture",
     .parent = "title",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .text = "graphic/ui_title.png",
     .color = kWhite},
    {.name = "titleJ",
     .parent = "title",
     .kind = WidgetKind::TEXT,
     .rect = {0, 300, 900, 60},
     .text = "画面をタップしてください",
     .color = kWhite,
     .fontSize = 34},
    {.name = "titleE",
     .parent = "title",
     .kind = WidgetKind::TEXT,
     .rect = {0, 300, 900, 60},
     .text = "Tap to start",
     .color = kPale,
     .fontSize = 34},
    // The whole screen takes the tap that leads on (under the transfer button).
    {.name = "titleTap",
     .parent = "title",
     .kind = WidgetKind::BUTTON,
     .rect = {0, 0, 900, 506},
     .color = {1, 1, 1, 0},
     .onClick = "flagCheckAndGoAgreementOrMainMenu"},
    {.name = "userId",
     .parent = "title",
     .kind = WidgetKind::TEXT,
     .rect = {600, 470, 290, 30},
     .color = kWhite,
     .fontSize = 18},
    {.name = "extendsButton",
     .parent = "title",
     .kind = WidgetKind::BUTTON,
     .rect = {690, 440, 200, 56},
     .color = kButton,
     .onClick = "openExtendExecDialog"},
    {.name = "extendsButtonText",
     .parent = "extendsButton",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 200, 32},
     .text = "データ引き継ぎ",
     .color = kWhite,
     .fontSize = 20},

};

// Keyed by the widget names of kTable. The title's two tap prompts need no entry, since each
// language has its own widget there and the title page is given both.
constexpr EnglishLabel kEnglish[] = {
    {"extendsButtonText", "Data transfer"},
    {"logoLoading", "Loading"},
};

}  // namespace

// The pointers returned are borrowed: the components belong to the scene objects they were added
// to, so the result must not be used after the scene is gone.
StartupScreens buildStartupScreens(WindowScene& window, StartupLoads& loads, bool logoHandsOver) {
  const plat::BuiltScene& built = window.build(kTable, kEnglish);
  StartupScreens made;
  Loading_MainMenu::Widgets w;
  w.progressSlider = widget<plat::SliderWidget>(built, "progressSlider");
  // The bar counts in percent, so 100 is full. The null test covers a lookup that finds no slider.
  // The page roots below are dereferenced without such a test, so their names have to stay in
  // kTable.
  if (w.progressSlider) w.progressSlider->setMaxValue(100);
  w.progressValueText = widget<plat::TextWidget>(built, "progressValueText");
  w.tipsTitle = widget<plat::TextWidget>(built, "tipsTitle");
  w.tipsContents = widget<plat::RichTextWidget>(built, "tipsContents");
  w.nowLoadingText = widget<plat::TextWidget>(built, "nowLoadingText");
  made.loading = &built.find("loading_mainmenu")->addComponent<Loading_MainMenu>(loads, w);
  made.title = &built.find("title")->addComponent<TitlePage>(
      loads, widget<plat::TextWidget>(built, "titleJ"), widget<plat::TextWidget>(built, "titleE"),
      widget<plat::TextWidget>(built, "userId"), built.find("extendsButton"));
  // The title's transfer dialog lies over it.
  buildExtendExecDialog(window);
  // Without the handover made.logo keeps its null and callers have to test for it. The logo's
  // widgets exist either way, because the table was built above.
  if (logoHandsOver)
    made.logo = &built.find("logo")->addComponent<LogoPage>(widget<plat::ImageWidget>(built, "logoIcon"),
                                                            &RPT::LOADING_TITLE);
  return made;
}

}  // namespace Pages
