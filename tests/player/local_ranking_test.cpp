// The local rankings of the player's own characters: every type lists every owned character,
// best first by its own figure, equal figures in character-box order.
#include <gtest/gtest.h>

#include "fight/stats/status.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/local_ranking_type.h"
#include "player/record/user.h"
#include "player_fixture.h"

namespace player_test {
namespace {

using player::LocalRankingType;
using player::PersonLibraryKey;

class LocalRanking : public PlayerData {};

TEST_F(LocalRanking, EveryTypeSortsTheOwnedCharactersBestFirst) {
  player::User& me = playerAfterTutorial();
  player::AllyPerson& flade = own(me, PersonLibraryKey::FLADE);
  player::AllyPerson& aria = own(me, PersonLibraryKey::ARIA);
  player::AllyPerson& lily = own(me, PersonLibraryKey::LILY);
  flade.starRank = 1;
  aria.starRank = 3;
  lily.starRank = 2;
  flade.challengeBestRecord = 40;
  aria.r_getExp = 10.0;
  lily.r_getExp = 10.0;
  me.calculateLocalRanking();
  ASSERT_EQ(me.localRankingResult.size(), LocalRankingType::values().size());
  auto order = [&me](const LocalRankingType& type) {
    std::vector<std::string> names;
    for (const auto& ups : me.localRankingResult[&type]) names.emplace_back(ups->person->key->name());
    return names;
  };
  EXPECT_EQ(order(LocalRankingType::STAR_RANK), (std::vector<std::string>{"ARIA", "LILY", "FLADE"}));
  EXPECT_EQ(order(LocalRankingType::CHALLENGE_BEST_RECORD)[0], "FLADE");
  // Equal figures keep the character box's order.
  const auto exp = order(LocalRankingType::TOTAL_GET_EXP);
  EXPECT_EQ(exp.back(), "FLADE");
  // Flade's base HP (1250) is the highest of the three at equal levels; Aria's magic (118) beats Flade's
  // (86).
  EXPECT_EQ(order(LocalRankingType::STATUS_HP)[0], "FLADE");
  EXPECT_TRUE(LocalRankingType::STATUS_EP.comparison(aria, flade));
  EXPECT_FALSE(LocalRankingType::STATUS_EP.comparison(flade, aria));
  EXPECT_FALSE(LocalRankingType::SKILL_LEVEL.comparison(aria, aria));

  // A second run replaces the lists.
  aria.starRank = 0;
  me.calculateLocalRanking();
  EXPECT_EQ(order(LocalRankingType::STAR_RANK), (std::vector<std::string>{"LILY", "FLADE", "ARIA"}));
}

TEST(LocalRankingTypes, FourteenInDeclarationOrder) {
  const auto& v = LocalRankingType::values();
  ASSERT_EQ(v.size(), 14u);
  EXPECT_EQ(v[0]->name(), "STAR_RANK");
  EXPECT_EQ(v[2]->name(), "STATUS_HP");
  EXPECT_EQ(v[9]->name(), "STATUS_SP");
  EXPECT_EQ(v[13]->name(), "SKILL_LEVEL");
}

}  // namespace
}  // namespace player_test
