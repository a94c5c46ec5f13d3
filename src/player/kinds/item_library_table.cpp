/*
 * Makes the catalogue's items in batches and hands each batch to the caller, who owns it. The
 * phase method picks one builder by index, and each builder fills a fresh list through the shared
 * add helper. Nothing is registered here: the caller must register a batch before asking for one
 * that depends on it, as the packs do on the jewels. Jewels and packs share one status order.
 */
#include "player/kinds/item_library_table.h"

#include "actions/skills/skill_library_key.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/status.h"
#include "player/catalog/person_library_key.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "player/kinds/badge_item.h"
#include "player/kinds/element_item.h"
#include "player/kinds/exp_food.h"
#include "player/kinds/friend_point_item.h"
#include "player/kinds/heart_item.h"
#include "player/kinds/item_pack_item.h"
#include "player/kinds/money_item.h"
#include "player/kinds/person_join.h"
#include "player/kinds/reborn_star.h"
#include "player/kinds/starter_pack_item.h"
#include "player/kinds/ticket_item.h"

namespace player {

namespace {

using EK = ItemLibraryEnumKey;
using Items = std::vector<std::unique_ptr<Item>>;

// Items go through Item::make because constructors such as HeartItem's are private with Item as
// friend. The context given here is for make itself; a type whose own constructor takes a context
// needs it a second time among args, hence the calls that pass ctx, ctx.
template <class T, class... A>
void add(Items& items, const ItemContext& ctx, A&&... args) {
  items.push_back(Item::make<T>(ctx, std::forward<A>(args)...));
}

// The order of the calls is the order of the rows in the returned list.
Items ownItems(const ItemContext& ctx) {
  Items items;
  add<ElementItem>(items, ctx, EK::ELEMENT_1, 1, false);
  add<ElementItem>(items, ctx, EK::ELEMENT_3, 3, false);
  add<ElementItem>(items, ctx, EK::ELEMENT_5, 5, false);
  add<ElementItem>(items, ctx, EK::ELEMENT_10, 10, false);
  // Counts one like ELEMENT_1; only the key and the last flag differ.
  add<ElementItem>(items, ctx, EK::FEE_ELEMENT_1, 1, true);
  add<StarterPackItem>(items, ctx, EK::FEE_STARTER);
  // The amount is passed apart from the key and need not match its name: COIN_5 pays 30, while
  // COIN_1000 pays 1000.
  add<MoneyItem>(items, ctx, EK::COIN_1, 5);
  add<MoneyItem>(items, ctx, EK::COIN_5, 30);
  add<MoneyItem>(items, ctx, EK::COIN_10, 100);
  add<MoneyItem>(items, ctx, EK::COIN_1000, 1000);
  add<MoneyItem>(items, ctx, EK::COIN_5000, 5000);
  add<MoneyItem>(items, ctx, EK::COIN_10000, 10000);
  add<HeartItem>(items, ctx, EK::HEART_10, 10);
  add<HeartItem>(items, ctx, EK::HEART_50, 50);
  add<HeartItem>(items, ctx, EK::HEART_100, 100);
  add<ExpFood>(items, ctx, EK::EXP_200, 200.0, 500,
               sys::Lstring("バナナ(EXP200アップ)", "Banana (EXP200 up)"));
  add<ExpFood>(items, ctx, EK::EXP_600, 600.0, 1200,
               sys::Lstring("オムライス(EXP600アップ)", "Omelet rice (EXP600 up)"));
  add<ExpFood>(items, ctx, EK::EXP_1000, 1000.0, 1500,
               sys::Lstring("おすし(EXP1000アップ)", "Sushi (EXP1000 up)"));
  add<ExpFood>(items, ctx, EK::EXP_2000, 2000.0, 2000,
               sys::Lstring("お肉(EXP2000アップ)", "Meat (EXP2000 up)"));
  add<FriendPointItem>(items, ctx, EK::FP_500, 500);
  add<FriendPointItem>(items, ctx, EK::FP_1000, 1000);
  add<FriendPointItem>(items, ctx, EK::FP_2000, 2000);
  add<RebornStar>(items, ctx, EK::REBORN_STAR, ItemLibraryTable::REBORN_STAR_PRICE);
  // The ticket type is kept by address, which holds because its members are static objects.
  add<TicketItem>(items, ctx, EK::LOT_TICKET_CHARACTER, TicketType::CHARACTER, 1);
  add<TicketItem>(items, ctx, EK::LOT_TICKET_SKILL, TicketType::SKILL, 1);
  add<TicketItem>(items, ctx, EK::LOT_TICKET_BADGE, TicketType::BADGE, 1);
  return items;
}

Items skillPlates(const ItemContext& ctx) {
  Items items;
  // The loop dereferences the library for each plate, so without one the phase is empty instead.
  if (ctx.skillLibrary == nullptr) return items;
  for (const actions::SkillLibraryKey* key : actions::SkillLibraryKey::values())
    add<SkillPlateItem>(items, ctx, ctx, *ctx.skillLibrary, *key, ItemLibraryTable::SKILL_PLATE_PRICE);
  return items;
}

Items badgeItems(const ItemContext& ctx) {
  Items items;
  for (const fight::BadgeLibraryKey* key : fight::BadgeLibraryKey::values())
    add<BadgeItem>(items, ctx, ctx, *key);
  return items;
}

// The status order of the jewels and of the packs.
const std::vector<const fight::Status*>& statusOrder() {
  // Packs are matched to this list by position, so a change of order or length here must be
  // repeated in the key list of packs().
  static const std::vector<const fight::Status*> order{
      &fight::Status::HP, &fight::Status::MP, &fight::Status::PP,  &fight::Status::KP,
      &fight::Status::EP, &fight::Status::DP, &fight::Status::EDP, &fight::Status::SP};
  return order;
}

// These must be in the catalogue before packs() runs, since a pack looks its jewel up by the
// status key while it is constructed.
Items plusUpJewels(const ItemContext& ctx) {
  Items items;
  for (const fight::Status* status : statusOrder())
    add<PlusUpJewel>(items, ctx, *status, ItemLibraryTable::PLUS_UP_JEWEL_PRICE);
  return items;
}

Items capsules(const ItemContext& ctx) {
  Items items;
  for (const PersonLibraryKey* key : PersonLibraryKey::values()) add<PersonJoin>(items, ctx, ctx, *key);
  return items;
}

Items packs(const ItemContext& ctx) {
  // Runs parallel to statusOrder(): index 0 pairs HP_3 with HP, index 6 pairs EDP_3 with EDP.
  // Reordering one list alone would put the wrong jewels in a pack.
  static const std::vector<const EK*> keys{&EK::HP_3, &EK::MP_3, &EK::PP_3,  &EK::KP_3,
                                           &EK::EP_3, &EK::DP_3, &EK::EDP_3, &EK::SP_3};
  Items items;
  // The bound is the key list's size, so statusOrder() must have at least as many entries; both
  // have eight.
  for (std::size_t i = 0; i < keys.size(); ++i)
    add<ItemPackItem>(items, ctx, ctx, *keys[i], ItemKey(*statusOrder()[i]), ItemLibraryTable::PACK_NUM);
  return items;
}

}  // namespace

// The index counts from 0 while the class description numbers the phases from 1, so the packs, its
// sixth phase, are index 5. Each call builds new items.
std::vector<std::unique_ptr<Item>> ItemLibraryTable::phase(int index, const ItemContext& ctx) {
  switch (index) {
    case 0:
      return ownItems(ctx);
    case 1:
      return skillPlates(ctx);
    case 2:
      return badgeItems(ctx);
    case 3:
      return plusUpJewels(ctx);
    case 4:
      return capsules(ctx);
    case 5:
      return packs(ctx);
    // An index outside 0 to 5 yields an empty list, not an error.
    default:
      return {};
  }
}

}  // namespace player
