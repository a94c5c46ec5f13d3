/*
 * Shows that the item box or the friend list has grown, together with its new limit. The opener's
 * choice is read from viewParam->expanCompleteModeIsFriend and the limit from the user's record.
 * show does this on every page update and every frame, so the opener passes no text and a later
 * change of either value appears by itself.
 */
#include "ui/character/expan_complete_dialog.h"

#include <string>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/items/item_box.h"
#include "player/record/friend_box.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

void ExpanCompleteDialog::layout(LayoutTable& t) {
  t.dialog("expanCompleteDialog", "", {250, 130, 400, 230});
  // Title and capacity start without text; show fills both.
  t.text("expanCompleteTitle", "expanCompleteDialog", {20, 24, 360, 40}, {}, 24, kGold);
  t.text("expanCompleteCapacity", "expanCompleteDialog", {20, 80, 360, 40}, {}, 20);
  t.button("expanCompleteClose", "expanCompleteDialog", {125, 156, 150, 50}, L("閉じる", "Close"),
           "closeExpanCompleteDialog", 22);
}

ExpanCompleteDialog& ExpanCompleteDialog::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.title = widget<plat::TextWidget>(built, "expanCompleteTitle");
  w.capacity = widget<plat::TextWidget>(built, "expanCompleteCapacity");
  // The root is not registered under a PageObject here; CharacterScreens hands it to the
  // persistent view.
  plat::SceneObject* root = built.find("expanCompleteDialog");
  auto& page = root->addComponent<ExpanCompleteDialog>(w);
  bindPageScene(built, vm);
  return page;
}

void ExpanCompleteDialog::show() {
  // With no viewParam the notice falls back to the item box.
  const bool isFriend = viewParam && viewParam->expanCompleteModeIsFriend;
  const player::User* u = user();
  if (w.title)
    w.title->setText(isFriend ? L("フレンド枠を拡張しました", "The friend list grew").loc()
                              : L("アイテム枠を拡張しました", "The item box grew").loc());
  // The limit needs the user's record, while the title does not, so the title is set even without
  // a user.
  if (w.capacity && u)
    w.capacity->setText(L("上限 {0}", "Now holds {0}")
                            .format(isFriend ? u->friendBox.friendNumMax : u->itemBox.itemNumMax)
                            .loc());
}

}  // namespace Pages
