/*
 * Pins the badge catalogue as data: 27 badges laid out on three boards of nine cells, with their
 * rarity, cost, effect and bilingual texts. A badge, group, part or rarity is one static object
 * compared by address, whereas a BadgeKey is a small value made of a group and a part and compared
 * by content. The first test ties the catalogue order to the cells, and the later ones rely on the
 * same objects for lookups, drop-up types and the board layout.
 */
#include "fight/catalog/badge_library_key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/map.h"

namespace fight {
namespace {

using K = BadgeLibraryKey;
using G = BadgeGroup;
using P = BadgePart;

// Checks the catalogue row by row against a table written out by hand, so a changed cost, rarity
// or position has to be changed here too.
TEST(BadgeLibraryKey, RowsCellRarityCostAndKind) {
  struct Row {
    const K* key;
    const G* group;
    const P* part;
    const Rarity* rarity;
    // Negative for the badges that lower a status: wearing one frees cost for others, as their
    // texts say.
    int cost;
    BadgeKind kind;
  };
  const auto U = BadgeKind::STATUS_UP;
  const auto F = BadgeKind::FLAG;
  // The rows follow the order of K::values(), and the row index doubles as the expected ordinal.
  // RARE_DROPUP in the last row must therefore report 26, and a badge inserted in the middle
  // shifts the ones after it.
  const std::vector<Row> rows{
      {&K::HP_UP, &G::POWER_UP, &P::S1, &Rarity::RP, 40, U},
      {&K::MP_UP, &G::POWER_UP, &P::S2, &Rarity::RP, 40, U},
      {&K::PP_UP, &G::POWER_UP, &P::S3, &Rarity::RP, 40, U},
      {&K::KP_UP, &G::POWER_UP, &P::S4, &Rarity::RP, 40, U},
      {&K::EP_UP, &G::POWER_UP, &P::S5, &Rarity::RP, 40, U},
      {&K::DP_UP, &G::POWER_UP, &P::S6, &Rarity::RP, 40, U},
      {&K::EDP_UP, &G::POWER_UP, &P::S7, &Rarity::RP, 40, U},
      {&K::SP_UP, &G::POWER_UP, &P::S8, &Rarity::RP, 40, U},
      {&K::ALL_UP, &G::POWER_UP, &P::S9, &Rarity::SRP, 100, U},
      {&K::HP_DOWN, &G::POWER_SAVE, &P::S1, &Rarity::R, -25, U},
      {&K::MP_DOWN, &G::POWER_SAVE, &P::S2, &Rarity::R, -25, U},
      {&K::PP_DOWN, &G::POWER_SAVE, &P::S3, &Rarity::R, -25, U},
      {&K::KP_DOWN, &G::POWER_SAVE, &P::S4, &Rarity::R, -25, U},
      {&K::EP_DOWN, &G::POWER_SAVE, &P::S5, &Rarity::R, -25, U},
      {&K::DP_DOWN, &G::POWER_SAVE, &P::S6, &Rarity::R, -25, U},
      {&K::EDP_DOWN, &G::POWER_SAVE, &P::S7, &Rarity::R, -25, U},
      {&K::SP_DOWN, &G::POWER_SAVE, &P::S8, &Rarity::R, -25, U},
      {&K::ALL_DOWN, &G::POWER_SAVE, &P::S9, &Rarity::SR, -80, U},
      {&K::CARTWHEEL, &G::OTHER, &P::S1, &Rarity::RP, 20, F},
      {&K::AIR_SCREW, &G::OTHER, &P::S2, &Rarity::SR, 25, F},
      {&K::JUMP_SKILL_MIRROR, &G::OTHER, &P::S3, &Rarity::SR, 40, F},
      {&K::STAY_WING, &G::OTHER, &P::S4, &Rarity::SRP, 50, F},
      {&K::EXP_BONUS, &G::OTHER, &P::S5, &Rarity::R, 20, F},
      {&K::COIN_HEART_DROPUP, &G::OTHER, &P::S6, &Rarity::RP, 20, F},
      {&K::ELEMENT_DROPUP, &G::OTHER, &P::S7, &Rarity::SR, 25, F},
      {&K::POWERUP_DROPUP, &G::OTHER, &P::S8, &Rarity::SR, 25, F},
      {&K::RARE_DROPUP, &G::OTHER, &P::S9, &Rarity::SRP, 30, F},
  };
  // Asserted rather than expected, because the loop indexes values() by row and would read past
  // the end of a shorter list.
  ASSERT_EQ(K::values().size(), 27u);
  std::set<std::pair<int, int>> cells;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(std::string(r.key->name()));
    EXPECT_EQ(K::values()[i], r.key);
    // The right-hand key is built on the spot, so this holds through value equality and not
    // through a shared object.
    EXPECT_EQ(r.key->badgeKey, BadgeKey(r.group, r.part));
    EXPECT_EQ(r.key->rarity, r.rarity);
    EXPECT_EQ(r.key->cost, r.cost);
    EXPECT_EQ(r.key->kind, r.kind);
    EXPECT_FALSE(r.key->badgeKey.isEmptyOrNone());
    // The lot group comes from the rarity alone, so badges of equal rarity share it whatever board
    // they are on.
    EXPECT_EQ(r.key->itemLotRateGroupName(), r.rarity->badgeLotRateGroupName);
    EXPECT_EQ(r.key->ordinalSupplier(), static_cast<int>(i));
    EXPECT_EQ(r.key->nameString(), r.key->name());
    // A set drops duplicates, so two badges placed on the same cell would leave fewer than 27
    // entries.
    cells.emplace(r.group->ordinal(), r.part->ordinal());
  }
  EXPECT_EQ(cells.size(), 27u);  // every cell of the three boards exactly once
}

TEST(BadgeLibraryKey, StatusUpEffects) {
  EXPECT_EQ(K::HP_UP.effectPack(), StatusPack(&Status::HP, 200));
  EXPECT_EQ(K::EDP_DOWN.effectPack(), StatusPack(&Status::EDP, -20));
  // The combined badge spreads smaller amounts over eight values, 100 in the first two and 10 in
  // the rest, where HP_UP alone gives 200. ALL_DOWN is its exact negative.
  EXPECT_EQ(K::ALL_UP.effectPack(), StatusPack::statusPack(100, 100, 10, 10, 10, 10, 10, 10));
  EXPECT_EQ(K::ALL_DOWN.effectPack(), StatusPack::statusPack(-100, -100, -10, -10, -10, -10, -10, -10));
  // A flag badge still returns a pack, one without keys, so callers can apply it like the others.
  EXPECT_TRUE(K::STAY_WING.effectPack().keySet().empty());
}

// Compares a sample of names and texts exactly, then scans the whole catalogue for missing texts
// and stray zero-width spaces.
TEST(BadgeLibraryKey, NamesAndTextsByteForByte) {
  struct Row {
    const K* key;
    const char* nameJa;
    const char* nameEn;
    const char* textJa;
    const char* textEn;
  };
  // Spacing counts: HP_UP has its space after the closing color tag, SP_UP before it. The English
  // name of EDP_DOWN is split into two literals because a hex escape takes as many hex digits as
  // follow, and the D of Down would be read as part of \x8B. The U of UP is no hex digit, so SP_UP
  // needs no split.
  const std::vector<Row> rows{
      {&K::HP_UP, "HP アップバッジ", "HP UP Badge", "HPが <color=#FA0>200</color> 上昇します",
       "Increases HP by <color=#FA0>200</color>"},
      {&K::SP_UP, "素早さアップバッジ", "Speed \xE2\x80\x8B\xE2\x80\x8BUP Badge",
       "素早さが <color=#FA0>20 </color>上昇します", "Increases Speed by <color=#FA0>20</color>"},
      {&K::EDP_DOWN, "魔法防御ダウンバッジ",
       "Magic-Defence \xE2\x80\x8B\xE2\x80\x8B"
       "Down Badge",
       "魔法防御が <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます",
       "Decreases Magic Defense by <color=#FA0>20</color>. Instead, you can afford the cost"},
      {&K::SP_DOWN, "素早さダウンバッジ", "Speed Down Badge",
       "スピードが <color=#FA0>20 </color>ダウンする代わりに、コストに余裕ができます",
       "Decreases Speed by <color=#FA0>20</color>. Instead, you can afford the cost"},
      {&K::JUMP_SKILL_MIRROR, "ジャンプスキルミラーバッジ", "Jump Skill Mirror Badge",
       "ジャンプのスキルが設定されていない場合、ダッシュジャンプに設定されているスキルを出すことができます。",
       "If the jump skill is not set, you can put out the skill set for dash jump"},
      {&K::EXP_BONUS, "EXPアップバッジ", "EXP UP Badge",
       "戦闘で貰える経験値が<color=#FA0>1.5倍</color>になります",
       "'Experience points' gained in battle will be increased by <color=#FA0>1.5 times</color>"},
      {&K::RARE_DROPUP, "レアドロップアップバッジ", "Rare Drop UP Badge",
       "ボスを倒した際にスキル・バッジ・キャラクターが手に入る確率が<color=#FA0>2倍</color>になります",
       "<color=#FA0>Doubles</color> the chance of getting a 'Skill', 'Badge', 'Character' when you defeat a "
       "boss"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.key->name()));
    EXPECT_EQ(r.key->badgeName(), sys::Lstring(r.nameJa, r.nameEn));
    EXPECT_EQ(r.key->badgeText(), sys::Lstring(r.textJa, r.textEn));
  }
  // Every badge has its texts; only those two names carry zero-width spaces.
  int withZeroWidth = 0;
  for (const K* k : K::values()) {
    EXPECT_FALSE(k->badgeName().ja.empty() || k->badgeName().en.empty()) << k->name();
    EXPECT_FALSE(k->badgeText().ja.empty() || k->badgeText().en.empty()) << k->name();
    // Counts names, not characters: SP_UP holds two of these spaces in a row and still adds one.
    if (k->badgeName().en.find("\xE2\x80\x8B") != std::string::npos) ++withZeroWidth;
    EXPECT_EQ(k->badgeName().ja.find("\xE2\x80\x8B"), std::string::npos);
  }
  EXPECT_EQ(withZeroWidth, 2);
}

// Lookup is case-sensitive and answers an unknown name with nullptr. The lower-case item name is
// therefore no valid input for valueOf: hp_up finds nothing.
TEST(BadgeLibraryKey, LookupsAndItemNames) {
  EXPECT_EQ(K::valueOf("HP_UP"), &K::HP_UP);
  EXPECT_EQ(K::valueOf("hp_up"), nullptr);
  EXPECT_EQ(K::valueOf("NO_SUCH_BADGE"), nullptr);
  EXPECT_EQ(K::HP_UP.itemUniqueName(), "hp_up");
  EXPECT_EQ(K::JUMP_SKILL_MIRROR.itemUniqueName(), "jump_skill_mirror");
}

TEST(BadgeLibraryKey, DropUpTypesAndEnemyExclusions) {
  const auto& dropUps = K::dropUpTypes();
  ASSERT_EQ(dropUps.size(), 4u);
  EXPECT_EQ(dropUps[0].key, &K::COIN_HEART_DROPUP);
  EXPECT_EQ(dropUps[0].dropUpTypeName, "DROPUP_COIN_HEART");
  EXPECT_EQ(dropUps[1].key, &K::ELEMENT_DROPUP);
  EXPECT_EQ(dropUps[1].dropUpTypeName, "DROPUP_ELEMENT");
  EXPECT_EQ(dropUps[2].key, &K::POWERUP_DROPUP);
  EXPECT_EQ(dropUps[2].dropUpTypeName, "DROPUP_POWERUP");
  EXPECT_EQ(dropUps[3].key, &K::RARE_DROPUP);
  EXPECT_EQ(dropUps[3].dropUpTypeName, "DROPUP_RARE");
  // Repeated calls return the same list object, so a reference to it can be kept.
  EXPECT_EQ(&K::dropUpTypes(), &dropUps);
  // The four drop-up badges plus EXP_BONUS, in catalogue order; the comparison is sensitive to
  // that order.
  EXPECT_EQ(K::ENEMY_NOT_SETTABLE_BADGES(),
            (std::vector<const K*>{&K::EXP_BONUS, &K::COIN_HEART_DROPUP, &K::ELEMENT_DROPUP,
                                   &K::POWERUP_DROPUP, &K::RARE_DROPUP}));
}

TEST(BadgeKey, ValueEqualityAndHash) {
  const BadgeKey a(&G::POWER_UP, &P::S1);
  const BadgeKey b(&G::POWER_UP, &P::S1);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_NE(a, BadgeKey(&G::POWER_SAVE, &P::S1));
  // A null part is a legal value that differs from a real one, so equality must cope with null on
  // either side.
  EXPECT_NE(a, BadgeKey(&G::POWER_UP, nullptr));
  EXPECT_EQ(BadgeKey(nullptr, nullptr), BadgeKey());
  // The hash of a key with neither group nor part is fixed at zero, not left to chance.
  EXPECT_EQ(BadgeKey().hashCode(), 0u);

  // As a dictionary key, a separately built key finds the entry.
  core::Map<BadgeKey, const K*> byCell;
  for (const K* k : K::values()) byCell.set(k->badgeKey, k);
  // A count of 27 also shows that no two badges collided on one cell.
  EXPECT_EQ(byCell.Count(), 27);
  EXPECT_EQ(byCell.get(BadgeKey(&G::OTHER, &P::S5)), &K::EXP_BONUS);
  // A missing key gives nullptr here instead of an error.
  EXPECT_EQ(byCell.get(BadgeKey(&G::NONE, &P::S5)), nullptr);
}

// One unusable half is enough: null and the NONE object count alike, for the group as well as for
// the part.
TEST(BadgeKey, EmptyOrNone) {
  EXPECT_TRUE(BadgeKey(&G::NONE, &P::S1).isEmptyOrNone());
  EXPECT_TRUE(BadgeKey(&G::OTHER, &P::NONE).isEmptyOrNone());
  EXPECT_TRUE(BadgeKey(nullptr, &P::S1).isEmptyOrNone());
  EXPECT_TRUE(BadgeKey(&G::OTHER, nullptr).isEmptyOrNone());
  EXPECT_FALSE(BadgeKey(&G::OTHER, &P::S1).isEmptyOrNone());
}

TEST(BadgeBoards, GroupsAndLayout) {
  const auto& groups = G::as4();
  // The array has three entries despite the method's name, and NONE is not among them.
  EXPECT_EQ(groups, (std::array<const G*, 3>{&G::POWER_UP, &G::POWER_SAVE, &G::OTHER}));
  EXPECT_EQ(&G::as4(), &groups);
  const auto& board = P::matrix_3_3();
  // Cells run row by row, so S5 sits at board[1][1], the centre.
  EXPECT_EQ(board[0], (P::Row{&P::S1, &P::S2, &P::S3}));
  EXPECT_EQ(board[1], (P::Row{&P::S4, &P::S5, &P::S6}));
  EXPECT_EQ(board[2], (P::Row{&P::S7, &P::S8, &P::S9}));
  EXPECT_EQ(&P::matrix_3_3(), &board);
}

}  // namespace
}  // namespace fight
