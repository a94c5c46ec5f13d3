/*
 * Answers the CPU brain's questions about a fight straight from fields a test has written. The
 * test fills in the Body records, puts their addresses in the fighters list and queues random
 * numbers; the brain then calls BrainFight with a KeyOwner, which is cast back to its Body and
 * read. Nothing here advances by itself: the frame counter, positions and hold counts stay as set
 * until the test changes them.
 */
#pragma once
// A fight as the CPU brain reads it, made of plain records: fighters with a team, an alias and
// its condition, an action frame, a position and a velocity, and hold counts a test sets (or a
// real key state); a frame counter; a log; and a random source that hands out scripted numbers
// and records every range it was asked for.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/cpu_brain_controller_supplier.h"
#include "input/cpu_brain_fight.h"
#include "input/destination_controller.h"
#include "input/direction_controller.h"
#include "input/key_state.h"
#include "input/legacy_log.h"

namespace input::testing {

using Key = Controller::Key;
using arithmetic::Dim3;

// Hold counts set by the test.
class HeldKeys final : public KeyStateView {
 public:
  // Empty, so a count set by the test holds from frame to frame instead of growing or resetting.
  void run() override {}
  std::int32_t charge(KeyIndex key) const override { return charges[static_cast<std::size_t>(key)]; }
  std::int32_t chargeFormer(KeyIndex) const override { return 0; }
  std::int32_t rest(KeyIndex) const override { return 0; }
  void set(const Key& key, std::int32_t charge) { charges[static_cast<std::size_t>(key.key2int)] = charge; }
  std::array<std::int32_t, KEY_COUNT> charges{};
};

struct Body final : KeyOwner {
  // A key state the test plugs in wins over the held counts. The cast is needed because this const
  // method must hand out a mutable pointer to a member.
  KeyStateView* ggetKeyState() const override { return keyState ? keyState : const_cast<HeldKeys*>(&held); }
  bool isLeft() const override { return left; }
  const ControlledFight* controlledFight() const override { return nullptr; }

  Body& at(double x, double y, double z = 0) {
    p = Dim3(x, y, z);
    return *this;
  }
  // Replaces the whole velocity, so y and z go back to 0; the position does not change.
  Body& moving(double vx) {
    v = Dim3(vx, 0, 0);
    return *this;
  }
  Body& as(std::string a, std::int32_t c) {
    alias = std::move(a);
    cond = c;
    return *this;
  }

  int team = 0;
  std::string alias = "STAND";
  std::int32_t cond = 0;
  bool attackButton = false;
  std::int32_t actFrame = 0;
  Dim3 p{0, 0, 0};
  Dim3 v{0, 0, 0};
  bool left = false;
  bool fighter = true;
  std::optional<std::int32_t> level;
  std::int32_t playerIndex = -1;
  bool rightLimit = false;
  Controller* own = nullptr;
  int arrivals = 0;
  HeldKeys held;
  KeyStateView* keyState = nullptr;  // a real key state, when the test runs one
};

class BrainFight final : public CpuBrainFight {
 public:
  // The services point at this object's own log, so a copied BrainFight would still refer to the
  // log of the one it was copied from.
  BrainFight() { svc.legacyCpuBrainLog = &log; }

  std::int32_t fightFrame(const KeyOwner&) const override { return frame; }
  Tree::FrameProceeder* frameProceeder(const KeyOwner&) const override { return nullptr; }
  const ControllerServices* services(const KeyOwner&) const override { return &svc; }
  // The range is recorded before the queue is looked at, so even an unscripted draw shows up in
  // asked. With randoms holding only 3, a first rnd(0, 10) returns 3; a second one marks the test
  // failed but returns 0, letting the run go on. A scripted number is handed out without being
  // checked against the range.
  int rnd(const KeyOwner&, int lo, int hi) const override {
    asked.emplace_back(lo, hi);
    if (randoms.empty()) {
      ADD_FAILURE() << "a random number in [" << lo << ", " << hi << ") was drawn unscripted";
      return lo;
    }
    const int u = randoms.front();
    randoms.pop_front();
    return u;
  }
  std::size_t fighterCount(const KeyOwner&) const override { return fighters.size(); }
  const KeyOwner* fighterAt(const KeyOwner&, std::size_t i) const override { return fighters[i]; }
  bool isOtherTeam(const KeyOwner& me, const KeyOwner& other) const override {
    return body(me).team != body(other).team;
  }
  bool bossCompleted(const KeyOwner&) const override { return bossDone; }

  std::string_view aliasName(const KeyOwner& o) const override { return body(o).alias; }
  std::int32_t condition(const KeyOwner& o) const override { return body(o).cond; }
  bool hasAttackButton(const KeyOwner& o) const override { return body(o).attackButton; }
  std::int32_t actionFrame(const KeyOwner& o) const override { return body(o).actFrame; }
  Dim3 position(const KeyOwner& o) const override { return body(o).p; }
  // No floor is modelled: a body placed at y = 50 gives 50 here too.
  Dim3 landFixedCoord(const KeyOwner& o) const override { return body(o).p; }
  Dim3 velocity(const KeyOwner& o) const override { return body(o).v; }
  bool isFighter(const KeyOwner& o) const override { return body(o).fighter; }
  std::optional<std::int32_t> cpuLevel(const KeyOwner& o) const override { return body(o).level; }
  std::int32_t indexAsPlayer(const KeyOwner& o) const override { return body(o).playerIndex; }
  bool isRightLimit(const KeyOwner& o) const override { return body(o).rightLimit; }
  Controller* ownController(const KeyOwner& o) const override { return body(o).own; }
  void reachedDestination(const KeyOwner& o) const override { ++const_cast<Body&>(body(o)).arrivals; }

  // The cast is unchecked, so every KeyOwner passed to this fight must be a Body.
  static const Body& body(const KeyOwner& o) { return static_cast<const Body&>(o); }

  std::int32_t frame = 0;
  // Not owned: the bodies must outlive their use here, and their order is the index fighterAt
  // takes.
  std::vector<const KeyOwner*> fighters;
  bool bossDone = false;
  LegacyLog log;
  ControllerServices svc;
  mutable std::deque<int> randoms;
  mutable std::vector<std::pair<int, int>> asked;
};

// The set as text, for readable failures.
inline std::string keysOf(const ControllerKeySet& s) {
  return s.toString();
}

}  // namespace input::testing
