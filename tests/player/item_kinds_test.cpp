// The item kinds: what one use does to the record, how each kind lies in the field and trades,
// the mixing rules of the reborn star, and names and texts in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/status.h"
#include "platform/headless/log_capture.h"
#include "player/items/inbox.h"
#include "player/items/item_sender.h"
#include "player/kinds/exp_food.h"
#include "player/kinds/reborn_star.h"

namespace {

using player::ItemKey;
using player::User;
using EK = player::ItemLibraryEnumKey;
using BK = fight::BadgeLibraryKey;
using player_test::Catalogue;

// A snapshot of everything that a receipt may change. The defaulted comparison covers all fields,
// so a kind that also touches a balance it should leave alone fails its case.
struct Wallet {
  std::int32_t money, freeElement, feeElement, friendPoint, personLotTicket, skillLotTicket, badgeLotTicket;
  double rGetCoin;
  std::size_t boxEntries;
  bool operator==(const Wallet&) const = default;
};

// The values are matched to Wallet by position, and most share one type, so a swapped pair would
// still compile. Keep this order, the struct's and that of the table rows the same.
Wallet walletOf(const User& u) {
  const player::Asset& a = u.asset;
  return {a.money,          a.freeElement,    a.feeElement,        a.friendPoint,        a.personLotTicket,
          a.skillLotTicket, a.badgeLotTicket, u.history.r_getCoin, u.itemBox.list.size()};
}

// Being in the same namespace as Wallet, this is found by GoogleTest when it prints a failed
// comparison; without it the output would be raw bytes.
std::ostream& operator<<(std::ostream& os, const Wallet& w) {
  return os << "money " << w.money << " free " << w.freeElement << " fee " << w.feeElement << " fp "
            << w.friendPoint << " tickets " << w.personLotTicket << "/" << w.skillLotTicket << "/"
            << w.badgeLotTicket << " r_getCoin " << w.rGetCoin << " box " << w.boxEntries;
}

TEST_F(Catalogue, OneReceiptOfEachKindChangesTheRecordSo) {
  // The number in a coin's key is not its value: COIN_1 pays 5, COIN_5 pays 30 and COIN_10 pays
  // 100. Coins raise r_getCoin by the same amount as the money. FEE_STARTER changes two balances
  // at once, 10 paid elements and one character ticket.
  struct Case {
    const EK* key;
    Wallet after;
  };
  // money free fee fp tickets(person skill badge) r_getCoin box
  const Case cases[] = {
      {&EK::COIN_1, {5, 0, 0, 0, 0, 0, 0, 5, 0}},
      {&EK::COIN_5, {30, 0, 0, 0, 0, 0, 0, 30, 0}},
      {&EK::COIN_10, {100, 0, 0, 0, 0, 0, 0, 100, 0}},
      {&EK::COIN_10000, {10000, 0, 0, 0, 0, 0, 0, 10000, 0}},
      {&EK::ELEMENT_1, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {&EK::ELEMENT_10, {0, 10, 0, 0, 0, 0, 0, 0, 0}},
      {&EK::FEE_ELEMENT_1, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {&EK::FEE_STARTER, {0, 0, 10, 0, 1, 0, 0, 0, 0}},
      {&EK::LOT_TICKET_CHARACTER, {0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {&EK::LOT_TICKET_SKILL, {0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {&EK::LOT_TICKET_BADGE, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {&EK::FP_2000, {0, 0, 0, 2000, 0, 0, 0, 0, 0}},
      // Kept for mixing: one box entry each.
      {&EK::EXP_600, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {&EK::REBORN_STAR, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      // A pack receives three jewels, one entry each.
      {&EK::KP_3, {0, 0, 0, 0, 0, 0, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    // A new user for each case keeps the receipts from adding up, so every expected row is the
    // effect of one receipt alone.
    User user;
    item(ItemKey(*c.key)).onReceiveFromLotteryOrInbox(user);
    EXPECT_EQ(walletOf(user), c.after) << c.key->name();
  }
}

TEST_F(Catalogue, APackPutsItsJewelsIntoTheBoxOneByOne) {
  User user;
  item(ItemKey(EK::HP_3)).onReceiveFromLotteryOrInbox(user);
  ASSERT_EQ(user.itemBox.list.size(), 3u);
  // The three entries share one catalogue object. What tells them apart is the entry, not the item
  // it points to.
  for (const auto& entry : user.itemBox.list) EXPECT_EQ(entry->item, items.get(ItemKey(fight::Status::HP)));
}

TEST_F(Catalogue, AnInboxEntryOfFriendPointsPaysAtOnceAndLeavesTheBoxAlone) {
  User user;
  auto entry = std::make_shared<player::InboxItem>(&item(ItemKey(EK::FP_500)), 2, "", "", clock);
  user.inbox.inboxItemGet(entry);
  // The count multiplies the use: 2 times 500 points gives 1000. The entry then leaves the inbox
  // and nothing passes through the item box.
  entry->receiveFromUserThenRemove(user, 2);
  EXPECT_EQ(user.asset.friendPoint, 1000);
  EXPECT_TRUE(user.itemBox.list.empty());
  EXPECT_TRUE(user.inbox.itemList.empty());
}

TEST_F(Catalogue, ABadgeReceivedTwiceIsOwnedOnce) {
  User user;
  player::Item& badge = item(ItemKey(BK::RARE_DROPUP));
  badge.onReceiveFromLotteryOrInbox(user);
  // The second receipt must neither add another badge nor fall back to storing the item in the
  // item box.
  badge.onReceiveFromLotteryOrInbox(user);
  ASSERT_EQ(user.badgeBox.list.size(), 1u);
  EXPECT_EQ(&user.badgeBox.list[0]->key(), &BK::RARE_DROPUP);
  EXPECT_TRUE(user.itemBox.list.empty());
  // Picked up in the field it arrives through its sender, and the same rule holds.
  items.get(player::ItemLibrary::senderKey(ItemKey(BK::RARE_DROPUP)))->onReceiveFromLotteryOrInbox(user);
  EXPECT_EQ(user.itemBox.list.size(), 1u) << "the sender puts the badge item into the box";
}

TEST_F(Catalogue, AHeartNamedByAPresentIsLoggedAndLeftUnused) {
  plat::headless::LogCapture log;
  User user;
  // A heart heals a character in battle, and there is none here. The receipt must therefore leave
  // the record as it was and return normally, with the key's name in the log as the only trace.
  item(ItemKey(EK::HEART_50)).onReceiveFromLotteryOrInbox(user);
  EXPECT_EQ(walletOf(user), (Wallet{0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(log.contains("HEART_50"));
}

TEST_F(Catalogue, EachKindLiesInTheFieldAndTradesSo) {
  struct Case {
    ItemKey key;
    std::int32_t price;
    bool droppable, sender, stays, receiveUse;
    double zoom;
  };
  // In each row droppable and sender are opposites: an item either lies in the field itself or
  // needs a sender to do so. Staying put is a separate matter, since the reborn star and the badge
  // need a sender and yet do not stay.
  const Case cases[] = {
      {ItemKey(EK::EXP_200), 500, false, true, true, false, 1.0},
      {ItemKey(EK::EXP_2000), 2000, false, true, true, false, 1.0},
      {ItemKey(EK::REBORN_STAR), 4000, false, true, false, false, 0.5},
      {ItemKey(EK::HEART_10), 0, true, false, false, true, 0.1},
      {ItemKey(EK::HEART_50), 0, true, false, false, true, 0.2},
      {ItemKey(EK::HEART_100), 0, true, false, false, true, 0.4},
      {ItemKey(EK::COIN_5), 0, true, false, false, true, 1.0},
      {ItemKey(EK::LOT_TICKET_BADGE), 0, false, true, true, true, 0.25},
      {ItemKey(EK::ELEMENT_5), 0, false, true, true, true, 0.25},
      {ItemKey(EK::FEE_STARTER), 0, false, true, true, true, 0.25},
      {ItemKey(BK::PP_UP), 0, false, true, false, true, 0.6},
      {ItemKey(EK::SP_3), 0, true, false, false, true, 1.0},
      {ItemKey(EK::FP_1000), 0, true, false, false, true, 1.0},
  };
  for (const Case& c : cases) {
    const player::Item& i = item(c.key);
    EXPECT_EQ(i.price(), c.price) << c.key.toString();
    EXPECT_EQ(i.isDroppable(), c.droppable) << c.key.toString();
    EXPECT_EQ(i.needsSender(), c.sender) << c.key.toString();
    // Mover types are compared by address, so the shared STAY object itself must be used; stays is
    // false for whatever other type an item has.
    EXPECT_EQ(i.mover().type == &::SpaceState::MoverType::STAY, c.stays) << c.key.toString();
    EXPECT_EQ(i.receiveUse(), c.receiveUse) << c.key.toString();
    EXPECT_DOUBLE_EQ(i.fightPublishZoomRate(), c.zoom) << c.key.toString();
    EXPECT_TRUE(i.isFieldVisible()) << c.key.toString();
  }
  EXPECT_EQ(item(ItemKey(EK::HEART_10)).iconPngName(), "heart");
  EXPECT_EQ(item(ItemKey(EK::COIN_1)).itemGetSe(), "se_item_coin");
  EXPECT_EQ(item(ItemKey(EK::HEART_10)).itemGetSe(), "se_item_heart");
  EXPECT_EQ(item(ItemKey(EK::ELEMENT_1)).itemGetSe(), "");
  EXPECT_EQ(item(ItemKey(EK::COIN_1)).rarity(), nullptr);
  EXPECT_TRUE(item(ItemKey(EK::COIN_1)).elements().empty());
  EXPECT_EQ(item(ItemKey(BK::RARE_DROPUP)).rarity(), BK::RARE_DROPUP.rarity);
}

TEST_F(Catalogue, ARebornStarIsMixedOnlyIntoALevelHundredCharacterAndOneAtATime) {
  User& me = playerAfterTutorial();
  player::AllyPerson& ups = own(me, player::PersonLibraryKey::FLADE);
  const auto& star = dynamic_cast<const player::RebornStar&>(item(ItemKey(EK::REBORN_STAR)));
  // An array cannot have length zero, so this one holds a dummy null and is passed with a count of
  // 0. The span stands for the items already chosen for the same mix.
  const player::Item* none[] = {nullptr};
  const player::Item* another[] = {&star};
  // Level 99 is refused and 100 accepted, with nothing else chosen. Adding one star to the span
  // then refuses it even at level 100, so each of the two conditions is shown to work alone.
  ups.growth().level = 99;
  EXPECT_FALSE(star.usableBy(ups, std::span<const player::Item* const>(none, 0)));
  ups.growth().level = 100;
  EXPECT_TRUE(star.usableBy(ups, std::span<const player::Item* const>(none, 0)));
  EXPECT_FALSE(star.usableBy(ups, another));
  // The check by kind of character does not look at a level, so it passes even with a null key.
  // The level rule lives in usableBy, and callers need that one before mixing.
  EXPECT_TRUE(star.usableByPerson(nullptr, {}));
  EXPECT_EQ(star.coinCost(ups), 8000);
  EXPECT_EQ(star.sellingPrice(), 4000);
  const auto& food = dynamic_cast<const player::ExpFood&>(item(ItemKey(EK::EXP_1000)));
  EXPECT_EQ(food.coinCost(ups), 1500);
  EXPECT_EQ(food.sellingPrice(), 1500);
  // The same span that blocks the star does not block food, so the limit of one at a time belongs
  // to the star.
  EXPECT_TRUE(food.usableBy(ups, another));
  // Mixed: the star gives one star rank and the growth starts again; the food its experience.
  const_cast<player::RebornStar&>(star).useBy(static_cast<player::UserPerson*>(&ups));
  EXPECT_EQ(ups.starRank, 2);
  EXPECT_EQ(ups.growth().level, 1);
  // Read after the star has reset the growth. Taken earlier, it would hold the experience from
  // before the reset and the expected gain of 1000 would not hold.
  const double before = ups.growth().exp;
  const_cast<player::ExpFood&>(food).useBy(static_cast<player::UserPerson*>(&ups));
  EXPECT_DOUBLE_EQ(ups.growth().exp, before + 1000.0);
}

TEST_F(Catalogue, NamesAndTextsInBothLanguages) {
  struct Case {
    ItemKey key;
    const char* ja;
    const char* en;
    const char* jaText;
    const char* enText;
  };
  // With a count of one the name has no "× n" part and the English text is singular; 3 and 10 show
  // the other form. The paid and the free single element read the same. A null text means that
  // only the names are compared in that row.
  const Case cases[] = {
      {ItemKey(EK::ELEMENT_1), "エレメント", "Element", "エレメントが1個手に入ります",
       "You can get 1 element"},
      {ItemKey(EK::FEE_ELEMENT_1), "エレメント", "Element", "エレメントが1個手に入ります",
       "You can get 1 element"},
      {ItemKey(EK::ELEMENT_3), "エレメント × 3個", "Element × 3個", "エレメントが3個手に入ります",
       "You can get 3 elements"},
      {ItemKey(EK::ELEMENT_10), "エレメント × 10個", "Element × 10個", "エレメントが10個手に入ります",
       "You can get 10 elements"},
      {ItemKey(EK::EXP_200), "バナナ(EXP200アップ)", "Banana (EXP200 up)",
       "キャラクターに合成することで、経験値が<color=#FA0>200</color>手に入ります",
       "You can get EXP <color=#FA0>200</color> by mixing it with your character."},
      {ItemKey(EK::COIN_1), "5コイン", "5 Coins", "5コインが手に入ります", "You can get 5 Coins"},
      {ItemKey(EK::HEART_50), "ハート50", "Heart 50", "戦闘中のキャラクターのHPが50回復します",
       "Heals 50 HP of characters in battle"},
      {ItemKey(EK::FP_500), "フレンドポイント500pt", "FriendPoint 500pt",
       "フレンドポイントが<color=#FA0>500pt</color> 手に入ります",
       "You can get <color=#FA0>500</color> FriendPoints"},
      {ItemKey(EK::REBORN_STAR), "リボーンスター", "Reborn Star", nullptr, nullptr},
      {ItemKey(EK::FEE_STARTER), "スターターパック<color=#F66>(一度きり)</color>",
       "Starter Set<color=#F66>(Only once)</color>", nullptr, nullptr},
  };
  // This loop runs before any locale is set, which works because both languages of these names are
  // fixed in advance, unlike the composed names further down.
  for (const Case& c : cases) {
    const player::Item& i = item(c.key);
    EXPECT_EQ(i.name().ja, c.ja) << c.key.toString();
    EXPECT_EQ(i.name().en, c.en) << c.key.toString();
    if (c.jaText) {
      EXPECT_EQ(i.text().ja, c.jaText) << c.key.toString();
    }
    if (c.enText) {
      EXPECT_EQ(i.text().en, c.enText) << c.key.toString();
    }
  }
  // A bilingual part (the ticket's lottery, the pack's jewel) is filled in the current language
  // on both sides.
  sys::CurrentLocale::set(&sys::Locale::JA);
  EXPECT_EQ(item(ItemKey(EK::LOT_TICKET_SKILL)).name().ja, "スキル抽選チケット");
  // The word for the lottery is inserted in the current language on both sides, so with Japanese
  // set the English name holds a Japanese word. After the switch to English the same item gives
  // "Skill lottery ticket", so a name must be asked for again after a change of language and not
  // kept.
  EXPECT_EQ(item(ItemKey(EK::LOT_TICKET_SKILL)).name().en, "スキル lottery ticket");
  sys::CurrentLocale::set(&sys::Locale::EN);
  EXPECT_EQ(item(ItemKey(EK::LOT_TICKET_SKILL)).name().en, "Skill lottery ticket");
  EXPECT_EQ(item(ItemKey(EK::LOT_TICKET_SKILL)).text().en,
            "You can draw a rare lottery that only comes out with Skill. Can be used from the rare lottery "
            "screen");
  EXPECT_EQ(item(ItemKey(EK::HP_3)).name().en, "HP plus jewel × 3");
  // The same effect the other way round: with English set, the Japanese text carries the English
  // jewel name.
  EXPECT_EQ(item(ItemKey(EK::HP_3)).text().ja, "HP plus jewelが3個手に入ります");
  EXPECT_EQ(item(ItemKey(EK::HP_3)).text().en, "You can get HP plus jewel × 3");
  // The badge item has no wording of its own to maintain; its name and text must equal those of
  // the badge.
  EXPECT_EQ(item(ItemKey(BK::PP_UP)).name().en, badges.get(BK::PP_UP)->name().en);
  EXPECT_EQ(item(ItemKey(BK::PP_UP)).text().ja, badges.get(BK::PP_UP)->text().ja);
}

}  // namespace
