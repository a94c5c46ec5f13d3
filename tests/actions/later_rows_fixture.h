#pragma once
// The rows of the later families (kicks to cartwheels) as the tests read them:
// a row's arguments, an owner of the small test fight playing a row's move and
// transitions, and the views of a spot its hit functions and aims take.
#include <initializer_list>
#include <string>
#include <vector>

#include "../fight/movement_fixture.h"
#include "actions/rows/fighter_action_rows.h"
#include "fight/aim/aim_state.h"
#include "fight/aim/owner_aim.h"

namespace laterrows {

using namespace movetest;
using actions::FighterActionArgs;
using actions::FighterActionSpot;
using arithmetic::Dim3;
using K = actions::FighterActionLibraryKey;

// One unit of speed at the default speed status (SP 100): 56 x (100 / 100 + 6) x 0.15.
inline constexpr double kV = 56 * 1.05;
inline constexpr double kGravity = 17;

inline const FighterActionArgs& row(const K& key) {
  return *actions::FighterActionRows::current().of(&key);
}
inline const std::vector<FighterActionSpot>& spotsOf(const K& key) {
  return row(key).spots;
}

struct RowRig : MoveRig {
  RowRig() {
    for (const char* n : {"STAND", "LAND"}) alias(n);
    alias("AIR", true);
  }
  // An owner in `start` playing the row of key, at `at` (high up: no landing, no ground friction).
  Mover& playing(const K& key, const std::string& start = "AIR", Dim3 at = Dim3(1000, 100, 100000)) {
    actOf(start).move = &row(key).moveOrEmpty();
    actOf(start).trans = &row(key).transOrEmpty();
    Mover& o = add(start);
    o.ss().p = at;
    o.actReset(o, book.aliasOf(start));
    return o;
  }
  void stepHolding(Mover& o, const std::vector<KeyIndex>& held) {
    for (int k = 0; k < input::KEY_COUNT; ++k) o.keys().hold(static_cast<KeyIndex>(k), false);
    for (KeyIndex k : held) o.keys().hold(k, true);
    step();
  }
};

inline void setV(Mover& o, double x, double y, double z) {
  o.ss().v.xyz_x = x;
  o.ss().v.xyz_y = y;
  o.ss().v.xyz_z = z;
}

// A live spot as a hit function sees it: its frame.
struct SpotAt final : Tree::TreeRunnerWithFrame {
  explicit SpotAt(std::int32_t f) { frame = f; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return nullptr; }
  void run() override {}
};

// The first frame at which the spot is dead.
inline std::int32_t firstDeadFrame(const FighterActionSpot& spot, Owner& o) {
  for (std::int32_t f = 0; f < 400; ++f)
    if (spot.hit->function->deadPredicate(o, SpotAt(f))) return f;
  return -1;
}

// The action frames (0 to 12) at which the spot's judge holds.
inline std::vector<std::int32_t> judgedFrames(const FighterActionSpot& spot, Mover& o) {
  std::vector<std::int32_t> frames;
  for (std::int32_t f = 0; f <= 12; ++f) {
    o.state().frame = f;
    if (spot.judge(o)) frames.push_back(f);
  }
  return frames;
}

// The action frames (0 to 12) at which the row's killer holds.
inline std::vector<std::int32_t> killedFrames(const K& key, Mover& o) {
  std::vector<std::int32_t> frames;
  for (std::int32_t f = 0; f <= 12; ++f) {
    o.state().frame = f;
    for (const auto& when : row(key).killer->killWhens)
      if (when(o)) {
        frames.push_back(f);
        break;
      }
  }
  return frames;
}

// An aim owner standing for an owner, at a fixed landing position.
struct AimAt final : fight::AimOwner {
  AimAt(const Owner* owner, Dim3 at) : owner(owner), at(at) {}
  Dim3 ggetLandFixedCoord() const override { return at; }
  const Owner* asOwner() const override { return owner; }
  std::int32_t aimTeamGroupNo() const override { return 0; }
  std::vector<const AimOwner*> aimFighters() const override { return {}; }
  void aimReserveVelocity(const Dim3&) override {}
  core::RandomBits aimRandom() const override { return {}; }
  Tree::FrameProceeder* aimFrameProceeder() override { return nullptr; }
  const Owner* owner;
  Dim3 at;
};

// An aim state as the aim's conditions see it: its frame.
struct AimAtFrame final : fight::AimState {
  AimAtFrame(std::shared_ptr<const fight::Aim> aim, std::int32_t f)
      : AimState(std::move(aim), nullptr, {}, nullptr) {
    frame = f;
  }
  void run() override {}
};

// What a row's flag pack holds, flag by flag: "TYPE" or "TYPE:text".
inline std::vector<std::string> flagsOf(const K& key) {
  std::vector<std::string> out;
  if (!row(key).optionPack) return out;
  for (const auto& f : row(key).optionPack->flags)
    out.push_back(std::string(f->type->name()) + (f->strArg.empty() ? "" : ":" + f->strArg));
  return out;
}

}  // namespace laterrows
