// The item box and the inbox: numbering, the capacity at its limit, merging, deadlines at month
// ends and the days left either side of one, receiving, the saved forms, and the sort orders.
#include <gtest/gtest.h>

#include "actions/skills/skill_library_key.h"
#include "core/save_form.h"
#include "fight/stats/status.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "player/items/inbox.h"
#include "player/items/item_box.h"
#include "player/items/item_hub.h"
#include "player/items/item_sort_type.h"
#include "player/items/plus_up_jewel.h"
#include "player/items/skill_plate_item.h"
#include "player_fixture.h"

namespace {

using core::DateTime;
using player::InboxItem;
using player::Item;
using player::ItemBox;
using player::ItemKey;
using player::ItemSortType;
using player::User;
using player_test::PlayerData;
using EK = player::ItemLibraryEnumKey;
using SK = actions::SkillLibraryKey;

// A receive-use coin item and a priced exp food, as the item kinds will be.
class Coins final : public player::FreeItem<User> {
 public:
  sys::Lstring name() const override { return {}; }
  sys::Lstring text() const override { return {}; }
  const render::Scr* iconPngNameToScr(const player::ItemContext&, std::string_view) const override {
    return nullptr;
  }
  // True here means that receiving the item runs its use function at once instead of storing it.
  // The receiving test depends on that: three coins raise the money by 300 and leave no entry in
  // the item box.
  bool receiveUse() const override { return true; }

 private:
  friend class player::Item;
  // The constructor is private and Item is a friend, so instances come from Item::make. Each use
  // adds 100, so an entry of three adds 300.
  Coins() : FreeItem<User>(ItemKey(EK::COIN_10), [](User& u) { u.asset.addMoney(100); }) {}
};

// The opposite case to Coins: it is mixable and not used on receipt, so each one received becomes
// an entry in the item box and counts toward the capacity.
class Food final : public player::FeeItem<player::UserPerson>,
                   public player::MixableItem<player::UserPerson> {
 public:
  sys::Lstring text() const override { return {}; }
  const render::Scr* iconPngNameToScr(const player::ItemContext&, std::string_view) const override {
    return nullptr;
  }
  bool receiveUse() const override { return false; }
  const MixableItem* asMixable() const override { return this; }
  bool usableByPerson(const player::PersonLibraryKey*, std::span<const Item* const>) const override {
    return true;
  }
  bool usableBy(player::UserPerson&, std::span<const Item* const>) const override { return true; }
  std::int32_t coinCost(player::UserPerson&) const override { return 0; }
  std::int32_t sellingPrice() const override { return 0; }

 private:
  friend class player::Item;
  Food()
      : FeeItem(ItemKey(EK::EXP_200), {"バナナ", "Banana"}, 500,
                [](player::UserPerson& u) { u.growth().expAdd(200); }) {}
};

class ItemBoxes : public PlayerData {
 protected:
  // The pointers returned by store are kept so that tests can compare identity: an entry loaded by
  // its saved name must point at this very object, not at an equal one.
  ItemBoxes() {
    food = items.store(Item::make<Food>(ctx));
    coins = items.store(Item::make<Coins>(ctx));
    plate = items.store(Item::make<player::SkillPlateItem>(ctx, ctx, skills, SK::FIRE_BALL, 1000));
    jewel = items.store(Item::make<player::PlusUpJewel>(ctx, fight::Status::HP, 1000));
  }
  // The default initializer runs before the constructor body, so ctx is ready when the items are
  // made. It takes the addresses of base-class members, which exist by then.
  const player::ItemContext ctx{&items, nullptr, nullptr, nullptr, &skills, &persons};
  Item* food;
  Item* coins;
  Item* plate;
  Item* jewel;
};

TEST_F(ItemBoxes, EntriesAreNumberedOneAboveTheHighest) {
  ItemBox box;
  EXPECT_EQ(box.itemGet(food)->uniqueId, 0);
  box.itemGet(food);
  // This third entry was numbered 2 and is changed to 5 by hand. The next number is 6, which shows
  // that numbering follows the highest id present and not the count of entries, which would give
  // 3.
  box.itemGet(food)->uniqueId = 5;
  EXPECT_EQ(box.itemGet(food)->uniqueId, 6);
  // Merged boxes can hold one number twice; the entries move with their box.
  ItemBox other;
  // The other box starts its own numbering at 0. After the merge the ids are 0, 1, 5, 6 and 0, so
  // code that looks up an entry by uniqueId alone cannot assume a single match.
  auto moved = other.itemGet(jewel);
  box.merge(other);
  EXPECT_EQ(moved->uniqueId, 0);
  EXPECT_EQ(moved->parentBox, &box);
  EXPECT_TRUE(other.list.empty());
  EXPECT_EQ(box.list.size(), 5u);
}

TEST_F(ItemBoxes, TheCapacityCountsOnlyMixableItemsAndNeverFallsBelowThirty) {
  ItemBox box;
  // A limit of 10 reads back as 30 further down. Without that floor the 30 mixable items added
  // next would already exceed the box.
  box.itemNumMax = 10;
  // Even i adds a jewel and odd i a food, 15 of each, so both kinds are shown to count. The five
  // coins and the null entry that follow take places in the list but leave itemNum at 30.
  for (int i = 0; i < 30; ++i) box.itemGet(i % 2 ? food : jewel);
  for (int i = 0; i < 5; ++i) box.itemGet(coins);
  box.itemGet(nullptr);  // a saved name that matches nothing
  EXPECT_EQ(box.itemNum(), 30);
  EXPECT_FALSE(box.isExceeded());
  EXPECT_EQ(box.itemNumMax, 30);
  // Exactly 30 of 30 is still within the limit; this plate makes 31 and tips it over. The list
  // then holds 37 entries, of which upsMixableItems returns 31.
  box.itemGet(plate);
  EXPECT_TRUE(box.isExceeded());
  EXPECT_EQ(box.upsMixableItems().size(), 31u);
}

TEST_F(ItemBoxes, DeadlinesAreSixMonthsOnClampedAtTheMonthsEnd) {
  const struct {
    DateTime aquired, deadline;
  } cases[] = {
      {DateTime(2023, 8, 31, 10, 0, 0), DateTime(2024, 2, 29, 10, 0, 0)},
      {DateTime(2022, 8, 31, 10, 0, 0), DateTime(2023, 2, 28, 10, 0, 0)},
      {DateTime(2024, 1, 31, 12, 0, 0), DateTime(2024, 7, 31, 12, 0, 0)},
      {DateTime(2024, 12, 31, 23, 59, 59), DateTime(2025, 6, 30, 23, 59, 59)},
      {DateTime(2024, 7, 15, 0, 0, 1), DateTime(2025, 1, 15, 0, 0, 1)},
  };
  for (const auto& c : cases) {
    // The clock must be set before the entry is built, because the constructor stamps the arrival
    // from it and works the deadline out from that. 31 August plus six months would be 31
    // February, which becomes the 29th in 2024 and the 28th in 2023, with the time of day kept.
    clock.now = c.aquired;
    const InboxItem e(coins, 1, "prize", "");
    EXPECT_EQ(e.aquiredYmd, core::toyyyyMMddHHmmss(c.aquired));
    EXPECT_EQ(e.deadlineYmd, core::toyyyyMMddHHmmss(c.deadline)) << e.aquiredYmd;
  }
}

TEST_F(ItemBoxes, DaysLeftAreCutTowardZeroEitherSideOfTheDeadline) {
  clock.now = DateTime(2024, 1, 1, 12, 0, 0);
  const InboxItem e(coins, 1, "prize", "20240110120000");
  // Rounding down would fail here. One second short of a full day left gives 0, and four hours
  // past the deadline also gives 0, where a floor would give -1. The value reaches -1 only once a
  // whole day has passed, so 0 alone does not tell whether the entry has expired.
  const struct {
    DateTime now;
    std::int32_t days;
  } cases[] = {
      {DateTime(2024, 1, 1, 12, 0, 0), 9},   {DateTime(2024, 1, 9, 12, 0, 1), 0},
      {DateTime(2024, 1, 10, 8, 0, 0), 0},   {DateTime(2024, 1, 10, 16, 0, 0), 0},
      {DateTime(2024, 1, 11, 12, 0, 0), -1}, {DateTime(2024, 1, 9, 12, 0, 0), 1},
  };
  for (const auto& c : cases) {
    clock.now = c.now;
    EXPECT_EQ(e.restDays(), c.days) << core::toyyyyMMddHHmmss(c.now);
  }
}

TEST_F(ItemBoxes, ReceivingAnEntryGivesItsItemItsCountOfTimesThenRemovesIt) {
  User user;
  // The test holds its own share of each entry, so the object stays alive while its own method
  // takes it out of the inbox.
  auto coinEntry = std::make_shared<InboxItem>(coins, 3, "prize", "");
  auto foodEntry = std::make_shared<InboxItem>(food, 2, "prize", "");
  auto lost = std::make_shared<InboxItem>(nullptr, 1, "prize", "");
  user.inbox.inboxItemGet(coinEntry);
  user.inbox.inboxItemGet(foodEntry);
  user.inbox.inboxItemGet(lost);
  coinEntry->receiveFromUserThenRemove(user, coinEntry->num);
  EXPECT_EQ(user.asset.money, 300);
  foodEntry->receiveFromUserThenRemove(user, foodEntry->num);
  // Two entries are the two foods, one per unit of the count. A coin entry here would mean that a
  // receive-on-use item had been stored as well as used.
  EXPECT_EQ(user.itemBox.list.size(), 2u);
  // An entry whose item is null has nothing to give, yet it must still be removed, or it would
  // stay in the inbox for good.
  lost->receiveFromUserThenRemove(user, 1);
  EXPECT_TRUE(user.inbox.itemList.empty());
}

TEST_F(ItemBoxes, SavedEntriesKeepUnknownNamesAndAMalformedDateReadsAsAbsent) {
  plat::headless::HeadlessEngine engine;
  // The engine is a boot of its own: give it the same services.
  player::PlayerServices::current() =
      player::PlayerServices{&skills, &badges, &persons, &items, nullptr, &handOver, {}, &draws, &clock};
  plat::headless::LogCapture logs{engine.log()};
  // The engine's own save context, open while the engine lives.
  core::SaveContext::Scope saving(core::SaveContext::current());
  // The clock is fixed before anything is built or loaded, since its value shows up in the
  // expected text: arrival on 31 March at 09:00, deadline on 30 September because that month has
  // no 31st.
  clock.now = DateTime(2024, 3, 31, 9, 0, 0);
  User user;
  user.itemBox.itemGet(food);
  user.itemBox.itemGet(plate);
  user.inbox.inboxItemGet(std::make_shared<InboxItem>(coins, 2, "prize", ""));
  EXPECT_EQ(
      core::toJsonText(user.itemBox),
      R"({"list":[{"itemKeyForSave":"exp_200","uniqueId":0},{"itemKeyForSave":"fire_07","uniqueId":1}],)"
      R"("sortTypeForSave":"DATE","itemNumMax":30})");
  EXPECT_EQ(core::toJsonText(user.inbox),
            R"({"itemList":[{"num":2,"aquiredReason":"prize","aquiredYmd":"20240331090000",)"
            R"("deadlineYmd":"20240930090000","itemKeyForSave":"coin_10"}]})");

  ItemBox box;
  // The name "gone" matches no stored item. Its entry is loaded with a null item but keeps its
  // name and its id 9, so saving the box again reproduces the same text and the player's entry is
  // not lost.
  ASSERT_TRUE(core::fromJsonText(
      R"({"list":[{"itemKeyForSave":"exp_200","uniqueId":4},{"itemKeyForSave":"gone","uniqueId":9}],)"
      R"("sortTypeForSave":"NAME","itemNumMax":35})",
      box));
  ASSERT_EQ(box.list.size(), 2u);
  EXPECT_EQ(box.list[0]->item, food);
  EXPECT_EQ(box.list[0]->parentBox, &box);
  EXPECT_EQ(box.list[1]->item, nullptr);
  EXPECT_EQ(box.sortType, &ItemBox::SortType::NAME);
  EXPECT_EQ(box.itemNumMax, 35);
  EXPECT_EQ(core::toJsonText(box),
            R"({"list":[{"itemKeyForSave":"exp_200","uniqueId":4},{"itemKeyForSave":"gone","uniqueId":9}],)"
            R"("sortTypeForSave":"NAME","itemNumMax":35})");

  player::Inbox inbox;
  // The three entries cover the ways a date falls back. The first takes its arrival from the clock
  // and its deadline six months later. The second has a bad deadline, so it is worked out from its
  // own arrival, 31 January, giving 31 July at 12:00. The third has a bad arrival, replaced by the
  // clock, while its valid deadline is kept.
  ASSERT_TRUE(core::fromJsonText(
      R"({"itemList":[{"num":1,"aquiredReason":"a","aquiredYmd":"","deadlineYmd":"","itemKeyForSave":"coin_10"},)"
      R"({"num":1,"aquiredReason":"b","aquiredYmd":"20240131120000","deadlineYmd":"2024-07-31",)"
      R"("itemKeyForSave":"coin_10"},)"
      R"({"num":1,"aquiredReason":"c","aquiredYmd":"yesterday","deadlineYmd":"20241231000000",)"
      R"("itemKeyForSave":"coin_10"}]})",
      inbox));
  ASSERT_EQ(inbox.itemList.size(), 3u);
  EXPECT_EQ(inbox.itemList[0]->aquiredYmd, "20240331090000");
  EXPECT_EQ(inbox.itemList[0]->deadlineYmd, "20240930090000");
  EXPECT_EQ(inbox.itemList[1]->deadlineYmd, "20240731120000");
  EXPECT_EQ(inbox.itemList[2]->aquiredYmd, "20240331090000");
  EXPECT_EQ(inbox.itemList[2]->deadlineYmd, "20241231000000");
  EXPECT_EQ(inbox.itemList[0]->item, coins);
  EXPECT_TRUE(logs.contains("inbox: saved deadline \"2024-07-31\" of coin_10 is not a date; read as none"));
  EXPECT_TRUE(
      logs.contains("inbox: saved arrival date \"yesterday\" of coin_10 is not a date; read as none"));
}

TEST_F(ItemBoxes, SortOrdersReturnSortedCopies) {
  ItemBox box;
  auto first = box.itemGet(food);
  auto second = box.itemGet(plate);
  auto third = box.itemGet(food);
  const auto& list = box.list;
  const auto byType = ItemSortType::TYPE.sortAndGetNewList(list);
  EXPECT_EQ(byType[0], second);
  const auto byRarity = ItemSortType::RARE.sortAndGetNewList(list);
  EXPECT_EQ(byRarity[0], second);
  // NEW puts the latest entry first, here the reverse of the order of adding, while DATE keeps the
  // list as it stands.
  const auto newest = ItemSortType::NEW.sortAndGetNewList(list);
  EXPECT_EQ(newest, (std::vector<std::shared_ptr<player::ItemInstance>>{third, second, first}));
  EXPECT_EQ(ItemSortType::DATE.sortAndGetNewList(list), list);
  EXPECT_EQ(box.list[0], first);  // the box's own list is untouched
  // Keys through their catalogue items; ties by key order.
  const std::vector<ItemKey> keys{ItemKey(EK::EXP_200), ItemKey(fight::Status::HP), ItemKey(SK::FIRE_BALL),
                                  ItemKey(EK::COIN_10)};
  // The jewel comes out ahead of the food although the food is first in the input, so the result
  // is not merely the input order with the plate moved to the front.
  EXPECT_EQ(ItemSortType::RARE.sortAndGetNewList(items, keys),
            (std::vector<ItemKey>{ItemKey(SK::FIRE_BALL), ItemKey(fight::Status::HP), ItemKey(EK::EXP_200),
                                  ItemKey(EK::COIN_10)}));
  // nextType forms a cycle, as a sort button needs: RARE, the last, leads back to DATE.
  EXPECT_EQ(&ItemSortType::DATE.nextType(), &ItemSortType::NEW);
  EXPECT_EQ(&ItemSortType::RARE.nextType(), &ItemSortType::DATE);
  EXPECT_EQ(ItemSortType::RARE.sortName().ja, "レア度順");
}

class Player final : public player::Friend {
 public:
  Player(std::int32_t rank, const player::AllyPerson* leader, std::string login)
      : rank_(rank), leader_(leader), login_(std::move(login)) {}
  std::int32_t rank() const override { return rank_; }
  const player::AllyPerson* ups() const override { return leader_; }
  std::string lastLogin() const override { return login_; }

 private:
  std::int32_t rank_;
  // A plain pointer that is not owned and may be null, as for d below; the character must outlive
  // the Player.
  const player::AllyPerson* leader_;
  std::string login_;
};

TEST_F(PlayerData, FriendOrders) {
  User user;
  player::AllyPerson& aria = own(user, player::PersonLibraryKey::ARIA);
  player::AllyPerson& flade = own(user, player::PersonLibraryKey::FLADE);
  const Player a(5, &aria, "20240101000000"), b(9, &aria, "20240301000000"), c(7, &flade, ""),
      d(9, nullptr, "20240201000000");
  const std::vector<const player::Friend*> friends{&a, &b, &c, &d};
  using F = player::FriendSortType;
  using V = std::vector<const player::Friend*>;
  EXPECT_EQ(F::DATE.sortAndGetNewList(friends), friends);
  // Higher ranks come first. b and d tie at 9; b is ahead both in the input and by login, so this
  // line alone does not show which rule settles a tie.
  EXPECT_EQ(F::RANK.sortAndGetNewList(friends), (V{&b, &d, &c, &a}));
  // d has no leader and must sort last without its null pointer being followed. a and b share a
  // leader, and b comes first against the input order, so the tie is not left as it was found.
  EXPECT_EQ(F::PERSON.sortAndGetNewList(friends), (V{&c, &b, &a, &d}));
  EXPECT_EQ(F::LAST_LOGIN.sortAndGetNewList(friends), (V{&b, &d, &a, &c}));
  EXPECT_EQ(&F::LAST_LOGIN.nextType(), &F::DATE);
}

}  // namespace
