#pragma once
// SpaceState: an owner's position, velocity, facing and landing height, with
// its move state (the one-frame speeds, turn requests, teleport reservations
// and current gravity that other parts of the fight hand it). It is the
// owner's third child, and its run() is the owner's physics step.
//
// The physics step, once per frame, in this order:
//    1 stay-air bob of the draw height (while the landing height is above 0)
//    2 a reserved position, when there is one, replaces steps 3 to 15 (16)
//    3 the frame's merged move, from the owner's action state
//    4 manual movement: the matched controls queue speeds and turns
//    5 at most one turn
//    6 landing height rule          7 acceleration
//    8 ground friction (z <= 1)     9 whole friction
//   10 gravity selection           11 gravity
//   12 speed functions (times the movement factor)
//   13 queued speeds               14 position += velocity
//   15 the no-land lift
//   17 the world clamps the owner into the stage and applies its wall rules
// so a SET axis of a speed function or a queued speed overrides gravity and
// friction for that frame, and a queued SET overrides the speed functions.
//
// MoveState queues speeds in relative units (times 56); Owner::addV queues
// them as they are.
#include <cstdint>
#include <vector>

#include "core/dim3.h"
#include "core/kelvane_enum.h"
#include "fight/base/owner_state_node.h"
#include "fight/movement/speed.h"

namespace fight {

class Move;
class Owner;
class SpaceState;
class VwithXswap;

namespace dir_sensitive_detail {
Speed absolute(const VwithXswap& v, const SpaceState& s);
Speed relative(const VwithXswap& v, const SpaceState& s);
}  // namespace dir_sensitive_detail

#define VOP_DIR_SENSITIVE_TYPE_MEMBERS(X)          \
  X(DIR_ABSOLUTE, &dir_sensitive_detail::absolute) \
  X(DIR_RELATIVE, &dir_sensitive_detail::relative)

// Whether a queued speed follows the owner's facing when it is applied.
class DirSensitiveType final : public core::KelvaneEnum<DirSensitiveType> {
  KELVANE_ENUM(DirSensitiveType, VOP_DIR_SENSITIVE_TYPE_MEMBERS)
 public:
  using GetSpeed = Speed (*)(const VwithXswap&, const SpaceState&);
  GetSpeed getSpeed;

 private:
  constexpr DirSensitiveType(core::EnumSeed seed, GetSpeed getSpeed)
      : KelvaneEnum(seed), getSpeed(getSpeed) {}
};
#define VOP_DIR_SENSITIVE_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(DirSensitiveType, NAME, __VA_ARGS__)
VOP_DIR_SENSITIVE_TYPE_MEMBERS(VOP_DIR_SENSITIVE_TYPE_DEFINE)
#undef VOP_DIR_SENSITIVE_TYPE_DEFINE

// A queued one-frame speed with its x-negated twin.
class VwithXswap {
 public:
  VwithXswap(const DirSensitiveType& type, const Speed& v)
      : dirSensitiveType(&type), v(v), vXswap(v.xSwap()) {}
  Speed getSpeed(const SpaceState& s) const { return dirSensitiveType->getSpeed(*this, s); }

  const DirSensitiveType* dirSensitiveType;
  Speed v;
  Speed vXswap;
};

// Something used up once: isUsed starts true (nothing pending).
class TrantientDirChanger {
 public:
  bool isUsed = true;
};
struct TrantientUsableEx {
  template <class T>
  static bool isActive(const T& me) {
    return !me.isUsed;
  }
  template <class T>
  static void use(T& me) {
    me.isUsed = true;
  }
  template <class T>
  static void activate(T& me) {
    me.isUsed = false;
  }
};

class MoveState {
 public:
  explicit MoveState(Owner* owner) : owner(owner) { vrsv.reserve(8); }

  // Relative speeds (times 56), following the facing when applied.
  MoveState& vx(SpeedType type, double x) { return queue(Speed(TypeEx::onlyX(type), MOVE_V * x, 0, 0)); }
  MoveState& vx(double x) { return vx(SpeedType::ADD, x); }
  MoveState& vy(SpeedType type, double y) { return queue(Speed(TypeEx::onlyY(type), 0, MOVE_V * y, 0)); }
  MoveState& vy(double y) { return vy(SpeedType::ADD, y); }
  MoveState& vz(SpeedType type, double z) { return queue(Speed(TypeEx::onlyZ(type), 0, 0, MOVE_V * z)); }
  MoveState& vz(double z) { return vz(SpeedType::ADD, z); }
  MoveState& v(SpeedType tx, SpeedType ty, SpeedType tz, double x, double y, double z) {
    return queue(Speed(TypeEx::of(tx, ty, tz), MOVE_V * x, MOVE_V * y, MOVE_V * z));
  }
  MoveState& vxz(SpeedType tx, SpeedType tz, double x, double z) { return vx(tx, x).vz(tz, z); }
  MoveState& vreset() {
    vrsv.clear();
    return *this;
  }
  // Requests one turn at the next step; several requests give one turn.
  MoveState& dirToggle() {
    TrantientUsableEx::activate(dirChanger);
    return *this;
  }
  double moveV(const Owner&) const { return MOVE_V; }
  // A speed queued as it is, with the given direction type.
  MoveState& add(const DirSensitiveType& type, const Speed& speed) {
    vrsv.emplace_back(type, speed);
    return *this;
  }

  std::vector<VwithXswap> vrsv;
  TrantientDirChanger dirChanger;
  arithmetic::Dim3 reserveCoord = arithmetic::Dim3::DUMMY;
  Direction reserveDir;
  Gravity gravity{1.0};
  Owner* owner;

 private:
  MoveState& queue(const Speed& s) { return add(DirSensitiveType::DIR_RELATIVE, s); }
};

class SpaceState : public OwnerStateNode {
 public:
  using Dim3 = arithmetic::Dim3;

  explicit SpaceState(Owner* owner) : OwnerStateNode(owner), moveState(owner) {}

  void run() override;
  // The frame counter of the space state never advances; its advance only
  // keeps the land-air counter.
  void frameIncrement() override;

  // The position the owner stands on; a fighter raises it by its body's
  // default height adjustment.
  virtual Dim3 landFixP() const { return p; }
  // Runs every control of the move that the owner's keys select now (press
  // kinds, then commands, then records, in order).
  virtual void updateMove_byManual(const Move& move, Owner& owner);

  bool isAir() const { return p.z() > landingZ; }
  bool isLand() const { return !(p.z() > landingZ); }
  bool isXyStopped() const { return v.xyz_x == 0 && v.xyz_y == 0; }
  bool isLeft() const { return dir.isLeft; }
  SpaceState& dirToggle() {
    dir.isLeft = !dir.isLeft;
    return *this;
  }
  // v.x = relativeX by facing; y and z kept.
  SpaceState& vdir(double relativeX) {
    v.xyz_x = dir.isLeft ? -relativeX : relativeX;
    return *this;
  }

  // (sp / 100 + 6) x 0.15, sp the owner's speed status capped at 200.
  double movementFactor() const;

  MoveState moveState;
  Dim3 p{0.0, 0.0, 0.0};
  Speed v;
  Direction dir;
  double landingZ = 0.0;
  double addDrawZforStayAir_P = 0.0;
  double addDrawZforStayAir_V = 0.0;
  std::int32_t landAirFrame = 0;
  bool previousAir = false;

 private:
  void physics();
};

}  // namespace fight
