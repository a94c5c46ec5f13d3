/*
 * Fills a read-only card of texts from the current user. layout() declares the texts, build()
 * looks them up by the same ids and attaches the page to the scene, and pageUpdate() writes the
 * user's values into them; the page keeps no state beyond the widget pointers.
 */
#include "ui/character/profile_page.h"

#include <string>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/items/item_box.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

const RPT* ProfilePage::pageType() const {
  return &RPT::PROFILE;
}

void ProfilePage::layout(LayoutTable& t) {
  t.page("profile");
  t.text("profileTitle", "profile", {20, 8, 860, 34}, L("プロフィール", "Profile"), 26, kGold);
  t.panel("profileCard", "profile", {20, 50, 860, 150});
  t.text("profileName", "profileCard", {20, 12, 520, 36}, {}, 26);
  t.text("profileUserId", "profileCard", {540, 16, 300, 30}, {}, 16, kPale);
  t.text("profileComment", "profileCard", {20, 58, 820, 30}, {}, 18, kPale);
  t.text("profileRank", "profileCard", {20, 100, 820, 34}, {}, 20, kGold);
  t.panel("profileWallet", "profile", {20, 212, 860, 210});
  // The wallet is a grid of two columns, at x 20 and 440, with rows 50 apart (14, 64, 114). The
  // item line stands alone on the last row and takes the width of both.
  t.text("profileCoins", "profileWallet", {20, 14, 400, 32}, {}, 20);
  t.text("profileElements", "profileWallet", {440, 14, 400, 32}, {}, 20);
  t.text("profileFriendPoints", "profileWallet", {20, 64, 400, 32}, {}, 20);
  t.text("profileCharacters", "profileWallet", {440, 64, 400, 32}, {}, 20);
  t.text("profileItems", "profileWallet", {20, 114, 820, 32}, {}, 20);
  // The way back is the footer's button, which every page of this footer carries.
}

// An id changed in layout() has to be changed here too. The root is used without a null test, so
// "profile" must be among the built objects. No listeners are added, as the page has no buttons of
// its own.
ProfilePage& ProfilePage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "profileName");
  w.userId = widget<plat::TextWidget>(built, "profileUserId");
  w.comment = widget<plat::TextWidget>(built, "profileComment");
  w.rank = widget<plat::TextWidget>(built, "profileRank");
  w.coins = widget<plat::TextWidget>(built, "profileCoins");
  w.elements = widget<plat::TextWidget>(built, "profileElements");
  w.friendPoints = widget<plat::TextWidget>(built, "profileFriendPoints");
  w.characters = widget<plat::TextWidget>(built, "profileCharacters");
  w.items = widget<plat::TextWidget>(built, "profileItems");
  plat::SceneObject* root = built.find("profile");
  auto& page = root->addComponent<ProfilePage>(w);
  bindPageScene(built, vm);
  vm.setObject(PageObject::profile, root);
  return page;
}

// Every call reads all the values again, so nothing has to be tracked between updates. Without a
// user it returns early and the texts keep what they last showed. Each widget is tested by itself,
// so a Widgets with only some members filled still works.
void ProfilePage::pageUpdate() {
  const player::User* u = user();
  if (!u) return;
  // The name, like the comment below, is shown just as stored, with no translated label around it.
  if (w.name) w.name->setText(u->identity.name);
  if (w.userId) w.userId->setText(L("ID {0}", "ID {0}").format(u->identity.userId).loc());
  if (w.comment) w.comment->setText(u->config.comment);
  if (w.rank) w.rank->setText(L("ランク {0}", "Rank {0}").format(u->growth.rank).loc());
  if (w.coins) w.coins->setText(L("コイン {0}", "Coins {0}").format(u->asset.money).loc());
  if (w.elements) w.elements->setText(L("エレメント {0}", "Elements {0}").format(u->asset.element()).loc());
  if (w.friendPoints)
    w.friendPoints->setText(
        L("フレンドポイント {0}", "Friend points {0}").format(u->asset.friendPoint).loc());
  if (w.characters)
    w.characters->setText(L("所持キャラクター {0}", "Characters {0}").format(u->characterBox.count()).loc());
  // Shows the number held against the box's limit: 12 items with a limit of 50 read "Items 12 /
  // 50".
  if (w.items)
    w.items->setText(
        L("アイテム {0} / {1}", "Items {0} / {1}").format(u->itemBox.itemNum(), u->itemBox.itemNumMax).loc());
}

}  // namespace Pages
