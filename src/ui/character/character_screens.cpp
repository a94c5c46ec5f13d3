/*
 * Builds the character pages, then their dialogs, and gathers every object under them into one
 * list. The work is in two steps: the constructor makes the nine pages, and buildDialogs must
 * follow once, as it adds the four dialogs, attaches the long presses and fills objects_. Until
 * then the dialog pointers are null and objects() is empty.
 */
#include "ui/character/character_screens.h"

#include <initializer_list>
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

#include "ui/character/badge_edit_page.h"
#include "ui/character/char_power_up.h"
#include "ui/character/char_sel12_page.h"
#include "ui/character/char_status_page.h"
#include "ui/character/config_page.h"
#include "ui/character/expan_complete_dialog.h"
#include "ui/character/item_detail_dialog.h"
#include "ui/character/item_sell_page.h"
#include "ui/character/party_edit_page.h"
#include "ui/character/plus_edit_page.h"
#include "ui/character/profile_page.h"
#include "ui/character/skill_edit_page.h"
#include "ui/character/ups_portfolio.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/touch_buttons.h"
#include "ui/framework/view_manager.h"

namespace Pages {

namespace {

// Depth first, with each parent before its children. An object without a RectTransform is listed,
// but nothing below it is followed.
void collect(plat::SceneObject& o, std::vector<plat::SceneObject*>& out) {
  out.push_back(&o);
  if (const auto* t = o.getComponent<plat::RectTransform>())
    for (plat::RectTransform* child : t->children()) collect(child->object(), out);
}

}  // namespace

CharacterScreens::CharacterScreens(plat::Scene& scene, ViewManager& vm) {
  charSel = &CharSel12Page::build(scene, vm);
  status = &CharStatusPage::build(scene, vm);
  powerUp = &CharPowerUp::build(scene, vm);
  skillEdit = &SkillEditPage::build(scene, vm);
  badgeEdit = &BadgeEditPage::build(scene, vm);
  partyEdit = &PartyEditPage::build(scene, vm);
  plusEdit = &PlusEditPage::build(scene, vm);
  itemSell = &ItemSellPage::build(scene, vm);
  profile = &ProfilePage::build(scene, vm);
}

void CharacterScreens::buildDialogs(plat::Scene& scene, ViewManager& vm) {
  // The dialogs open over any page, the main menu's included: made once every page is.
  config = &ConfigPage::build(scene, vm);
  portfolio = &UpsPortfolio::build(scene, vm);
  itemDetail = &ItemDetailDialog::build(scene, vm);
  expanComplete = &ExpanCompleteDialog::build(scene, vm);
  // The box-expansion notice is one of the persistent view's dialogs.
  if (vm.persistentView) vm.persistentView->expanCompleteDialog = &expanComplete->object();
  // A long press on a character of the selection grid opens its portfolio.
  for (int i = 0; i < AbstractCharSel12::kCells; ++i) {
    // The name must match the prefix CharSel12Page::layout passes to layoutGrid. A cell that is
    // not found gets no long press.
    plat::SceneObject* cell = scene.findByName("charSelCell" + std::to_string(i));
    if (!cell) continue;
    auto& press = cell->addComponent<UGuiLongPress>();
    press.intervalAction = 0.5f;
    // The page pointer is copied into the listener, so the listener does not depend on this
    // CharacterScreens object.
    press.addLongPressListener([page = charSel, i] { page->onLongTapCell(i); });
  }
  // The element type is spelled out because pointers to different classes give no common type to
  // deduce. No entry is tested for null, so this has to come after all thirteen are built.
  for (plat::Component* page : std::initializer_list<plat::Component*>{
           charSel, status, powerUp, skillEdit, badgeEdit, partyEdit, plusEdit, itemSell, profile, config,
           portfolio, itemDetail, expanComplete})
    collect(page->object(), objects_);
}

}  // namespace Pages
