// The wallet: the raw spends as the game keeps them, and the try-spends that charge nothing when
// the total is short.
#include "player/record/asset.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using player::Asset;

// The fields stand in the order of Asset's constructor arguments, so a row such as {0, 5, 2, 0}
// reads the same as the wallet it builds. Tickets are left out and need their own checks.
struct Counts {
  std::int32_t money, free, fee, fp;
};

// The label goes into each failure message, because the line number alone would not tell which row
// of a table failed.
void expectCounts(const Asset& a, Counts c, const char* label) {
  EXPECT_EQ(a.money, c.money) << label;
  EXPECT_EQ(a.freeElement, c.free) << label;
  EXPECT_EQ(a.feeElement, c.fee) << label;
  EXPECT_EQ(a.friendPoint, c.fp) << label;
}

// Raw spends report nothing and take what there is. With 5 free and 2 fee elements, a cost of 3
// empties the fee count and takes the last 1 from the free ones, leaving 4. Coins have no raw
// spend of their own here: a cost is a negative addMoney, floored at 0.
TEST(Asset, RawSpendsFeeFirstAndFloorAtZero) {
  struct Case {
    const char* label;
    Counts before;
    void (*spend)(Asset&);
    Counts after;
  } cases[] = {
      {"elements: fee first, then free", {0, 5, 2, 0}, [](Asset& a) { a.useElement(3); }, {0, 4, 0, 0}},
      {"elements: nothing for 0", {0, 5, 2, 0}, [](Asset& a) { a.useElement(0); }, {0, 5, 2, 0}},
      {"elements: nothing below 0", {0, 5, 2, 0}, [](Asset& a) { a.useElement(-4); }, {0, 5, 2, 0}},
      {"elements: more than the total empties both",
       {0, 2, 1, 0},
       [](Asset& a) { a.useElement(10); },
       {0, 0, 0, 0}},
      {"coins: a cost above the coins leaves 0",
       {300, 0, 0, 0},
       [](Asset& a) { a.addMoney(-500); },
       {0, 0, 0, 0}},
      {"coins: a gain adds", {300, 0, 0, 0}, [](Asset& a) { a.addMoney(200); }, {500, 0, 0, 0}},
      {"friend points floor at 0", {0, 0, 0, 20}, [](Asset& a) { a.useFriendPoint(50); }, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Asset a(c.before.money, c.before.free, c.before.fee, c.before.fp);
    c.spend(a);
    expectCounts(a, c.after, c.label);
  }
}

// A refusal leaves both element counts untouched: 4 asked of 2 + 1 returns false with no partial
// charge. A cost equal to the total is paid, and a cost of 0 succeeds even on an empty wallet.
TEST(Asset, TrySpendsChargeNothingWhenTheTotalIsShort) {
  struct Case {
    const char* label;
    Counts before;
    bool (*spend)(Asset&);
    bool paid;
    Counts after;
  } cases[] = {
      {"elements short by one",
       {0, 2, 1, 0},
       [](Asset& a) { return a.tryUseElement(4); },
       false,
       {0, 2, 1, 0}},
      {"elements exactly the total",
       {0, 2, 1, 0},
       [](Asset& a) { return a.tryUseElement(3); },
       true,
       {0, 0, 0, 0}},
      {"elements fee first", {0, 5, 2, 0}, [](Asset& a) { return a.tryUseElement(3); }, true, {0, 4, 0, 0}},
      {"no elements asked", {0, 0, 0, 0}, [](Asset& a) { return a.tryUseElement(0); }, true, {0, 0, 0, 0}},
      {"coins short", {300, 0, 0, 0}, [](Asset& a) { return a.tryPayMoney(500); }, false, {300, 0, 0, 0}},
      {"coins exactly", {500, 0, 0, 0}, [](Asset& a) { return a.tryPayMoney(500); }, true, {0, 0, 0, 0}},
      {"friend points short",
       {0, 0, 0, 20},
       [](Asset& a) { return a.tryUseFriendPoint(50); },
       false,
       {0, 0, 0, 20}},
      {"friend points enough",
       {0, 0, 0, 60},
       [](Asset& a) { return a.tryUseFriendPoint(50); },
       true,
       {0, 0, 0, 10}},
  };
  for (const Case& c : cases) {
    Asset a(c.before.money, c.before.free, c.before.fee, c.before.fp);
    // The spend happens inside this check, which evaluates it once, so the counts have to be
    // compared after it.
    EXPECT_EQ(c.spend(a), c.paid) << c.label;
    expectCounts(a, c.after, c.label);
  }
}

// The merged wallet acts as a set of changes, so its money may be negative: 100 - 50 = 50. Both
// tickets keep the receiver's values, 1 as set and 0 by default, and element() is free plus fee, 5
// + 7 = 12.
TEST(Asset, MergeSumsTheCurrenciesButNotTheTickets) {
  Asset mine(100, 1, 2, 3);
  mine.skillLotTicket = 1;
  Asset fight(-50, 4, 5, 6);
  fight.skillLotTicket = 2;
  fight.personLotTicket = 7;
  mine.merge(fight);
  expectCounts(mine, {50, 5, 7, 9}, "merged");
  EXPECT_EQ(mine.skillLotTicket, 1);
  EXPECT_EQ(mine.personLotTicket, 0);
  EXPECT_EQ(mine.element(), 12);
}

// Starting one below the maximum, a gain of 10 would overflow a signed 32-bit sum; the count stops
// at the maximum instead.
TEST(Asset, GainsNeverWrapACountPastItsRange) {
  Asset a(std::numeric_limits<std::int32_t>::max() - 1, 0, 0, 0);
  a.addMoney(10);
  EXPECT_EQ(a.money, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
