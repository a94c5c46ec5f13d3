#include "system/tree_runner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "platform/headless/log_capture.h"
#include "system/activatable.h"
#include "system/dead_timing.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_list.h"
#include "system/tree_runner_map.h"
#include "system/tree_runner_with_frame.h"
#include "system/watched_list.h"

namespace {

using Tree::DeadTiming;
using Events = std::vector<std::string>;

// A frame node that notes its runs ("name@frame") and its advances ("+name").
class Node : public Tree::DeadableTreeRunnerWithFrame, public Facilitators::Activatable {
 public:
  Node(std::string name, Tree::FrameProceeder* proceeder, Events* events)
      : name(std::move(name)), proceeder(proceeder), events(events) {}

  std::string name;
  Tree::FrameProceeder* proceeder;
  Events* events;
  std::vector<Tree::TreeRunner*> children;
  bool desable = false;
  bool facilitator = false;
  int runs = 0;
  int dieAfterRuns = -1;  // never dies when negative
  bool failRun = false;
  bool failIncrement = false;
  std::function<void()> onIncrement;

  void run() override {
    if (failRun) throw std::runtime_error("run failed");
    ++runs;
    events->push_back(name + "@" + std::to_string(frame));
  }
  Tree::Children ggetChildren() override { return children; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }
  void frameIncrement() override {
    if (failIncrement) throw std::runtime_error("advance failed");
    events->push_back("+" + name);
    if (onIncrement) onIncrement();
    DeadableTreeRunnerWithFrame::frameIncrement();
  }
  bool deadCheck() override { return dieAfterRuns >= 0 && runs >= dieAfterRuns; }
  bool isFacilitator() const override { return facilitator; }

  Facilitators::Activatable* asActivatable() override { return this; }
  bool iisDesable() const override { return desable; }
  void ssetDesable(bool d) override { desable = d; }
};

// A root that is its own proceeder, as the facilitator is: its run() sweeps
// before any of its children run.
class Root : public Node, public Tree::FrameProceeder {
 public:
  Root(std::string name, Events* events) : Node(std::move(name), nullptr, events) { proceeder = this; }
  void run() override {
    Node::run();
    Tree::FrameProceederEx::proceed(*this);
  }
};

// A proceeder that is not part of the tree; tests sweep it by hand.
class Proceeder : public Tree::FrameProceeder {
 public:
  void sweep() { Tree::FrameProceederEx::proceed(*this); }
  Tree::ProceedSet& set() { return ggetProceedSet(); }
};

std::string joined(const Events& e) {
  std::string out;
  for (const auto& s : e) out += (out.empty() ? "" : " ") + s;
  return out;
}

TEST(RunnerTree, StepSkipsNullAndSwitchedOffChildrenAndAdvancesAtTheProceedersNextRun) {
  Events ev;
  Root root("root", &ev);
  Node a("a", &root, &ev), off("off", &root, &ev), under("under", &root, &ev), p("p", &root, &ev),
      x("x", &root, &ev);
  off.desable = true;
  off.children = {&under};
  p.children = {&x};
  root.children = {&a, nullptr, &off, &p};

  root.runAndRunChildren();
  // Each node reads 0 during its first step; children register before parents.
  EXPECT_EQ(joined(ev), "root@0 a@0 p@0 x@0");
  EXPECT_EQ(root.ggetProceedSet().Count(), 4);
  EXPECT_FALSE(root.ggetProceedSet().Contains(off));
  EXPECT_FALSE(root.ggetProceedSet().Contains(under));

  ev.clear();
  root.runAndRunChildren();
  // The root reads its old count inside its run, then sweeps in registration
  // order, before any child runs again.
  EXPECT_EQ(joined(ev), "root@0 +a +x +p +root a@1 p@1 x@1");
  EXPECT_EQ(off.frame, 0);
  EXPECT_EQ(under.frame, 0);

  // Switched on again, the node and its subtree take part from this frame.
  off.desable = false;
  ev.clear();
  root.runAndRunChildren();
  EXPECT_EQ(joined(ev), "root@1 +a +x +p +root a@2 off@0 under@0 p@2 x@2");
}

TEST(RunnerTree, NodeRunTwiceInAFrameAdvancesOnce) {
  Events ev;
  Root root("root", &ev);
  auto shared = std::make_shared<Node>("twice", &root, &ev);
  Tree::TreeRunnerList<Node> list{shared};
  root.children = {shared.get(), &list};

  root.runAndRunChildren();
  EXPECT_EQ(shared->runs, 2);
  root.runAndRunChildren();
  EXPECT_EQ(shared->frame, 1);
  EXPECT_EQ(joined(ev), "root@0 twice@0 twice@0 root@0 +twice +root twice@1 twice@1");
}

// A node whose two children are its own members, advanced by it as their group's leader.
class Leader : public Node {
 public:
  Leader(std::string name, Tree::FrameProceeder* proceeder, Events* events)
      : Node(std::move(name), proceeder, events), m1("m1", proceeder, events), m2("m2", proceeder, events) {
    Tree::FrameGroup::join(m1);
    Tree::FrameGroup::join(m2);
    children = {&m1, &m2};
  }
  void frameIncrement() override {
    Tree::FrameGroup::advance(m1);
    Tree::FrameGroup::advance(m2);
    Node::frameIncrement();
  }
  Node m1, m2;
};

TEST(RunnerTree, GroupMembersAdvanceWithTheirLeaderOnceForEachFrameTheyRan) {
  Events ev;
  Root root("root", &ev);
  Leader leader("leader", &root, &ev);
  Node after("after", &root, &ev);
  root.children = {&leader, &after};

  root.runAndRunChildren();
  // The members wait, but for their leader, not in the proceeder's set.
  EXPECT_TRUE(leader.m1.iisWaitingForFrame());
  EXPECT_FALSE(root.ggetProceedSet().Contains(leader.m1));
  EXPECT_EQ(root.ggetProceedSet().Count(), 3);

  // Advanced at their leader's place, before it; each reads what it would alone.
  ev.clear();
  leader.m2.desable = true;
  leader.children = {&leader.m1, &leader.m1, &leader.m2};
  root.runAndRunChildren();
  EXPECT_EQ(joined(ev), "root@0 +m1 +m2 +leader +after +root leader@1 m1@1 m1@1 after@1");

  // One that did not run is not advanced; one that ran twice is advanced once.
  ev.clear();
  root.runAndRunChildren();
  EXPECT_EQ(joined(ev), "root@1 +m1 +leader +after +root leader@2 m1@2 m1@2 after@2");
  EXPECT_EQ(leader.m2.frame, 1);
  EXPECT_FALSE(leader.m2.iisWaitingForFrame());

  // A copy of a member is a node of its own: it registers with its proceeder.
  Node copy(leader.m1);
  copy.runAndRunChildren();
  EXPECT_TRUE(root.ggetProceedSet().Contains(copy));
}

TEST(RunnerTree, NodesWaitForAProceederThatSkipsFramesAndAdvanceOnce) {
  Events ev;
  Proceeder proc;
  Node n("n", &proc, &ev);
  n.runAndRunChildren();
  n.runAndRunChildren();  // the proceeder did not run in between
  EXPECT_EQ(n.frame, 0);
  EXPECT_EQ(proc.set().Count(), 1);
  proc.sweep();
  EXPECT_EQ(n.frame, 1);
  EXPECT_EQ(proc.set().Count(), 0);
  proc.sweep();
  EXPECT_EQ(n.frame, 1);
}

TEST(RunnerTree, ASetGrownPastItsRoomAdvancesEveryNodeOnceInRegistrationOrder) {
  // More nodes than a set has room for at first, over two frames: one of them destroyed while it
  // waits, the others advanced once each, in the order they ran.
  Events ev;
  Proceeder proc;
  std::vector<std::unique_ptr<Node>> nodes;
  for (int i = 0; i < 150; ++i) nodes.push_back(std::make_unique<Node>(std::to_string(i), &proc, &ev));
  for (int frame = 0; frame < 2; ++frame) {
    for (auto& n : nodes)
      if (n) n->runAndRunChildren();
    if (frame == 1) nodes[100].reset();
    ev.clear();
    proc.sweep();
    Events expected;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i]) expected.push_back("+" + std::to_string(i));
    EXPECT_EQ(ev, expected);
    EXPECT_EQ(proc.set().Count(), 0);
  }
  EXPECT_EQ(nodes[149]->frame, 2);
  EXPECT_FALSE(nodes[0]->iisWaitingForFrame());
}

TEST(RunnerTree, FacilitatorChildIsLogged) {
  Events ev, lines;
  Proceeder proc;
  Node parent("parent", &proc, &ev), fac("fac", &proc, &ev), other("other", &proc, &ev);
  fac.facilitator = true;
  parent.children = {&other, &fac};
  {
    plat::headless::LogCapture capture;
    parent.runAndRunChildren();
    lines = capture.lines();
  }
  EXPECT_EQ(lines, Events{"facilitator is tobe run. parent is = $this"});
  EXPECT_EQ(joined(ev), "parent@0 other@0 fac@0");
}

// Nodes of one test, all advanced by the same proceeder.
struct Fixture {
  Events ev;
  Proceeder proc;
  std::vector<std::shared_ptr<Node>> nodes;
  std::shared_ptr<Node> make(char name, int dieAfterRuns = -1) {
    auto n = std::make_shared<Node>(std::string(1, name), &proc, &ev);
    n->dieAfterRuns = dieAfterRuns;
    nodes.push_back(n);
    return n;
  }
};

TEST(RunnerTree, LimitedListRun) {
  struct Case {
    std::string entries;  // one letter per node, '.' for a null entry
    int limit;
    std::string ran;
  };
  const Case cases[] = {
      {"abc", 0, "a@0"}, {"abc", 1, "a@0"}, {"abc", 2, "a@0 b@0"}, {"abc", 5, "a@0 b@0 c@0"},
      {".bc", 1, ""},    {".bc", 2, "b@0"}, {"", 1, ""},
  };
  for (const Case& c : cases) {
    Fixture f;
    Tree::TreeRunnerList<Node> list;
    for (char e : c.entries) list.list().push_back(e == '.' ? nullptr : f.make(e));
    list.runAndRunChildren(c.limit);
    EXPECT_EQ(joined(f.ev), c.ran) << c.entries << " limit " << c.limit;
  }
}

TEST(RunnerTree, PlainListRunsEveryPresentElementWhateverItsSwitch) {
  Fixture f;
  Tree::TreeRunnerList<Node> list;
  list.list() = {f.make('a'), nullptr, f.make('b')};
  f.nodes[1]->desable = true;  // a list's own elements are not tested for it
  list.runAndRunChildren();
  EXPECT_EQ(joined(f.ev), "a@0 b@0");
  EXPECT_EQ(list.list().size(), 3u);
}

// Three queued runners; each frame the proceeder sweeps, then the list runs.
// Each frame is written as the runs it saw and, after ':', how many remain.
TEST(RunnerTree, DeadTimingPolicies) {
  struct Case {
    DeadTiming timing;
    std::vector<int> lifetimes;  // runs after which each node reports dead
    std::vector<std::string> frames;
  };
  const Case cases[] = {
      {DeadTiming::FIRST_ELEM_RUN_TO_DEAD, {1, 1, 1}, {"a@0:2", "b@0:1", "c@0:0", ":0"}},
      {DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL, {1, 1, 1}, {"a@0 b@0 c@0:0", ":0"}},
      {DeadTiming::RUN_TO_DEAD, {1, 1, 1}, {"a@0 b@0 c@0:0", ":0"}},
      {DeadTiming::DEAD_TO_RUN, {1, 1, 1}, {"a@0 b@0 c@0:3", ":0"}},
      // A head that lives two frames holds the queue; with no interval the rest
      // follow it in the frame it leaves.
      {DeadTiming::FIRST_ELEM_RUN_TO_DEAD, {2, 1, 1}, {"a@0:3", "a@1:2", "b@0:1", "c@0:0"}},
      {DeadTiming::FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL, {2, 1, 1}, {"a@0:3", "a@1 b@0 c@0:0"}},
      // b is dead before it ever ran: behind the head nobody asks, so the queue
      // still runs it once; the other policies drop it unrun.
      {DeadTiming::FIRST_ELEM_RUN_TO_DEAD, {1, 0, 1}, {"a@0:2", "b@0:1", "c@0:0"}},
      {DeadTiming::DEAD_TO_RUN, {1, 0, 1}, {"a@0 c@0:2", ":0"}},
      {DeadTiming::RUN_TO_DEAD, {1, 0, -1}, {"a@0 b@0 c@0:1", "c@1:1"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    Tree::DTreeRunnerWithFrameList<Node> list(c.timing);
    for (std::size_t i = 0; i < c.lifetimes.size(); ++i)
      list.list().push_back(f.make(static_cast<char>('a' + i), c.lifetimes[i]));
    f.nodes.clear();  // the list is the only owner, as in the game
    std::vector<std::string> frames;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      f.proc.sweep();
      f.ev.clear();
      list.runAndRunChildren();
      frames.push_back(joined(f.ev) + ":" + std::to_string(list.list().size()));
    }
    EXPECT_EQ(frames, c.frames) << "policy " << static_cast<int>(c.timing) << " case " << (&c - cases);
  }
}

TEST(RunnerTree, DeadAwarePlainListAndMap) {
  Fixture f;
  Tree::DTreeRunnerList<Node> list{f.make('a', 1), f.make('b'), f.make('c', 1)};
  list.runAndRunChildren();
  ASSERT_EQ(list.list().size(), 1u);
  EXPECT_EQ(list.list()[0]->name, "b");

  Tree::DTreeRunnerMap<int, Node> map;
  map.set(3, f.make('x', 2));
  map.set(1, f.make('y'));
  map.set(2, f.make('z', 1));
  EXPECT_EQ(map.get(9), nullptr);
  f.ev.clear();
  map.runAndRunChildren();
  map.runAndRunChildren();
  EXPECT_EQ(joined(f.ev), "x@0 y@0 z@0 x@0 y@0");
  EXPECT_EQ(map.map().Count(), 1);
  EXPECT_EQ(map[1]->name, "y");

  Tree::TreeRunnerMap<int, Node> plain;
  plain.set(1, f.make('p'));
  plain.set(1, f.make('q'));  // replaces in place
  f.ev.clear();
  plain.runAndRunChildren();
  EXPECT_EQ(joined(f.ev), "q@0");
}

TEST(RunnerTree, SharedListObjectAndReflesh) {
  Fixture f;
  Tree::TreeRunnerList<Node> a;
  Tree::TreeRunnerList<Node> b(Tree::sharedList, a);
  a.list().push_back(f.make('x'));
  b.runAndRunChildren();
  EXPECT_EQ(joined(f.ev), "x@0");

  std::vector<std::shared_ptr<Node>> next{f.make('y'), f.make('z')};
  Tree::TreeRunnerList<Node> copied(next);
  next.clear();
  EXPECT_EQ(copied.list().size(), 2u);  // copied from the sequence, not a view of it

  b.reflesh(std::vector<std::shared_ptr<Node>>{f.make('w')});
  ASSERT_EQ(a.list().size(), 1u);
  EXPECT_EQ(a.list()[0]->name, "w");
  a.reflesh(nullptr);
  EXPECT_TRUE(b.list().empty());

  Tree::DTreeRunnerWithFrameList<Node> queue(DeadTiming::DEAD_TO_RUN, {f.make('q')});
  queue.reflesh(DeadTiming::RUN_TO_DEAD, nullptr);
  EXPECT_EQ(queue.deadTiming, DeadTiming::RUN_TO_DEAD);
  EXPECT_TRUE(queue.list().empty());
}

// Every way a container lets go of an element that ran this frame and waits
// for its advance: the element must still be there when its proceeder sweeps,
// be advanced then, and be freed right after. (Under AddressSanitizer a
// dangling registration fails here.)
TEST(RunnerTree, ElementLetGoWhileWaitingStaysValidUntilAdvanced) {
  struct Case {
    const char* how;
    std::function<void(Fixture&, std::shared_ptr<Node>)> dropAfterRun;
  };
  const Case cases[] = {
      {"run-to-dead removal",
       [](Fixture&, std::shared_ptr<Node> n) {
         n->dieAfterRuns = 1;
         Tree::DTreeRunnerWithFrameList<Node> list(DeadTiming::RUN_TO_DEAD, {std::move(n)});
         list.runAndRunChildren();
         EXPECT_TRUE(list.list().empty());
       }},
      {"queue head removal",
       [](Fixture&, std::shared_ptr<Node> n) {
         n->dieAfterRuns = 1;
         Tree::DTreeRunnerWithFrameList<Node> list(DeadTiming::FIRST_ELEM_RUN_TO_DEAD, {std::move(n)});
         list.runAndRunChildren();
         EXPECT_TRUE(list.list().empty());
       }},
      {"dead-aware plain list",
       [](Fixture&, std::shared_ptr<Node> n) {
         n->dieAfterRuns = 1;
         Tree::DTreeRunnerList<Node> list{std::move(n)};
         list.runAndRunChildren();
         EXPECT_TRUE(list.list().empty());
       }},
      {"dead-aware map",
       [](Fixture&, std::shared_ptr<Node> n) {
         n->dieAfterRuns = 1;
         Tree::DTreeRunnerMap<int, Node> map;
         map.set(7, std::move(n));
         map.runAndRunChildren();
         EXPECT_EQ(map.map().Count(), 0);
       }},
      {"reflesh",
       [](Fixture&, std::shared_ptr<Node> n) {
         Tree::TreeRunnerList<Node> list{std::move(n)};
         list.runAndRunChildren();
         list.reflesh(nullptr);
       }},
      {"map value replaced",
       [](Fixture& f, std::shared_ptr<Node> n) {
         Tree::TreeRunnerMap<int, Node> map;
         map.set(1, std::move(n));
         map.runAndRunChildren();
         map.set(1, f.make('r'));
         f.nodes.clear();
       }},
      {"container destroyed",
       [](Fixture&, std::shared_ptr<Node> n) {
         Tree::TreeRunnerList<Node> list{std::move(n)};
         list.runAndRunChildren();
       }},
  };
  for (const Case& c : cases) {
    Fixture f;
    auto n = std::make_shared<Node>("n", &f.proc, &f.ev);
    std::weak_ptr<Node> watch = n;
    c.dropAfterRun(f, std::move(n));
    EXPECT_FALSE(watch.expired()) << c.how;
    EXPECT_EQ(f.proc.set().Count(), 1) << c.how;
    f.ev.clear();
    f.proc.sweep();
    EXPECT_EQ(joined(f.ev), "+n") << c.how;
    EXPECT_TRUE(watch.expired()) << c.how;
  }
}

// An element whose destructor changes the list that is letting go of it: the nested removal
// lets go of what it took out, and the outer one goes on with the rest.
TEST(RunnerTree, ElementDestroyedByItsListChangesThatListAgain) {
  struct Dying : Node {
    using Node::Node;
    std::function<void()> onDestroy;
    ~Dying() override {
      if (onDestroy) onDestroy();
    }
  };
  Events ev;
  Proceeder proc;
  Tree::TreeRunnerList<Dying> list;
  auto a = std::make_shared<Dying>("a", &proc, &ev);
  auto b = std::make_shared<Dying>("b", &proc, &ev);
  auto x = std::make_shared<Dying>("x", &proc, &ev);
  const std::weak_ptr<Dying> wa = a, wb = b, wx = x;
  a->onDestroy = [&list, &x] {
    list.list().push_back(std::move(x));
    list.reflesh(nullptr);
  };
  b->onDestroy = [&wx] { EXPECT_TRUE(wx.expired()) << "the nested removal let go of x first"; };
  list.list().push_back(std::move(a));
  list.list().push_back(std::move(b));
  list.reflesh(nullptr);
  EXPECT_TRUE(wa.expired());
  EXPECT_TRUE(wb.expired());
  EXPECT_TRUE(wx.expired());
  EXPECT_TRUE(list.list().empty());
}

TEST(RunnerTree, NodesAndProceedersDestroyedWhileWaiting) {
  Events ev;
  {
    // A node its owner destroys while it waits is simply not advanced.
    Proceeder proc;
    auto a = std::make_unique<Node>("a", &proc, &ev);
    Node b("b", &proc, &ev);
    a->runAndRunChildren();
    b.runAndRunChildren();
    a.reset();
    EXPECT_EQ(proc.set().Count(), 1);
    ev.clear();
    proc.sweep();
    EXPECT_EQ(joined(ev), "+b");
  }
  {
    // A proceeder that goes first leaves its nodes free of it.
    auto proc = std::make_unique<Proceeder>();
    Node n("n", proc.get(), &ev);
    n.runAndRunChildren();
    EXPECT_TRUE(n.iisWaitingForFrame());
    proc.reset();
    EXPECT_FALSE(n.iisWaitingForFrame());
  }
  {
    // A node advanced by the sweep destroys another that waits behind it.
    Proceeder proc;
    auto first = std::make_shared<Node>("first", &proc, &ev);
    auto second = std::make_unique<Node>("second", &proc, &ev);
    first->onIncrement = [&] { second.reset(); };
    first->runAndRunChildren();
    second->runAndRunChildren();
    ev.clear();
    proc.sweep();
    EXPECT_EQ(joined(ev), "+first");
  }
  {
    // A proceeder that is itself the dropped element is not kept by its own
    // set (that would keep it for ever).
    auto root = std::make_shared<Root>("root", &ev);
    std::weak_ptr<Root> watch = root;
    root->dieAfterRuns = 1;
    Tree::DTreeRunnerWithFrameList<Root> list(DeadTiming::RUN_TO_DEAD, {std::move(root)});
    list.runAndRunChildren();
    EXPECT_TRUE(list.list().empty());
    EXPECT_TRUE(watch.expired());
  }
}

TEST(RunnerTree, Failures) {
  Events ev;
  {
    // A run that fails propagates, and the list keeps its dead for that frame.
    Proceeder proc;
    auto dead = std::make_shared<Node>("dead", &proc, &ev);
    auto bad = std::make_shared<Node>("bad", &proc, &ev);
    dead->dieAfterRuns = 1;
    bad->failRun = true;
    Tree::DTreeRunnerWithFrameList<Node> list(DeadTiming::RUN_TO_DEAD, {dead, bad});
    EXPECT_THROW(list.runAndRunChildren(), std::runtime_error);
    EXPECT_EQ(list.list().size(), 2u);
  }
  {
    // A sweep that fails does not clear the set.
    Proceeder proc;
    Node a("a", &proc, &ev), b("b", &proc, &ev);
    a.runAndRunChildren();
    b.runAndRunChildren();
    b.failIncrement = true;
    EXPECT_THROW(proc.sweep(), std::runtime_error);
    EXPECT_EQ(proc.set().Count(), 2);
  }
  {
    // Nor when a node already advanced went before the failing one: the others wait again, and
    // the next sweep advances them without reaching the one gone.
    Proceeder proc;
    auto gone = std::make_unique<Node>("gone", &proc, &ev);
    Node a("a", &proc, &ev), b("b", &proc, &ev);
    gone->runAndRunChildren();
    a.runAndRunChildren();
    b.runAndRunChildren();
    a.onIncrement = [&] { gone.reset(); };
    b.failIncrement = true;
    EXPECT_THROW(proc.sweep(), std::runtime_error);
    EXPECT_EQ(proc.set().Count(), 2);
    EXPECT_TRUE(proc.set().Contains(a));
    EXPECT_TRUE(proc.set().Contains(b));
    a.onIncrement = nullptr;
    b.failIncrement = false;
    proc.sweep();
    EXPECT_EQ(proc.set().Count(), 0);
    EXPECT_FALSE(a.iisWaitingForFrame());
    EXPECT_EQ(b.frame, 1);
  }
  {
    // Registering with a set while it sweeps is refused, as changing any
    // collection under enumeration is.
    Proceeder proc;
    Node a("a", &proc, &ev), late("late", &proc, &ev);
    a.onIncrement = [&] { late.runAndRunChildren(); };
    a.runAndRunChildren();
    EXPECT_THROW(proc.sweep(), core::InvalidOperationException);
  }
  {
    Node orphan("orphan", nullptr, &ev);
    EXPECT_THROW(orphan.runAndRunChildren(), core::IllegalStateException);
  }
}

// A watched list's holder skips it while its bit is clear: every way of filling it from outside
// must set the bit, or what was put in would never run.
TEST(RunnerTree, EveryWayOfFillingAWatchedListTellsItsHolder) {
  using List = Tree::WatchedList<Tree::DTreeRunnerWithFrameList<Node>>;
  struct Case {
    const char* how;
    std::function<void(List&, Fixture&)> fill;
  };
  const Case cases[] = {
      {"a push through list()", [](List& l, Fixture& f) { l.list().push_back(f.make('a')); }},
      {"a whole list assigned",
       [](List& l, Fixture& f) {
         l.list() = {f.make('a'), f.make('b')};
       }},
      {"reflesh from a sequence",
       [](List& l, Fixture& f) {
         const std::vector<std::shared_ptr<Node>> nodes{f.make('a')};
         l.reflesh(DeadTiming::RUN_TO_DEAD, nodes);
       }},
      {"reflesh from a braced list",
       [](List& l, Fixture& f) { l.reflesh(DeadTiming::RUN_TO_DEAD, {f.make('a')}); }},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::uint8_t busy = 0;
    List list(DeadTiming::RUN_TO_DEAD, &busy, 4);
    EXPECT_EQ(busy, 4) << c.how << ": a new list may hold what its holder has not seen yet";
    busy = 1;
    c.fill(list, f);
    EXPECT_EQ(busy, 5) << c.how;
    // Reading it tells nothing.
    busy = 0;
    EXPECT_FALSE(std::as_const(list).list().empty());
    EXPECT_EQ(busy, 0) << c.how;
  }
}

}  // namespace
