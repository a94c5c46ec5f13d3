// The four mode set-ups: which player team states each builds, on which
// course, and the quest friend's place beside the player.
#include <gtest/gtest.h>

#include "fight/loop/course_state.h"
#include "fight/loop/fight_mode_services.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight_fixture.h"

namespace fighttest {
namespace {

// A team member whose owners stand on a one-entry plane: "INITIAL" leads to stand, whose condition
// is true for every owner. createOwner passes on the address of plane, so a Person has to outlive
// the owners made from it.
struct Person final : TeamMember {
  std::unique_ptr<Owner> createOwner(Fight* fight, const TeamType&) override {
    return std::make_unique<TestOwner>(fight, OwnerSpec{&plane});
  }
  Candidate stand{"stand", 0, [](Owner&) { return true; }};
  Map plane = [this] {
    Map m;
    m.lists["INITIAL"] = {&stand};
    return m;
  }();
};

// Fields the given persons with the given tag number and type. Neither the persons nor the type is
// owned: only addresses are kept, so both must outlive the party.
class Party : public FighterTeamProvider {
 public:
  Party(std::vector<TeamMember*> persons, std::int32_t tagNum, const TeamType& type)
      : persons_(std::move(persons)), tagNum_(tagNum), type_(&type) {}
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t n) override { tagNum_ = n; }
  std::vector<TeamMember*> providers() const override { return persons_; }
  const TeamType& teamType() const override { return *type_; }

 private:
  std::vector<TeamMember*> persons_;
  std::int32_t tagNum_;
  const TeamType* type_;
};

// With leader left null, ups() answers null and providers() a list holding one null pointer, not
// an empty list. The quest test uses that as a friend who fields nobody.
struct Friend final : FightFriend {
  std::int32_t tagNum() const override { return 1; }
  void ssetTagNum(std::int32_t) override {}
  std::vector<TeamMember*> providers() const override { return {leader}; }
  const TeamType& teamType() const override { return TeamType::QUEST_FRIEND; }
  TeamMember* ups() const override { return leader; }
  TeamMember* leader = nullptr;
};

struct Slot final : FreeBattleUpsUnit {
  Slot(TeamMember* person, std::int32_t number) : person(person), number(number) {}
  // Makes a new one-person team on each call and marks its state with the slot's own number, which
  // the free battle test reads back as teamIndexForFreeBattle.
  std::unique_ptr<TeamState> toTeamState(Fight* fight) override {
    const std::vector<TeamMember*> persons{person};
    auto ts = TeamState::of(FighterTeam::team(fight, persons, 1, TeamType::FREE_BATTLE_FIGHTER, false));
    ts->setTeamIndexForFreeBattle(number);
    return ts;
  }
  TeamMember* person;
  std::int32_t number;
};

// Owns the states the set-up built. A span of plain pointers can't be taken from a vector of
// unique_ptr, so list mirrors states once in the constructor; a state added to states later
// wouldn't appear in it.
struct Players final : PlayerState {
  explicit Players(std::vector<std::unique_ptr<TeamState>> s) : states(std::move(s)) {
    for (auto& ts : states) list.push_back(ts.get());
  }
  void run() override {}
  std::span<TeamState* const> playerTeamStates() override { return list; }
  std::vector<std::unique_ptr<TeamState>> states;
  std::vector<TeamState*> list;
};

struct EmptyCourse final : CourseState {
  void run() override {}
  std::span<TeamState* const> getCurrentZakoTeamStates() override { return {}; }
  std::span<TeamState* const> getCurrentBossTeamStates() override { return {}; }
  std::span<TeamState* const> currentFighterTeamStates() override { return {}; }
  std::array<double, 2> xRealm() const override { return {0, 8000}; }
  std::array<double, 2> yRealm() const override { return {0, 2000}; }
  arithmetic::Dim3 stageSize() const override { return arithmetic::Dim3(8000, 0, 3000); }
  FieldItemStates* fieldItemStates() override { return nullptr; }
  bool bossCompleted() const override { return false; }
  void goNextStep(Owner&) override {}
  void goBackStep(TeamState&) override {}
};

struct Row final : FightCourse {
  std::unique_ptr<CourseState> createState(Fight*) const override { return std::make_unique<EmptyCourse>(); }
};

// A screen whose context runs the mode's own set-up.
class ModeScreen final : public FightContext, public FacilitatorPage, public FightModeServices {
 public:
  explicit ModeScreen(const FightMode& mode) : mode(&mode) {}
  plat::Random& random() override { return rng; }
  std::unique_ptr<FightEventManager> createEventManager(Facilitator&) override {
    return std::make_unique<EndRecorder>();
  }
  // Hands the call straight to the mode with this screen as its services, so the real set-up runs
  // against the fakes here and leaves its traces in askedCourses, demoKeys and autos.
  void teamStatePrepareAction(const FightMode& m, Facilitator& f, std::string_view courseKey,
                              const FightFriend* chosen) override {
    m.teamStatePrepareAction(f, *this, courseKey, chosen);
  }
  std::unique_ptr<TransactionUser> fightTxUser() override { return std::make_unique<TransactionUser>(); }
  // Each key is noted before it is answered, so a refused key is recorded too. Every key but one
  // gets the same row; the tests tell courses apart by the recorded keys.
  const FightCourse* courseOf(std::string_view key) override {
    askedCourses.emplace_back(key);
    return key == "NO_SUCH_COURSE" ? nullptr : &row;
  }
  bool playerHoldsBadge(const DropItem&) override { return false; }
  sys::ZorqSystem* ZORQ() override { return nullptr; }
  FightContext& fightContext() override { return *this; }
  std::string selectedCourseKey() override { return courseKey; }
  const FightFriend* selectedFriend() override { return chosen; }
  const FightMode& fightMode() override { return *mode; }

  FighterTeamProvider& user() override { return party; }
  std::span<FreeBattleUpsUnit* const> freeBattleUpsUnits() override { return slots; }
  TeamProvider& challengeModeUpsUnit() override { return challenger; }
  std::string demoPersonKey() override { return "NAVY"; }
  std::unique_ptr<TeamProvider> tutorialDemoUpsUnit(std::string_view key) override {
    demoKeys.emplace_back(key);
    // Like the game's demo unit, it owns what its team holds by address.
    struct DemoUnit final : Party {
      // The flag belongs to the screen and is cleared from the destructor, so the screen has to
      // outlive the units it hands out.
      DemoUnit(TeamMember* member, bool& alive)
          : Party(std::vector<TeamMember*>{member}, 1, TeamType::TUTORIAL_DEMO_PLAYER), alive(alive) {
        alive = true;
      }
      ~DemoUnit() override { alive = false; }
      bool& alive;
    };
    return std::make_unique<DemoUnit>(&a, demoUnitAlive);
  }
  bool demoUnitAlive = false;
  std::unique_ptr<PlayerState> createPlayerState(Fight*, std::vector<std::unique_ptr<TeamState>> s) override {
    return std::make_unique<Players>(std::move(s));
  }
  void setAutoController(Owner& o) override { autos.push_back(&o); }

  const FightMode* mode;
  plat::Random rng{3};
  std::string courseKey = "W_02_01";
  const FightFriend* chosen = nullptr;
  Row row;
  Person a, b, c;
  Party party{{&a, &b}, 2, TeamType::QUEST_PLAYER};
  Party challenger{{&c}, 1, TeamType::CHALLENGE_MODE_FIGHTER};
  Slot one{&a, 1}, three{&c, 3};
  // The null entry is an empty slot between two taken ones, so a set-up that counted it would show
  // in the free battle test.
  std::vector<FreeBattleUpsUnit*> slots{&one, nullptr, &three};
  std::vector<std::string> askedCourses, demoKeys;
  std::vector<Owner*> autos;
};

struct ModeRig {
  explicit ModeRig(const FightMode& mode, const FightFriend* chosen = nullptr) : screen(mode) {
    // Registration already runs the mode's set-up, so the friend must be in place before the next
    // line.
    screen.chosen = chosen;
    fac = manager[manager.registAndGetId(&screen)];
  }
  std::span<TeamState* const> players() { return fac->fight->worldState->playerTeamStates(); }
  plat::headless::HeadlessEngine engine;
  ModeScreen screen;
  // Declared after screen so that it is destroyed first: the fights it holds use the screen and
  // its persons, and the demo unit's destructor writes to the screen's flag.
  FacilitatorManager manager{nullptr};
  Facilitator* fac = nullptr;
};

TEST(FightModeTest, QuestWithAndWithoutAFriend) {
  Person leader;
  Friend withLeader, withoutLeader;
  withLeader.leader = &leader;
  // No friend at all and a friend without a leader must give the same single player team. The
  // casts give both entries one type, without which the braced list has none to deduce.
  for (const FightFriend* chosen :
       {static_cast<const FightFriend*>(nullptr), static_cast<const FightFriend*>(&withoutLeader)}) {
    ModeRig rig(FightMode::QUEST, chosen);
    ASSERT_EQ(rig.players().size(), 1u);
    EXPECT_EQ(rig.players()[0]->team->teamType, &TeamType::QUEST_PLAYER);
    EXPECT_EQ(rig.players()[0]->remainings.size(), 2u);
    EXPECT_EQ(rig.players()[0]->team->tagNum, 2);
  }
  ModeRig rig(FightMode::QUEST, &withLeader);
  ASSERT_EQ(rig.players().size(), 2u);
  const Team& player = *rig.players()[0]->team;
  const Team& friendTeam = *rig.players()[1]->team;
  EXPECT_EQ(friendTeam.teamType, &TeamType::QUEST_FRIEND);
  // Differs from the 1 that Friend::tagNum() answers, so the provider's number isn't what the
  // friend's team ends up with.
  EXPECT_EQ(friendTeam.tagNum, 0);
  EXPECT_EQ(friendTeam.teamGroupNo, player.teamGroupNo);
  // Every owner of the friend's team, in order, and none of the player's was handed to the auto
  // controller.
  EXPECT_EQ(rig.screen.autos, friendTeam.owners);
  EXPECT_EQ(rig.screen.askedCourses.front(), "W_02_01");
}

TEST(FightModeTest, FreeBattleTakesTheOccupiedSlotsOnItsOwnCourse) {
  ModeRig rig(FightMode::FREE_BATTLE);
  ASSERT_EQ(rig.players().size(), 2u);
  EXPECT_EQ(rig.players()[0]->teamIndexForFreeBattle, 1);
  // The slot keeps its own number: the empty middle slot isn't closed up, which would give 2 here.
  EXPECT_EQ(rig.players()[1]->teamIndexForFreeBattle, 3);
  EXPECT_NE(rig.players()[0]->team->teamGroupNo, rig.players()[1]->team->teamGroupNo);
  // The fixed course, then the selected one for the transaction parameters.
  EXPECT_EQ(rig.screen.askedCourses, (std::vector<std::string>{"FREE_BATTLE_COURSE", "W_02_01"}));
}

TEST(FightModeTest, ChallengeAndTutorialDemoTakeTheirOneCharacter) {
  ModeRig challenge(FightMode::CHALLENGE_MODE);
  ASSERT_EQ(challenge.players().size(), 1u);
  EXPECT_EQ(challenge.players()[0]->team->teamType, &TeamType::CHALLENGE_MODE_FIGHTER);
  EXPECT_EQ(challenge.screen.askedCourses.front(), "CHALLENGE_MODE_COURSE");
  ModeRig demo(FightMode::TUTORIAL_DEMO);
  ASSERT_EQ(demo.players().size(), 1u);
  EXPECT_EQ(demo.players()[0]->team->teamType, &TeamType::TUTORIAL_DEMO_PLAYER);
  EXPECT_EQ(demo.screen.demoKeys, (std::vector<std::string>{"NAVY"}));
  EXPECT_EQ(demo.screen.askedCourses.front(), "W_02_01");
  // The demo's unit lives as long as the fight that fields its character, and goes with it.
  EXPECT_TRUE(demo.screen.demoUnitAlive);
  // Clearing the map releases the facilitator with its fight, so demo.players() can't be used
  // after this.
  demo.manager.map.clear();
  EXPECT_FALSE(demo.screen.demoUnitAlive);
}

TEST(FightModeTest, ACourseKeyWithoutARowIsRefused) {
  // Built by hand because ModeRig registers in its constructor, which would leave no moment to
  // change courseKey first.
  ModeScreen screen(FightMode::QUEST);
  screen.courseKey = "NO_SUCH_COURSE";
  plat::headless::HeadlessEngine engine;
  FacilitatorManager manager{nullptr};
  EXPECT_THROW(manager.registAndGetId(&screen), core::IllegalArgumentException);
}

}  // namespace
}  // namespace fighttest
