/*
 * Pins down the fixed table of fight statuses, the packs that map statuses to numbers, and the
 * plus counts that a status's scale turns into values. A pack keeps its statuses in the order they
 * were first stored, and the save string is written in that order, so many checks compare the key
 * list as well as the numbers. Pack operations come in two forms: those on a whole pack touch only
 * what it already holds, while those naming one status also insert it. Reading a status that is
 * not held gives 0 and stores nothing.
 */
#include "fight/stats/status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions.h"
#include "fight/stats/plus.h"
#include "fight/stats/status_pack.h"

namespace fight {
namespace {

TEST(Status, MembersInOrderWithTheirData) {
  struct Row {
    const Status* member;
    const char* name;
    const char* ja;
    const char* en;
    double scale;
    double plusOf3;
    const char* itemName;
  };
  // Row order is part of the check: each member must sit at its row's index in values(), and its
  // ordinal must equal that index.
  const std::vector<Row> rows{
      {&Status::HP, "HP", "HP", "HP", 0.1, 30, "hp"},
      {&Status::MP, "MP", "MP", "MP", 0.1, 30, "mp"},
      {&Status::PP, "PP", "パンチ", "Punch", 1.0, 3, "pp"},
      {&Status::KP, "KP", "キック", "Kick", 1.0, 3, "kp"},
      {&Status::EP, "EP", "魔法", "Magic", 1.0, 3, "ep"},
      {&Status::DP, "DP", "防御", "DEF", 1.0, 3, "dp"},
      {&Status::EDP, "EDP", "魔法防御", "M-DEF", 1.0, 3, "edp"},
      {&Status::SP, "SP", "スピード", "Speed", 1.0, 3, "sp"},
  };
  // A fatal check, because the loop indexes values() by row number and would run past the end of a
  // shorter list.
  ASSERT_EQ(Status::values().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Status::values()[i], r.member);
    EXPECT_EQ(r.member->name(), r.name);
    EXPECT_EQ(r.member->nname().ja, r.ja);
    EXPECT_EQ(r.member->nname().en, r.en);
    EXPECT_TRUE(r.member->isPrimary10);
    EXPECT_EQ(r.member->scale, r.scale);
    // The scale works inversely: three pluses are worth 30 at scale 0.1 but 3 at scale 1.0.
    EXPECT_EQ(r.member->plusToValue(3), r.plusOf3);
    EXPECT_EQ(r.member->itemUniqueName(), r.itemName);
    EXPECT_EQ(r.member->ordinalSupplier(), static_cast<int>(i));
    EXPECT_EQ(r.member->itemLotRateGroupName(), "PLUS_1");
  }
  EXPECT_EQ(Status::valueOf("EDP"), &Status::EDP);
  // Lookup is case-sensitive, and an unknown name gives a null pointer rather than an error, so
  // callers have to test the result.
  EXPECT_EQ(Status::valueOf("edp"), nullptr);
  EXPECT_EQ(Status::physicalPowers(), (std::vector<const Status*>{&Status::PP, &Status::KP}));
  EXPECT_EQ(Status::magicalPowers(), (std::vector<const Status*>{&Status::EP}));
  EXPECT_EQ(Status::primary10s(), Status::values());
}

TEST(Status, StatusOfLevelOf) {
  // The first argument is the value reached at level 100: 112 stays 112 there and comes down to 13
  // at level 1.
  EXPECT_EQ(Status::statusOfLevelOf(112, 1), 13);
  EXPECT_EQ(Status::statusOfLevelOf(112, 100), 112);
}

TEST(Status, UnitStringShowsTheNameAndThePacksValue) {
  EXPECT_EQ(Status::MP.ggetUnitString(StatusPack(&Status::MP, 300)), "MP : 300");
  // The label is the English display name, DEF, not the member name DP. The pack holds only MP, so
  // DP reads as 0.
  EXPECT_EQ(Status::DP.ggetUnitString(StatusPack(&Status::MP, 300)), "DEF : 0");
}

TEST(StatusPack, BlankPacksHoldTheEightStatusesAtZero) {
  for (auto type : {StatusPack::StatusInitType::BLANK10, StatusPack::StatusInitType::BLANK_ALL}) {
    const StatusPack pack(type);
    // The key list has to be compared too, since get() would also return 0 for a status the pack
    // lacks.
    EXPECT_EQ(pack.keySet(), Status::values());
    for (const Status* s : Status::values()) EXPECT_EQ(pack.get(s), 0.0);
  }
}

TEST(StatusPack, PairsSumInFirstStoringOrder) {
  // PP is given twice, so its values add up to 3 + 2 = 5, and it keeps the first place it took
  // before KP.
  const StatusPack pack = StatusPack::pack({sav(&Status::PP, 3), sav(&Status::KP, 1), sav(&Status::PP, 2)});
  EXPECT_EQ(pack.keySet(), (std::vector<const Status*>{&Status::PP, &Status::KP}));
  EXPECT_EQ(pack.get(&Status::PP), 5);
  EXPECT_EQ(pack.get(&Status::KP), 1);
}

TEST(StatusPack, AddTouchesOnlyStatusesBothPacksHold) {
  StatusPack hpOnly(&Status::HP, 100);
  StatusPack other = StatusPack::pack({sav(&Status::HP, 20), sav(&Status::SP, 10)});
  // The other pack's SP 10 is dropped here because the receiver has no SP; only HP changes, 100 +
  // 20 = 120.
  hpOnly.add(other);
  EXPECT_EQ(hpOnly.keySet(), (std::vector<const Status*>{&Status::HP}));
  EXPECT_EQ(hpOnly.get(&Status::HP), 120);
  EXPECT_FALSE(hpOnly.contains(&Status::SP));

  // The status-wise form adds the status when absent.
  hpOnly.add(&Status::SP, other);
  EXPECT_EQ(hpOnly.get(&Status::SP), 10);
}

TEST(StatusPack, LookupNeverInsertsButStatusWiseOperationsDo) {
  StatusPack pack(&Status::HP, 5);
  EXPECT_EQ(pack.get(&Status::DP), 0);
  EXPECT_EQ(pack[nullptr], 0);
  EXPECT_FALSE(pack.contains(&Status::DP));
  // Multiplying an absent status stores it as 0 * 2 = 0, so the value looks unchanged but the key
  // list grows at its end.
  pack.mul(&Status::DP, 2);
  EXPECT_TRUE(pack.contains(&Status::DP));
  EXPECT_EQ(pack.get(&Status::DP), 0);
  EXPECT_EQ(pack.keySet(), (std::vector<const Status*>{&Status::HP, &Status::DP}));
}

TEST(StatusPack, WholePackOperationsChainAndKeepTheHeldStatuses) {
  StatusPack pack = StatusPack::pack({sav(&Status::HP, 10), sav(&Status::PP, 2)});
  // HP goes (10 + 1) * 3 = 33, then * 0.5 = 16.5. PP goes (2 + 1) * 3 = 9, then + 0.5 = 9.5.
  pack.add(1.0).mul(3.0).add(&Status::PP, 0.5).mul(&Status::HP, 0.5);
  EXPECT_EQ(pack.get(&Status::HP), 16.5);
  EXPECT_EQ(pack.get(&Status::PP), 9.5);
  EXPECT_EQ(pack.keySet().size(), 2u);

  StatusPack source = StatusPack::pack({sav(&Status::PP, 7), sav(&Status::SP, 9)});
  pack.copy(source);
  EXPECT_EQ(pack.get(&Status::HP), 16.5);  // source lacks HP: kept
  EXPECT_EQ(pack.get(&Status::PP), 7);
  EXPECT_FALSE(pack.contains(&Status::SP));
  // Naming a status the source lacks still inserts it, with the 0 that a lookup there yields.
  pack.copy(&Status::MP, source);
  EXPECT_TRUE(pack.contains(&Status::MP));
  EXPECT_EQ(pack.get(&Status::MP), 0);
}

TEST(StatusPack, TextFormRoundTrips) {
  const StatusPack pack = StatusPack::statusPack(1, 2, 3, 4, 5, 6, 7, 8);
  EXPECT_EQ(pack.ggetSaveString(), "HP:1;MP:2;PP:3;KP:4;EP:5;DP:6;EDP:7;SP:8");
  EXPECT_EQ(StatusPack(pack.ggetSaveString()), pack);

  const StatusPack two = StatusPack::pack({sav(&Status::HP, 1200), sav(&Status::MP, 300)});
  EXPECT_EQ(two.ggetSaveString(), "HP:1200;MP:300");
  const StatusPack fractions = StatusPack::pack({sav(&Status::SP, 0.1), sav(&Status::DP, -13.75)});
  // The order is that of storing, not of the status table, where DP comes before SP.
  EXPECT_EQ(fractions.ggetSaveString(), "SP:0.1;DP:-13.75");
  EXPECT_EQ(StatusPack(fractions.ggetSaveString()), fractions);
  EXPECT_EQ(StatusPack().ggetSaveString(), "");
}

TEST(StatusPack, TextReaderSkipsWhatItCannotRead) {
  struct Case {
    const char* text;
    const char* readBack;
  };
  // Spaces around names and numbers are ignored. An entry without exactly one colon, with an
  // unknown name or with an unreadable number is dropped alone, and reading goes on after it. A
  // repeated status takes the later value but keeps its first place: HP:1;MP:2;HP:9 becomes
  // HP:9;MP:2.
  const std::vector<Case> cases{
      {"", ""},
      {" HP : 12 ; MP:3 ", "HP:12;MP:3"},
      {"HP:1;;MP:2;", "HP:1;MP:2"},
      {"HP", ""},
      {"HP:1:2;PP:4", "PP:4"},
      {"hp:1;XX:2;SP:3", "SP:3"},
      {"HP:abc;KP:5", "KP:5"},
      {"HP:1;MP:2;HP:9", "HP:9;MP:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StatusPack(std::string_view(c.text)).ggetSaveString(), c.readBack);
  }
}

TEST(Plus, ValuesAndCounts) {
  EXPECT_EQ(Plus(&Status::HP, 3).toSav().status, &Status::HP);
  EXPECT_EQ(Plus(&Status::HP, 3).toSav().value, 30);
  // This form carries the bare count 3, where toSav() carries the scaled value 30.
  EXPECT_EQ(Plus(&Status::HP, 3).toStatusAndPlusNum().value, 3);
  EXPECT_EQ(Plus(&Status::SP, 3).toSav().value, 3);
  EXPECT_EQ(Plus::empty(&Status::MP).num, 0);
}

TEST(Plus, AddingAnotherStatusFailsAndKeepsTheCount) {
  Plus hp(&Status::HP, 2);
  hp.add(Plus(&Status::HP, 5));
  EXPECT_EQ(hp.num, 7);
  // Caught by hand so that the message can be compared as well; FAIL covers the case where nothing
  // is thrown.
  try {
    hp.add(Plus(&Status::MP, 1));
    FAIL() << "no error";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "加算させたい Plus 値の status が違います ${status} <- ${o.status}");
  }
  // The status must be compared before the count is changed, or the failed add would leave 8 here.
  EXPECT_EQ(hp.num, 7);
}

}  // namespace
}  // namespace fight
