#pragma once
// ExpanCompleteDialog: tells the player a box grew, the item box or the friend list by what the
// opener said, with the new capacity; it reads both when shown, so one dialog serves both.
#include "ui/framework/kelvane_page.h"

namespace plat {
class Scene;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class ExpanCompleteDialog final : public KelvanePage {
 public:
  struct Widgets {
    plat::TextWidget* title = nullptr;
    plat::TextWidget* capacity = nullptr;
  };
  static void layout(LayoutTable& t);
  static ExpanCompleteDialog& build(plat::Scene& scene, ViewManager& vm);

  explicit ExpanCompleteDialog(Widgets w) : w(w) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { show(); }

  Widgets w;

 protected:
  void onUpdate() override { show(); }

 private:
  void show();
};

}  // namespace Pages
