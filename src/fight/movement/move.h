#pragma once
// Move: the movement description an action carries: its ground and whole
// friction, the landing-height rule, speeds applied while conditions hold,
// gravity rates, an acceleration and the manual controls through which held
// keys move the owner.
//
// Master moves are built once, with a chain of builder calls, and then only
// read:
//     auto stand = Move::move();
//     stand->setLandingZisOwnerZ(-1).pushJump(2.5).pressMove(1.5);
// Every frame the owner's action state merges the moves that apply into one
// scratch move of its own (reset(), then merge() of each), which the space
// state steps from. A merged move refers to the conditions and controls of the
// master moves it was merged from, so merging copies no conditions: master
// moves must outlive the scratch moves they are merged into (they live in the
// action libraries for the whole run).
//
// Speed and gravity functions are keyed by identity: every builder call makes
// a new entry, so two calls with equal values are two entries, and merging a
// move twice replaces its entries' conditions in place instead of doubling
// them.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "fight/base/consumer_with_priority.h"
#include "fight/base/control_table.h"
#include "fight/base/owner_pred.h"
#include "fight/movement/speed.h"

namespace fight {

class SpaceState;

class Move {
 public:
  static constexpr double V = MOVE_V;

  struct VFunction {
    Speed speed;
    const void* key;
    const OwnerPred* pred;
  };
  struct GFunction {
    Gravity gravity;
    const void* key;
    const OwnerPred* pred;
  };
  using Controls = ControlTable<ConsumerWithPriority>;

  Move() = default;
  Move(const Move&) = delete;
  Move& operator=(const Move&) = delete;

  // A new default move: ground friction INFINITE, whole friction ALL_FREE,
  // landing rule 0, no functions, zero acceleration, no controls.
  static std::unique_ptr<Move> move() { return std::make_unique<Move>(); }
  static const Move& EMPTY();

  // ------------------------------------------------------------ builders
  Move& fric(const XyFrictionType& type) {
    xyFriction = type.get();
    return *this;
  }
  Move& wholeFric(const XyFrictionType& type) {
    wholeFriction = type.get();
    return *this;
  }
  Move& gravityRate(double rate, OwnerPred pred);
  Move& setLandingZisOwnerZ(std::int32_t n) {
    landingZisOwnerZ = n;
    return *this;
  }
  // speed is taken as it is (unscaled).
  Move& addVwhen(const Speed& speed, OwnerPred pred);
  // While the owner's action frame is below 2.
  Move& addV0(const Speed& speed);
  Move& v0x(SpeedType type, double x) { return addV0(Speed::vx(type, x)); }
  Move& v0x(double x) { return v0x(SpeedType::ADD, x); }
  Move& v0y(SpeedType type, double y) { return addV0(Speed::vy(type, y)); }
  Move& v0y(double y) { return v0y(SpeedType::ADD, y); }
  Move& v0z(SpeedType type, double z) { return addV0(Speed::vz(type, z)); }
  Move& v0z(double z) { return v0z(SpeedType::ADD, z); }
  Move& v0(double x, double y, double z, SpeedTypes types) { return addV0(Speed::v(types, x, y, z)); }
  Move& v0xz(double x, double z, SpeedType typeX, SpeedType typeZ) {
    return v0(x, 0, z, TypeEx::of(typeX, SpeedType::ADD, typeZ));
  }
  Move& vx(SpeedType type, double x, OwnerPred pred) { return addVwhen(Speed::vx(type, x), std::move(pred)); }
  Move& vx(double x, OwnerPred pred) { return vx(SpeedType::ADD, x, std::move(pred)); }
  Move& vy(SpeedType type, double y, OwnerPred pred) { return addVwhen(Speed::vy(type, y), std::move(pred)); }
  Move& vy(double y, OwnerPred pred) { return vy(SpeedType::ADD, y, std::move(pred)); }
  Move& vz(SpeedType type, double z, OwnerPred pred) { return addVwhen(Speed::vz(type, z), std::move(pred)); }
  Move& vz(double z, OwnerPred pred) { return vz(SpeedType::ADD, z, std::move(pred)); }
  Move& v(double x, double y, double z, SpeedTypes types, OwnerPred pred) {
    return addVwhen(Speed::v(types, x, y, z), std::move(pred));
  }
  Move& vxz(double x, double z, SpeedType typeX, SpeedType typeZ, OwnerPred pred) {
    return v(x, 0, z, TypeEx::of(typeX, SpeedType::ADD, typeZ), std::move(pred));
  }
  // Acceleration, unscaled.
  Move& aa(double x, double y, double z) {
    a = Accel(x, y, z);
    return *this;
  }
  Move& ax(double x) {
    a.xyz = arithmetic::Dim3(x, a.xyz.y(), a.xyz.z());
    return *this;
  }
  Move& ay(double y) {
    a.xyz = arithmetic::Dim3(a.xyz.x(), y, a.xyz.z());
    return *this;
  }
  Move& az(double z) {
    a.xyz = arithmetic::Dim3(a.xyz.x(), a.xyz.y(), z);
    return *this;
  }
  // One manual control, recorded with the condition set by when() (always
  // true when none) and the priority of its registration index.
  Move& put(const input::PressPushType& press, const input::ControlCommand& command, OwnerProc proc);
  // Walking: UP, DOWN, FRONT and BACK held move the owner by vy, vy, vx, vx
  // (relative); BACK without C held turns the owner and walks the new way.
  Move& pressMove(double vx, double vy);
  Move& pressMove(double v) { return pressMove(v, v); }
  Move& pressMoveUD(double vy);
  Move& pressMoveUDF(double vx, double vy);
  Move& pressMoveUDF(double v) { return pressMoveUDF(v, v); }
  // A and B pushed together: z speed v, SET. Held together: z speed v added.
  Move& pushJump(double v);
  Move& pressJump(double v);
  Move& when(OwnerPred pred);
  Move& endWhen();

  // ------------------------------------------------------------ frame use
  // Back to a default move, keeping the capacity of every list (the per-frame
  // scratch move of an owner).
  void reset();
  // Merges o into this move (o must outlive this move's use of it):
  // frictions by their merge rules, o's speed and gravity functions appended
  // (a key already present takes o's condition), o's acceleration replaces
  // this one, o's controls appended, o's control count taken, landing rules
  // summed.
  Move& merge(const Move& o);
  // Room for what merges usually bring, for a move that others are merged into each frame (an
  // action state's merged move).
  void reserveForMerges();
  // The speed functions for the facing of the space state: x-negated copies
  // (built on first use, then kept) when it faces left.
  std::span<const VFunction> swapVfunctions(const SpaceState& spaceState) const;
  const Controls& ggetControls() const { return controls; }

  // ------------------------------------------------------------ fields, in declaration order
  XyFriction xyFriction = XyFrictionType::INFINITE.get();
  XyFriction wholeFriction = XyFrictionType::ALL_FREE.get();
  std::int32_t landingZisOwnerZ = 0;
  std::vector<VFunction> vFunctions;
  mutable std::vector<VFunction> vFunctionsSwap;
  std::vector<GFunction> gFunctions;
  Accel a;
  Controls controls;
  std::int32_t controlRegistCount = 0;
  // Null until when() is called.
  const OwnerPred* controlPredForSetting = nullptr;

 private:
  const OwnerPred* keep(OwnerPred pred);
  // What this move itself owns: conditions and control records (a deque keeps
  // their addresses fixed while it grows).
  std::deque<OwnerPred> ownedPreds_;
  std::deque<ConsumerWithPriority> ownedControls_;
  mutable bool swapFilled_ = false;
};

}  // namespace fight
