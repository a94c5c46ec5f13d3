/*
 * Issues a transfer code and shows it. The first page checks the password, starts the save task
 * through the page manager's loading and, once a valid code comes back, stores it in the shared
 * ViewParam and moves on. The second page only reads it from there.
 */
#include "ui/home/extend_save_pages.h"

#include "core/diag_log.h"
#include "net/transfer_code.h"
#include "platform/widgets.h"
#include "system/lstring.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

const RPT* ExtendSavePage::pageType() const {
  return &RPT::EXTEND_SAVE;
}

void ExtendSavePage::pageUpdate() {
  if (w.ngText) w.ngText->setText("");
  componentLoaded = true;
}

std::vector<KelvanePage::Handler> ExtendSavePage::handlers() {
  return {{"onClickIssueButton", [this] { onClickIssueButton(); }}};
}

void ExtendSavePage::showNg(const char* ja, const char* en) {
  if (w.ngText) w.ngText->setText(sys::Lstring(ja, en).toString());
}

void ExtendSavePage::onClickIssueButton() {
  // A missing widget reads as an empty password, which the length check then refuses.
  const std::string password = w.passwordText ? w.passwordText->text() : std::string();
  if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength) {
    showNg("パスワードは4文字以上32文字以下で入力してください", "Enter a password of 4 to 32 characters");
    return;
  }
  if (!ZORQ || !viewManager) return;
  // Clears the message of an earlier attempt, so it does not stand beside the new request.
  if (w.ngText) w.ngText->setText("");
  viewManager->loadingStart(ZORQ->extendSaveTask(password, [this](std::string code) {
    if (!net::isTransferCode(code)) {
      showNg("引継ぎコードを発行できませんでした", "No transfer code could be issued");
      return;
    }
    // The code is stored before the page change because the completion page reads it in its
    // pageUpdate.
    if (viewParam) viewParam->extendCode = code;
    viewManager->goExtendSaveComplete();
  }));
}

const RPT* ExtendSaveCompletePage::pageType() const {
  return &RPT::EXTEND_SAVE_COMPLETE;
}

void ExtendSaveCompletePage::pageUpdate() {
  const std::string code = viewParam && viewParam->extendCode ? *viewParam->extendCode : std::string();
  if (codeText) codeText->setText(net::shownTransferCode(code));
  componentLoaded = true;
}

}  // namespace Pages
