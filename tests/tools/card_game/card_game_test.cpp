// The card game frame by frame, under its facilitator: the table built in the first frame, the
// five piles dealt one card a frame, the draw order, and the facilitator's ids and its one end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../../media/sheet_fixture.h"
#include "fight/loop/win_or_lose.h"
#include "platform/component.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/recording_renderers.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "system/tree_runner.h"
#include "tools/card_game/card_game.h"
#include "tools/card_game/card_game_facilitator.h"

namespace {

using Facilitators::CardGameFacilitatorManager;
using Facilitators::CardGameMode;
using Pages::CardGame;
using Pages::CardGameFacilitator;
using Pages::CardPositionA;
using Pages::CardPositionP;
using Pages::CardState;

struct TestCard final : Pages::PlainCard {
  explicit TestCard(const render::Scr* scr) : PlainCard("test", scr) {}
};

// Steps the facilitator in its frames' update stage, as the card page does (before the tasks
// of the frame resume), until it has ended.
struct Stepper final : plat::Component {
  CardGameFacilitator* f = nullptr;
  bool stopped = false;
  void onUpdate() override {
    if (f && !f->end && !stopped) Tree::TreeRunnerEx::runAndRunChildrenCommon(*f);
  }
};

class CardGameTest : public ::testing::Test {
 protected:
  CardGameTest() {
    host = &engine.scene().create("ZorqSystem").addComponent<Stepper>();
    manager.ZORQ = host;
  }

  // Hands over `players` players of 13 weapon cards and a world of 15 command cards, and
  // registers a facilitator for them.
  CardGameFacilitator& deal(int players = 4, const CardGameMode& mode = CardGameMode::QUEST) {
    manager.handOver.cardGameMode = &mode;
    manager.handOver.cardGamePlayers.clear();
    for (int p = 0; p < players; ++p) {
      std::vector<std::unique_ptr<Pages::CardIF>> deck;
      for (int i = 0; i < 13; ++i) deck.push_back(std::make_unique<Pages::WeaponCard>(Pages::CardSources{}));
      manager.handOver.cardGamePlayers.push_back(std::make_shared<Pages::CardGamePlayer>(std::move(deck)));
    }
    std::vector<std::unique_ptr<Pages::CardIF>> commands;
    for (int i = 0; i < 15; ++i) commands.push_back(std::make_unique<TestCard>(&sheet.scr));
    manager.handOver.cardGameCardGameWorld = std::make_shared<Pages::CardGameWorld>(std::move(commands));
    CardGameFacilitator& f = *manager[manager.registAndGetId(nullptr)];
    host->f = &f;
    return f;
  }
  CardGame& game() { return *host->f->cardGame; }
  std::size_t pile(const Pages::CardPositionIF& at, int playerNo) {
    return game().stateOf(at, playerNo)->cardStates.size();
  }

  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture log{engine.log()};
  plat::headless::RecordingRenderers platform;
  render::Renders renders{platform};
  rendertest::TestSheet sheet{{{"a", render::SectionProp(0, 0, 32, 32, 16, 16)}}};
  Stepper* host = nullptr;
  CardGameFacilitatorManager manager{host, &renders};
};

TEST_F(CardGameTest, TheFirstFrameBuildsTheTableAndPutsTheLastCardOfEverySourceOnItsPile) {
  CardGameFacilitator& f = deal();
  (void)f;
  EXPECT_FALSE(game().initialized);
  engine.tick();
  ASSERT_TRUE(game().initialized);
  EXPECT_EQ(game().cardPositionStateMap.Count(), 34);
  EXPECT_EQ(game().allCardStatesForDraw.size(), 67u);
  EXPECT_EQ(game().frame, 0);  // advanced at the facilitator's next step

  Pages::CardPositionState& trash = *game().stateOf(CardPositionA::COMMAND_TRASH, 0);
  ASSERT_EQ(trash.cardStates.size(), 1u);
  EXPECT_EQ(trash.cardStates[0]->card, game().worldState->world->commandCards[14].get());
  EXPECT_EQ(trash.cardStates[0]->indexFromBottom, 0);
  // Placed and drawn in that same frame: the draw manager holds its picture at the trash's place.
  EXPECT_EQ(trash.cardStates[0]->position, CardPositionA::COMMAND_TRASH.position(0, 0));
  for (int p = 1; p <= 4; ++p) {
    Pages::CardPositionState& hp = *game().stateOf(CardPositionP::HP_YAMAFUDA, p);
    ASSERT_EQ(hp.cardStates.size(), 1u) << p;
    EXPECT_EQ(hp.cardStates[0]->card, game().playerStates[p - 1]->player->deck[12].get());
  }
  const render::ScrManagerFP* sm = game().sm();
  ASSERT_NE(sm, nullptr);
  // Only the command cards have a picture here (the weapon cards' plates are not loaded).
  ASSERT_EQ(sm->renderInfos().size(), 15u);
  // Sorted on the positions from before the placing, all at the table's middle: in list order,
  // the world's cards first, so the dealt one (the world's last) is drawn 15th, at (3900, 900)
  // seen from the table camera's corner (-1200, -200), at an eighth.
  EXPECT_EQ(sm->renderInfos().back().to.toInfo.posX, 637);
  EXPECT_EQ(sm->renderInfos().back().to.toInfo.posY, 137);
  EXPECT_EQ(sm->renderInfos().front().to.toInfo.posX, 450);  // undealt
  EXPECT_EQ(sm->renderInfos().front().to.toInfo.posY, 250);
}

TEST_F(CardGameTest, EveryPileGrowsOneCardAFrameAndEndsInItsSourcesReverseOrder) {
  deal();
  for (int frame = 1; frame <= 16; ++frame) {
    engine.tick();
    EXPECT_EQ(pile(CardPositionA::COMMAND_TRASH, 0), static_cast<std::size_t>(std::min(frame, 15))) << frame;
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(pile(CardPositionP::HP_YAMAFUDA, p), static_cast<std::size_t>(std::min(frame, 13))) << frame;
    // During its n-th frame the card game reads n - 1.
    EXPECT_EQ(game().frame, frame - 1);
  }
  const Pages::CardPositionState& trash = *game().stateOf(CardPositionA::COMMAND_TRASH, 0);
  for (std::size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(trash.cardStates[i]->card, game().worldState->world->commandCards[14 - i].get()) << i;
    EXPECT_EQ(trash.cardStates[i]->indexFromBottom, static_cast<int>(i));
    EXPECT_EQ(trash.cardStates[i]->position, CardPositionA::COMMAND_TRASH.position(0, static_cast<int>(i)));
  }
  for (int p = 1; p <= 4; ++p) {
    const Pages::CardGamePlayerState& player = *game().playerStates[p - 1];
    const Pages::CardPositionState& hp = *game().stateOf(CardPositionP::HP_YAMAFUDA, p);
    for (std::size_t i = 0; i < 13; ++i)
      EXPECT_EQ(hp.cardStates[i]->card, player.player->deck[12 - i].get()) << p << " " << i;
    EXPECT_TRUE(player.weaponStates.empty());
    EXPECT_TRUE(player.characterStates.empty());
    EXPECT_EQ(player.allCardStates.size(), 13u);
    EXPECT_EQ(player.player->deck.size(), 13u);
  }
  EXPECT_TRUE(game().worldState->commandCardStates.empty());
  EXPECT_EQ(game().worldState->world->commandCards.size(), 15u);
  // The other 29 piles stay empty, and the table was built once.
  int empty = 0;
  for (const auto& [key, state] : game().cardPositionStateMap) empty += state->cardStates.empty() ? 1 : 0;
  EXPECT_EQ(empty, 29);
  EXPECT_EQ(game().allCardStatesForDraw.size(), 67u);
  EXPECT_EQ(
      std::set<CardState*>(game().allCardStatesForDraw.begin(), game().allCardStatesForDraw.end()).size(),
      67u);
  // Deeper cards first: sorted on the last frame's places, the list is in order of depth once a
  // frame has passed since the last card moved.
  engine.tick();
  for (std::size_t i = 1; i < game().allCardStatesForDraw.size(); ++i)
    EXPECT_LE(game().allCardStatesForDraw[i - 1]->position.y(), game().allCardStatesForDraw[i]->position.y());
}

TEST_F(CardGameTest, TheDealKeepsItsPaceWhileTheCardGameIsHeldStill) {
  deal();
  engine.tick();
  host->stopped = true;  // the page's start banner holds the card game
  engine.runFrames(5);
  EXPECT_EQ(pile(CardPositionP::HP_YAMAFUDA, 2), 6u);
  EXPECT_EQ(game().frame, 0);
  // A card moved meanwhile takes its slot at the card game's next run.
  CardState* top = game().stateOf(CardPositionP::HP_YAMAFUDA, 2)->cardStates.back();
  EXPECT_EQ(top->position, arithmetic::Dim3::ZERO);
  host->stopped = false;
  engine.tick();
  EXPECT_EQ(top->position, CardPositionP::HP_YAMAFUDA.position(2, 5));
}

TEST_F(CardGameTest, ACardGameSwitchedOffBuildsNothingUntilItRuns) {
  deal();
  game().ssetDesable(true);
  engine.runFrames(3);
  EXPECT_FALSE(game().initialized);
  EXPECT_EQ(game().cardPositionStateMap.Count(), 0);
  EXPECT_EQ(game().frame, 0);
  game().ssetDesable(false);
  engine.tick();
  EXPECT_TRUE(game().initialized);
  EXPECT_EQ(pile(CardPositionA::COMMAND_TRASH, 0), 1u);
}

TEST_F(CardGameTest, ADealOfFewerThanFourPlayersIsRefusedWithALine) {
  deal(3);
  engine.runFrames(20);
  EXPECT_TRUE(log.contains("3 players at the table, a deal needs four"));
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(pile(CardPositionP::HP_YAMAFUDA, p), 0u);
  EXPECT_EQ(game().playerStates[0]->weaponStates.size(), 13u);
  // The shared cards are dealt all the same, and every card is still drawn.
  EXPECT_EQ(pile(CardPositionA::COMMAND_TRASH, 0), 15u);
  EXPECT_EQ(game().allCardStatesForDraw.size(), 15u + 3 * 13);
}

TEST_F(CardGameTest, APlayersStatesSortItsDeckByKindWithoutASecondStateForACard) {
  std::vector<std::unique_ptr<Pages::CardIF>> deck;
  deck.push_back(std::make_unique<Pages::CharacterCard>(Pages::CardSources{}));
  deck.push_back(std::make_unique<Pages::WeaponCard>(Pages::CardSources{}));
  deck.push_back(std::make_unique<TestCard>(&sheet.scr));
  deck.push_back(std::make_unique<Pages::WeaponCard>(Pages::CardSources{}));
  const Pages::CardGamePlayerState state(std::make_shared<Pages::CardGamePlayer>(std::move(deck)));
  ASSERT_EQ(state.allCardStates.size(), 4u);
  EXPECT_EQ(state.characterStates, std::vector<CardState*>{state.allCardStates[0]});
  EXPECT_EQ(state.weaponStates, (std::vector<CardState*>{state.allCardStates[1], state.allCardStates[3]}));
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(state.allCardStates[i]->card, state.player->deck[i].get());
}

TEST_F(CardGameTest, IdsFollowTheLargestAndANewDealOfTheManagerStartsAtZero) {
  EXPECT_EQ(manager.generateKey(), 0);
  deal();
  deal();
  ASSERT_EQ(manager.map.Count(), 2);
  manager.map.set(5, manager.map.get(1));
  manager.map.Remove(1);
  EXPECT_EQ(manager.generateKey(), 6);  // 1 to 4 are free, and stay unused
  EXPECT_EQ(manager[1], nullptr);
  manager.map.Clear();
  EXPECT_EQ(manager.generateKey(), 0);
}

// The outcome of each CardGameEnd queued so far, in order.
std::vector<const fight::WinOrLose*> endsOf(CardGameFacilitator& f) {
  std::vector<const fight::WinOrLose*> out;
  for (const auto& r : f.eventManager->eventRequests.list()) {
    auto* end = dynamic_cast<Event::CardGameEnd*>(r.get());
    if (!end || !end->ggetChildRequests() || end->ggetChildRequests()->list().empty()) continue;
    if (auto* go = dynamic_cast<Event::CardGameGoResultPage*>(end->ggetChildRequests()->list().front().get()))
      out.push_back(go->winOrLose);
  }
  return out;
}

TEST_F(CardGameTest, ExitAndDefeatInOneStepGiveOneEndWithTheModesExitOutcome) {
  const struct {
    const CardGameMode* mode;
    const fight::WinOrLose* exit;
  } cases[] = {{&CardGameMode::QUEST, &fight::WinOrLose::EXIT},
               {&CardGameMode::FREE_BATTLE, &fight::WinOrLose::FREE_BATTLE_EXIT},
               {&CardGameMode::CHALLENGE_MODE, &fight::WinOrLose::CHALLENGE_END},
               {&CardGameMode::TUTORIAL_DEMO, &fight::WinOrLose::TUTORIAL_DEMO_END}};
  for (const auto& c : cases) {
    manager.map.Clear();
    CardGameFacilitator& f = deal(4, *c.mode);
    engine.tick();
    f.exitFlag = true;
    f.loseFlag = true;
    engine.tick();
    EXPECT_EQ(endsOf(f), std::vector<const fight::WinOrLose*>{c.exit}) << c.mode->name();
    // A flag raised again queues nothing more.
    f.exitFlag = true;
    engine.tick();
    EXPECT_EQ(endsOf(f).size(), 1u);
  }
}

TEST_F(CardGameTest, TheRefusedContinueEndsWithLoseAndEndComesThreeStepsAfterTheQueue) {
  CardGameFacilitator& f = deal();
  engine.runFrames(20);
  f.loseFlag = true;
  engine.tick();  // queued, and its result-page request has made its first run
  EXPECT_EQ(endsOf(f), std::vector<const fight::WinOrLose*>{&fight::WinOrLose::LOSE});
  EXPECT_TRUE(f.alreadyEnd);
  const std::int32_t frameAtEnd = game().frame;
  engine.tick();
  engine.tick();
  EXPECT_FALSE(f.end);
  EXPECT_FALSE(f.deadCheck());
  engine.tick();
  EXPECT_TRUE(f.end);
  EXPECT_TRUE(f.deadCheck());
  // The page steps an ended facilitator no more: the card game stands still.
  const std::int32_t frozen = game().frame;
  EXPECT_EQ(frozen, frameAtEnd + 3);
  engine.runFrames(5);
  EXPECT_EQ(game().frame, frozen);
}

TEST_F(CardGameTest, AModeOutsideTheFourQueuesNoEndAtAll) {
  CardGameFacilitator& f = deal();
  f.cardGameMode = nullptr;
  engine.tick();
  f.exitFlag = true;
  engine.tick();
  f.loseFlag = true;
  engine.tick();
  EXPECT_TRUE(f.alreadyEnd);
  EXPECT_TRUE(endsOf(f).empty());
}

}  // namespace
