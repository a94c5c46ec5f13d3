/*
 * Does the arithmetic of movement: combines speeds axis by axis, resolves a hit's speed against
 * its attacker or victim, and merges and applies friction. Each SpeedBase pairs a function that
 * picks whose motion counts with one that combines that motion with the given speed, and
 * SpeedWithBase asks one base per axis. Friction is merged first and then changes a velocity in
 * place.
 */
#include "fight/movement/speed.h"

#include <algorithm>
#include <cmath>

#include "fight/base/attacker.h"
#include "fight/owner/owner.h"

namespace fight {

namespace {
double addOrSetAxis(SpeedType type, double current, double value) {
  return type == SpeedType::SET ? value : current + value;
}

// The attacker's provider is the attacking owner (a sub-owner that attacks
// answers through its owner until sub-owners carry speeds of their own).
const SpeedAndDirProvider* attackerProvider(const AttackerAndVictim& av) {
  return av.attacker().enforcer;
}
const SpeedAndDirProvider* victimProvider(const AttackerAndVictim& av) {
  return av.victim().victim;
}

Speed byFacing(const SpeedAndDirProvider& p, const Speed& s) {
  return s.xSwapWhenDirLeftOf(p);
}
// Only s is mirrored; the provider's own speed already has its real sign and is added unchanged.
Speed plusByFacing(const SpeedAndDirProvider& p, const Speed& s) {
  return p.speed().add(s.xSwapWhenDirLeftOf(p));
}
Speed byMotion(const SpeedAndDirProvider& p, const Speed& s) {
  return s.xSwapWhenSpeedDirLeftOf(p);
}
Speed plusByMotion(const SpeedAndDirProvider& p, const Speed& s) {
  return p.speed().add(s.xSwapWhenSpeedDirLeftOf(p));
}
}  // namespace

void Speed::addOrSet(const Speed& v) {
  xyz_x = addOrSetAxis(v.types[0], xyz_x, v.xyz_x);
  xyz_y = addOrSetAxis(v.types[1], xyz_y, v.xyz_y);
  xyz_z = addOrSetAxis(v.types[2], xyz_z, v.xyz_z);
}

Speed Speed::addOrSetAndGet(const Speed& v) const {
  Speed copy = *this;
  copy.addOrSet(v);
  return copy;
}

Speed Speed::add(const Speed& v) const {
  return Speed(types, xyz_x + v.xyz_x, xyz_y + v.xyz_y, xyz_z + v.xyz_z);
}

Speed& Speed::mulStanSet() {
  xyz_x *= MOVE_V;
  xyz_y *= MOVE_V;
  xyz_z *= MOVE_V;
  return *this;
}

Speed Speed::abs() const {
  return Speed(types, std::fabs(xyz_x), xyz_y, xyz_z);
}

Speed Speed::xSwapWhenSpeedDirLeftOf(const SpeedAndDirProvider& provider) const {
  const double vx = provider.speed().xyz_x;
  if (vx > 0) return *this;
  if (vx < 0) return xSwap();
  return xSwapWhenDirLeftOf(provider);
}

// Built by a constexpr constructor from function addresses, so they are ready before any dynamic
// initialisation that takes their address.
const SpeedBase SpeedBase::ZERO{&attackerProvider, &byFacing};
const SpeedBase SpeedBase::ME{&attackerProvider, &plusByFacing};
const SpeedBase SpeedBase::YOU{&victimProvider, &plusByFacing};
const SpeedBase SpeedBase::ZERO_SPEED_DIR{&attackerProvider, &byMotion};
const SpeedBase SpeedBase::ME_SPEED_DIR{&attackerProvider, &plusByMotion};
const SpeedBase SpeedBase::YOU_SPEED_DIR{&victimProvider, &plusByMotion};

Speed SpeedBase::calcSpeedd(const AttackerAndVictim& av, const Speed& speed) const {
  const SpeedAndDirProvider* provider = ownerDecision(av);
  return provider ? calcSpeed(*provider, speed) : speed;
}

const SpeedWithBase& SpeedWithBase::EMPTY() {
  static const SpeedWithBase empty = speed(SpeedBase::zzz(), 0, 0, 0);
  return empty;
}

// Each base resolves the whole speed but supplies only its own axis. With mmz, a speed of (560, 0,
// 280) and an attacker facing left and moving at (-100, 0, 50) give x = -100 - 560 = -660, y = 0
// and z = 280.
Speed SpeedWithBase::calcSpeed(const AttackerAndVictim& av) const {
  return Speed(types, bases[0]->calcX(av, *this), bases[1]->calcY(av, *this), bases[2]->calcZ(av, *this));
}

const AccelWithBase& AccelWithBase::EMPTY() {
  static const AccelWithBase empty(SpeedBase::zzz(), 0, 0, 0);
  return empty;
}

// An infinite axis gives way to whatever o brings, so a default ground friction yields to the
// first finite one; between two finite values the later wins.
void XyFriction::merge(const XyFriction& o) {
  if (!(!infiniteX && o.infiniteX)) {
    infiniteX = o.infiniteX;
    x = o.x;
  }
  if (!(!infiniteY && o.infiniteY)) {
    infiniteY = o.infiniteY;
    y = o.y;
  }
}

// An INFINITE friction carries amounts of 0, so merging one here leaves non-negative amounts as
// they were.
void XyFriction::mergeWholeFric(const XyFriction& o) {
  x = std::max(x, o.x);
  y = std::max(y, o.y);
}

namespace {
// Stopping at zero keeps friction from reversing the motion: 10 less 14 gives 0, not -4.
double towardsZero(double v, double amount) {
  if (amount <= 0) return v;
  return v >= 0 ? std::max(0.0, v - amount) : std::min(0.0, v + amount);
}
}  // namespace

void XyFriction::applyTo(Speed& v) const {
  v.xyz_x = towardsZero(v.xyz_x, x);
  v.xyz_y = towardsZero(v.xyz_y, y);
  if (infiniteX) v.xyz_x = 0;
  if (infiniteY) v.xyz_y = 0;
}

}  // namespace fight
