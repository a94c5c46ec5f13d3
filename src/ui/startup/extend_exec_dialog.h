#pragma once
// ExtendExecDialog: the title's transfer dialog, for a player new on this device (the title shows
// its "data transfer" button only before the tutorial has ended). The player types the transfer
// code (with or without its dashes, in any case) and the password chosen on the old device; the
// record they open becomes the main user, bound to the game and saved here, and the title then
// leads into the game as that player. A code of the wrong form, a password too short or a
// transfer the server refuses says so in the dialog, and the player stays who they were.
#include "ui/framework/kelvane_page.h"

namespace plat {
class TextWidget;
}

namespace Pages {

class WindowScene;

class ExtendExecDialog final : public KelvanePage {
 public:
  struct Widgets {
    // What the player types (the desktop has no text input yet: the fields hold it).
    plat::TextWidget* codeText = nullptr;
    plat::TextWidget* passwordText = nullptr;
    plat::TextWidget* ngText = nullptr;
  };
  explicit ExtendExecDialog(Widgets w) : w(w) {}
  Widgets w;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickExecButton();

 private:
  void showNg(const char* ja, const char* en);
};

// Builds the dialog in the window's scene, over the title built before it.
void buildExtendExecDialog(WindowScene& window);

}  // namespace Pages
