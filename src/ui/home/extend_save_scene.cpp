// The transfer setting page and its completion page on the 900 x 506 screen, under the header and
// above the back footer (extend_save_pages.h).
#include "platform/widgets.h"
#include "ui/framework/window_scene.h"
#include "ui/home/extend_save_pages.h"

namespace Pages {

namespace {

using colors::kGold;
using colors::kPale;

// Each name must match an object in table(). A button's label is listed under the button's name
// plus "Text", as button() names it. The password, message and code texts have no entry, since
// they start empty.
constexpr EnglishLabel kEnglish[] = {
    {"extendSaveTitle", "Transfer Setting"},
    {"extendSaveGuide",
     "Choose a password and issue a transfer code.<br>On the new device, enter the code and the password<br>"
     "on the title screen's \"Data transfer\"."},
    {"extendSavePasswordLabel", "Password"},
    {"extendSaveIssueButtonText", "Issue a code"},
    {"extendSaveCompleteTitle", "Transfer Setting Completed"},
    {"extendSaveCompleteGuide",
     "Your transfer code. Note it down with your password:<br>the code works once the new device "
     "enters both."},
    {"extendSaveCompleteMenuButtonText", "Main menu"},
};

// A child's rectangle counts from its parent's corner. The pages find their widgets and handlers
// by these names, so a renamed object has to be changed in buildExtendSaveScreens and kEnglish
// too.
TableBuilder table() {
  TableBuilder t;
  t.page("extendSave");
  t.text("extendSaveTitle", "extendSave", {0, 50, 900, 40}, "引継ぎ設定", 28, kGold);
  t.richText("extendSaveGuide", "extendSave", {100, 100, 700, 90},
             "パスワードを決めて引継ぎコードを発行します。<br>新しい端末のタイトル画面の「データ引き継ぎ」で<br>"
             "コードとパスワードを入力してください。",
             20);
  t.text("extendSavePasswordLabel", "extendSave", {150, 214, 200, 40}, "パスワード", 22, kPale);
  t.panel("extendSavePasswordField", "extendSave", {360, 210, 390, 48});
  // Inset in the 390 x 48 field by 10 at each side and 6 above and below: 10 + 370 + 10 = 390 and
  // 6 + 36 + 6 = 48.
  t.text("extendSavePasswordText", "extendSavePasswordField", {10, 6, 370, 36}, "", 22);
  // The click name must equal the one ExtendSavePage::handlers() lists.
  t.button("extendSaveIssueButton", "extendSave", {325, 290, 250, 60}, "onClickIssueButton",
           "引継ぎコードを発行", 22);
  // Empty until showNg writes a refusal here.
  t.text("extendSaveNgText", "extendSave", {100, 370, 700, 40}, "", 20, {1, 0.5f, 0.45f, 1});

  t.page("extendSaveComplete");
  t.text("extendSaveCompleteTitle", "extendSaveComplete", {0, 50, 900, 40}, "引継ぎ設定完了", 28, kGold);
  t.richText(
      "extendSaveCompleteGuide", "extendSaveComplete", {100, 100, 700, 90},
      "引継ぎコードです。パスワードと一緒に控えてください。<br>新しい端末でコードとパスワードを入力すると"
      "引き継げます。",
      20);
  t.panel("extendSaveCodeField", "extendSaveComplete", {225, 210, 450, 70});
  t.text("extendSaveCodeText", "extendSaveCodeField", {0, 12, 450, 46}, "", 36, kGold);
  // The completion page lists no handlers of its own, so this name is left to the page manager's
  // routes.
  t.button("extendSaveCompleteMenuButton", "extendSaveComplete", {325, 330, 250, 60}, "goMainMenu",
           "メインメニュー", 22);
  // Moving the builder hands over the deque's storage, so the specs' views still point at live
  // strings.
  return t;
}

}  // namespace

void buildExtendSaveScreens(WindowScene& window) {
  const plat::BuiltScene& built = window.build(table(), kEnglish);
  ExtendSavePage::Widgets w;
  w.passwordText = widget<plat::TextWidget>(built, "extendSavePasswordText");
  w.ngText = widget<plat::TextWidget>(built, "extendSaveNgText");
  // Both find results are used unchecked: table() must keep naming the two page roots.
  built.find("extendSave")->addComponent<ExtendSavePage>(w);
  built.find("extendSaveComplete")
      ->addComponent<ExtendSaveCompletePage>(widget<plat::TextWidget>(built, "extendSaveCodeText"));
}

}  // namespace Pages
