// Teams over a small fight: when a team state puts its owners on stage and
// where, who counts as out, the free-battle places, the once-only events,
// music and rewards.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/owner/dead_state.h"
#include "fight_fixture.h"
#include "render/bgm_library.h"

namespace fighttest {
namespace {

using arithmetic::Dim3;

// A person whose owners are test owners that only stand.
struct Person final : TeamMember {
  explicit Person(const Map* plane) : plane(plane) {}
  std::unique_ptr<Owner> createOwner(Fight* fight, const TeamType&) override {
    // Counts the owners built from this person, which lets a test tell a newly made replacement
    // from a reused owner.
    ++made;
    return std::make_unique<TestOwner>(fight, OwnerSpec{plane});
  }
  const Map* plane;
  int made = 0;
};

// Stands in for the receiver of rewards. Flags go into a list, so order and repeats show; items go
// into a set, so only which ones were granted can be checked, not how often.
struct RecordingUser final : TransactionUser {
  void storyFlagsDone(std::span<const std::string> f) override {
    flags.insert(flags.end(), f.begin(), f.end());
  }
  void usePersonItem(std::string_view key) override { items.emplace(key); }
  // The prefix keeps skill keys apart from person keys, which share the same set.
  void useSkillItem(std::string_view key) override { items.insert("skill:" + std::string(key)); }
  std::vector<std::string> flags;
  std::set<std::string> items;
};

// A fight whose world holds only the team states made here.
struct TeamRig {
  explicit TeamRig(const FightMode& mode = FightMode::QUEST) : screen(mode) {
    id = manager.registAndGetId(&screen);
    fac = manager[id];
    fight = fac->fight.get();
    // All the lists are emptied, because a team left over from the screen's own setup would run
    // along and disturb the counts and random draws.
    world().players.clear();
    world().zakos.clear();
    world().bosses.clear();
    world().children.clear();
  }
  TestWorld& world() { return *screen.world; }
  TeamState& add(std::unique_ptr<Team> team, bool player) {
    // The rig keeps ownership of the state; the world's lists get plain pointers to it.
    states.push_back(TeamState::of(std::move(team)));
    TeamState& ts = *states.back();
    (player ? world().players : world().zakos).push_back(&ts);
    // The child list is what gets the state stepped, while the lists of players and minor enemies
    // only give its side. Boss teams made here are filed with the minor enemies too.
    world().children.push_back(&ts);
    return ts;
  }
  TeamState& team(int members, int tagNum, const TeamType& type, bool player = false) {
    // The same person fills every place. That works because createOwner() builds a new owner at
    // each call.
    const std::vector<TeamMember*> persons(static_cast<std::size_t>(members), &person);
    return add(FighterTeam::team(fight, persons, tagNum, type, false), player);
  }
  void step(int n = 1) {
    // Runs one frame of the whole facilitator tree. The first call is the fight's frame 0, so step
    // n is frame n - 1.
    for (int i = 0; i < n; ++i) Tree::TreeRunnerEx::runAndRunChildrenCommon(*fac);
  }

  // Members are built in the order written and destroyed in reverse, so the engine exists before
  // the screen and outlives it.
  plat::headless::HeadlessEngine engine;
  TestScreen screen;
  Candidate stand{"stand", 0, [](Owner&) { return true; }};
  // The map keeps the address of the candidate above, and the person below keeps the address of
  // this map, so the rig has to stay where it was built.
  Map standOnly = [this] {
    Map m;
    m.lists["INITIAL"] = {&stand};
    return m;
  }();
  Person person{&standOnly};
  // The teams own their owners; declared before the facilitator, so they outlive it.
  std::vector<std::unique_ptr<TeamState>> states;
  FacilitatorManager manager{nullptr};
  std::int32_t id = -1;
  Facilitator* fac = nullptr;
  Fight* fight = nullptr;
};

// The steps (from 1) in which the number of staging owners grew.
std::vector<int> entrySteps(TeamRig& rig, TeamState& ts, int steps) {
  std::vector<int> entered;
  for (int k = 1; k <= steps; ++k) {
    // Sizes are compared around a single step, so an entry and a departure in the same step would
    // cancel out. Steps are counted from this call, not from the start of the fight.
    const std::size_t before = ts.stagings.size();
    rig.step();
    if (ts.stagings.size() > before) entered.push_back(k);
  }
  return entered;
}

TEST(TeamStateTest, OneOwnerEntersPerTickUntilThePlacesAreFull) {
  TeamRig rig;
  TeamState& ts = rig.team(5, 3, TeamType::QUEST_PLAYER, true);
  EXPECT_EQ(ts.remainings.size(), 5u);
  // Ticks come every ten steps, at 9, 19, 29 and so on. Three places are filled by the third tick,
  // so the one at step 39 brings nobody although two owners still wait.
  EXPECT_EQ(entrySteps(rig, ts, 40), (std::vector<int>{9, 19, 29}));
  EXPECT_EQ(ts.stagings, (std::vector<Owner*>{ts.all[0], ts.all[1], ts.all[2]}));
  // One leaves in step 40: the fourth enters at the next tick (step 49), not before.
  ts.dead(ts.stagings[1]);
  EXPECT_EQ(entrySteps(rig, ts, 20), (std::vector<int>{9}));
  // The gap closes and the newcomer goes to the end; it does not take over the position of the one
  // who left.
  EXPECT_EQ(ts.stagings, (std::vector<Owner*>{ts.all[0], ts.all[2], ts.all[3]}));
  EXPECT_EQ(ts.deads, (std::vector<Owner*>{ts.all[1]}));
  EXPECT_EQ(ts.memberNum(), 5);
  // The order is those on stage, then those waiting, then the dead, not the order in which the
  // team was built.
  EXPECT_EQ(ts.allOwnersStream(),
            (std::vector<Owner*>{ts.all[0], ts.all[2], ts.all[3], ts.all[4], ts.all[1]}));
}

TEST(TeamStateTest, DyingMinorEnemiesFreeTheirPlacesOthersDoNot) {
  for (const TeamType* type : {&TeamType::ZAKO, &TeamType::BOSS}) {
    TeamRig rig;
    TeamState& ts = rig.team(3, 2, *type);
    // Covers the ticks at steps 9 and 19, enough to fill both places and leave the third owner
    // waiting.
    rig.step(19);
    ASSERT_EQ(ts.stagings.size(), 2u);
    EXPECT_EQ(rig.screen.zakoChanges, type->isZako() ? 2 : 0) << type->name();
    // Only the dead state is set and dead() is not called, so the fallen stay in the staging list.
    // They stop counting as alive at once, yet whether their places become free depends on the
    // team type.
    for (Owner* o : ts.stagings) o->deadState = std::make_unique<DeadState>(o);
    EXPECT_EQ(ts.stagingAndAliveCount(), 0);
    // Each minor enemy that enters refreshes the screen's minor-enemy display.
    const int before = rig.screen.zakoChanges;
    rig.step(10);
    // The third minor enemy joins at step 29 beside the two fallen, giving 3. The boss team stays
    // at 2, because its fallen still occupy both places.
    EXPECT_EQ(ts.stagings.size(), type->isZako() ? 3u : 2u) << type->name();
    EXPECT_EQ(rig.screen.zakoChanges - before, type->isZako() ? 1 : 0) << type->name();
  }
}

TEST(TeamStateTest, TagZeroKeepsEverybodyWaitingUntilRaised) {
  TeamRig rig;
  TeamState& ts = rig.team(2, 0, TeamType::QUEST_FRIEND, true);
  rig.step(100);
  EXPECT_TRUE(ts.stagings.empty());
  // Waiting owners keep a team in the fight, even with nobody on stage.
  EXPECT_FALSE(ts.annihilated());
  ts.team->tagNum = 1;
  // The tag number is read afresh at each tick: after 100 steps the next one falls on step 109,
  // the ninth of this count.
  EXPECT_EQ(entrySteps(rig, ts, 10), (std::vector<int>{9}));
}

// Places are reserved at the first tick and taken up one step later, so each case checks the
// reservation first and then the owner's real position and facing.
TEST(TeamStateTest, EntryPointsByRole) {
  struct Case {
    const char* what;
    const FightMode* mode;
    const TeamType* type;
    std::int32_t freeBattleIndex;
    // Both ends are included. Players get one of 500 whole numbers from 200 + 200 = 400 up to 899;
    // enemies and friends mirror that from 11800 - 200 = 11600 down to 11101. Challenge enemies
    // spread around the centre, up to 5900 + 2000 = 7900. Free-battle places are fixed, so both
    // ends are equal.
    double xLow, xHigh;  // x in [xLow, xHigh]
    bool exactY;
    double y;
    bool left;
  };
  // The stage: x 0 .. 12000 (limits 200 and 11800, centre 5900), depth 100.7 .. 900.2.
  const Case cases[] = {
      {"quest player", &FightMode::QUEST, &TeamType::QUEST_PLAYER, 0, 400, 899, false, 0, false},
      {"challenger", &FightMode::CHALLENGE_MODE, &TeamType::CHALLENGE_MODE_FIGHTER, 0, 400, 899, false, 0,
       false},
      {"demo player", &FightMode::TUTORIAL_DEMO, &TeamType::TUTORIAL_DEMO_PLAYER, 0, 400, 899, false, 0,
       false},
      {"enemy", &FightMode::QUEST, &TeamType::ZAKO, 0, 11101, 11600, false, 0, true},
      {"friend", &FightMode::QUEST, &TeamType::QUEST_FRIEND, 0, 11101, 11600, false, 0, true},
      {"challenge enemy", &FightMode::CHALLENGE_MODE, &TeamType::ZAKO, 0, 3901, 7900, false, 0, true},
      {"free-battle player 1", &FightMode::FREE_BATTLE, &TeamType::FREE_BATTLE_FIGHTER, 1, 400, 400, true,
       200.7, false},
      {"free-battle player 4", &FightMode::FREE_BATTLE, &TeamType::FREE_BATTLE_FIGHTER, 4, 7900, 7900, true,
       200.7, true},
      {"free-battle player 5", &FightMode::FREE_BATTLE, &TeamType::FREE_BATTLE_FIGHTER, 5, 400, 400, true,
       1200.7, false},
      {"free-battle player 6", &FightMode::FREE_BATTLE, &TeamType::FREE_BATTLE_FIGHTER, 6, 2900, 2900, true,
       1200.7, true},
  };
  // A new rig for each case, since the mode is set at construction and the entry must be the
  // team's first.
  for (const Case& c : cases) {
    TeamRig rig(*c.mode);
    rig.world().yr = {100.7, 900.2};
    // A deeper lane, so that the free-battle rows stay inside it.
    if (c.exactY) rig.world().yr = {100.7, 3000};
    TeamState& ts = rig.team(1, 1, *c.type, c.type != &TeamType::ZAKO);
    // Has to be set before the first tick, because free-battle places are worked out from it:
    // player 4 stands 3 * 2500 to the right of player 1, and player 5 starts a second row 1000
    // deeper.
    ts.setTeamIndexForFreeBattle(c.freeBattleIndex);
    rig.step(9);
    ASSERT_EQ(ts.stagings.size(), 1u) << c.what;
    Owner& o = *ts.stagings[0];
    // Copied before the next step, so the position the owner then takes can be compared with what
    // was reserved.
    const Dim3 at = o.spaceState->moveState.reserveCoord;
    EXPECT_GE(at.x(), c.xLow) << c.what;
    EXPECT_LE(at.x(), c.xHigh) << c.what;
    if (c.exactY) {
      EXPECT_EQ(at.y(), c.y) << c.what;
    } else {
      EXPECT_GE(at.y(), 100) << c.what;
      EXPECT_LT(at.y(), 900) << c.what;
      // A drawn depth is a whole number even though the lane's bounds have fractions, while the
      // fixed free-battle depths keep theirs: 100.7 + 100 = 200.7.
      EXPECT_EQ(at.y(), std::trunc(at.y())) << c.what;
    }
    EXPECT_EQ(at.z(), 0) << c.what;
    EXPECT_EQ(o.spaceState->moveState.reserveDir.isLeft, c.left) << c.what;
    // The owner's first physics step takes it there.
    rig.step();
    EXPECT_EQ(o.p(), at) << c.what;
    EXPECT_EQ(o.isLeft(), c.left) << c.what;
  }
}

TEST(TeamStateTest, TeamsWithoutPersonsAreNotPlaced) {
  TeamRig rig;
  Person& person = rig.person;
  const std::vector<TeamMember*> persons{&person};
  // A plain Team here, where the rig's helper builds a FighterTeam. Its owner enters at the same
  // tick but gets no place, so the reservation still holds the dummy coordinate.
  TeamState& ts = rig.add(std::make_unique<Team>(rig.fight, persons, 1, TeamType::ZAKO, false), false);
  rig.step(9);
  ASSERT_EQ(ts.stagings.size(), 1u);
  EXPECT_EQ(ts.stagings[0]->spaceState->moveState.reserveCoord, Dim3::DUMMY);
}

TEST(TeamTest, TeamsBuiltOneAfterAnotherAreEnemies) {
  TeamRig rig;
  TeamState& a = rig.team(1, 1, TeamType::QUEST_PLAYER, true);
  TeamState& b = rig.team(1, 1, TeamType::ZAKO);
  // Compared with each other rather than with fixed numbers, because the counter belongs to the
  // class and goes on counting across tests.
  EXPECT_EQ(b.team->teamGroupNo, a.team->teamGroupNo + 1);
  EXPECT_EQ(Team::teamCount(), b.team->teamGroupNo + 1);
  EXPECT_TRUE(a.all[0]->isOtherTeam(*b.all[0]));
  EXPECT_EQ(a.all[0]->team, a.team);
}

TEST(TeamStateTest, FreeBattlePlacesFollowTheOrderOfKnockOuts) {
  TeamRig rig(FightMode::FREE_BATTLE);
  std::vector<TeamState*> players;
  for (int i = 1; i <= 4; ++i) {
    players.push_back(&rig.team(1, 1, TeamType::FREE_BATTLE_FIGHTER, true));
    players.back()->setTeamIndexForFreeBattle(i);
  }
  rig.step(9);
  for (TeamState* ts : players) ASSERT_EQ(ts->stagings.size(), 1u);
  // Knocked out in an order unlike their indices, so a place taken from the index would be
  // noticed. Each one gets the number of teams still standing before it falls: 4, then 3, then 2.
  players[2]->dead(players[2]->stagings[0]);
  players[0]->dead(players[0]->stagings[0]);
  players[3]->dead(players[3]->stagings[0]);
  EXPECT_EQ(players[2]->rankingForFreeBattle, 4);
  EXPECT_EQ(players[0]->rankingForFreeBattle, 3);
  EXPECT_EQ(players[3]->rankingForFreeBattle, 2);
  // Zero means no place yet; a knock-out does not rank the survivor, even when only one is left.
  EXPECT_EQ(players[1]->rankingForFreeBattle, 0);
  // The referee gives the last one standing place 1 at its first check (its frame 100).
  rig.step(90);
  // 99 steps have run, up to frame 98, so the check at frame 100 has not happened. The two steps
  // that follow reach it.
  EXPECT_TRUE(rig.screen.events->ends.empty());
  rig.step(2);
  EXPECT_EQ(players[1]->rankingForFreeBattle, 1);
  EXPECT_EQ(rig.screen.events->ends, (std::vector<const WinOrLose*>{&WinOrLose::FREE_BATTLE_END}));
}

// In challenge mode a fallen minor enemy is replaced by a fresh owner that waits for the next
// tick, so the team cannot run out this way. In a quest the same fall finishes the team.
TEST(TeamStateTest, AChallengesMinorEnemyComesRoundAgainAlive) {
  for (const FightMode* mode : {&FightMode::CHALLENGE_MODE, &FightMode::QUEST}) {
    TeamRig rig(*mode);
    TeamState& ts = rig.team(1, 1, TeamType::ZAKO);
    rig.step(9);
    Owner* fallen = ts.stagings.at(0);
    fallen->deadState = std::make_unique<DeadState>(fallen);
    ts.dead(fallen);
    EXPECT_TRUE(ts.stagings.empty());
    if (mode == &FightMode::CHALLENGE_MODE) {
      ASSERT_EQ(ts.remainings.size(), 1u);
      EXPECT_NE(ts.remainings[0], fallen);
      EXPECT_EQ(ts.remainings[0]->deadState, nullptr);
      EXPECT_EQ(ts.remainings[0]->team, ts.team);
      EXPECT_TRUE(ts.deads.empty());
      // One owner from building the team and one as the replacement.
      EXPECT_EQ(rig.person.made, 2);
      // Goes on from step 9 to the tick at step 19, where the replacement enters.
      rig.step(10);
      EXPECT_EQ(ts.stagingAndAliveCount(), 1);
    } else {
      EXPECT_EQ(ts.deads, (std::vector<Owner*>{fallen}));
      EXPECT_TRUE(ts.annihilated());
    }
  }
}

TEST(TeamStateTest, OpeningAndEndingOnceWithMusicAndRewards) {
  TeamRig rig;
  auto user = std::make_unique<RecordingUser>();
  RecordingUser& granted = *user;
  // The facilitator takes ownership, and the reference taken just before stays valid for as long
  // as it keeps the user.
  rig.fac->transactionParam.user = std::move(user);
  // A scene that notes the fight frame of its first step, and ends there.
  using Started = std::vector<std::pair<std::string, std::int32_t>>;
  Started started;
  struct Scene final : EventRequest {
    Scene(std::string what, Started* started, Fight* fight)
        : what(std::move(what)), started(started), fight(fight) {}
    // Noting the frame here shows when the event manager really starts the scene, which is later
    // than when the team registers it.
    void onCreate(FightEventManager&) override { started->emplace_back(what, fight->frame); }
    bool subDeadCheck() override { return true; }
    std::string what;
    Started* started;
    Fight* fight;
  };
  // Returns a factory, not a scene: the team calls it when the event is due. The name is captured
  // by copy because the factory outlives this call.
  auto scene = [&started](std::string what) {
    return
        [&started, what](const EventArg& arg) { return std::make_shared<Scene>(what, &started, arg.fight); };
  };
  const std::vector<TeamMember*> persons{&rig.person};
  TeamState& ts =
      rig.add(FighterTeam::bossTeam(rig.fight, persons, 1, scene("opening"), scene("ending"),
                                    &render::BgmLibraryKey::ARIA_THEME, &render::BgmLibraryKey::FIGHT_WIN,
                                    {"W_01_CLEAR", "MET_ARIA"}, {{"ARIA", 100}, {"RIONA", 0}, {"LILY", 30.5}},
                                    {{"FIRE_BALL", 30.5}}, TeamType::BOSS, true),
              false);
  EXPECT_TRUE(ts.team->deadWaitingUntilAllStagingOwnerIsDead);
  // Stops one step short of the first tick, to show that neither music nor scene starts before it.
  rig.step(8);
  EXPECT_TRUE(rig.screen.bgms.empty());
  rig.step();
  // Registered in the fight's 9th step (its frame 8), after the event manager's step: it
  // first runs in the next frame.
  EXPECT_TRUE(started.empty());
  rig.step();
  EXPECT_EQ(started, (Started{{"opening", 9}}));
  ASSERT_EQ(rig.screen.bgms.size(), 1u);
  EXPECT_EQ(rig.screen.bgms[0].key, &render::BgmLibraryKey::ARIA_THEME);
  EXPECT_EQ(rig.screen.bgms[0].volumeRate, 1.0);
  EXPECT_EQ(rig.screen.bgms[0].fadeSpeedRate, 0.9);
  EXPECT_EQ(ts.stagings.size(), 1u);
  rig.step(4);
  // Step 14 has run. The team counts as annihilated at once, but the ending waits for the tick at
  // step 19.
  ts.dead(ts.stagings[0]);
  EXPECT_TRUE(ts.annihilated());
  // The draws of the ending tick, in map order: persons, then skills.
  plat::Random draws = rig.screen.rng;
  // One draw for each entry, even for ARIA and RIONA, whose outcome is already settled, because
  // every draw moves the sequence on for the next. The generator is a copy, so the screen's own
  // sequence is not used up.
  const int rAria = draws.range(0, 100), rRiona = draws.range(0, 100), rLily = draws.range(0, 100),
            rFire = draws.range(0, 100);
  (void)rAria, (void)rRiona;
  rig.step(6);
  // The tick at step 19 is frame 18, and the scene first runs one frame later, in frame 19.
  EXPECT_EQ(started, (Started{{"opening", 9}, {"ending", 19}}));
  ASSERT_EQ(rig.screen.bgms.size(), 2u);
  EXPECT_EQ(rig.screen.bgms[1].key, &render::BgmLibraryKey::FIGHT_WIN);
  EXPECT_EQ(granted.flags, (std::vector<std::string>{"W_01_CLEAR", "MET_ARIA"}));
  std::set<std::string> expected{"ARIA"};
  // Draws are whole numbers, so a chance of 30.5 includes 30 and excludes 31.
  if (rLily <= 30) expected.insert("LILY");
  if (rFire <= 30) expected.insert("skill:FIRE_BALL");
  EXPECT_EQ(granted.items, expected);
  // Runs past the ticks at steps 29, 39 and 49 while the team is still annihilated; a missing
  // once-only guard would repeat the scene, music and flags there.
  rig.step(30);
  EXPECT_EQ(started.size(), 2u);
  EXPECT_EQ(rig.screen.bgms.size(), 2u);
  EXPECT_EQ(granted.flags.size(), 2u);
}

TEST(TeamStateTest, AnAnnihilatedTeamWithoutAnEndingEventGrantsNothing) {
  TeamRig rig;
  auto user = std::make_unique<RecordingUser>();
  RecordingUser& granted = *user;
  rig.fac->transactionParam.user = std::move(user);
  const std::vector<TeamMember*> none;
  auto team = FighterTeam::team(rig.fight, none, 1, TeamType::BOSS, true);
  // A chance of 100 would grant ARIA if rewards were handed out at all, so an empty result cannot
  // be bad luck.
  team->ssetAquireFlags({"W_01_CLEAR"}).ssetAquirePersonMap({{"ARIA", 100}});
  rig.add(std::move(team), false);
  // A copy of the generator's state, kept to show later whether anything was drawn.
  const plat::Random before = rig.screen.rng;
  rig.step(20);
  EXPECT_TRUE(granted.flags.empty());
  EXPECT_TRUE(granted.items.empty());
  plat::Random after = rig.screen.rng, replay = before;
  // Equal next numbers mean the ticks at steps 9 and 19 drew nothing: the rewards were not even
  // rolled for, which an empty item set alone would not prove.
  EXPECT_EQ(after.nextU64(), replay.nextU64());
}

TEST(TeamTypeTest, MarkersAndTeamIndices) {
  // No rig is needed, as these lookups work with a bare team and state that have no fight running.
  Team team(0, &TeamType::FREE_BATTLE_FIGHTER);
  TeamState ts(&team, nullptr);
  ts.setTeamIndexForFreeBattle(2);
  EXPECT_EQ(TeamType::FREE_BATTLE_FIGHTER.samePersonExistsImage(ts), "2P_mark");
  EXPECT_EQ(TeamType::FREE_BATTLE_FIGHTER.teamIndex(ts), 2);
  // The type that is asked decides, not the team's own type: the index 2 set above shows only
  // through the free-battle type, and the quest player's answer stays 0.
  EXPECT_EQ(TeamType::QUEST_PLAYER.teamIndex(ts), 0);
  EXPECT_EQ(TeamType::QUEST_PLAYER.samePersonExistsImage(ts), "player_mark");
  EXPECT_EQ(TeamType::CHALLENGE_MODE_FIGHTER.samePersonExistsImage(ts), "player_mark");
  EXPECT_EQ(TeamType::QUEST_FRIEND.samePersonExistsImage(ts), "friend_mark");
  EXPECT_EQ(TeamType::BOSS.samePersonExistsImage(ts), "");
}

}  // namespace
}  // namespace fighttest
