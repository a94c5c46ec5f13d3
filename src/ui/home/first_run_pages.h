#pragma once
// The first run, between the title and the main menu:
//
//   AgreementDialog       the terms of use in a web view (on the desktop, WebViewHost's stand-in),
//                         made afresh each time the dialog opens, once the first page change has
//                         happened, and destroyed when the dialog closes
//   UserInitDialog        the name, typed into its field (which has the keyboard while the dialog
//                         shows) over a default in the window's language: 1 to 12 UTF-16 units, with no
//                         rich-text markup in it (a name is drawn in rich-text widgets on other players'
//                         screens, where a tag would turn into colours or line breaks); a refused name turns
//                         the length notice red; the name goes to the user record in memory, and to the saves
//                         with the next save the counters ask for
//   IntroductionPage      the fight demo of NAVY on W_07_01
//   InitialPersonSelPage  the six starters; a cell's tap holds its person for the confirmation,
//                         whose demo button shows that starter fighting (FLADE and FLARE on
//                         W_07_02, AIR and ARIA on W_07_03, the others on W_07_01) and whose
//                         confirm adds it to the account with three parties of it alone and
//                         opens the new-character dialog, which leads to the main menu
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/character/initial_person_sel_prefab.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class SceneObject;
class TextField;
class TextGraphic;
class TextWidget;
}  // namespace plat
namespace player {
class PersonLibraryKey;
}
namespace sys {
class Lstring;
}

namespace Pages {

// An embedded web view's life, as the platform gives it.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void setMargins(int left, int top, int right, int bottom) = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void loadURL(const std::string& url) = 0;
};
class WebViewHost {
 public:
  virtual ~WebViewHost() = default;
  // A new view on a new scene object named `objectName`; `onLoaded` gets each loaded address.
  virtual std::unique_ptr<WebView> create(const std::string& objectName,
                                          std::function<void(const std::string&)> onLoaded) = 0;
};

// The desktop's stand-in: no browser, the address written into the dialog's text and the log.
class TextWebViewHost final : public WebViewHost {
 public:
  explicit TextWebViewHost(plat::TextWidget* text) : text_(text) {}
  std::unique_ptr<WebView> create(const std::string& objectName,
                                  std::function<void(const std::string&)> onLoaded) override;
  int made = 0;

 private:
  plat::TextWidget* text_;
};

class AgreementDialog final : public KelvanePage {
 public:
  static constexpr const char* kAgreementJa = "https://vopfight.example/ja/agreement.html";
  static constexpr const char* kAgreementEn = "https://vopfight.example/en/agreement.html";

  AgreementDialog(WebViewHost* host, plat::SceneObject* webViewRect) : host(host), webViewRect(webViewRect) {}

  WebViewHost* host;
  plat::SceneObject* webViewRect;
  std::unique_ptr<WebView> webViewObject;
  bool opened = false;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override {}
  std::vector<Handler> handlers() override;
  void onAccept();

 protected:
  void onUpdate() override;
  void onDisable() override;
};

class UserInitDialog final : public KelvanePage {
 public:
  static constexpr int kMaxNameUnits = 12;

  struct Widgets {
    plat::SceneObject* inputModeGo = nullptr;
    plat::SceneObject* confirmModeGo = nullptr;
    plat::TextWidget* lengthAllert = nullptr;
    // What the player types (userNameField's text, shown here).
    plat::TextWidget* userNameInputText = nullptr;
    plat::TextWidget* confirmName = nullptr;
    plat::TextField* userNameField = nullptr;
  };
  explicit UserInitDialog(Widgets w) : w(w) {}
  Widgets w;

  // 1 to 12 UTF-16 units and nothing a rich-text widget would read as markup.
  static bool nameAccepted(std::string_view name);
  // The name the field offers before the player types, in the window's language.
  static const sys::Lstring& defaultName();

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  // What the field holds (committed; an unfinished composition is not part of it).
  std::string typedName() const;
  void onClickConfirmButton();
  void onClickCompleteButton();
  void onClickBackButton();
};

class IntroductionPage final : public KelvanePage {
 public:
  const RPT* pageType() const override;
  void pageUpdate() override { componentLoaded = true; }
  std::vector<Handler> handlers() override;
  void goFightDemo();
};

class InitialPersonSelPage final : public KelvanePage {
 public:
  InitialPersonSelPage(std::array<InitialPersonSelPrefab*, 6> cells, plat::SceneObject* confirmDialog,
                       InitialPersonSelPrefab* confirmPrefab)
      : initialPersonPrefabs(cells), confirmDialog(confirmDialog), confirmPrefab(confirmPrefab) {}

  std::array<InitialPersonSelPrefab*, 6> initialPersonPrefabs;
  plat::SceneObject* confirmDialog;
  InitialPersonSelPrefab* confirmPrefab;

  // The click handlers of the six cells, in cell order.
  static constexpr const char* kCellHandlers[6] = {"onTapCell0", "onTapCell1", "onTapCell2",
                                                   "onTapCell3", "onTapCell4", "onTapCell5"};
  // The demo course of a starter.
  static std::string demoCourseOf(const player::PersonLibraryKey& key);

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  // A tap on cell i (0 to 5).
  void onTapCell(int i);
  void goDemo();
  void onComplete();
  void onCancel();
};

}  // namespace Pages
