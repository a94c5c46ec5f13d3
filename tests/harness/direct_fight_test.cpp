// The direct fight in each of the four modes, between fighters of the game's own assets: two
// sides on stage, each fighter playing the actions of its body's action library, and the same
// inputs and seed giving the same fight frame for frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../boot/booted_game.h"
#include "course/course_state.h"
#include "fight/gauges/fight_status_pack.h"
#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/course_state.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/win_or_lose.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/seams/user_person.h"
#include "fight/settlement/finish_skill_spot.h"
#include "input/fight_controller_type.h"
#include "input/key_state.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "render/se_assets.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;

struct Seen {
  std::set<std::string> actions;
  std::set<std::string> aliases;
  double highest = 0;
  bool bothSides = false;
  bool insideStage = true;
  bool allFighters = true;
  // The lowest HP of anybody on stage, as a share of their full HP.
  double lowestHp = 1;
};

Seen watch(sys::DirectFight& df, int frames) {
  Seen seen;
  for (int i = 0; i < frames && !df.ended(); ++i) {
    df.step();
    std::set<std::int32_t> sides;
    const auto& world = *df.fight().worldState;
    for (const Owner* o : df.ownersOnStage()) {
      sides.insert(o->team->teamGroupNo);
      const auto* fighter = dynamic_cast<const fight::Fighter*>(o);
      if (!fighter || !fighter->fighterAction()) {
        seen.allFighters = false;
        continue;
      }
      seen.actions.emplace(fighter->fighterAction()->keyName());
      if (const auto* alias = o->actionAlias()) seen.aliases.emplace(alias->nname());
      seen.highest = std::max(seen.highest, o->p().z());
      const double full = o->defaultValueOf(fight::OwnerStatus::HP);
      if (full > 0) seen.lowestHp = std::min(seen.lowestHp, o->hp() / full);
      if (o->frame > 0 && (o->p().x() < world.leftLimit() || o->p().x() > world.rightLimit() ||
                           o->p().y() < world.topLimit() || o->p().y() > world.bottomLimit()))
        seen.insideStage = false;
    }
    if (sides.size() >= 2) seen.bothSides = true;
  }
  return seen;
}

TEST(DirectFight, EachModeFightsTwoSidesOfFightersPlayingTheirBodysActions) {
  struct Case {
    const FightMode* mode;
    std::size_t playerTeams;
  };
  BootedGame game;
  ASSERT_TRUE(game.ready);
  for (const Case& c : {Case{&FightMode::QUEST, 2}, Case{&FightMode::FREE_BATTLE, 2},
                        Case{&FightMode::CHALLENGE_MODE, 1}, Case{&FightMode::TUTORIAL_DEMO, 1}}) {
    auto df = game.fight(*c.mode, 42);
    const Seen seen = watch(*df, 900);
    const auto players = df->fight().worldState->playerTeamStates();
    EXPECT_EQ(players.size(), c.playerTeams) << c.mode->name();
    EXPECT_TRUE(seen.bothSides) << c.mode->name();
    EXPECT_TRUE(seen.allFighters) << c.mode->name();
    // The boys among the persons stand in their own variant.
    EXPECT_TRUE(seen.actions.count("STAND") || seen.actions.count("STAND_BOY")) << c.mode->name();
    for (const char* alias : {"INITIAL", "STAND", "WALK", "A", "B"})
      EXPECT_TRUE(seen.aliases.count(alias)) << c.mode->name() << " " << alias;
    EXPECT_TRUE(seen.insideStage) << c.mode->name();
    EXPECT_FALSE(df->ended()) << c.mode->name();
    EXPECT_EQ(df->fight().frame, 899) << c.mode->name();
  }
}

TEST(DirectFight, FightersReadTheGamesActionTablesAliasesAndControllers) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::FREE_BATTLE, 1);
  watch(*df, 30);
  ASSERT_EQ(df->ownersOnStage().size(), 2u);
  auto* fighter = dynamic_cast<fight::Fighter*>(df->ownersOnStage()[0]);
  ASSERT_NE(fighter, nullptr);
  const fight::FighterServices* services = fighter->services();
  ASSERT_EQ(services, &game.zorq->fighterServices);
  // The action played is the body's library row of its key, under an alias of the alias map.
  const fight::FightAction* action = fighter->fighterAction();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action, services->act(fighter->bodyType(), fighter->bodySize(), action->keyName()));
  ASSERT_NE(fighter->actionAlias(), nullptr);
  EXPECT_EQ(fighter->actionAlias(), game.zorq->aliasMap.aliasOf(fighter->actionAlias()->nname()));
  EXPECT_NE(fighter->motion(), nullptr);
  EXPECT_EQ(services->act(fighter->bodyType(), fighter->bodySize(), "NO_SUCH_ACTION"), nullptr);
  EXPECT_EQ(services->act(nullptr, fighter->bodySize(), "STAND"), nullptr);
  EXPECT_EQ(df->controllerServices(), &game.zorq->controllerServices());
  EXPECT_EQ(df->eventControllerSuppliers(), &game.zorq->eventControllerSuppliers());
  EXPECT_NE(df->graphicOf("shade"), nullptr);
  EXPECT_EQ(df->graphicOf("no_such_graphic"), nullptr);
  EXPECT_NE(df->fight().hitServices, nullptr);
  // A scripted fighter's own controller plays its script, and the script presses keys.
  const auto* keys = dynamic_cast<const input::KeyState*>(fighter->keyState.get());
  ASSERT_NE(keys, nullptr);
  EXPECT_NE(dynamic_cast<const sys::ScriptedController*>(keys->controller.get()), nullptr);
  bool pressed = false;
  for (int i = 0; i < 120 && !pressed; ++i) {
    df->step();
    for (int k = 0; k < input::KEY_COUNT; ++k) pressed |= keys->charge(static_cast<input::KeyIndex>(k)) > 0;
  }
  EXPECT_TRUE(pressed);
}

TEST(DirectFight, APlayedFightPutsTheFirstPlayerOnTheKeyboardAndTheRestOnTheCpuBrain) {
  struct Case {
    const FightMode* mode;
    const char* human;
  };
  BootedGame game;
  ASSERT_TRUE(game.ready);
  for (const Case& c : {Case{&FightMode::QUEST, "ARIA"}, Case{&FightMode::FREE_BATTLE, "EARTH"},
                        Case{&FightMode::CHALLENGE_MODE, "LILY"}}) {
    auto df = game.fight(*c.mode, 4, sys::FightControl::PLAYED);
    watch(*df, 40);
    std::vector<std::string> keyboard;
    std::size_t cpu = 0;
    for (const Owner* o : df->ownersOnStage()) {
      const auto& f = dynamic_cast<const fight::Fighter&>(*o);
      EXPECT_EQ(f.interceptedKeyState, nullptr) << c.mode->name();
      if (&f.fightControllerType() == &input::FightControllerType::KEYJOY) {
        keyboard.emplace_back(f.userPerson()->personKey());
      } else {
        EXPECT_EQ(&f.fightControllerType(), &input::FightControllerType::AUTO) << c.mode->name();
        ++cpu;
      }
    }
    EXPECT_EQ(keyboard, std::vector<std::string>{c.human}) << c.mode->name();
    EXPECT_GE(cpu, 1u) << c.mode->name();
  }
}

TEST(DirectFight, TheQuestFriendStandsBesideThePlayerOffStageOnTheCpuBrain) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 1, sys::FightControl::PLAYED);
  const auto players = df->fight().worldState->playerTeamStates();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[1]->team->teamType, &fight::TeamType::QUEST_FRIEND);
  EXPECT_EQ(players[1]->team->tagNum, 0);
  EXPECT_EQ(players[1]->team->teamGroupNo, players[0]->team->teamGroupNo);
  const auto& riona = dynamic_cast<const fight::Fighter&>(*players[1]->all.at(0));
  EXPECT_EQ(&riona.fightControllerType(), &input::FightControllerType::AUTO);
  watch(*df, 300);
  EXPECT_TRUE(players[1]->stagings.empty());
  EXPECT_EQ(players[0]->stagings.size(), 2u);
}

// Moves the quest on to its last step (its boss's) and puts that step's minor enemies down as
// they come on, two at a time; the boss comes on in the step after.
void beatTheLastStepsMinorEnemies(sys::DirectFight& df) {
  auto& world = dynamic_cast<fight::CourseWorldState&>(*df.fight().worldState);
  auto& course = dynamic_cast<course::CourseState&>(*world.courseState);
  ASSERT_TRUE(course.goOtherStepAndSuccess(course.lastStep()));
  watch(df, 30);
  fight::TeamState& zakos = *df.fight().worldState->currentZakoTeamStates()[0];
  ASSERT_EQ(zakos.stagings.size(), 2u);
  for (int i = 0; i < 900 && !zakos.annihilated(); ++i) {
    for (Owner* o : std::vector<Owner*>(zakos.stagings)) zakos.dead(o);
    if (!zakos.annihilated()) df.step();
  }
  ASSERT_TRUE(zakos.annihilated());
}

TEST(DirectFight, TheBossComesWithItsMusicOnceTheMinorEnemiesAreBeaten) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 3);
  beatTheLastStepsMinorEnemies(*df);
  ASSERT_FALSE(HasFatalFailure());
  // The course's piece from the fight's first step, as the fight page plays it.
  EXPECT_EQ(df->musicSwitches(), (std::vector<std::string>{"WORLD"}));
  watch(*df, 10);
  EXPECT_EQ(df->musicSwitches(), (std::vector<std::string>{"WORLD", "AIR_THEME"}));
  fight::TeamState& boss = *df->fight().worldState->currentBossTeamStates()[0];
  EXPECT_EQ(boss.stagings.size(), 1u);
}

TEST(DirectFight, AChallengeEndsWhenItsChallengerFallsOrAtItsTimeLimit) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  // A challenger who falls ends it before its time is up.
  auto beaten = game.fight(FightMode::CHALLENGE_MODE, 5);
  watch(*beaten, 300);
  ASSERT_FALSE(beaten->ended());
  fight::TeamState& challenger = *beaten->fight().worldState->playerTeamStates()[0];
  for (Owner* o : std::vector<Owner*>(challenger.stagings)) challenger.dead(o);
  watch(*beaten, 30);
  EXPECT_TRUE(beaten->ended());
  EXPECT_EQ(beaten->outcome(), &fight::WinOrLose::CHALLENGE_END);
  EXPECT_TRUE(beaten->facilitator().challengeModeManager->challengeLoseFlag);
  EXPECT_GT(beaten->facilitator().challengeModeManager->restSec(), 0);

  // One that is still fought when the time is up.
  auto timed = game.fight(FightMode::CHALLENGE_MODE, 5);
  watch(*timed, 30);
  fight::ChallengeModeManager& referee = *timed->facilitator().challengeModeManager;
  referee.frame = fight::ChallengeModeManager::TIME_UP_FRAME - 30;
  watch(*timed, 29);
  EXPECT_EQ(timed->outcome(), nullptr);
  watch(*timed, 10);
  EXPECT_TRUE(timed->ended());
  EXPECT_EQ(timed->outcome(), &fight::WinOrLose::CHALLENGE_END);
  EXPECT_EQ(referee.restSec(), 0);
  EXPECT_FALSE(referee.challengeLoseFlag);
}

// A challenge's minor enemy that is out comes round again as a fresh fighter at the end of its
// team's queue; in a scripted fight it plays a script too, whether it came in the first steps
// or after many steps in which the queue did not change.
TEST(DirectFight, AChallengesMinorEnemyThatComesRoundAgainPlaysAScript) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::CHALLENGE_MODE, 5);
  watch(*df, 60);
  const auto scripted = [](const Owner* o) {
    const auto* keys = dynamic_cast<const input::KeyState*>(o->keyState.get());
    return keys != nullptr && dynamic_cast<const sys::ScriptedController*>(keys->controller.get()) != nullptr;
  };
  for (int round = 0; round < 3; ++round) {
    const auto zakos = df->fight().worldState->currentZakoTeamStates();
    ASSERT_FALSE(zakos.empty());
    fight::TeamState& team = *zakos.front();
    ASSERT_FALSE(team.stagings.empty()) << "round " << round;
    // One on stage falls; it goes out once down, and a fresh one joins the queue.
    const std::vector<Owner*> inTeam = team.allOwnersStream();
    const std::set<const Owner*> before(inTeam.begin(), inTeam.end());
    Owner& falling = *team.stagings.front();
    ASSERT_NE(falling.fightStatusPack, nullptr);
    Fights::FightStatusUnit* hp = falling.fightStatusPack->unitOf(fight::Status::HP);
    ASSERT_NE(hp, nullptr);
    hp->add(-hp->changedValue());
    const Owner* fresh = nullptr;
    for (int i = 0; i < 600 && fresh == nullptr; ++i) {
      df->step();
      for (const Owner* o : team.remainings)
        if (!before.contains(o)) fresh = o;
    }
    ASSERT_NE(fresh, nullptr) << "round " << round;
    EXPECT_TRUE(scripted(fresh)) << "round " << round;
    // Steps in which nobody new comes, then the next round.
    watch(*df, 40 * (round + 1));
    ASSERT_FALSE(df->ended());
  }
  for (const fight::TeamState* ts : df->fight().worldState->currentZakoTeamStates())
    for (const Owner* o : ts->remainings) EXPECT_TRUE(scripted(o));
}

TEST(DirectFight, AQuestWhosePlayersAreAllOutEndsInDefeat) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 9);
  watch(*df, 30);
  fight::TeamState& players = *df->fight().worldState->playerTeamStates()[0];
  for (Owner* o : std::vector<Owner*>(players.stagings)) players.dead(o);
  watch(*df, 5);
  EXPECT_TRUE(df->ended());
  EXPECT_EQ(df->outcome(), &fight::WinOrLose::LOSE);
}

// The fight's gains are the transaction user's until the fight end settles them into the
// direct fight's player's record: once, however many fight ends follow.
TEST(DirectFight, AQuestsCoinsAndExpReachThePlayersRecordOnceAtItsEnd) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 9);
  player::User& me = df->playerRecord();
  const std::int32_t money = me.asset.money;
  const double exp = me.growth.exp;
  watch(*df, 300);
  ASSERT_FALSE(df->ended());
  auto* tx = dynamic_cast<player::User*>(df->facilitator().transactionParam.user.get());
  ASSERT_NE(tx, nullptr);
  ASSERT_NE(tx, &me);
  tx->asset.money += 120;
  tx->growth.exp += 40;
  EXPECT_EQ(me.asset.money, money) << "nothing reaches the record before the fight ends";
  fight::TeamState& players = *df->fight().worldState->playerTeamStates()[0];
  for (Owner* o : std::vector<Owner*>(players.stagings)) players.dead(o);
  watch(*df, 5);
  ASSERT_TRUE(df->ended());
  EXPECT_EQ(df->outcome(), &fight::WinOrLose::LOSE);
  EXPECT_GE(tx->asset.money, 120);
  EXPECT_EQ(me.asset.money, money + tx->asset.money);
  EXPECT_DOUBLE_EQ(me.growth.exp, exp + tx->growth.exp);
  // A second fight end of the same fight settles nothing more.
  df->facilitator().eventManager->registFightEnd(df->facilitator(), fight::WinOrLose::EXIT);
  for (int i = 0; i < 5; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(df->facilitator());
  EXPECT_EQ(me.asset.money, money + tx->asset.money);
  EXPECT_DOUBLE_EQ(me.growth.exp, exp + tx->growth.exp);
}

TEST(DirectFight, TheScriptedDuelTradesBlowsUntilOneFighterIsDownForGood) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::FREE_BATTLE, 2024);
  const Seen seen = watch(*df, 5400);
  // Punches and kicks (the rushes Earth and Air have set on A and B), jumps, knockbacks, falls,
  // and a defeat that ends the free battle.
  for (const char* alias : {"A", "B", "AIR", "LAND", "BEND_BACK", "DOWN", "DEAD_DOWN"})
    EXPECT_TRUE(seen.aliases.count(alias)) << alias;
  for (const char* action : {"MACH_PUNCH", "MACH_KICK"}) EXPECT_TRUE(seen.actions.count(action)) << action;
  EXPECT_EQ(seen.lowestHp, 0);
  EXPECT_TRUE(df->ended());
  EXPECT_EQ(df->outcome(), &fight::WinOrLose::FREE_BATTLE_END);
}

TEST(DirectFight, AReachSpotAFighterCarriesIsMetByItsOpponentAtOnceAndInTheStepsAfter) {
  // Over the game's own fighters and action states: the spot enters the enemy's action state in
  // the middle of a step, and its opponent stands in it at once and, while the enemy's action
  // keeps it, after the next step begins; the enemy itself never does.
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::FREE_BATTLE, 2024);
  for (int i = 0; i < 600 && df->ownersOnStage().size() < 2; ++i) df->step();
  const auto& owners = df->ownersOnStage();
  ASSERT_GE(owners.size(), 2u);
  Owner* player = owners.front();
  Owner* enemy = nullptr;
  for (Owner* o : owners)
    if (player->isOtherTeam(*o)) enemy = o;
  ASSERT_NE(enemy, nullptr);
  EXPECT_FALSE(player->finishSpotOverlap());
  const double far = 1e6;
  const Spot::FinishSkillSpotSupplier everywhere(arithmetic::Dim3(-far, -far, far), arithmetic::Dim3(far, far, -far));
  const auto spot = Spot::FinishSkillSpot::create(enemy, everywhere, nullptr);
  ASSERT_EQ(enemy->finishSkillSpots().size(), 1u);
  EXPECT_TRUE(player->finishSpotOverlap());
  EXPECT_FALSE(enemy->finishSpotOverlap());
  df->step();
  if (!enemy->finishSkillSpots().empty()) {
    EXPECT_TRUE(player->finishSpotOverlap());
  }
}

std::vector<std::uint64_t> hashes(BootedGame& game, const FightMode& mode, std::uint64_t seed, int frames) {
  auto df = game.fight(mode, seed);
  std::vector<std::uint64_t> out;
  bool hit = false;
  for (int i = 0; i < frames; ++i) {
    df->step();
    out.push_back(df->frameHash());
    for (const Owner* o : df->ownersOnStage()) hit |= o->hp() < o->defaultValueOf(fight::OwnerStatus::HP);
  }
  // The fight repeated is one with hits.
  EXPECT_TRUE(hit || frames < 3000) << mode.name();
  return out;
}

TEST(DirectFight, AFighterThatLevelsUpInTheFightPlaysTheLevelUpSound) {
  BootedGame game(BootedGame::kRecordSounds);
  ASSERT_TRUE(game.ready);
  // A quest: free battle gives no experience.
  auto df = game.fight(FightMode::QUEST, 1);
  watch(*df, 30);
  // The party's characters a hair short of the next level: the first experience a blow gives
  // levels up.
  int characters = 0;
  for (Owner* o : df->ownersOnStage()) {
    if (auto* ups = dynamic_cast<player::AllyPerson*>(o->ggetProvider())) {
      ups->growth().exp = ups->growth().expOfLevel(ups->growth().level + 1) - 1e-9;
      ++characters;
    }
  }
  ASSERT_EQ(characters, 2);
  const auto levelUps = [&game] {
    int n = 0;
    for (const auto& played : game.audio->played()) n += played.address == "assets/sound/SE/se_level_up.wav";
    return n;
  };
  EXPECT_EQ(levelUps(), 0);
  for (int i = 0; i < 900 && levelUps() == 0 && !df->ended(); ++i) df->step();
  EXPECT_GE(levelUps(), 1) << "no level-up sound in the fight";
  // The fight's context plays a sound of the catalogue by its key, and nothing for another.
  const std::size_t before = game.audio->played().size();
  df->playSe(render::SeAssets::LEVEL_UP);
  df->playSe("no_such_sound");
  ASSERT_EQ(game.audio->played().size(), before + 1);
  EXPECT_EQ(game.audio->played().back().address, "assets/sound/SE/se_level_up.wav");
}

TEST(DirectFight, ItsMusicPlaysThroughTheAudioManagerAndFadesToTheBosss) {
  BootedGame game(BootedGame::kRecordSounds);
  ASSERT_TRUE(game.ready);
  const auto music = [&game] {
    std::vector<std::string> pieces;
    for (const auto& played : game.audio->played())
      if (played.music) pieces.push_back(played.address);
    return pieces;
  };
  auto df = game.fight(FightMode::QUEST, 3);
  df->step();
  ASSERT_EQ(music(), (std::vector<std::string>{"assets/sound/BGM/bgm_world.wav"}));
  EXPECT_TRUE(game.audioManager->bgmSource().isPlaying());
  beatTheLastStepsMinorEnemies(*df);
  ASSERT_FALSE(HasFatalFailure());
  watch(*df, 10);
  EXPECT_TRUE(game.audioManager->isFadeOut());
  // The engine's frames run the fade; the boss's theme follows once the world's piece is silent.
  for (int i = 0; i < 40; ++i) game.engine.tick();
  EXPECT_EQ(music(),
            (std::vector<std::string>{"assets/sound/BGM/bgm_world.wav", "assets/sound/BGM/bgm_theme.wav"}));
}

TEST(DirectFight, TheSameInputsAndSeedGiveTheSameFightFrameForFrame) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  for (const FightMode* mode : FightMode::values()) {
    const auto first = hashes(game, *mode, 2024, 3000);
    const auto second = hashes(game, *mode, 2024, 3000);
    ASSERT_EQ(first.size(), 3000u);
    EXPECT_EQ(first, second) << mode->name();
    // The hash follows the fight: another seed places everybody elsewhere
    // (but the free-battle players, whose places are fixed).
    if (mode != &FightMode::FREE_BATTLE) {
      EXPECT_NE(hashes(game, *mode, 2025, 60), std::vector<std::uint64_t>(first.begin(), first.begin() + 60))
          << mode->name();
    }
  }
}

}  // namespace
