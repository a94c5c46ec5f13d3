/*
 * Lays out the transfer dialog as a table of named widgets and runs the action behind its OK
 * button. buildExtendExecDialog looks the text widgets up by the names the table gave them, so a
 * renamed entry must change in both places. A press checks the code and password locally, then
 * starts a load task under the loading window; its callback either shows the refusal or closes the
 * dialog and raises the refresh count.
 */
#include "ui/startup/extend_exec_dialog.h"

#include <string>

#include "net/transfer_code.h"
#include "platform/widgets.h"
#include "system/lstring.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

// Both limits are inclusive: sizes 4 and 32 pass, 3 and 33 are refused. The refusal text in
// onClickExecButton repeats the numbers and must change with them.
constexpr std::size_t kMinPasswordLength = 4;
constexpr std::size_t kMaxPasswordLength = 32;

// Keys are the text names of table(); a button's label goes by the button's name plus "Text".
constexpr EnglishLabel kEnglish[] = {
    {"extendExecTitle", "Data transfer"},     {"extendExecCodeLabel", "Transfer code"},
    {"extendExecPasswordLabel", "Password"},  {"extendExecOkButtonText", "Transfer"},
    {"extendExecCancelButtonText", "Cancel"},
};

// A dialog over the title, on the 900 x 506 screen.
TableBuilder table() {
  TableBuilder t;
  // Centred on the screen: 150 + 600 + 150 = 900 and 70 + 366 + 70 = 506.
  t.page("extendExec_dialog", {150, 70, 600, 366});
  t.panel("extendExecPanel", "extendExec_dialog", {0, 0, 600, 366}, {0.08f, 0.1f, 0.16f, 0.96f});
  t.text("extendExecTitle", "extendExec_dialog", {0, 14, 600, 36}, "データ引き継ぎ", 26, colors::kGold);
  t.text("extendExecCodeLabel", "extendExec_dialog", {30, 80, 170, 40}, "引継ぎコード", 20, colors::kPale);
  t.panel("extendExecCodeField", "extendExec_dialog", {210, 76, 360, 48});
  t.text("extendExecCodeText", "extendExecCodeField", {10, 6, 340, 36}, "", 22);
  t.text("extendExecPasswordLabel", "extendExec_dialog", {30, 150, 170, 40}, "パスワード", 20, colors::kPale);
  t.panel("extendExecPasswordField", "extendExec_dialog", {210, 146, 360, 48});
  t.text("extendExecPasswordText", "extendExecPasswordField", {10, 6, 340, 36}, "", 22);
  t.text("extendExecNgText", "extendExec_dialog", {20, 214, 560, 50}, "", 18, {1, 0.5f, 0.45f, 1});
  t.button("extendExecOkButton", "extendExec_dialog", {90, 284, 190, 56}, "onClickExecButton", "引き継ぐ",
           22);
  t.button("extendExecCancelButton", "extendExec_dialog", {320, 284, 190, 56}, "closeExtendExecDialog",
           "キャンセル", 22);
  return t;
}

}  // namespace

void ExtendExecDialog::pageUpdate() {
  componentLoaded = true;
}

std::vector<KelvanePage::Handler> ExtendExecDialog::handlers() {
  // The name must match the one table() gives extendExecOkButton.
  return {{"onClickExecButton", [this] { onClickExecButton(); }}};
}

void ExtendExecDialog::showNg(const char* ja, const char* en) {
  if (w.ngText) w.ngText->setText(sys::Lstring(ja, en).toString());
}

void ExtendExecDialog::onClickExecButton() {
  const std::string code = net::normalizedTransferCode(w.codeText ? w.codeText->text() : std::string());
  const std::string password = w.passwordText ? w.passwordText->text() : std::string();
  // The check sees the normalized code, and that same string is sent, not the text as typed.
  if (!net::isTransferCode(code)) {
    showNg("引継ぎコードは英数字12文字です", "A transfer code has 12 letters and digits");
    return;
  }
  if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength) {
    showNg("パスワードは4文字以上32文字以下です", "The password has 4 to 32 characters");
    return;
  }
  if (!ZORQ || !viewManager) return;
  // Clears the refusal of an earlier try, so that it does not stand while the new one runs.
  if (w.ngText) w.ngText->setText("");
  viewManager->loadingStart(ZORQ->extendLoadTask(code, password, [this](bool moved) {
    if (!moved) {
      showNg("引き継げませんでした。コードとパスワードを確かめてください",
             "The transfer failed: check the code and the password");
      return;
    }
    viewManager->closeExtendExecDialog();
    // The title shows the player it now holds.
    viewManager->pageUpdateCount += 1;
  }));
}

void buildExtendExecDialog(WindowScene& window) {
  const plat::BuiltScene& built = window.build(table(), kEnglish);
  ExtendExecDialog::Widgets w;
  w.codeText = widget<plat::TextWidget>(built, "extendExecCodeText");
  w.passwordText = widget<plat::TextWidget>(built, "extendExecPasswordText");
  w.ngText = widget<plat::TextWidget>(built, "extendExecNgText");
  built.find("extendExec_dialog")->addComponent<ExtendExecDialog>(w);
}

}  // namespace Pages
