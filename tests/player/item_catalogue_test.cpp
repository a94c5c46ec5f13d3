// The item catalogue: its six phases in order, lookups by key and by case-folded unique name,
// the lottery groups' lists, and senders found by their sender keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/skills/skill_library_key.h"
#include "catalogue_fixture.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/status.h"
#include "platform/headless/log_capture.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/items/item_sender.h"
#include "player/items/plus_up_jewel.h"
#include "player/kinds/element_item.h"
#include "player/kinds/item_pack_item.h"
#include "player/kinds/person_join.h"

namespace {

using player::ItemKey;
using player::ItemLibrary;
using player::ItemLotRateGroup;
using EK = player::ItemLibraryEnumKey;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;
using player_test::Catalogue;

// Turns a list into unique names in the same order, so that a failed comparison prints readable
// names instead of pointers.
std::vector<std::string> namesOf(const std::vector<const player::Item*>& list) {
  std::vector<std::string> names;
  for (const player::Item* i : list) names.push_back(i->key().itemUniqueName());
  return names;
}

TEST_F(Catalogue, SixPhasesRegisterEveryFamilyInOrder) {
  std::vector<ItemKey> expected;
  for (const EK* k :
       {&EK::ELEMENT_1,        &EK::ELEMENT_3,       &EK::ELEMENT_5,   &EK::ELEMENT_10,
        &EK::FEE_ELEMENT_1,    &EK::FEE_STARTER,     &EK::COIN_1,      &EK::COIN_5,
        &EK::COIN_10,          &EK::COIN_1000,       &EK::COIN_5000,   &EK::COIN_10000,
        &EK::HEART_10,         &EK::HEART_50,        &EK::HEART_100,   &EK::EXP_200,
        &EK::EXP_600,          &EK::EXP_1000,        &EK::EXP_2000,    &EK::FP_500,
        &EK::FP_1000,          &EK::FP_2000,         &EK::REBORN_STAR, &EK::LOT_TICKET_CHARACTER,
        &EK::LOT_TICKET_SKILL, &EK::LOT_TICKET_BADGE})
    expected.push_back(*k);
  // The middle families are taken from their values() lists, so a new skill or badge is expected
  // here without an edit, while the enum keys before and after them are written out and must be
  // kept in step by hand.
  for (const SK* k : SK::values()) expected.push_back(*k);
  for (const BK* k : BK::values()) expected.push_back(*k);
  for (const fight::Status* s : fight::Status::values()) expected.push_back(*s);
  for (const player::PersonLibraryKey* k : player::PersonLibraryKey::values()) expected.push_back(*k);
  for (const EK* k :
       {&EK::HP_3, &EK::MP_3, &EK::PP_3, &EK::KP_3, &EK::EP_3, &EK::DP_3, &EK::EDP_3, &EK::SP_3})
    expected.push_back(*k);
  std::vector<ItemKey> registered;
  // Iterating the map gives registration order, which is what this test compares. No sender key is
  // expected here, although get finds senders, so code that walks the map does not meet them.
  for (const auto& [key, row] : items.map) registered.push_back(key);
  EXPECT_EQ(registered, expected);
  // The 26 is the number of enum keys listed first; then come 8 statuses, 12 characters and 8
  // packs. A new status or character passes the comparison above but fails here until its number
  // is raised.
  EXPECT_EQ(items.count(), 26 + static_cast<int>(SK::values().size() + BK::values().size()) + 8 + 12 + 8);
}

TEST_F(Catalogue, TheLoadListsEachPhaseInTheLog) {
  // The capture must exist before loadNow, since it is the load that writes the phase lines. A
  // second library is loaded because the one in the fixture has already been filled.
  plat::headless::LogCapture log;
  player::ItemLibrary again;
  // The second load gets a drop library of its own, so what it registers does not end up in the
  // fixture's drops.
  player::DropItemLibrary moreDrops;
  player::ItemContext ctx;
  ctx.skillLibrary = &skills;
  ctx.personLibrary = &persons;
  ctx.badgeLibrary = &badges;
  ctx.dropItems = &moreDrops;
  again.setRows(&table, ctx);
  again.loadNow();
  std::vector<std::string> phases;
  // Only lines that start with the phase prefix are kept, cut at the first colon. "ItemLibrary
  // phase 6 / 6: 8 items: ..." becomes "ItemLibrary phase 6 / 6", so the order is tested apart
  // from the contents.
  for (const std::string& line : log.lines())
    if (line.rfind("ItemLibrary phase", 0) == 0) phases.push_back(line.substr(0, line.find(':')));
  EXPECT_EQ(phases, (std::vector<std::string>{"ItemLibrary phase 1 / 6", "ItemLibrary phase 2 / 6",
                                              "ItemLibrary phase 3 / 6", "ItemLibrary phase 4 / 6",
                                              "ItemLibrary phase 5 / 6", "ItemLibrary phase 6 / 6"}));
  EXPECT_TRUE(
      log.contains("ItemLibrary phase 6 / 6: 8 items: hp_3, mp_3, pp_3, kp_3, ep_3, dp_3, edp_3, sp_3"));
}

TEST_F(Catalogue, UniqueNamesAreCaseFolded) {
  EXPECT_EQ(items.get(std::string_view("ELEMENT_1")), items.get(ItemKey(EK::ELEMENT_1)));
  EXPECT_EQ(items.get(std::string_view("element_1")), items.get(ItemKey(EK::ELEMENT_1)));
  EXPECT_EQ(items.get(std::string_view("Icon_Aria")), items.get(ItemKey(player::PersonLibraryKey::ARIA)));
  // The unique name need not resemble the enum name: FIRE_BALL is found as "fire_07". Saved data
  // uses this unique name, so changing it would cut existing saves off from their item.
  EXPECT_EQ(items.get(std::string_view("FIRE_07")), items.get(ItemKey(SK::FIRE_BALL)));
  EXPECT_EQ(items.get(std::string_view("no_such_item")), nullptr);
  EXPECT_EQ(items.get(std::string_view("")), nullptr);
}

TEST_F(Catalogue, GroupListsKeepRegistrationOrder) {
  EXPECT_EQ(namesOf(items.itemsOfLotRateType(&ItemLotRateGroup::PLUS_3)),
            (std::vector<std::string>{"hp_3", "mp_3", "pp_3", "kp_3", "ep_3", "dp_3", "edp_3", "sp_3"}));
  EXPECT_EQ(namesOf(items.itemsOfLotRateType(&ItemLotRateGroup::PLUS_1)),
            (std::vector<std::string>{"hp", "mp", "pp", "kp", "ep", "dp", "edp", "sp"}));
  EXPECT_EQ(namesOf(items.itemsOfLotRateType(&ItemLotRateGroup::ELEMENT_SHOPONLY)),
            (std::vector<std::string>{"fee_element_1", "fee_starter"}));
  EXPECT_EQ(namesOf(items.itemsOfLotRateType(&ItemLotRateGroup::COIN_FIELDDROP)),
            (std::vector<std::string>{"coin_1", "coin_5", "coin_10"}));
  EXPECT_EQ(items.itemsOfLotRateType(&ItemLotRateGroup::PERSON_CAPSULE).size(), 12u);
  // The list is kept: the same object on the next request.
  EXPECT_EQ(&items.itemsOfLotRateType(&ItemLotRateGroup::PLUS_3),
            &items.itemsOfLotRateType(&ItemLotRateGroup::PLUS_3));
}

TEST_F(Catalogue, PacksTargetTheirStatusJewel) {
  const std::vector<std::pair<const EK*, const fight::Status*>> packs{
      {&EK::HP_3, &fight::Status::HP},   {&EK::MP_3, &fight::Status::MP}, {&EK::PP_3, &fight::Status::PP},
      {&EK::KP_3, &fight::Status::KP},   {&EK::EP_3, &fight::Status::EP}, {&EK::DP_3, &fight::Status::DP},
      {&EK::EDP_3, &fight::Status::EDP}, {&EK::SP_3, &fight::Status::SP}};
  for (const auto& [key, status] : packs) {
    // get returns the base type, so the cast is what proves the kind. It gives null both for a
    // missing item and for one of another kind, hence the ASSERT before the first member is read.
    const auto* pack = dynamic_cast<const player::ItemPackItem*>(items.get(ItemKey(*key)));
    ASSERT_NE(pack, nullptr) << key->name();
    const auto* jewel = dynamic_cast<const player::PlusUpJewel*>(pack->item);
    ASSERT_NE(jewel, nullptr) << key->name();
    EXPECT_EQ(jewel->plus.status, status);
    // The pack points at the catalogue's own jewel, not at a copy. This is why the order of phases
    // matters: packs are registered in the last one, when the status jewels already exist.
    EXPECT_EQ(jewel, items.get(ItemKey(*status)));
    EXPECT_EQ(pack->num, 3);
  }
  const auto* one = dynamic_cast<const player::ElementItem*>(items.get(ItemKey(EK::ELEMENT_1)));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->num, 1);
}

TEST_F(Catalogue, SenderKeysFindSendersThatDropInTheirItemsPlace) {
  // Priced items and the receive-on-use items that need a sender: the catalogue finds the sender,
  // the drop library holds the sender's drop, never the item's own.
  const std::vector<ItemKey> sent{ItemKey(SK::POWER_BINTA), ItemKey(EK::EXP_200),
                                  ItemKey(EK::REBORN_STAR), ItemKey(fight::Status::HP),
                                  ItemKey(EK::ELEMENT_1),   ItemKey(EK::LOT_TICKET_SKILL),
                                  ItemKey(EK::FEE_STARTER), ItemKey(BK::RARE_DROPUP)};
  // For each key the chain is followed in full: senderKey to the sender, the sender to the very
  // item in the catalogue, and the drop to that same sender. A direct drop for the item would be a
  // second route past its sender, so it must be absent.
  for (const ItemKey& key : sent) {
    const auto* sender = dynamic_cast<const player::ItemSender*>(items.get(ItemLibrary::senderKey(key)));
    ASSERT_NE(sender, nullptr) << key.toString();
    EXPECT_EQ(&sender->item(), items.get(key)) << key.toString();
    EXPECT_EQ(drops.get(key), nullptr) << key.toString() << " drops only through its sender";
    ASSERT_NE(drops.get(ItemLibrary::senderKey(key)), nullptr) << key.toString();
    EXPECT_EQ(&drops.get(ItemLibrary::senderKey(key))->dropped(), sender);
    // dropOf is given the item's own key and still returns the sender's drop, so callers need not
    // know which items travel by sender.
    EXPECT_EQ(dropOf(key), drops.get(ItemLibrary::senderKey(key)));
  }
  // Coins, hearts, packs, friend points and capsules drop under their own keys.
  for (const ItemKey& key : {ItemKey(EK::COIN_1), ItemKey(EK::HEART_100), ItemKey(EK::HP_3),
                             ItemKey(EK::FP_500), ItemKey(player::PersonLibraryKey::FLADE)}) {
    // The opposite group: the drop holds the item itself, and the lookup by sender key gives null
    // instead of a sender nobody needs.
    ASSERT_NE(drops.get(key), nullptr) << key.toString();
    EXPECT_EQ(&drops.get(key)->dropped(), items.get(key));
    EXPECT_EQ(items.get(ItemLibrary::senderKey(key)), nullptr) << key.toString() << " needs no sender";
  }
  // Senders are in no group list.
  for (const player::Item* i : items.itemsOfLotRateType(&ItemLotRateGroup::SKILL_R))
    EXPECT_FALSE(i->key().isSender());
}

TEST_F(Catalogue, AFightsGrantsGoThroughTheCatalogue) {
  player::User tx;
  // The grant is named by enum name, not by unique name. It must end as one box entry that points
  // at the catalogue's skill item.
  tx.useSkillItem("FLAME_SWORD");
  ASSERT_EQ(tx.itemBox.list.size(), 1u);
  EXPECT_EQ(tx.itemBox.list[0]->item, items.get(ItemKey(SK::FLAME_SWORD)));
  tx.usePersonItem("LILY");
  ASSERT_NE(tx.characterBox.get(player::PersonLibraryKey::LILY), nullptr);
  // The new character has to point back at the user that received it.
  EXPECT_EQ(tx.characterBox.get(player::PersonLibraryKey::LILY)->getUser(), &tx);
}

}  // namespace
