/*
 * Checks the number formulas behind a fighter: status from level, star rank and additions,
 * experience given and gained, and the rates, labels and ranks looked up from a value. The status
 * and experience tests feed a fake provider whose public fields are the inputs and which records
 * what the formulas ask of it or hand to it. The remaining tests call static lookups with sample
 * values, chosen mostly at the edges where the answer changes. No fight or fighter is needed, so a
 * failure points at a formula or a table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fight/catalog/badge_library_key.h"
#include "fight/catalog/course_rank.h"
#include "fight/gauges/owner_provider_ext.h"
#include "fight/catalog/skill_levels.h"
#include "fight/catalog/star_ranks.h"
#include "fight/stats/status_rank.h"

namespace fight {
namespace {

// A person as the formulas see it: base pack, level, star rank, and what its
// plus counts and badges add.
class FakeProvider final : public OwnerProvider {
 public:
  // HP, MP and PP are multiples of 112, the divisor of the level factor, so the expected values at
  // low levels come out as short numbers.
  StatusPack base = StatusPack::statusPack(1120, 560, 112, 224, 56, 112, 336, 112);
  std::int32_t level = 100;
  std::optional<std::int32_t> star = 1;
  StatusPack own = StatusPack(StatusPack::StatusInitType::BLANK10);
  bool wearsExpBonus = false;
  std::int32_t levelsGained = 0;
  std::vector<double> expGiven;
  // Mutable because the recording happens inside a const method.
  mutable std::vector<int> plusMapSizesAsked;

  const StatusPack& ggetBaseStatus() const override { return base; }
  std::int32_t growthLevel() const override { return level; }
  std::optional<std::int32_t> userPersonStarRank() const override { return star; }
  StatusPack additionalStatusPack() const override { return own; }
  // Notes the size of the map it was given, which lets a test tell a caller's map from the shared
  // empty one, then adds up the map's values alone, leaving out the own pack.
  StatusPack additionalStatusPackOfPlusMapOf(const PlusMap& plusMap) const override {
    plusMapSizesAsked.push_back(plusMap.Count());
    StatusPack pack(StatusPack::StatusInitType::BLANK10);
    for (const auto& e : plusMap) pack.add(e.first, e.second.toSav().value);
    return pack;
  }
  // Stores the experience as it arrives, after any bonus, and reports the preset number of levels
  // gained. The level itself does not change.
  std::int32_t expGetAndLevelUp(double exp, Owner*) override {
    expGiven.push_back(exp);
    return levelsGained;
  }
  // Badge keys are compared by address, as each is a single shared object. Every badge except
  // EXP_BONUS is answered with false.
  bool allyPersonWearsBadge(const BadgeLibraryKey& key) const override {
    return wearsExpBonus && &key == &BadgeLibraryKey::EXP_BONUS;
  }
};

TEST(CalcStatus, ByLevelAndStar) {
  struct Case {
    std::int32_t level;
    std::optional<std::int32_t> star;
    double hp, mp, pp;
  };
  // The samples fit a level factor of (level + 12) / 112: 13/112 at level 1, 62/112 at level 50
  // and exactly 1 at level 100. The star rate then multiplies the result, as in 130 x 1.075 =
  // 139.75.
  const std::vector<Case> cases{
      {100, 1, 1120, 560, 112},             // the base itself
      {1, 1, 130, 65, 13},                  // 13/112 of it
      {1, 3, 139.75, 69.875, 13.975},       // x 1.075
      {100, 10, 1400, 700, 140},            // x 1.25
      {100, std::nullopt, 1120, 560, 112},  // not a user person: rate 1
      {50, 2, 1120.0 / 112 * 62 * 1.05, 560.0 / 112 * 62 * 1.05, 62 * 1.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    FakeProvider p;
    p.star = c.star;
    const StatusPack pack = OwnerProviderExt::calcStatus(p, c.level, false, nullptr);
    // The pack must hold every status, not only the three compared below.
    EXPECT_EQ(pack.keySet(), Status::values());
    EXPECT_DOUBLE_EQ(pack.get(&Status::HP), c.hp);
    EXPECT_DOUBLE_EQ(pack.get(&Status::MP), c.mp);
    EXPECT_DOUBLE_EQ(pack.get(&Status::PP), c.pp);
  }
}

TEST(CalcStatus, AdditionalValuesComeAfterTheStarFactor) {
  FakeProvider p;
  p.star = 3;
  p.own.put(&Status::PP, 10);
  const StatusPack withOwn = OwnerProviderExt::calcStatus(p, true, nullptr);
  const StatusPack without = OwnerProviderExt::calcStatus(p, false, nullptr);
  // The difference is exactly the 10 put in. Had it been added before the star factor of 1.075, it
  // would be 10.75.
  EXPECT_EQ(withOwn.get(&Status::PP), without.get(&Status::PP) + 10);
  EXPECT_EQ(withOwn.get(&Status::KP), without.get(&Status::KP));

  // A given plus map replaces the person's own counts.
  PlusMap plusMap;
  plusMap.set(&Status::HP, Plus(&Status::HP, 3));
  // Level 100 is the provider's own level, so this result can be compared with the one computed
  // without additions.
  const StatusPack withMap = OwnerProviderExt::calcStatus(p, 100, true, &plusMap);
  // Three HP pluses are worth 30 HP. PP stays at the plain value, so the own 10 PP is not counted
  // when a map is given.
  EXPECT_EQ(withMap.get(&Status::HP), without.get(&Status::HP) + 30);
  EXPECT_EQ(withMap.get(&Status::PP), without.get(&Status::PP));

  // Badge effects only: the shared empty plus map.
  OwnerProviderExt::calcBadgeEffecedStatus(p);
  // One entry for each of the last two calls, sizes 1 and 0. The first two calculations used the
  // own pack and never asked with a map.
  EXPECT_EQ(p.plusMapSizesAsked, (std::vector<int>{1, 0}));
  EXPECT_EQ(OwnerProviderExt::EMPTY().Count(), 0);
}

TEST(CalcExp, FourPlusATenthOfTheScaledTotal) {
  FakeProvider zero;
  zero.base = StatusPack(StatusPack::StatusInitType::BLANK10);
  // With every status at zero only the constant 4 is left.
  EXPECT_EQ(OwnerProviderExt::calcExp(zero), 4);

  FakeProvider p;
  // Level 100 and star 1 leave this base unscaled, so the sum below can be worked out straight
  // from these numbers.
  p.base = StatusPack::statusPack(1120, 1120, 112, 112, 112, 112, 112, 112);
  // HP and MP at a tenth: 4 + 2 x 11.2 + 6 x 11.2.
  EXPECT_DOUBLE_EQ(OwnerProviderExt::calcExp(p), 93.6);
  p.own.put(&Status::SP, 10);  // own additional values count
  // Ten more SP raises the total by 10 and the experience by a tenth of that, 1.
  EXPECT_DOUBLE_EQ(OwnerProviderExt::calcExp(p), 94.6);
}

TEST(ExpGain, ExpBonusBadgeGivesHalfAsMuchAgain) {
  FakeProvider plain;
  // The flag is true only if levels were gained: 0 gives false here, 2 gives true below.
  EXPECT_FALSE(OwnerProviderExt::getExpAndLevelUpAndReturnLevelUpFlag(plain, nullptr, 100));
  FakeProvider bonus;
  bonus.wearsExpBonus = true;
  bonus.levelsGained = 2;
  EXPECT_TRUE(OwnerProviderExt::getExpAndLevelUpAndReturnLevelUpFlag(bonus, nullptr, 100));
  EXPECT_EQ(plain.expGiven, std::vector<double>{100});
  EXPECT_EQ(bonus.expGiven, std::vector<double>{150});
}

TEST(StarRanks, RatesLabelsAndCost) {
  struct Rate {
    std::int32_t star;
    double rate;
  };
  // From 2 to 10 the samples fit 1 + 0.025 x star, and past 10 each star adds 0.01, so 11 gives
  // 1.26 and 20 gives 1.35. Star 1 is the neutral rate.
  for (const Rate& r :
       std::vector<Rate>{{0, 1.15}, {1, 1.0}, {2, 1.05}, {5, 1.125}, {10, 1.25}, {11, 1.26}, {20, 1.35}}) {
    SCOPED_TRACE(r.star);
    EXPECT_DOUBLE_EQ(StarRanks::toStarRankStatusRate(r.star), r.rate);
  }
  struct Label {
    std::int32_t star;
    bool isLong;
    const char* text;
  };
  // The long form draws one star per rank up to 5 and switches to a number from 6. The short form
  // uses a number from 2 on and is empty for 1.
  const std::vector<Label> labels{
      {1, false, ""},   {1, true, "★"},  {0, false, ""},     {2, false, "★2"}, {5, false, "★5"},
      {7, false, "★7"}, {2, true, "★★"}, {5, true, "★★★★★"}, {6, true, "★6"},  {20, true, "★20"},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(std::to_string(l.star) + (l.isLong ? " long" : " short"));
    EXPECT_EQ(StarRanks::toStarRankString(l.star, l.isLong), l.text);
  }
  EXPECT_EQ(StarRanks::toStarRankCoinCost(3), 8000);
}

TEST(SkillLevels, RatesAndColours) {
  struct Case {
    std::int32_t level;
    double power, feTime;
    Rgba color;
  };
  // From level 2 the samples fit 1 + 0.05 x level for power and 1 + 0.1 x level for time; levels 0
  // and 1 stay at 1. The rates go on growing past 10, while the colour stays the same.
  const std::vector<Case> cases{
      {0, 1.0, 1.0, {0, 0.75f, 1, 1}},  {1, 1.0, 1.0, {0, 0.75f, 1, 1}},  {2, 1.1, 1.2, {0, 1, 1, 1}},
      {5, 1.25, 1.5, {0.75f, 1, 0, 1}}, {9, 1.45, 1.9, {1, 0.25f, 0, 1}}, {10, 1.5, 2.0, {1, 0, 0, 1}},
      {12, 1.6, 2.2, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_DOUBLE_EQ(SkillLevels::toSkillLevelPowerRate(c.level), c.power);
    EXPECT_DOUBLE_EQ(SkillLevels::toSkillLevelFeTimeRate(c.level), c.feTime);
    // The heal rate is held to the same expected numbers as the time rate.
    EXPECT_DOUBLE_EQ(SkillLevels::toSkillLevelFeHealRate(c.level), c.feTime);
    EXPECT_EQ(SkillLevels::toSkillLevelColor(c.level), c.color);
  }
}

TEST(StatusRank, Boundaries) {
  ASSERT_EQ(StatusRank::values().size(), 17u);
  struct Case {
    float value;
    const StatusRank* rank;
  };
  // Each rank includes its lower bound: 128 is S_PLUS and 127.99 already S. Values beyond either
  // end take the last rank there, so a negative value still gives F.
  const std::vector<Case> cases{
      {1000.0f, &StatusRank::SSS},   {200.0f, &StatusRank::SSS},  {199.99f, &StatusRank::SS_PLUS},
      {128.0f, &StatusRank::S_PLUS}, {127.99f, &StatusRank::S},   {58.0f, &StatusRank::C},
      {57.9f, &StatusRank::D_PLUS},  {8.0f, &StatusRank::F_PLUS}, {7.99f, &StatusRank::F},
      {0.0f, &StatusRank::F},        {-1.0f, &StatusRank::F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(StatusRank::rank(c.value), c.rank);
  }
  // HP and MP are ranked at a tenth, so 1280 counts as 128 and 1279 as 127.9. PP is ranked as it
  // is.
  EXPECT_EQ(StatusRank::resolveStatus(&Status::HP, 1280.0f), &StatusRank::S_PLUS);
  EXPECT_EQ(StatusRank::resolveStatus(&Status::HP, 1279.0f), &StatusRank::S);
  EXPECT_EQ(StatusRank::resolveStatus(&Status::PP, 57.9f), &StatusRank::D_PLUS);
  EXPECT_EQ(StatusRank::resolveStatus(&Status::MP, 580.0f), &StatusRank::C);
  EXPECT_EQ(StatusRank::S_PLUS.str, "S+");
  EXPECT_EQ(StatusRank::D_PLUS.str, "");
  EXPECT_EQ(StatusRank::SSS.color, (Rgba{0.7f, 0, 0, 1}));
}

TEST(CourseRank, Boundaries) {
  ASSERT_EQ(CourseRank::values().size(), 14u);
  struct Case {
    std::int32_t value;
    const CourseRank* rank;
  };
  // This scale takes whole numbers and ends at S_PLUS. Unlike StatusRank it gives null below zero,
  // so a caller must check before using the rank.
  const std::vector<Case> cases{
      {1000, &CourseRank::S_PLUS}, {128, &CourseRank::S_PLUS}, {127, &CourseRank::S},
      {100, &CourseRank::A},       {48, &CourseRank::D_PLUS},  {8, &CourseRank::F_PLUS},
      {7, &CourseRank::F},         {0, &CourseRank::F},        {-1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CourseRank::rank(c.value), c.rank);
  }
  EXPECT_EQ(CourseRank::D_PLUS.str, "D+");
}

}  // namespace
}  // namespace fight
