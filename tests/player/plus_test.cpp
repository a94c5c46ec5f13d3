// Plus values: the counts a character keeps per status, the maps' functions, the jewel's use rule
// and the saved counts.
#include <gtest/gtest.h>

#include "core/save_form.h"
#include "fight/stats/status.h"
#include "player/items/plus_up_jewel.h"
#include "player/record/ups_plus_manager.h"
#include "player_fixture.h"

namespace {

using fight::Plus;
using fight::Status;
using player::Item;
using player::PlusUpJewel;
using player::UpsPlusManager;
using player_test::PlayerData;
using K = player::PersonLibraryKey;

// Goes through add, so counts pile up on what the manager already holds, and a status listed twice
// is summed.
void setCounts(UpsPlusManager& m, std::initializer_list<std::pair<const Status*, int>> counts) {
  for (const auto& [s, n] : counts) m.add(Plus(s, n));
}

// A status never added reads as 0, and asking for it must not create an entry, which is why the
// map's size is checked right after the read. Adding a count of 0 leaves the manager empty too.
TEST(UpsPlusManager, CountsByStatusWithoutStoringWhatItIsAsked) {
  UpsPlusManager m;
  EXPECT_EQ(m.get(&Status::SP).num, 0);
  EXPECT_EQ(m.map.Count(), 0);
  EXPECT_TRUE(m.isEmpty());
  m.add(Plus(&Status::SP, 0));
  EXPECT_TRUE(m.isEmpty());
  setCounts(m, {{&Status::HP, 3}, {&Status::KP, 2}, {&Status::HP, 1}});
  EXPECT_EQ(m.get(&Status::HP).num, 4);
  EXPECT_EQ(m.sum(), 6);
  EXPECT_TRUE(m.isNotEmpty());
  // Counts and values differ: one HP plus is worth 10 and one KP plus is worth 1. HP was added as
  // 3 and then 1, so the count is 4 and the value 40, while the KP count of 2 stays 2.
  EXPECT_EQ(m.toStatusPack().get(&Status::HP), 40);
  EXPECT_EQ(m.toStatusPack().get(&Status::KP), 2);
}

// The difference is not symmetric. HP gives |5 - 7| = 2 and MP, absent from the second map, gives
// |2 - 0| = 2, but SP is held by the second map alone and gets no entry.
TEST(PlusManagers, AbsDiffCountsTheFirstMapsStatuses) {
  UpsPlusManager a, b;
  setCounts(a, {{&Status::HP, 5}, {&Status::MP, 2}});
  setCounts(b, {{&Status::HP, 7}, {&Status::SP, 9}});
  const auto d = player::PlusManagers::absDiff(a.map, b.map);
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.get(&Status::HP), 2);
  EXPECT_EQ(d.get(&Status::MP), 2);
  EXPECT_FALSE(d.ContainsKey(&Status::SP));
  EXPECT_EQ(player::PlusManagers::toPlusNumPack(a.map).get(&Status::HP), 5);
  EXPECT_EQ(player::PlusManagers::toNumMap(a.map).get(&Status::MP), 2);
}

TEST_F(PlayerData, ACharactersPlusPackHasAllEightStatuses) {
  player::User user;
  player::AllyPerson& aria = own(user, K::ARIA);
  setCounts(aria.plusManager, {{&Status::HP, 3}, {&Status::KP, 2}});
  const fight::StatusPack values = aria.plusMapOf(nullptr);
  // All eight statuses are present even though only two were added; the others read 0, as EP
  // shows.
  EXPECT_EQ(values.valueMap.Count(), 8);
  EXPECT_EQ(values.get(&Status::HP), 30);
  EXPECT_EQ(values.get(&Status::KP), 2);
  EXPECT_EQ(values.get(&Status::EP), 0);
  EXPECT_EQ(aria.plusNumMapOf(nullptr).get(&Status::HP), 3);
  // The fight adds the values (and the worn badges') on top of the level statuses.
  EXPECT_EQ(aria.additionalStatusPack().get(&Status::HP), 30);
  // The result tells whether there was anything to clear, so a second call straight after the
  // first returns false.
  EXPECT_TRUE(aria.clearPlusValues());
  EXPECT_FALSE(aria.clearPlusValues());
  EXPECT_EQ(aria.additionalStatusPack().get(&Status::HP), 0);
}

// Two limits apply together: 50 per status and 200 over all statuses. Jewels already chosen count
// as if they were used. At DP 49 a chosen DP jewel makes 50 and refuses another, whereas a chosen
// KP jewel leaves DP at 49. In the last two cases 50 + 50 + 50 + 49 = 199 leaves room for one
// more, and one chosen jewel takes it.
TEST_F(PlayerData, AJewelFitsWhileTheCountsStayWithinTheirLimits) {
  auto hp = Item::make<PlusUpJewel>(player::ItemContext{}, Status::HP, 1000);
  auto dp = Item::make<PlusUpJewel>(player::ItemContext{}, Status::DP, 1000);
  auto kp = Item::make<PlusUpJewel>(player::ItemContext{}, Status::KP, 1000);
  player::User user;
  player::AllyPerson& flade = own(user, K::FLADE);
  struct Case {
    const char* label;
    std::vector<std::pair<const Status*, int>> counts;
    std::vector<const Item*> selection;
    const PlusUpJewel* jewel;
    bool usable;
  } cases[] = {
      {"HP at 50", {{&Status::HP, 50}, {&Status::DP, 20}}, {}, hp.get(), false},
      {"DP at 20", {{&Status::HP, 50}, {&Status::DP, 20}}, {}, dp.get(), true},
      {"DP at 49 with a DP chosen", {{&Status::DP, 49}}, {dp.get()}, dp.get(), false},
      {"DP at 49 with a KP chosen", {{&Status::DP, 49}}, {kp.get()}, dp.get(), true},
      {"199 in all",
       {{&Status::HP, 50}, {&Status::MP, 50}, {&Status::PP, 50}, {&Status::KP, 49}},
       {},
       dp.get(),
       true},
      {"199 and one chosen",
       {{&Status::HP, 50}, {&Status::MP, 50}, {&Status::PP, 50}, {&Status::KP, 49}},
       {hp.get()},
       dp.get(),
       false},
  };
  for (const Case& c : cases) {
    // One character serves every case and add accumulates, so the counts of the case before must
    // go first.
    flade.plusManager.map.Clear();
    for (const auto& [s, n] : c.counts) flade.plusManager.add(Plus(s, n));
    EXPECT_EQ(c.jewel->usableBy(flade, c.selection), c.usable) << c.label;
  }
  // Takes the person's key and no character, so the counts cannot matter: it is true here although
  // flade still holds the 50 HP of the last case.
  EXPECT_TRUE(hp->usableByPerson(&K::FLADE, {}));
  EXPECT_EQ(hp->coinCost(flade), 500);
  EXPECT_EQ(hp->sellingPrice(), 2000);
  EXPECT_EQ(hp->key().itemUniqueName(), "hp");
  EXPECT_EQ(hp->name().en, "HP plus jewel");
  EXPECT_EQ(&hp->mover(), &Item::STAY_MOVER());
  const PlusUpJewel* two[] = {hp.get(), kp.get()};
  // summary adds up the values and summaryNum the jewels, so the single HP jewel gives 10 in the
  // first and the single KP jewel gives 1 in the second.
  EXPECT_EQ(player::PlusCapsules::summary(two).get(&Status::HP), 10);
  EXPECT_EQ(player::PlusCapsules::summaryNum(two).get(&Status::KP), 1);
}

TEST_F(PlayerData, SavedCountsReadBackAndAnUnknownStatusIsDropped) {
  // The save context has to be open before the text is written or read, since the save hooks act
  // only while it is.
  bindSaves();
  UpsPlusManager m;
  setCounts(m, {{&Status::HP, 3}, {&Status::DP, 12}});
  const std::string text = core::toJsonText(m);
  // Keys and counts are saved as two parallel lists matched by position, with the counts written
  // as strings.
  EXPECT_EQ(text, R"({"mapForSave":{"keys":["HP","DP"],"vals":["3","12"]}})");
  UpsPlusManager back;
  // An unknown status takes its count with it, so "XX" and "4" vanish together and "DP" still
  // pairs with "x". A count that is no number keeps its status at 0, which leaves two entries and
  // not one.
  ASSERT_TRUE(core::fromJsonText(R"({"mapForSave":{"keys":["HP","XX","DP"],"vals":["3","4","x"]}})", back));
  EXPECT_EQ(back.get(&Status::HP).num, 3);
  EXPECT_EQ(back.get(&Status::DP).num, 0);
  EXPECT_EQ(back.map.Count(), 2);
}

}  // namespace
