#pragma once
// NewsDialog: the notices on air, one after another, in a web view over the dialog's rectangle.
// Opened by ViewManager::openNewsDialog (the start-up routing, with its go-on flag) and from the
// other menu; it starts at ViewParam::dialogNewsUrlIndex.
//
//   refresh   opened = no notice on air (so a refresh reloads the current one); the no-news
//             object shows exactly when there is none
//   frame     once the first page change is made and while not opened: makes the web view (on an
//             object "WebViewObject") the first time, places it over webViewRect, shows it, loads
//             the current notice and writes "お知らせ ({0}/{1})" / "Notice ({0}/{1})"
//   OK        the next notice in the same web view; after the last one the dialog closes (the
//             day's news counts as seen) and, with the go-on flag, the start-up routing goes on
//   hidden    the web view is hidden and its object destroyed; the next opening makes a new one
//
// The web view loads https addresses only; a notice at any other address is logged and left
// blank, and OK moves on past it as past any other.
#include <cstdint>

#include "ui/framework/kelvane_page.h"

namespace plat {
class RectTransform;
class SceneObject;
class TextWidget;
class WebViewObject;
}  // namespace plat
namespace ui {
class NewsManager;
}

namespace Pages {

class NewsDialog final : public KelvanePage {
 public:
  // The screen the web view's margins are counted on, in pixels.
  static constexpr int kScreenWidth = 900;
  static constexpr int kScreenHeight = 506;

  NewsDialog(const ui::NewsManager& newsManager, plat::TextWidget* pageIndexText,
             plat::SceneObject* noNewsText, plat::RectTransform* webViewRect)
      : pageIndexText(pageIndexText), noNewsText(noNewsText), webViewRect(webViewRect), news_(newsManager) {}

  plat::WebViewObject* webViewObject = nullptr;
  bool opened = false;
  plat::TextWidget* pageIndexText;
  plat::SceneObject* noNewsText;
  plat::RectTransform* webViewRect;

  // The page it is open over.
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickOkButton();

 protected:
  void onUpdate() override;
  void onDisable() override;

 private:
  const ui::NewsManager& news_;
};

}  // namespace Pages
