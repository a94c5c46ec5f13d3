#pragma once
// ItemDetailDialog: one item's name, rarity (in its colour) and description over any page; a long
// press on an item opens it. It shows whatever item the page manager last stored for it, read in
// its own frame while open, and its close button goes on to the page the opener asked for, if any.
#include "ui/framework/kelvane_page.h"

namespace plat {
class Scene;
class RichTextWidget;
class TextWidget;
}  // namespace plat
namespace player {
class Item;
}

namespace Pages {

class LayoutTable;

class ItemDetailDialog final : public KelvanePage {
 public:
  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* rarity = nullptr;
    plat::RichTextWidget* text = nullptr;
  };
  static void layout(LayoutTable& t);
  static ItemDetailDialog& build(plat::Scene& scene, ViewManager& vm);

  explicit ItemDetailDialog(Widgets w) : w(w) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { show(); }

  Widgets w;

 protected:
  void onUpdate() override;

 private:
  void show();
  const player::Item* shown_ = nullptr;
};

}  // namespace Pages
