// Item keys of every family, and the item model: two-step construction, senders, the targets an
// item acts on, and receiving an item from the inbox or a lottery.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>

#include "actions/skills/skill_library_key.h"
#include "core/exceptions.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/catalog/rarity.h"
#include "fight/stats/status.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "player/catalog/item_lot_rate_group.h"
#include "player/items/item_hub.h"
#include "player/items/item_sender.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "player_fixture.h"

namespace {

using player::Item;
using player::ItemKey;
using player::ItemLibrary;
using player::ItemLotRateGroup;
using player::User;
using player_test::PlayerData;
using SK = actions::SkillLibraryKey;
using BK = fight::BadgeLibraryKey;
using EK = player::ItemLibraryEnumKey;

// Unique names are distinct within each family, lower case, and as the families write them.
TEST(ItemKey, UniqueNamesPerFamily) {
  // Gathers one family's keys, each converted to ItemKey, so that the same checks can run over
  // five unrelated key types. The label only serves the failure messages.
  struct Family {
    const char* label;
    std::vector<ItemKey> keys;
  };
  std::vector<Family> families(5);
  families[0].label = "catalogue";
  for (const EK* k : EK::values()) families[0].keys.push_back(*k);
  families[1].label = "skills";
  for (const SK* k : SK::values()) families[1].keys.push_back(*k);
  families[2].label = "badges";
  for (const BK* k : BK::values()) families[2].keys.push_back(*k);
  families[3].label = "statuses";
  for (const fight::Status* k : fight::Status::values()) families[3].keys.push_back(*k);
  families[4].label = "persons";
  for (const player::PersonLibraryKey* k : player::PersonLibraryKey::values()) families[4].keys.push_back(*k);
  std::set<std::string> all;
  for (const Family& f : families) {
    // The set starts empty for each family, so a name used by two different families passes and
    // only a repeat within one family fails.
    std::set<std::string> names;
    for (const ItemKey& k : f.keys) {
      const std::string n = k.itemUniqueName();
      EXPECT_TRUE(names.insert(n).second) << f.label << ": " << n << " twice";
      for (char c : n) EXPECT_FALSE(c >= 'A' && c <= 'Z') << n;
      all.insert(n);
      EXPECT_NE(k.itemLotRateGroup(), nullptr) << n;
    }
    EXPECT_EQ(names.size(), f.keys.size()) << f.label;
  }
  EXPECT_EQ(ItemKey(EK::ELEMENT_1).itemUniqueName(), "element_1");
  // A skill's unique name need not be its constant's name: FIRE_BALL is written "fire_07". Code
  // that looks an item up by name needs this form, while toString() further down prints FIRE_BALL.
  EXPECT_EQ(ItemKey(SK::FIRE_BALL).itemUniqueName(), "fire_07");
  EXPECT_EQ(ItemKey(BK::PP_UP).itemUniqueName(), "pp_up");
  EXPECT_EQ(ItemKey(fight::Status::EDP).itemUniqueName(), "edp");
  EXPECT_EQ(ItemKey(player::PersonLibraryKey::ARIA).itemUniqueName(), "icon_aria");
  EXPECT_EQ(ItemKey(SK::FIRE_BALL).itemLotRateGroup(), &ItemLotRateGroup::SKILL_SR);
  EXPECT_EQ(ItemKey(fight::Status::HP).itemLotRateGroup(), &ItemLotRateGroup::PLUS_1);
  EXPECT_EQ(ItemKey(player::PersonLibraryKey::LILY).itemLotRateGroup(), &ItemLotRateGroup::PERSON_CAPSULE);
  EXPECT_EQ(ItemKey(EK::FEE_STARTER).itemLotRateGroup(), &ItemLotRateGroup::ELEMENT_SHOPONLY);
  EXPECT_EQ(ItemKey(SK::KICK_RUSH).ordinalSupplier(), 1);
}

// A sender key wraps another key. Two of them are equal when their targets are equal, so they can
// be made afresh wherever needed, yet a sender key differs from the bare key it wraps although
// both share hash and unique name.
TEST(ItemKey, SenderKeysCompareByTargetAndNeverEqualTheirTarget) {
  const ItemKey plate(SK::FIRE_BALL);
  const ItemKey a = ItemLibrary::senderKey(plate);
  const ItemKey b = ItemLibrary::senderKey(ItemKey(SK::FIRE_BALL));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_EQ(std::hash<ItemKey>{}(a), std::hash<ItemKey>{}(b));
  EXPECT_NE(a, plate);
  // Sharing a hash with the target is allowed because hashed containers settle collisions by
  // equality. The reverse would break them: equal keys, such as a and b above, must have equal
  // hashes.
  EXPECT_EQ(a.hashCode(), plate.hashCode());
  EXPECT_EQ(a.itemUniqueName(), plate.itemUniqueName());
  EXPECT_EQ(player::ItemKeyEx::toSenderName(a), "fire_07");
  EXPECT_EQ(a.targetItemKey(), plate);
  // A plain key has no target, which is what tells it apart from a sender key.
  EXPECT_TRUE(plate.targetItemKey().empty());
  EXPECT_NE(a, ItemLibrary::senderKey(ItemKey(SK::WATER_BALL)));
  // The same ordinal in another family is another key.
  EXPECT_NE(ItemKey(SK::PUNCH_RUSH), ItemKey(EK::ELEMENT_1));
  // An empty key may be wrapped and then hashes to 0. A sender key may not be wrapped again: the
  // next check expects an exception, so senders never nest.
  EXPECT_EQ(ItemLibrary::senderKey(ItemKey()).hashCode(), 0u);
  EXPECT_THROW(ItemKey::senderOf(a), core::IllegalArgumentException);
  EXPECT_EQ(a.toString(), "SenderKey(FIRE_BALL)");
  // As keys of a dictionary, fresh sender keys find what an earlier one stored.
  std::unordered_set<ItemKey> set{a};
  EXPECT_EQ(set.count(ItemLibrary::senderKey(ItemKey(SK::FIRE_BALL))), 1u);
  core::Map<ItemKey, int> map;
  map.set(a, 3);
  EXPECT_EQ(map.get(b), 3);
  // The plate hashes like the stored sender key, so this lookup comes out right only if the map
  // compares keys as well. A key that is not there reads as 0.
  EXPECT_EQ(map.get(plate), 0);
}

TEST(ItemLotRateGroup, SortValuesAdvertTestsAndBossDrops) {
  EXPECT_EQ(ItemLotRateGroup::PERSON_CAPSULE.typeSortValue, 0);
  EXPECT_EQ(ItemLotRateGroup::DUMMY.typeSortValue, 12);
  // Type values rise from 0 to 12, while rarity values run the other way, from 100 for the capsule
  // to 64 for DUMMY. The span 64 to 100 holds 37 integers, as many as there are groups.
  EXPECT_EQ(ItemLotRateGroup::PERSON_CAPSULE.raritySortValue, 100);
  EXPECT_EQ(ItemLotRateGroup::DUMMY.raritySortValue, 64);
  // The two advert tests cut the groups differently. SKILL_SR passes the skill-learning one and
  // BADGE_SR does not, while the result one accepts BADGE_R and refuses SKILL_NP.
  EXPECT_TRUE(ItemLotRateGroup::SKILL_SR.isSkillLearnShowInterStitial());
  EXPECT_TRUE(ItemLotRateGroup::SKILL_SRP.isSkillLearnShowInterStitial());
  EXPECT_FALSE(ItemLotRateGroup::BADGE_SR.isSkillLearnShowInterStitial());
  EXPECT_FALSE(ItemLotRateGroup::SKILL_RP.isSkillLearnShowInterStitial());
  EXPECT_TRUE(ItemLotRateGroup::BADGE_R.isResultShowInterStitial());
  EXPECT_FALSE(ItemLotRateGroup::SKILL_NP.isResultShowInterStitial());
  EXPECT_DOUBLE_EQ(ItemLotRateGroup::ELEMENT_1.bossDropPercent, 0.001);
  EXPECT_DOUBLE_EQ(ItemLotRateGroup::ELEMENT_10.bossDropPercent, 0.0);
  EXPECT_EQ(ItemLotRateGroup::values().size(), 37u);
}

// A coin-like record item and a heart-like fighter item, as the item kinds will be.
class Coins final : public player::FreeItem<User> {
 public:
  sys::Lstring name() const override { return {"コイン", "Coins"}; }
  sys::Lstring text() const override { return {}; }
  const render::Scr* iconPngNameToScr(const player::ItemContext&, std::string_view) const override {
    return nullptr;
  }
  // True means that the item acts at the moment it is received instead of becoming an entry of the
  // item box.
  bool receiveUse() const override { return true; }

 private:
  // The constructor is private, so an item is made through Item::make, which needs this friendship
  // to reach it. A new item kind with a private constructor needs the same line.
  friend class player::Item;
  // The amount is captured by value because the action runs long after the constructor has
  // returned. The key is COIN_10 whatever the amount.
  explicit Coins(std::int32_t amount)
      : FreeItem<User>(ItemKey(EK::COIN_10), [amount](User& u) { u.asset.addMoney(amount); }) {}
};

class Heart final : public player::FreeItem<fight::Owner> {
 public:
  sys::Lstring name() const override { return {}; }
  sys::Lstring text() const override { return {}; }
  const render::Scr* iconPngNameToScr(const player::ItemContext&, std::string_view) const override {
    return nullptr;
  }
  bool receiveUse() const override { return true; }

 private:
  friend class player::Item;
  // The action is empty: the tests ask only whether a fighter's item can reach its target, not
  // what it does there.
  Heart() : FreeItem<fight::Owner>(ItemKey(EK::HEART_10), [](fight::Owner&) {}) {}
};

TEST_F(PlayerData, APricedItemMakesItsSenderWhichPutsItIntoTheBox) {
  const player::ItemContext ctx{&items, nullptr, nullptr, nullptr, &skills, &persons};
  // Item::make takes the first context for itself and hands the remaining arguments to the
  // constructor, which is why ctx appears twice here and only once for Coins, whose constructor
  // takes just the amount.
  player::Item* plate =
      items.store(Item::make<player::SkillPlateItem>(ctx, ctx, skills, SK::FIRE_BALL, 1000));
  EXPECT_EQ(plate->price(), 1000);
  EXPECT_FALSE(plate->isDroppable());
  EXPECT_EQ(plate->rarity(), &fight::Rarity::SR);
  ASSERT_EQ(plate->elements().size(), 1u);
  EXPECT_EQ(plate->elements()[0], &fight::Element::FIRE);
  // The sender is found by a fresh sender key, but lies in no lottery group's list.
  Item* sender = items.get(ItemLibrary::senderKey(ItemKey(SK::FIRE_BALL)));
  ASSERT_NE(sender, nullptr);
  EXPECT_TRUE(sender->isDroppable());
  EXPECT_TRUE(sender->isUserItem());
  EXPECT_EQ(sender->fightPublishZoomRate(), 0.5);
  // The cast is unchecked and relies on a sender key finding an ItemSender. The addresses are
  // compared because the sender must refer to the stored plate itself, not to an equal one.
  EXPECT_EQ(&static_cast<player::ItemSender*>(sender)->item(), plate);
  // The name inside the English sentence is taken in the current language through loc(), so the
  // expected text is built the same way instead of being written out.
  EXPECT_EQ(sender->text().en, "You can get " + plate->name().loc());
  EXPECT_EQ(items.itemsOfLotRateType(&ItemLotRateGroup::SKILL_SR), std::vector<const Item*>{plate});
  // Lookup by name ignores case, as the unique name is "fire_07". An unknown name gives null, so
  // callers have to check the result.
  EXPECT_EQ(items.get(std::string_view("FIRE_07")), plate);
  EXPECT_EQ(items.get(std::string_view("no_such_item")), nullptr);
  // Receiving the sender (a receive-use item) puts the plate into the box.
  User user;
  sender->onReceiveFromLotteryOrInbox(user);
  ASSERT_EQ(user.itemBox.list.size(), 1u);
  EXPECT_EQ(user.itemBox.list[0]->item, plate);
  // The plate itself is not used on receipt: a box entry.
  plate->onReceiveFromLotteryOrInbox(user);
  // Entries are not merged: the same plate received twice, once through its sender and once
  // directly, takes two places in the box.
  EXPECT_EQ(user.itemBox.list.size(), 2u);
}

TEST_F(PlayerData, AnItemReachesTheTargetOfItsKindOrNothing) {
  // With an empty context every catalogue pointer is null. These items can still be made and used;
  // what they lack is a fallback icon, as the scr() check shows.
  const player::ItemContext ctx{};
  auto coins = Item::make<Coins>(ctx, 30);
  auto heart = Item::make<Heart>(ctx);
  auto jewel = Item::make<player::PlusUpJewel>(ctx, fight::Status::HP, 1000);
  User user;
  player::AllyPerson& flade = own(user, player::PersonLibraryKey::FLADE);
  // A record item used on an owned character reaches its user.
  EXPECT_TRUE(coins->useBy(&flade));
  // The character passes the coins on to the user it belongs to, so 30 arrives in the user's
  // asset. Using the same object again adds another 30, since use does not consume the item
  // itself.
  EXPECT_EQ(user.asset.money, 30);
  EXPECT_TRUE(user.useItem(*coins));
  EXPECT_EQ(user.asset.money, 60);
  EXPECT_TRUE(jewel->useBy(static_cast<player::UserPerson*>(&flade)));
  EXPECT_EQ(flade.currentPlusNumOf(&fight::Status::HP), 1);
  // A null target is an ordinary "not used" and returns false, whereas a target of the wrong kind
  // throws.
  EXPECT_FALSE(coins->useBy(static_cast<User*>(nullptr)));
  // A fighter's item on a character, and a character's item on the record, are misuses.
  EXPECT_THROW(heart->useBy(static_cast<player::UserPerson*>(&flade)), core::IllegalStateException);
  EXPECT_THROW(jewel->useBy(&user), core::IllegalStateException);
  // Without an icon of its own an item has the catalogue's fallback (none here).
  EXPECT_EQ(coins->scr(), nullptr);
  EXPECT_TRUE(coins->isDroppable());
  EXPECT_EQ(coins->price(), 0);
}

TEST_F(PlayerData, AHeartReachingTheRecordIsLoggedAndLeftUnused) {
  plat::headless::HeadlessEngine engine;
  // The capture has to exist before the heart is received, or the message would be missed. It is
  // built on the engine's log, so the engine is declared first and destroyed last.
  plat::headless::LogCapture logs{engine.log()};
  auto heart = Item::make<Heart>(player::ItemContext{});
  User user;
  // The mismatch that makes useBy throw is only logged on this path. Receiving goes on without an
  // exception, and the heart is neither used nor kept in the box.
  EXPECT_NO_THROW(heart->onReceiveFromLotteryOrInbox(user));
  EXPECT_TRUE(user.itemBox.list.empty());
  EXPECT_TRUE(logs.contains(
      "item HEART_10 acts on a character or a fighter, not on the player's record: received and "
      "left unused"));
}

}  // namespace
