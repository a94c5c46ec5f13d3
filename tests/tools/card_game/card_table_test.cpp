// The card table's layout and its cards: the side factors of player numbers, the places of every
// pile, the keys that name piles, a pile's slot cache, and the card states bound to slots and
// drawn through the camera.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "../../media/sheet_fixture.h"
#include "core/dim3.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "render/camera_r.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "tools/card_game/card.h"
#include "tools/card_game/card_position.h"
#include "tools/card_game/card_position_state.h"
#include "tools/card_game/card_state.h"

namespace {

using arithmetic::Dim3;
using Pages::CardPositionA;
using Pages::CardPositionKey;
using Pages::CardPositionP;
using Pages::Cards;
using Pages::CardState;

void expectAt(const Dim3& got, double x, double y, const std::string& what) {
  EXPECT_DOUBLE_EQ(got.x(), x) << what;
  EXPECT_DOUBLE_EQ(got.y(), y) << what;
  EXPECT_DOUBLE_EQ(got.z(), 0.0) << what;
}

TEST(CardTable, SideFactorsFollowEvenAndOddAndTheTwoLowerPlayers) {
  const struct {
    int playerNo;
    double ix, iy;
  } cases[] = {{0, 1, 1},   {1, -1, 1},   {2, 1, 1},   {3, -1, -1},       {4, 1, -1},
               {5, -1, -1}, {-1, -1, -1}, {-2, 1, -1}, {INT_MAX, -1, -1}, {INT_MIN, 1, -1}};
  for (const auto& c : cases) {
    const auto [ix, iy] = Cards::toIxIy(c.playerNo);
    EXPECT_EQ(ix, c.ix) << c.playerNo;
    EXPECT_EQ(iy, c.iy) << c.playerNo;
  }
}

TEST(CardTable, EveryPlayersBottomCardLiesAtItsPlace) {
  const struct {
    const CardPositionP* position;
    double xy[4][2];
  } cases[] = {
      {&CardPositionP::FIGHTER, {{-300, 300}, {300, 300}, {-300, -300}, {300, -300}}},
      // WEAPON's shift beside the fighter is the same for every player, not mirrored.
      {&CardPositionP::WEAPON, {{-210, 240}, {390, 240}, {-210, -360}, {390, -360}}},
      {&CardPositionP::REST_HP, {{-750, 300}, {750, 300}, {-750, -300}, {750, -300}}},
      {&CardPositionP::HP_YAMAFUDA, {{-1575, 300}, {1575, 300}, {-1575, -300}, {1575, -300}}},
      {&CardPositionP::COMMAND_YAMAFUDA, {{-1350, 1200}, {1350, 1200}, {-1350, -1200}, {1350, -1200}}},
      {&CardPositionP::COMMAND, {{-300, 825}, {300, 825}, {-300, -825}, {300, -825}}},
      {&CardPositionP::FIGHTER_HIKAE, {{-750, 1200}, {750, 1200}, {-750, -1200}, {750, -1200}}},
      {&CardPositionP::FIGHTER_DEAD, {{-1050, 1200}, {1050, 1200}, {-1050, -1200}, {1050, -1200}}},
  };
  ASSERT_EQ(CardPositionP::values().size(), 8u);
  for (const auto& c : cases)
    for (int p = 1; p <= 4; ++p)
      expectAt(c.position->position(p, 0), c.xy[p - 1][0], c.xy[p - 1][1],
               std::string(c.position->enumName()) + " of player " + std::to_string(p));
  // The shared places ignore the player number.
  for (int p : {0, 3, 7}) {
    expectAt(CardPositionA::COMMAND_TRASH.position(p, 0), 1500, -900, "COMMAND_TRASH");
    expectAt(CardPositionA::DRINK_TRASH.position(p, 0), 1500, -600, "DRINK_TRASH");
  }
  EXPECT_EQ(CardPositionA::COMMAND_TRASH.enumName(), "COMMAND_TRASH");
}

TEST(CardTable, APileGrowsTowardsTheUpperRightAndANegativeIndexTheOtherWay) {
  expectAt(Cards::thicknessOffset(0), 0, 0, "0");
  expectAt(Cards::thicknessOffset(2), 30, -30, "2");
  expectAt(Cards::thicknessOffset(-1), -15, 15, "-1");
  expectAt(CardPositionP::HP_YAMAFUDA.position(3, 12), -1575 + 180, -300 - 180, "the top of a deck");
}

TEST(CardTable, KeysMatchByPlaceAndPlayerAndHashAlike) {
  const CardPositionKey a(&CardPositionP::FIGHTER, 1);
  const CardPositionKey b(&CardPositionP::FIGHTER, 1);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_FALSE(a == CardPositionKey(&CardPositionP::FIGHTER, 2));
  EXPECT_FALSE(a == CardPositionKey(&CardPositionP::WEAPON, 1));
  EXPECT_FALSE(a.Equals(nullptr));
  // Two keys without a place match, and hash to their player number.
  EXPECT_TRUE(CardPositionKey(nullptr, 3) == CardPositionKey(nullptr, 3));
  EXPECT_EQ(CardPositionKey(nullptr, 3).hashCode(), 3);
  // Every pile of the table has a key of its own in a map.
  std::unordered_set<std::int32_t> hashes;
  core::Map<CardPositionKey, int> map;
  int n = 0;
  for (const CardPositionP* p : CardPositionP::values())
    for (int player = 1; player <= 4; ++player) map.set(CardPositionKey(p, player), n++);
  EXPECT_EQ(map.Count(), 32);
  EXPECT_EQ(map.get(CardPositionKey(&CardPositionP::COMMAND, 3)), 5 * 4 + 2);
}

// A place that counts how often it is asked.
struct CountingPlace final : Pages::CardPositionIF {
  Dim3 position(std::int32_t playerNo, std::int32_t indexFromBottom) const override {
    ++asked;
    return Dim3(playerNo * 1000.0 + indexFromBottom, 0, 0);
  }
  std::string_view enumName() const override { return "COUNTING"; }
  mutable int asked = 0;
};

TEST(CardTable, APileWorksOutEachSlotOnce) {
  CountingPlace place;
  Pages::CardPositionState pile(nullptr, &place, 2);
  EXPECT_EQ(place.asked, 1);  // the base position, which the cache does not keep
  expectAt(pile.basePosition, 2000, 0, "base");
  const Dim3 first = pile.positionOfIndexOf(5);
  const Dim3 again = pile.positionOfIndexOf(5);
  EXPECT_EQ(place.asked, 2);
  EXPECT_EQ(first, again);
  expectAt(first, 2005, 0, "slot 5");
  // Slot 0 is asked anew: the base position did not enter the cache.
  pile.positionOfIndexOf(0);
  EXPECT_EQ(place.asked, 3);
}

// ---------------------------------------------------------------- cards on the table

struct TestCard final : Pages::PlainCard {
  explicit TestCard(const render::Scr* scr) : PlainCard("test", scr) {}
};

class CardStateTest : public ::testing::Test {
 protected:
  plat::headless::HeadlessEngine engine;  // the boot whose card keys these are
  plat::headless::RecordingRenderers platform;
  render::Renders renders{platform};
  render::ScrManagerFP sm{{900, 500, nullptr, &renders}};
  rendertest::TestSheet sheet{{{"a", render::SectionProp(0, 0, 32, 32, 16, 16)}}};
  TestCard card{&sheet.scr};
};

TEST_F(CardStateTest, KeysGoInTurnAndSkipTheOnesStillHeld) {
  auto first = std::make_unique<CardState>(&card);
  auto second = std::make_unique<CardState>(&card);
  EXPECT_EQ(first->uniqueKey(), "cardState0");
  EXPECT_EQ(second->uniqueKey(), "cardState1");
  // 3000 card states later the turn comes round: a key no live card holds is used again, one
  // still held is skipped.
  first.reset();
  std::vector<std::unique_ptr<CardState>> many;
  for (int i = 0; i < 2998; ++i) many.push_back(std::make_unique<CardState>(&card));
  EXPECT_EQ(many.back()->uniqueKey(), "cardState2999");
  EXPECT_EQ(CardState(&card).uniqueKey(), "cardState0");
  EXPECT_EQ(CardState(&card).uniqueKey(), "cardState0");  // the one before went with its line
  many.front().reset();                                   // cardState2 is free now
  const CardState next(&card);
  EXPECT_EQ(next.uniqueKey(), "cardState2");  // cardState1 is still held
  EXPECT_EQ(CardState::count(), 3003);
}

TEST_F(CardStateTest, ACardStartsUnboundFaceUpAndMovesOnlyWhenPlaced) {
  CardState s(&card);
  EXPECT_FALSE(s.isHidden);
  EXPECT_EQ(&s.toHidden().toShow(), &s);
  EXPECT_FALSE(s.isHidden);
  s.positionFixTo();  // unbound: stays
  EXPECT_EQ(s.position, Dim3::ZERO);

  Pages::CardPositionState trash(nullptr, &CardPositionA::COMMAND_TRASH, 0);
  s.bind(&trash, 2);
  EXPECT_EQ(s.position, Dim3::ZERO);  // bound, not yet placed
  EXPECT_TRUE(trash.cardStates.empty());
  s.positionFixTo();
  expectAt(s.position, 1530, -930, "slot 2 of the command trash");
  // A position set by hand holds until the next placing.
  s.setPos(Dim3(1, 2, 0));
  EXPECT_EQ(s.position, Dim3(1, 2, 0));
  s.positionFixTo();
  expectAt(s.position, 1530, -930, "placed again");
}

TEST_F(CardStateTest, ACardIsDrawnAtItsPlaceMovedByTheDrawingOffsetFaceDownOrNot) {
  render::CameraR camera(&sm);
  camera.roiLT = Dim3(0, 0, 0);
  CardState unbound(&card);
  CardState placed(&card);
  Pages::CardPositionState trash(nullptr, &CardPositionA::COMMAND_TRASH, 0);
  placed.bind(&trash, 2);
  placed.positionFixTo();
  placed.toHidden();
  unbound.draw(camera);
  placed.draw(camera);
  ASSERT_EQ(sm.renderInfos().size(), 2u);
  // (2400, 1800, 0) on the screen at an eighth.
  EXPECT_EQ(sm.renderInfos()[0].to.toInfo.posX, 300);
  EXPECT_EQ(sm.renderInfos()[0].to.toInfo.posY, 225);
  // (3930, 870, 0): face down, still drawn with its own picture.
  EXPECT_EQ(sm.renderInfos()[1].to.toInfo.posX, 491);
  EXPECT_EQ(sm.renderInfos()[1].to.toInfo.posY, 108);
  EXPECT_EQ(sm.renderInfos()[1].spriteWithOption, sheet.scr.spriteWithOption());
  EXPECT_EQ(sm.renderInfos()[1].to.toInfo.depth, render::CameraR::SHADE_DEFAULT_DEPTH);
  // A card without a picture shows nothing.
  TestCard blank(nullptr);
  CardState none(&blank);
  none.draw(camera);
  EXPECT_EQ(sm.renderInfos().size(), 2u);
}

TEST(Cards, EveryCardIsNamedTestAndOfAKindLooksAlikeWithoutLibraries) {
  const Pages::CardSources none;
  const Pages::WeaponCard weapon(none);
  const Pages::CommandCard command(none);
  const Pages::CharacterCard character(none);
  for (const Pages::CardIF* c :
       {static_cast<const Pages::CardIF*>(&weapon), static_cast<const Pages::CardIF*>(&command),
        static_cast<const Pages::CardIF*>(&character)}) {
    EXPECT_EQ(c->enumName(), "test");
    EXPECT_EQ(c->scr(), nullptr);
  }
}

}  // namespace
