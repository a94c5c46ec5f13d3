// The course fight's event manager: when requests run (series, parallel series, registration
// before, during and after the manager's step), how long a response is seen, the fight end's
// four steps with the settlement on the first, and the result headlines of each outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "core/diag_log.h"
#include "course/event_manager.h"
#include "course/fight_end.h"
#include "course/fight_settlement.h"
#include "fight/loop/win_or_lose.h"

namespace coursetest {
namespace {

using course::EventManager;
using fight::EventRequest;
using fight::FightEventManager;
using fight::WinOrLose;

// Writes "<name>:create@<step>" and "<name>:run@<step>/<frame>"; dead once its frame reaches
// lastFrame. `then` runs in its steps (a request that registers another, or reads responses).
class Step final : public EventRequest {
 public:
  // Keeps pointers to the rig's log and step counter, so each entry shows the step number at the
  // time of the call. Both must outlive the request.
  Step(std::string name, std::vector<std::string>* log, const int* step, std::int32_t lastFrame)
      : name(std::move(name)), log(log), step(step), lastFrame(lastFrame) {}
  std::string name;
  std::vector<std::string>* log;
  const int* step;
  // The last frame to run: 0 gives one run, 2 gives three (frames 0, 1 and 2).
  std::int32_t lastFrame;
  std::function<void(FightEventManager&)> then;

 protected:
  // Logged apart from onRun so that a test can see creation happen once, in the same step as the
  // first run and just before it.
  void onCreate(FightEventManager&) override { log->push_back(name + ":create@" + std::to_string(*step)); }
  void onRun(FightEventManager& m) override {
    log->push_back(name + ":run@" + std::to_string(*step) + "/" + std::to_string(frame));
    // Empty unless a test sets it, and calling an empty std::function would throw.
    if (then) then(m);
  }
  // Already true at frame 0 when lastFrame is 0, yet such a request still gets one run.
  bool subDeadCheck() override { return frame >= lastFrame; }
};

struct Settlement final : course::FightSettlement {
  explicit Settlement(const int* step) : step(step) {}
  // Stores addresses, not copies, so that a test can check for the very facilitator and outcome
  // object. The step number is read here, at the moment of settling.
  void settle(fight::Facilitator& f, const WinOrLose& w) override { settled.push_back({&f, &w, *step}); }
  struct Settled {
    fight::Facilitator* facilitator;
    const WinOrLose* outcome;
    int step;
  };
  const int* step;
  std::vector<Settled> settled;
};

struct ManagerRig : fighttest::FightRig {
  explicit ManagerRig(bool withSettlement = true, const fight::FightMode& mode = fight::FightMode::QUEST)
      : FightRig(mode) {
    // Replaces the rig's event manager with the course one. A null settlement selects the path
    // that logs the outcome.
    fac->eventManager = std::make_unique<EventManager>(*fac, withSettlement ? &settlement : nullptr);
    // The facilitator owns the manager; this typed pointer spares the tests a cast and is valid
    // only until eventManager is replaced.
    events = static_cast<EventManager*>(fac->eventManager.get());
  }
  std::shared_ptr<Step> req(std::string name, std::int32_t lastFrame = 0) {
    return std::make_shared<Step>(std::move(name), &log, &stepNo, lastFrame);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      // Raised before the step runs, so the first step is logged as 1 and not 0.
      ++stepNo;
      step();
    }
  }
  std::vector<std::string> log;
  int stepNo = 0;
  Settlement settlement{&stepNo};
  EventManager* events = nullptr;
};

using Log = std::vector<std::string>;

TEST(EventManagerTest, SeriesRunOneChildAStepAndParallelSeriesEndWithTheirSlowestChild) {
  ManagerRig rig;
  // One child per step: a in step 1, b in step 2, c in step 3.
  auto series = std::make_shared<fight::RequestSeries>(
      EventRequest::Requests{rig.req("a"), rig.req("b"), rig.req("c")});
  // p lives for frames 0 to 2 and q for one, so the group lasts three steps, as long as p.
  auto parallel = fight::RequestParallelSeries::parallelSeries({rig.req("p", 2), rig.req("q")});
  const std::shared_ptr<EventRequest> both[] = {series, parallel};
  rig.events->registRequests(both);
  rig.steps(1);
  EXPECT_EQ(rig.log, (Log{"a:create@1", "a:run@1/0", "p:create@1", "p:run@1/0", "q:create@1", "q:run@1/0"}));
  rig.log.clear();
  rig.steps(3);
  // q has ended and does not appear again, while b and c interleave with p. The fourth step logs
  // nothing, since series and group both finished in the third.
  EXPECT_EQ(rig.log, (Log{"b:create@2", "b:run@2/0", "p:run@2/1", "c:create@3", "c:run@3/0", "p:run@3/2"}));
  EXPECT_TRUE(rig.events->deadCheck());
  EXPECT_EQ(rig.events->frame, 4);
}

TEST(EventManagerTest, AnEmptySeriesAndARequestDeadFromTheStartEachRunOnce) {
  ManagerRig rig;
  // Having no children, it writes nothing to the log; that it ran is seen from its frame state at
  // the end.
  auto empty = std::make_shared<fight::RequestSeries>(EventRequest::Requests{});
  rig.events->registRequests(empty);
  rig.events->registRequests(rig.req("once"));
  rig.events->registRequests(course::EmptyRequest::emptyRequest());
  rig.steps(1);
  EXPECT_EQ(rig.log, (Log{"once:create@1", "once:run@1/0"}));
  // All three are gone after a single step, so being dead from the start means one run and then
  // removal.
  EXPECT_TRUE(rig.events->eventRequests.list().empty());
  EXPECT_EQ(empty->frame, 0);  // it ran: its frame waits for the next advance
  EXPECT_TRUE(empty->iisWaitingForFrame());
}

TEST(EventManagerTest, RegistrationGivesEveryNestedChildTheManagerBeforeTheFirstStep) {
  ManagerRig rig;
  auto deep = rig.req("deep");
  auto inner = std::make_shared<fight::RequestSeries>(EventRequest::Requests{deep});
  auto outer = fight::RequestParallelSeries::parallelSeries({inner});
  // The manager is passed down through both levels. No step has run when the pointers are checked,
  // so this happens at registration and not at creation.
  rig.events->registRequests(outer);
  EXPECT_EQ(deep->eventManager, rig.events);
  EXPECT_EQ(inner->eventManager, rig.events);
  // An empty span is accepted and adds nothing. The size stays 1 because only the outermost
  // request is listed, not the ones nested in it.
  rig.events->registRequests(std::span<const std::shared_ptr<EventRequest>>{});
  EXPECT_EQ(rig.events->eventRequests.list().size(), 1u);
}

// Registered before the manager's step: that step. Registered while the manager walks its lists
// (by a request) or after it (by what the fight runs): the next step.
TEST(EventManagerTest, ARequestRegisteredDuringOrAfterTheWalkRunsFromTheNextStep) {
  ManagerRig rig;
  auto parent = rig.req("parent");
  // Registers while the manager is walking its requests. The parent runs once, so exactly one
  // child is added.
  parent->then = [&rig](FightEventManager& m) { m.registRequests(rig.req("child")); };
  rig.events->registRequests(parent);
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  rig.steps(1);
  // Set after the first step, because that step makes the state being accessed. The owner runs
  // after the manager, so "late", registered in step 2, waits for step 3.
  o.state().onRun = [&rig](fight::Owner&) {
    if (rig.stepNo == 2) rig.events->registRequests(rig.req("late"));
  };
  rig.steps(3);
  EXPECT_EQ(rig.log, (Log{"parent:create@1", "parent:run@1/0", "child:create@2", "child:run@2/0",
                          "late:create@3", "late:run@3/0"}));
}

TEST(EventManagerTest, AResponsePostedAfterTheManagerIsSeenInTheNextStepOnly) {
  ManagerRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  rig.steps(1);  // the owner's first step makes its action state
  std::vector<std::string> seen;
  // A last frame of 100 keeps it alive throughout, so it samples the responses in each step from 2
  // to 5.
  auto watcher = rig.req("watch", 100);
  watcher->then = [&](FightEventManager& m) {
    // Valid because ManagerRig installs an EventManager; the callback itself receives only the
    // base type.
    auto& manager = static_cast<EventManager&>(m);
    const auto posted = manager.getResponsesOf<course::OwnerReachToDst>();
    // Entries read "<step>:<count>" followed by + or - for whether this owner's arrival is found,
    // so the list query and the owner query are checked together.
    seen.push_back(std::to_string(rig.stepNo) + ":" + std::to_string(posted.size()) +
                   (manager.ownerReachToDstPosted(o) ? "+" : "-"));
  };
  rig.events->registRequests(watcher);
  // The fight runs after the manager: the owner's step posts in step 3.
  o.state().onRun = [&](fight::Owner& owner) {
    if (rig.stepNo == 3) rig.events->registOwnerReachToDst(owner);
  };
  rig.steps(4);
  // Posted in step 3 after the manager had run, seen in step 4, gone in step 5. A request that
  // skips a step therefore misses the response.
  EXPECT_EQ(seen, (std::vector<std::string>{"2:0-", "3:0-", "4:1+", "5:0-"}));
  // Responses of another class are not among them.
  struct Other final : course::EventResponse {};
  const std::shared_ptr<course::EventResponse> other[] = {std::make_shared<Other>()};
  rig.events->registResponses(other);
  // Posted outside any step and queried at once: the list is filtered by class, so Other is found
  // while the arrival query stays empty.
  EXPECT_TRUE(rig.events->getResponsesOf<course::OwnerReachToDst>().empty());
  EXPECT_EQ(rig.events->getResponsesOf<Other>().size(), 1u);
}

// ---------------------------------------------------------------- the fight end

TEST(FightEndTest, TheSettlementComesFirstAndTheEndFlagOnTheFourthStepNeverEarlier) {
  ManagerRig rig;
  rig.fac->exitFlag = true;  // the facilitator's own run raises it: same step
  rig.steps(1);
  // Fatal, because the lines below read the first entry.
  ASSERT_EQ(rig.settlement.settled.size(), 1u);
  EXPECT_EQ(rig.settlement.settled[0].step, 1);
  EXPECT_EQ(rig.settlement.settled[0].outcome, &WinOrLose::EXIT);
  EXPECT_EQ(rig.settlement.settled[0].facilitator, rig.fac);
  // Steps 2 and 3 must leave the end flag down; only the fourth step raises it.
  for (int s = 2; s <= 3; ++s) {
    rig.steps(1);
    EXPECT_FALSE(rig.fac->end) << "step " << s;
  }
  rig.steps(1);
  EXPECT_TRUE(rig.fac->end);
  // Still one entry: the settlement belongs to the first step and is not repeated while the end
  // runs on.
  EXPECT_EQ(rig.settlement.settled.size(), 1u);
  EXPECT_EQ(rig.events->outcome, &WinOrLose::EXIT);
}

TEST(FightEndTest, RaisedFromTheFightItBeginsOneStepLaterAndTwoEndsRunSideBySide) {
  ManagerRig rig;
  fighttest::TestOwner& o = rig.add(rig.screen.player);
  rig.steps(1);  // the owner's first step makes its action state
  o.state().onRun = [&](fight::Owner&) {
    // As the course state raises the win from inside the fight, and an exit follows.
    if (rig.stepNo == 2) rig.events->registFightEnd(*rig.fac, WinOrLose::WIN);
    // The second end is registered while the first is still running; it neither replaces the first
    // nor is dropped.
    if (rig.stepNo == 3) rig.events->registFightEnd(*rig.fac, WinOrLose::EXIT);
  };
  // Covers steps 2 to 5. The win is raised in step 2 and settled in 3, the exit raised in 3 and
  // settled in 4, and the win's fourth step is only step 6.
  rig.steps(4);
  ASSERT_EQ(rig.settlement.settled.size(), 2u);
  EXPECT_EQ(rig.settlement.settled[0].step, 3);
  EXPECT_EQ(rig.settlement.settled[1].step, 4);
  EXPECT_FALSE(rig.fac->end);
  rig.steps(1);
  EXPECT_TRUE(rig.fac->end);  // the first end's fourth step
  // The outcome reads WIN although the exit was registered later and settled too.
  EXPECT_EQ(rig.events->outcome, &WinOrLose::WIN);
}

TEST(FightEndTest, WithoutASettlementTheOutcomeIsLogged) {
  ManagerRig rig(false);
  std::vector<std::string> lines;
  // Subscribed before the steps run, because the line is written while the fight is ending.
  const int handle =
      rig.engine.log().subscribe([&lines](std::string_view line) { lines.emplace_back(line); });
  rig.fac->loseFlag = true;
  rig.steps(4);
  // The callback writes into the local `lines`, which is destroyed before the rig, so it is
  // detached before anything logged at teardown could reach it.
  rig.engine.log().unsubscribe(handle);
  EXPECT_TRUE(rig.fac->end);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "fight: ended with LOSE in fight frame 0"), lines.end());
}

TEST(FightEndTest, TheResultPageCountIsOneBootsOwn) {
  {
    // Scoped so that the first engine is gone before the second is made. The value set under it
    // must not carry over, and the new engine has to read 0.
    plat::headless::HeadlessEngine engine;
    course::GoResultPage::count() = 5;
  }
  plat::headless::HeadlessEngine engine;
  EXPECT_EQ(course::GoResultPage::count(), 0);
}

// ---------------------------------------------------------------- headlines

TEST(WinOrLoseTest, EachOutcomeNamesItsHeadlineAndWritesItsText) {
  using fight::Headline;
  fight::HeadlineFacts none;
  // The 3 becomes the winner in "3P WIN!!"; with no value, the same outcome falls back to 1P.
  fight::HeadlineFacts third{3, false, 0};
  // The record flag only adds the prefix: 12 with it gives "記録更新!!12体 撃破!", while 7 without it
  // gives "7体 撃破!".
  fight::HeadlineFacts record{std::nullopt, true, 12};
  fight::HeadlineFacts plain{std::nullopt, false, 7};
  struct Case {
    const WinOrLose* outcome;
    const fight::HeadlineFacts* facts;
    Headline headline;
    std::string text;
  };
  // Headline and text vary separately: FREE_BATTLE_EXIT shows the win headline with an exit text
  // ending in a full-width mark, and TUTORIAL_DEMO_END shows the win headline with no text.
  const Case cases[] = {
      {&WinOrLose::WIN, &none, Headline::win, "CLEAR!"},
      {&WinOrLose::LOSE, &none, Headline::lose, "LOSE.."},
      {&WinOrLose::EXIT, &none, Headline::exit, "EXIT"},
      {&WinOrLose::FREE_BATTLE_END, &third, Headline::win, "3P WIN!!"},
      {&WinOrLose::FREE_BATTLE_END, &none, Headline::win, "1P WIN!!"},  // nobody ranked
      {&WinOrLose::FREE_BATTLE_DRAW_END, &none, Headline::win, "DRAW"},
      {&WinOrLose::FREE_BATTLE_EXIT, &none, Headline::win, "EXIT！"},
      {&WinOrLose::CHALLENGE_END, &record, Headline::challengeResult, "記録更新!!12体 撃破!"},
      {&WinOrLose::CHALLENGE_END, &plain, Headline::challengeResult, "7体 撃破!"},
      {&WinOrLose::TUTORIAL_DEMO_END, &none, Headline::win, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.outcome->getHeadline(), c.headline) << c.outcome->name();
    EXPECT_EQ(c.outcome->textAction(*c.facts), c.text) << c.outcome->name();
  }
}

TEST(WinOrLoseTest, GroupTests) {
  // Each string gathers the matching names in the order of values(), with a space after each, so
  // the expected strings end in a space.
  std::string quest, free, challenge, notLose;
  for (const WinOrLose* w : WinOrLose::values()) {
    const std::string n(w->name());
    // Independent tests and not an else chain, since an outcome can belong to several groups: WIN
    // is both a quest end and not a loss.
    if (w->isQuestEnd()) quest += n + " ";
    if (w->isFreeBattleEnd()) free += n + " ";
    if (w->isChallengeEnd()) challenge += n + " ";
    if (w->isNotLose()) notLose += n + " ";
  }
  EXPECT_EQ(quest, "WIN LOSE EXIT ");
  EXPECT_EQ(free, "FREE_BATTLE_END FREE_BATTLE_DRAW_END FREE_BATTLE_EXIT ");
  EXPECT_EQ(challenge, "CHALLENGE_END ");
  // Not a plain "anything but LOSE": TUTORIAL_DEMO_END is missing here, and from the three other
  // groups as well.
  EXPECT_EQ(notLose, "WIN EXIT FREE_BATTLE_END FREE_BATTLE_DRAW_END FREE_BATTLE_EXIT CHALLENGE_END ");
}

}  // namespace
}  // namespace coursetest
