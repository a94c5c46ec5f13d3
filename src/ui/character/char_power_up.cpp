/*
 * Lists the player's mixable items for one character, lets taps build up a selection and uses that
 * selection up in a single paid mix. pageUpdate fills listed_ and empties chosen_; onClickItem
 * moves entries in and out of chosen_ under canChoose, and refresh redraws the cells and the
 * price. mix passes chosen_ to complete, which pays, uses the items and raises the level, and then
 * mix opens the dialogs that the result calls for. Both lists share ownership of the item
 * instances, and a chosen entry is the same instance as its listed one.
 */
#include "ui/character/char_power_up.h"

#include <algorithm>
#include <string>

#include "core/composite_format.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/mixable_item.h"
#include "player/kinds/reborn_star.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

// Empty cells, cells without an item and items of another kind are dropped, so the result can be
// shorter than the input and its indexes do not match the cells. The pointers are not owned and
// last only as long as the items.
template <class T>
std::vector<const T*> toSpecificItems(std::span<const std::shared_ptr<player::ItemInstance>> cells) {
  std::vector<const T*> out;
  for (const auto& cell : cells)
    if (const T* item = cell ? dynamic_cast<const T*>(cell->item) : nullptr) out.push_back(item);
  return out;
}
// The template's body is in this source file, so other files can link only against the kinds
// instantiated here. A new kind used elsewhere needs its own line.
template std::vector<const player::RebornStar*> toSpecificItems<player::RebornStar>(
    std::span<const std::shared_ptr<player::ItemInstance>>);
template std::vector<const player::Item*> toSpecificItems<player::Item>(
    std::span<const std::shared_ptr<player::ItemInstance>>);

namespace {

constexpr plat::Color kChosen{0.75f, 0.55f, 0.2f, 1};

}  // namespace

const RPT* CharPowerUp::pageType() const {
  return &RPT::CHAR_POWER_UP;
}

void CharPowerUp::layout(LayoutTable& t) {
  t.page("charPowerUp");
  t.text("powerUpName", "charPowerUp", {20, 8, 420, 30}, {}, 22, kGold);
  t.text("powerUpLevel", "charPowerUp", {450, 8, 430, 30}, {}, 18, kPale);
  t.text("powerUpListTitle", "charPowerUp", {20, 44, 860, 26},
         L("合成するアイテムを選んでください", "Choose the items to mix"), 16, kPale);
  // Four cells to a row: cell 6 is column 2 and row 1, at x 20 + 434 = 454 and y 76 + 64 = 140.
  // The fourth row ends at 76 + 192 + 58 = 326, just above the coin line at 340, so a larger
  // kItemCells needs that line and the message moved.
  for (int i = 0; i < kItemCells; ++i)
    t.button("powerUpItem" + std::to_string(i), "charPowerUp",
             {20.0f + 217.0f * static_cast<float>(i % 4), 76.0f + 64.0f * static_cast<float>(i / 4), 210, 58},
             {}, "", 15, kCell);
  t.text("powerUpCoins", "charPowerUp", {20, 340, 860, 30}, {}, 18);
  t.text("powerUpMessage", "charPowerUp", {20, 376, 860, 30}, {}, 18, kRed);
  // The way back is the footer's button, which every page of this footer carries.
  t.button("powerUpMix", "charPowerUp", {700, 440, 180, 50}, L("合成する", "Mix"), "mix", 22);
}

CharPowerUp& CharPowerUp::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "powerUpName");
  w.level = widget<plat::TextWidget>(built, "powerUpLevel");
  w.coins = widget<plat::TextWidget>(built, "powerUpCoins");
  w.message = widget<plat::TextWidget>(built, "powerUpMessage");
  for (int i = 0; i < kItemCells; ++i) {
    const std::string n = "powerUpItem" + std::to_string(i);
    // The object itself is kept beside its face and label, because refresh hides the whole cell
    // when no item falls to it.
    w.cells[static_cast<std::size_t>(i)] = built.find(n);
    w.faces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.texts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
  }
  plat::SceneObject* root = built.find("charPowerUp");
  auto& page = root->addComponent<CharPowerUp>(w);
  for (int i = 0; i < kItemCells; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "powerUpItem" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickItem(i); });
  bindPageScene(built, vm);
  vm.setObject(PageObject::charPowerUp, root);
  return page;
}

// ---------------------------------------------------------------- the rules

std::int32_t CharPowerUp::coinCost(player::UserPerson& ups,
                                   std::span<const std::shared_ptr<player::ItemInstance>> chosen) {
  // Entries that are empty or not mixable add nothing: costs of 100 and 250 beside an empty entry
  // give 350. Each item prices itself for this character, so the sum holds only for the
  // character's present state.
  std::int32_t sum = 0;
  for (const auto& c : chosen)
    if (const auto* m = c && c->item ? c->item->asMixable() : nullptr) sum += m->coinCost(ups);
  return sum;
}

bool CharPowerUp::canChoose(player::UserPerson& ups, const player::Item& item,
                            std::span<const std::shared_ptr<player::ItemInstance>> chosen) {
  const auto* m = item.asMixable();
  if (!m) return false;
  // The whole selection goes to the item's own tests, so that an item can count what is already
  // chosen against its limit. The item asked about must not be in the selection yet.
  const std::vector<const player::Item*> selection = toSpecificItems<player::Item>(chosen);
  const player::PersonLibraryKey* key = ups.master() ? ups.master()->key : nullptr;
  return m->usableByPerson(key, selection) && m->usableBy(ups, selection);
}

CharPowerUp::Result CharPowerUp::complete(player::User& user, player::UserPerson& ups,
                                          std::span<const std::shared_ptr<player::ItemInstance>> chosen,
                                          player::PlayerServices& ZORQ) {
  // An empty choice ends before the wallet is touched; otherwise it would go through as a mix that
  // costs nothing.
  if (chosen.empty()) return {Outcome::NOTHING_CHOSEN, false, 0};
  // Priced before any item is used, since using one changes the character that the prices are
  // worked out from. This is also the sum that refresh showed to the player.
  const std::int32_t cost = coinCost(ups, chosen);
  if (!user.asset.tryPayMoney(cost)) return {Outcome::NOT_ENOUGH_COINS, false, 0};
  // The reborn star puts the level back to 1 before the others' experience comes in.
  bool reborn = false;
  // Two passes over the same list put every reborn star ahead of the rest, whatever order the
  // player tapped them in. With food, star, food chosen, the star is used first and then the two
  // foods. The span must not be a view of the item box's own cells, because each use takes an
  // entry out of the box; chosen_ keeps its own shared pointers, which hold the instances alive
  // until the end.
  for (const auto& c : chosen) {
    if (!c || !dynamic_cast<const player::RebornStar*>(c->item)) continue;
    ups.useItemThenRemove(*c);
    reborn = true;
  }
  for (const auto& c : chosen) {
    if (!c || dynamic_cast<const player::RebornStar*>(c->item)) continue;
    ups.useItemThenRemove(*c);
  }
  // Runs once, after the last item, so the level is worked out from the experience of the whole
  // mix.
  ups.expGetAndLevelUp(ZORQ, 0, nullptr);
  return {Outcome::DONE, reborn, cost};
}

// ---------------------------------------------------------------- the page

void CharPowerUp::pageUpdate() {
  // Both lists start afresh, so items used up by a mix, or chosen for another character, do not
  // linger in the selection.
  chosen_.clear();
  listed_.clear();
  player::User* u = user();
  player::AllyPerson* person = ups();
  if (u && person) {
    const player::PersonLibraryKey* key = person->master() ? person->master()->key : nullptr;
    for (const auto& entry : u->itemBox.upsMixableItems()) {
      // The limit counts the items accepted, not those looked at. Fitting items beyond the
      // sixteenth are not shown.
      if (static_cast<int>(listed_.size()) >= kItemCells) break;
      const auto* m = entry && entry->item ? entry->item->asMixable() : nullptr;
      // Only the person is tested here, with nothing chosen. canChoose also asks usableBy, so a
      // listed item can still be refused when it is tapped.
      if (m && m->usableByPerson(key, {})) listed_.push_back(entry);
    }
  }
  if (w.message) w.message->setText("");
  refresh();
}

void CharPowerUp::refresh() {
  player::User* u = user();
  player::AllyPerson* person = ups();
  if (w.name) w.name->setText(person && person->person ? person->person->nameLocalized.loc() : std::string());
  if (w.level && person)
    w.level->setText(L("Lv.{0}  経験値 {1}", "Lv.{0}  Exp {1}")
                         .format(person->_growth.level, static_cast<std::int64_t>(person->_growth.exp))
                         .loc());
  for (int i = 0; i < kItemCells; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    const bool has = s < listed_.size();
    // listed_ fills the cells from the front. The cells beyond its end are hidden and keep their
    // old text, which is written again before they are next shown.
    if (w.cells[s]) w.cells[s]->setActive(has);
    if (!has) continue;
    const auto& entry = listed_[s];
    const bool isChosen = std::find(chosen_.begin(), chosen_.end(), entry) != chosen_.end();
    if (w.texts[s]) w.texts[s]->setText(entry->item ? entry->item->name().loc() : std::string());
    if (w.faces[s]) w.faces[s]->setColor(isChosen ? kChosen : kCell);
  }
  if (w.coins)
    w.coins->setText(L("必要コイン {0}   所持コイン {1}", "Coins needed {0}   Coins {1}")
                         .format(person ? coinCost(*person, chosen_) : 0, u ? u->asset.money : 0)
                         .loc());
}

std::vector<KelvanePage::Handler> CharPowerUp::handlers() {
  return {{"mix", [this] { mix(); }}};
}

void CharPowerUp::onClickItem(int i) {
  player::AllyPerson* person = ups();
  if (!person || i < 0 || static_cast<std::size_t>(i) >= listed_.size()) return;
  const auto& entry = listed_[static_cast<std::size_t>(i)];
  // Compared by instance, not by kind: two cells holding the same kind of item are chosen
  // separately.
  const auto at = std::find(chosen_.begin(), chosen_.end(), entry);
  if (w.message) w.message->setText("");
  if (at != chosen_.end()) {
    // Taking an item back needs no test and works even when the character could take no more.
    chosen_.erase(at);
  } else if (entry->item && canChoose(*person, *entry->item, chosen_)) {
    chosen_.push_back(entry);
  } else if (w.message) {
    w.message->setText(L("このアイテムはこれ以上合成できません", "This item cannot be mixed in").loc());
  }
  refresh();
}

void CharPowerUp::mix() {
  player::User* u = user();
  player::AllyPerson* person = ups();
  if (!u || !person) return;
  // complete reads chosen_ in place, so nothing may change that list until it returns.
  const Result r = complete(*u, *person, chosen_, player::PlayerServices::current());
  if (r.outcome == Outcome::NOT_ENOUGH_COINS) {
    if (w.message) w.message->setText(L("コインが足りません", "Not enough coins").loc());
    // The choice is left as it was, so the player can take some items out and try again.
    return;
  }
  // What remains is an empty choice, which passes without a message, a dialog or a save.
  if (r.outcome != Outcome::DONE) return;
  if (r.rebornStarUsed && viewParam && person->master()) {
    // The person and the page to return to are set before the dialog is opened, so that it has
    // them from the start.
    viewParam->personGetDialogPerson = person->master()->key;
    viewParam->personGetDialogCloseButtonPage = &RPT::CHAR_POWER_UP;
    if (viewManager) viewManager->openPersonGetDialog(true);
  }
  if (viewParam && !viewParam->skillLearnDialogDataQueueList.empty() && viewManager)
    viewManager->openSkillLearnDialog();
  if (viewManager) {
    // No refresh is called here, although chosen_ still holds the used items. Raising the count
    // asks for the page update that rebuilds both lists. Both counts rise only after a completed
    // mix.
    viewManager->pageUpdateCount += 1;
    viewManager->localSaveCount += 1;
  }
}

}  // namespace Pages
