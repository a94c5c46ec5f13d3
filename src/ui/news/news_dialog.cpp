/*
 * Shows the notices on air one at a time, with `opened` as the latch between refresh, frame and
 * button. A refresh clears it while there is a notice, onUpdate loads the notice at the view
 * param's index once and sets it, and the OK button raises the index and clears it again. Without
 * the latch the same address would be loaded on every frame. The index lives in the view param and
 * the web view lasts until the dialog is disabled.
 */
#include "ui/news/news_dialog.h"

#include <string>

#include "core/composite_format.h"
#include "core/diag_log.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/web_view.h"
#include "platform/widgets.h"
#include "system/lstring.h"
#include "ui/framework/news_manager.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/web_view_utils.h"

namespace Pages {

const RPT* NewsDialog::pageType() const {
  return viewManager ? viewManager->currentPage : nullptr;
}

std::vector<KelvanePage::Handler> NewsDialog::handlers() {
  return {{"onClickOkButton", [this] { onClickOkButton(); }}};
}

void NewsDialog::pageUpdate() {
  const bool none = news_.nowOnAirNewsUrls.empty();
  // With an empty list `opened` starts true, so onUpdate returns before it makes a web view over
  // the no-news text.
  opened = none;
  if (noNewsText) noNewsText->setActive(none);
  componentLoaded = true;
}

void NewsDialog::onUpdate() {
  if (!viewManager || !viewManager->initialPageLoaded() || opened) return;
  const auto& urls = news_.nowOnAirNewsUrls;
  const std::int32_t index = viewParam ? viewParam->dialogNewsUrlIndex : 0;
  if (index < 0 || static_cast<std::size_t>(index) >= urls.size()) {
    // Nothing at that place (the list is fixed at load, so only a stale index gets here).
    opened = true;
    return;
  }
  if (!webViewObject) {
    plat::SceneObject& holder = object().scene().create("WebViewObject");
    webViewObject = &holder.addComponent<plat::WebViewObject>();
    webViewObject->Init(
        [](const std::string& address) { core::log::write(core::format("CallOnLoaded[{0}]", address)); });
  }
  if (webViewRect) {
    // The rectangle counts y downward, while ToMargins is given corners with y counted upward: a
    // rectangle at y 84 and 300 high goes in as 422 and 122 on the 506 high screen.
    const plat::Rect r = webViewRect->screenRect();
    const ui::WebViewUtils::Margins m = ui::WebViewUtils::ToMargins(
        {r.x, kScreenHeight - r.y}, {r.x + r.w, kScreenHeight - (r.y + r.h)}, kScreenWidth, kScreenHeight);
    webViewObject->SetMargins(m.Left, m.Top, m.Right, m.Bottom);
  }
  webViewObject->SetVisibility(true);
  webViewObject->LoadURL(urls[static_cast<std::size_t>(index)]);
  if (pageIndexText)
    pageIndexText->setText(sys::Lstring("お知らせ ({0}/{1})", "Notice ({0}/{1})")
                               .format(index + 1, static_cast<int>(urls.size()))
                               .loc());
  opened = true;
}

void NewsDialog::onClickOkButton() {
  if (!viewParam || !viewManager) return;
  viewParam->dialogNewsUrlIndex += 1;
  // The index is raised before the test: with two notices the first click goes from 0 to 1 and
  // loads the second, and the next reaches 2 and closes the dialog.
  if (static_cast<std::size_t>(viewParam->dialogNewsUrlIndex) < news_.nowOnAirNewsUrls.size()) {
    opened = false;
    return;
  }
  // Read before the close, so that the go-on step rests on the flag as it stood at the click.
  const bool goOn = viewParam->newsDialogCloseAndGoLoginBonusFlag;
  viewManager->closeNewsDialog();
  if (goOn) viewManager->flagCheckAndGoAgreementOrMainMenu();
}

void NewsDialog::onDisable() {
  if (!webViewObject) return;
  webViewObject->SetVisibility(false);
  webViewObject->object().destroy();
  webViewObject = nullptr;
}

}  // namespace Pages
