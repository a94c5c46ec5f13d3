#pragma once
// Mover: a scripted movement rule for something with no physics of its own (a particle of an
// effect, an item dropped on the stage). Movers are shared, immutable once built; a mover
// state (mover_state.h) runs one MoverUnitState per mover it was given.
//
//   Mover::mover(&MoverType::UP_ACCEL).mulSetV(0.5).setFrameNum(10)
//
// Speeds are world units per frame; 56.0, the default, is the fight's speed unit.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"

namespace SpaceState {

class MoverState;
class MoverUnitState;

using MoverStep = void (*)(MoverState& moverState, MoverUnitState& unitState);

namespace detail {
void stepStay(MoverState&, MoverUnitState&);
void stepUpLinear(MoverState&, MoverUnitState&);
void stepUpAccel(MoverState&, MoverUnitState&);
void stepFrontAccel(MoverState&, MoverUnitState&);
void stepBound(MoverState&, MoverUnitState&);
}  // namespace detail

#define VOP_MOVER_TYPE_MEMBERS(X)         \
  X(STAY, &detail::stepStay)              \
  X(UP_LINEAR, &detail::stepUpLinear)     \
  X(UP_ACCEL, &detail::stepUpAccel)       \
  X(FRONT_ACCEL, &detail::stepFrontAccel) \
  X(BOUND, &detail::stepBound)

// How a mover moves: its step runs once per frame for each running unit state of the type.
class MoverType final : public core::KelvaneEnum<MoverType> {
  KELVANE_ENUM(MoverType, VOP_MOVER_TYPE_MEMBERS)
 public:
  MoverStep consumer;

 private:
  constexpr MoverType(core::EnumSeed seed, MoverStep consumer) : KelvaneEnum(seed), consumer(consumer) {}
};
#define VOP_MOVER_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(MoverType, NAME, __VA_ARGS__)
VOP_MOVER_TYPE_MEMBERS(VOP_MOVER_TYPE_DEFINE)
#undef VOP_MOVER_TYPE_DEFINE

class Mover {
 public:
  static constexpr double DEFAULT_V = 56.0;
  // A bounce falls by this much per frame per frame and is thrown up again at BOUND_V.
  static constexpr double BOUND_G = -11.2;
  static constexpr double BOUND_V = 168.0;

  // type must not be null: a mover without a type cannot step.
  explicit Mover(const MoverType* type);
  static Mover mover(const MoverType* type) { return Mover(type); }

  Mover& mulSetV(double m) {
    initialV *= m;
    return *this;
  }
  Mover& mulSetA(double m) {
    initialA *= m;
    return *this;
  }
  Mover& setFrameNum(std::int32_t n) {
    frameNum = n;
    return *this;
  }

  const MoverType* type;
  double initialV = DEFAULT_V;
  double initialA = 1.0;
  // N >= 1: the mover stops after its step with t = N; 0 or less: it never stops.
  std::int32_t frameNum = -1;
};

// The movers a particle unit adds, in order.
class MoverPack {
 public:
  explicit MoverPack(std::vector<Mover> movers) : movers(std::move(movers)) {}
  std::vector<Mover> movers;
};

}  // namespace SpaceState
