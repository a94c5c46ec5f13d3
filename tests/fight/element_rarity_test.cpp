/*
 * Pins two fixed catalogues, the elements and the rarities, against tables written out by hand.
 * Both table tests compare lengths first and then walk values() and the rows in step, so a
 * member's place in the order is checked along with its data. A further test walks the elements
 * alone for their knockback sounds. No fight is set up, and the tests share nothing but the
 * catalogues' static members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/catalog/element.h"
#include "fight/catalog/rarity.h"

namespace fight {
namespace {

TEST(Element, MembersNamesAndColours) {
  struct Row {
    const Element* member;
    const char* ja;
    const char* en;
    int r, g, b;
  };
  const std::vector<Row> rows{
      {&Element::NORMAL, "無", "Normal", 255, 255, 255},  {&Element::FIRE, "火", "Fire", 255, 64, 0},
      {&Element::WATER, "水", "Water", 0, 128, 255},      {&Element::NATURE, "自然", "Nature", 120, 255, 200},
      {&Element::THUNDER, "雷", "Thunder", 255, 255, 64}, {&Element::SHINE, "光", "Shine", 255, 255, 196},
      {&Element::DARK, "闇", "Dark", 64, 0, 196},
  };
  // An assertion, not an expectation: the loop indexes values() by row number, so it must not run
  // on lists of different length.
  ASSERT_EQ(Element::values().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.en);
    // Compares addresses, so the list must hold the static member itself, not an equal copy.
    EXPECT_EQ(Element::values()[i], r.member);
    EXPECT_EQ(r.member->lname(), sys::Lstring(r.ja, r.en));
    EXPECT_EQ(r.member->color.r(), r.r);
    EXPECT_EQ(r.member->color.g(), r.g);
    EXPECT_EQ(r.member->color.b(), r.b);
    EXPECT_EQ(r.member->advElement, nullptr);
    EXPECT_EQ(r.member->disElement, nullptr);
  }
  EXPECT_EQ(Element::DIR, "element/");
}

TEST(Element, KnockbackSoundsThunderHasItsOwn) {
  for (const Element* e : Element::values()) {
    SCOPED_TRACE(std::string(e->name()));
    std::vector<std::string> aliases;
    for (const AliasSoundKey& k : e->aliasSoundKeys()) {
      aliases.emplace_back(k.aliasName);
      EXPECT_FALSE(k.soundKey.empty());
    }
    // The order counts as well as the names, since the vectors are compared element by element.
    EXPECT_EQ(aliases, (std::vector<std::string>{"BEND_BACK", "BLOW_OFF", "FINISH_AWAY"}));
    EXPECT_EQ(e->aliasSoundKey("STAND"), "");
    // Normal is the yardstick and trivially matches itself. Only the BLOW_OFF key is compared, so
    // a difference in the other two aliases would pass unnoticed.
    const bool shared = e->aliasSoundKey("BLOW_OFF") == Element::NORMAL.aliasSoundKey("BLOW_OFF");
    EXPECT_EQ(shared, e != &Element::THUNDER);
  }
}

TEST(Rarity, MembersInOrderWithTheirData) {
  struct Row {
    const Rarity* member;
    const char* text;
    Rgba color;
    const char* colorString;
    // A fraction of 1 despite the Percent in the field names it is checked against:
    // 0.041666666666666664 is 1/24. One value serves for both learning and propagating.
    double chance;
    int sellCoin;
    const char* skillGroup;
    const char* badgeGroup;
    bool rpAndSr;
  };
  const std::vector<Row> rows{
      {&Rarity::SRP,
       "SR+",
       {1, 0.5f, 0.5f, 1},
       "#FF7F7F",
       0.008333333333333333,
       10000,
       "SKILL_SRP",
       "BADGE_SRP",
       false},
      {&Rarity::SR,
       "SR",
       {1, 0.5f, 0.5f, 1},
       "#FF7F7F",
       0.041666666666666664,
       5000,
       "SKILL_SR",
       "BADGE_SR",
       true},
      {&Rarity::RP,
       "R+",
       {0, 0.75f, 0.75f, 1},
       "#00BFBF",
       0.3333333333333333,
       2000,
       "SKILL_RP",
       "BADGE_RP",
       true},
      {&Rarity::R,
       "R",
       {0, 0.75f, 0.75f, 1},
       "#00BFBF",
       0.3333333333333333,
       1000,
       "SKILL_R",
       "BADGE_R",
       false},
      {&Rarity::NP,
       "N+",
       {0, 0.75f, 0, 1},
       "#00BF00",
       0.3333333333333333,
       500,
       "SKILL_NP",
       "BADGE_NP",
       false},
      {&Rarity::N, "N", {0, 0.75f, 0, 1}, "#00BF00", 0.3333333333333333, 500, "SKILL_N", "BADGE_N", false},
      {&Rarity::DUMMY, "DUMMY", {1, 1, 1, 1}, "#FFFFFF", 0, 0, "DUMMY", "DUMMY", false},
  };
  // The literal 7 has to change together with the rows when a member is added or removed.
  ASSERT_EQ(Rarity::values().size(), 7u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.text);
    EXPECT_EQ(Rarity::values()[i], r.member);
    EXPECT_EQ(r.member->text, r.text);
    EXPECT_EQ(r.member->color, r.color);
    // The text colour matches the float colour with each channel cut down, not rounded: 0.5 * 255
    // = 127.5 gives 7F, and 0.75 * 255 = 191.25 gives BF.
    EXPECT_EQ(r.member->colorString, r.colorString);
    // Exact comparison of doubles, so the rows spell the fractions out to full precision.
    EXPECT_EQ(r.member->skillLearnPercent, r.chance);
    EXPECT_EQ(r.member->skillPropagatePercent, r.chance);
    EXPECT_EQ(r.member->skillSellCoin, r.sellCoin);
    EXPECT_EQ(r.member->skillLotRateGroupName, r.skillGroup);
    EXPECT_EQ(r.member->badgeLotRateGroupName, r.badgeGroup);
    EXPECT_EQ(r.member->isRPandSR(), r.rpAndSr);
  }
  // Lookup goes by the member's identifier, not by its displayed text, so SR+ finds nothing.
  EXPECT_EQ(Rarity::valueOf("SRP"), &Rarity::SRP);
  EXPECT_EQ(Rarity::valueOf("SR+"), nullptr);
}

}  // namespace
}  // namespace fight
