/*
 * Builds a hidden frame with a name, a rarity, a description and a close button, and fills it from
 * the item held in the page's view parameter. Two paths lead to show(): a page update calls it
 * outright, while the per-frame update calls it only when the item pointer differs from shown_,
 * the one last drawn. A missing view parameter or item draws empty texts, and any of the three
 * widgets may be null.
 */
#include "ui/character/item_detail_dialog.h"

#include <string>

#include "fight/catalog/rarity.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/items/item.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

void ItemDetailDialog::layout(LayoutTable& t) {
  t.dialog("itemDetail_dialog", "", {200, 90, 500, 320});
  t.text("itemDetailName", "itemDetail_dialog", {20, 16, 360, 34}, {}, 24, kGold);
  t.text("itemDetailRarity", "itemDetail_dialog", {390, 16, 90, 34}, {}, 22);
  t.panel("itemDetailPanel", "itemDetail_dialog", {20, 60, 460, 180});
  t.richText("itemDetailText", "itemDetailPanel", {12, 10, 436, 160}, 17);
  t.button("itemDetailClose", "itemDetail_dialog", {175, 256, 150, 50}, L("閉じる", "Close"),
           "closeItemDetailDialog", 22);
}

ItemDetailDialog& ItemDetailDialog::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "itemDetailName");
  w.rarity = widget<plat::TextWidget>(built, "itemDetailRarity");
  w.text = widget<plat::RichTextWidget>(built, "itemDetailText");
  // The name must stay the one layout() gives the frame, as root is used below without a null
  // test.
  plat::SceneObject* root = built.find("itemDetail_dialog");
  auto& page = root->addComponent<ItemDetailDialog>(w);
  bindPageScene(built, vm);
  vm.setObject(PageObject::itemDetail_dialog, root);
  return page;
}

void ItemDetailDialog::onUpdate() {
  const player::Item* item = viewParam ? viewParam->detailItem : nullptr;
  // Pointers are compared, not contents: an item changed in place is redrawn by the next
  // pageUpdate(), not here.
  if (item != shown_) show();
}

void ItemDetailDialog::show() {
  const player::Item* item = viewParam ? viewParam->detailItem : nullptr;
  shown_ = item;
  if (w.name) w.name->setText(item ? item->name().loc() : std::string());
  const fight::Rarity* rarity = item ? item->rarity() : nullptr;
  if (w.rarity) {
    w.rarity->setText(rarity ? std::string(rarity->text) : std::string());
    // Without a rarity the text is empty, so the colour left from the item before does not show.
    if (rarity) w.rarity->setColor({rarity->color.r, rarity->color.g, rarity->color.b, rarity->color.a});
  }
  if (w.text) w.text->setText(item ? item->text().loc() : std::string());
}

}  // namespace Pages
