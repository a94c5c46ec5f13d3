#pragma once
// The small value types of movement: a velocity whose every axis either adds
// to or overwrites the current velocity (Speed), the rules that resolve a hit's
// speed against its attacker or victim (SpeedBase, SpeedWithBase), a constant
// acceleration (Accel), a facing (Direction), a gravity strength (Gravity) and
// the horizontal friction (XyFriction with its named kinds).
//
// Units: world units per frame, applied once per frame. The static builders
// take relative values and multiply them by 56 (MOVE_V), so a relative speed of
// 1 is 56 world units per frame.
//
// A speed keeps its three axis types as a value of its own: two speeds never
// share one types array, so changing one speed's types never changes another's.
#include <array>
#include <cstdint>

#include "core/coord_provider.h"
#include "core/dim3.h"
#include "core/kelvane_enum.h"

namespace fight {

// The speed unit of every relative speed in action definitions.
inline constexpr double MOVE_V = 56.0;

enum class SpeedType : std::uint8_t { ADD = 0, SET = 1 };
using SpeedTypes = std::array<SpeedType, 3>;

// Axis-type triples (x, y, z).
struct TypeEx {
  static constexpr SpeedTypes of(SpeedType x, SpeedType y, SpeedType z) { return {x, y, z}; }
  static constexpr SpeedTypes onlyX(SpeedType x) { return {x, SpeedType::ADD, SpeedType::ADD}; }
  static constexpr SpeedTypes onlyY(SpeedType y) { return {SpeedType::ADD, y, SpeedType::ADD}; }
  static constexpr SpeedTypes onlyZ(SpeedType z) { return {SpeedType::ADD, SpeedType::ADD, z}; }
  static constexpr SpeedTypes aaa() { return {SpeedType::ADD, SpeedType::ADD, SpeedType::ADD}; }
  static constexpr SpeedTypes sss() { return {SpeedType::SET, SpeedType::SET, SpeedType::SET}; }
  static constexpr SpeedTypes aas() { return {SpeedType::ADD, SpeedType::ADD, SpeedType::SET}; }
  static constexpr SpeedTypes ssa() { return {SpeedType::SET, SpeedType::SET, SpeedType::ADD}; }
};

class Speed;

// Something with a facing and a current velocity (an owner answers with its
// space state's). Not itself a core::DirectionProvider, so that an owner, which
// already is one through its coordinates, holds one facing only.
class SpeedAndDirProvider {
 public:
  virtual bool isLeft() const = 0;
  virtual Speed speed() const = 0;

 protected:
  ~SpeedAndDirProvider() = default;
};

class Speed {
 public:
  using Dim3 = arithmetic::Dim3;

  constexpr Speed() = default;
  constexpr Speed(SpeedTypes types, double x, double y, double z)
      : xyz_x(x), xyz_y(y), xyz_z(z), types(types) {}
  constexpr Speed(SpeedTypes types, const Dim3& v) : Speed(types, v.x(), v.y(), v.z()) {}

  static const Speed ZERO_SPEED;

  // Relative builders: every value times 56.
  static constexpr Speed vx(SpeedType type, double x) { return Speed(TypeEx::onlyX(type), MOVE_V * x, 0, 0); }
  static constexpr Speed vy(SpeedType type, double y) { return Speed(TypeEx::onlyY(type), 0, MOVE_V * y, 0); }
  static constexpr Speed vz(SpeedType type, double z) { return Speed(TypeEx::onlyZ(type), 0, 0, MOVE_V * z); }
  static constexpr Speed v(SpeedTypes types, double x, double y, double z) {
    return Speed(types, MOVE_V * x, MOVE_V * y, MOVE_V * z);
  }
  static constexpr Speed v(SpeedTypes types, const Dim3& v) { return Speed::v(types, v.x(), v.y(), v.z()); }

  Dim3 xyz() const { return Dim3(xyz_x, xyz_y, xyz_z); }
  void ssetXyz(const Dim3& v) {
    xyz_x = v.x();
    xyz_y = v.y();
    xyz_z = v.z();
  }

  // Per axis, x then y then z: a SET axis of v overwrites, an ADD axis adds.
  // This speed's own types play no part.
  void addOrSet(const Speed& v);
  Speed addOrSetAndGet(const Speed& v) const;
  // This + v on every axis whatever the types; keeps this speed's types.
  Speed add(const Speed& v) const;
  Speed multipleNew(double m) const { return Speed(types, xyz_x * m, xyz_y * m, xyz_z * m); }
  Speed& mulStanSet();
  // x made non-negative; y and z unchanged.
  Speed abs() const;
  Speed xSwap() const { return Speed(types, -xyz_x, xyz_y, xyz_z); }
  Speed xSwapWhenDirLeftOf(const core::DirectionProvider& provider) const {
    return provider.isLeft() ? xSwap() : *this;
  }
  Speed xSwapWhenDirLeftOf(const SpeedAndDirProvider& provider) const {
    return provider.isLeft() ? xSwap() : *this;
  }
  // By the provider's x motion: moving right keeps x, moving left negates it,
  // standing still in x falls back to its facing.
  Speed xSwapWhenSpeedDirLeftOf(const SpeedAndDirProvider& provider) const;

  void ssetXtype(SpeedType t) { types[0] = t; }
  void ssetYtype(SpeedType t) { types[1] = t; }
  void ssetZtype(SpeedType t) { types[2] = t; }
  SpeedType ggetXtype() const { return types[0]; }
  SpeedType ggetYtype() const { return types[1]; }
  SpeedType ggetZtype() const { return types[2]; }

  bool operator==(const Speed&) const = default;

  double xyz_x = 0.0, xyz_y = 0.0, xyz_z = 0.0;
  SpeedTypes types = TypeEx::aaa();
};

inline constexpr Speed Speed::ZERO_SPEED{};

class Attacker;
class AttackerAndVictim;

// One axis's rule for resolving a hit's speed: relative to whom, and how.
class SpeedBase {
 public:
  using OwnerDecision = const SpeedAndDirProvider* (*)(const AttackerAndVictim&);
  using CalcSpeed = Speed (*)(const SpeedAndDirProvider&, const Speed&);

  constexpr SpeedBase(OwnerDecision ownerDecision, CalcSpeed calcSpeed)
      : ownerDecision(ownerDecision), calcSpeed(calcSpeed) {}

  static const SpeedBase ZERO, ME, YOU, ZERO_SPEED_DIR, ME_SPEED_DIR, YOU_SPEED_DIR;
  using Triple = std::array<const SpeedBase*, 3>;
  static Triple zzz() { return {&ZERO, &ZERO, &ZERO}; }
  static Triple mmm() { return {&ME, &ME, &ME}; }
  static Triple mmz() { return {&ME, &ME, &ZERO}; }
  static Triple MMz() { return {&ME_SPEED_DIR, &ME_SPEED_DIR, &ZERO}; }
  static Triple zmm() { return {&ZERO, &ME, &ME}; }
  static Triple Mmm() { return {&ME_SPEED_DIR, &ME, &ME}; }
  static Triple mzz() { return {&ME, &ZERO, &ZERO}; }
  static Triple Mzz() { return {&ME_SPEED_DIR, &ZERO, &ZERO}; }
  static Triple Zzz() { return {&ZERO_SPEED_DIR, &ZERO, &ZERO}; }

  // The speed resolved against the object ownerDecision picks; a missing
  // provider leaves the speed as it is.
  Speed calcSpeedd(const AttackerAndVictim& av, const Speed& speed) const;
  double calcX(const AttackerAndVictim& av, const Speed& s) const { return calcSpeedd(av, s).xyz_x; }
  double calcY(const AttackerAndVictim& av, const Speed& s) const { return calcSpeedd(av, s).xyz_y; }
  double calcZ(const AttackerAndVictim& av, const Speed& s) const { return calcSpeedd(av, s).xyz_z; }

  OwnerDecision ownerDecision;
  CalcSpeed calcSpeed;
};

// A hit's speed: every axis SET, each resolved by its own base.
class SpeedWithBase : public Speed {
 public:
  SpeedWithBase(SpeedBase::Triple bases, double x, double y, double z)
      : Speed(TypeEx::sss(), x, y, z), bases(bases) {}
  SpeedWithBase(SpeedBase::Triple bases, const Dim3& v) : SpeedWithBase(bases, v.x(), v.y(), v.z()) {}

  static const SpeedWithBase& EMPTY();
  // Relative values, times 56.
  static SpeedWithBase speed(SpeedBase::Triple bases, double x, double y, double z) {
    return SpeedWithBase(bases, MOVE_V * x, MOVE_V * y, MOVE_V * z);
  }

  Speed calcSpeed(const AttackerAndVictim& av) const;
  SpeedWithBase& ssetTypes(SpeedTypes t) {
    types = t;
    return *this;
  }
  SpeedWithBase clone() const { return *this; }

  SpeedBase::Triple bases;
};

class Accel {
 public:
  Accel() = default;
  Accel(double x, double y, double z) : xyz(x, y, z) {}
  explicit Accel(const arithmetic::Dim3& v) : xyz(v) {}
  arithmetic::Dim3 xyz{0.0, 0.0, 0.0};
};

// Carried by knockback definitions; nothing applies it.
class AccelWithBase : public Accel {
 public:
  AccelWithBase(SpeedBase::Triple bases, double x, double y, double z) : Accel(x, y, z), bases(bases) {}
  static const AccelWithBase& EMPTY();
  AccelWithBase clone() const { return *this; }
  SpeedBase::Triple bases;
};

class Direction {
 public:
  constexpr Direction() = default;
  constexpr explicit Direction(bool isLeft) : isLeft(isLeft) {}
  static constexpr Direction right() { return Direction(false); }
  static constexpr Direction left() { return Direction(true); }
  constexpr Direction clone() const { return *this; }
  constexpr Direction invClone() const { return Direction(!isLeft); }
  bool isLeft = false;
};

class Gravity {
 public:
  static constexpr double STAN = 17.0;
  constexpr Gravity() = default;
  constexpr explicit Gravity(double rate) : _g(STAN * rate) {}
  void setGrate(double rate) { _g = STAN * rate; }
  void setG(double g) { _g = g; }
  double g() const { return _g; }
  double _g = STAN;
};

// Friction on the two horizontal axes (never on z): a finite axis loses its
// amount of magnitude per frame without crossing zero; an infinite one stops.
class XyFriction {
 public:
  static constexpr double STAN = 56.0 / 3.0;
  static constexpr double ZERO = 0.0;
  static constexpr bool INF = true;

  constexpr XyFriction() = default;
  constexpr XyFriction(double x, double y) : x(x), y(y) {}
  constexpr XyFriction(double x, bool infY) : infiniteY(infY), x(x) {}
  constexpr XyFriction(bool infX, double y) : infiniteX(infX), y(y) {}
  constexpr XyFriction(bool infX, bool infY) : infiniteX(infX), infiniteY(infY) {}

  XyFriction& mul(double val) {
    x *= val;
    y *= val;
    return *this;
  }
  // Ground friction: per axis o's flag and value, except that a finite axis
  // keeps itself against an infinite one.
  void merge(const XyFriction& o);
  // Whole friction: the stronger amount per axis; this friction's flags stay.
  void mergeWholeFric(const XyFriction& o);
  // Brings v.x and v.y towards zero, then stops the infinite axes.
  void applyTo(Speed& v) const;

  bool operator==(const XyFriction&) const = default;

  bool infiniteX = false, infiniteY = false;
  double x = 0.0, y = 0.0;
};

namespace xy_friction_detail {
constexpr XyFriction infinite() {
  return XyFriction(XyFriction::INF, XyFriction::INF);
}
constexpr XyFriction scaled(double rate) {
  return XyFriction(XyFriction::STAN * rate, XyFriction::STAN * rate);
}
constexpr XyFriction standard() {
  return scaled(0.75);
}
constexpr XyFriction strong() {
  return scaled(1.25);
}
constexpr XyFriction veryStrong() {
  return scaled(2);
}
constexpr XyFriction weak() {
  return scaled(0.5);
}
constexpr XyFriction veryWeak() {
  return scaled(0.25);
}
constexpr XyFriction xFree() {
  return XyFriction(XyFriction::ZERO, XyFriction::INF);
}
constexpr XyFriction allFree() {
  return XyFriction(XyFriction::ZERO, XyFriction::ZERO);
}
}  // namespace xy_friction_detail

#define VOP_XY_FRICTION_TYPE_MEMBERS(X)           \
  X(INFINITE, &xy_friction_detail::infinite)      \
  X(STANDARD, &xy_friction_detail::standard)      \
  X(STRONG, &xy_friction_detail::strong)          \
  X(VERY_STRONG, &xy_friction_detail::veryStrong) \
  X(WEAK, &xy_friction_detail::weak)              \
  X(VERY_WEAK, &xy_friction_detail::veryWeak)     \
  X(X_FREE, &xy_friction_detail::xFree)           \
  X(ALL_FREE, &xy_friction_detail::allFree)

// The named frictions. `get` makes a fresh friction on every call, so no two
// moves share one.
class XyFrictionType final : public core::KelvaneEnum<XyFrictionType> {
  KELVANE_ENUM(XyFrictionType, VOP_XY_FRICTION_TYPE_MEMBERS)
 public:
  using Factory = XyFriction (*)();
  Factory get;
  XyFriction getM(double rate) const { return get().mul(rate); }

 private:
  constexpr XyFrictionType(core::EnumSeed seed, Factory get) : KelvaneEnum(seed), get(get) {}
};
#define VOP_XY_FRICTION_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(XyFrictionType, NAME, __VA_ARGS__)
VOP_XY_FRICTION_TYPE_MEMBERS(VOP_XY_FRICTION_TYPE_DEFINE)
#undef VOP_XY_FRICTION_TYPE_DEFINE

}  // namespace fight
