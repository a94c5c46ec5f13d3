#pragma once
// The account transfer's two pages on this device, reached from the other menu (laid out in
// extend_save_scene.cpp):
//
//   ExtendSavePage          the player picks a transfer password and asks for a code: the record
//                           is left on the server, sealed with that password, under a new code,
//                           written to ViewParam.extendCode, and the completion page follows; a
//                           password too short or a failed request says so on the page
//   ExtendSaveCompletePage  shows the code as XXXX-XXXX-XXXX, to be typed with the password
//                           into the title's transfer dialog of the new device
#include <string>

#include "ui/framework/kelvane_page.h"

namespace plat {
class TextWidget;
class SceneObject;
}  // namespace plat

namespace Pages {

class WindowScene;

class ExtendSavePage final : public KelvanePage {
 public:
  // Fewer characters than this make a password a guess away.
  static constexpr std::size_t kMinPasswordLength = 4;
  static constexpr std::size_t kMaxPasswordLength = 32;

  struct Widgets {
    // What the player types (the desktop has no text input yet: the field holds it).
    plat::TextWidget* passwordText = nullptr;
    plat::TextWidget* ngText = nullptr;
  };
  explicit ExtendSavePage(Widgets w) : w(w) {}
  Widgets w;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickIssueButton();

 private:
  void showNg(const char* ja, const char* en);
};

class ExtendSaveCompletePage final : public KelvanePage {
 public:
  explicit ExtendSaveCompletePage(plat::TextWidget* codeText) : codeText(codeText) {}
  plat::TextWidget* codeText;

  const RPT* pageType() const override;
  void pageUpdate() override;
};

// Builds both pages in the window's scene.
void buildExtendSaveScreens(WindowScene& window);

}  // namespace Pages
