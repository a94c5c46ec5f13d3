#pragma once
// ChainableUnit: one unit of a chain, shown for frameNum frames (one frame when
// frameNum is 0 or less), linked to its neighbours.
//
// A unit kind derives as `class Snap : public ChainableUnit<Chain, Snap>`,
// where Chain derives from ChainableOperator<Chain, Snap>, and provides
//
//   Snap* midOf(const Snap& other, double n, double m) const;
//
// the unit n / (n + m) of the way from this one to `other`: normally a new unit
// made with operatorr->create(...), which the chain then owns. Every
// constructor of a unit kind takes a UnitSeed first and hands it to this base;
// only the chain can make a seed, so every unit is owned by its chain and
// registered under its label there.
//
// While a chain is built its units are edited freely (the fields below are
// public for that); once built they are only read, through const pointers.
#include <cstdint>
#include <string>

#include "core/exceptions.h"
#include "core/gradatable.h"
#include "motion/grad_frame.h"

namespace sys {
class KelvaneSoundFP;
}

namespace Chainable {

template <class Op, class Unit>
class ChainableOperator;

// The chain's permission to build a unit, and the chain it belongs to.
template <class Op>
class UnitSeed {
 public:
  Op& operatorr() const { return *op_; }

 private:
  template <class O, class U>
  friend class ChainableOperator;
  explicit UnitSeed(Op& op) : op_(&op) {}
  Op* op_;
};

template <class Op, class Unit>
class ChainableUnit {
 public:
  using OperatorType = Op;

  ChainableUnit(const ChainableUnit&) = delete;
  ChainableUnit& operator=(const ChainableUnit&) = delete;

  // The chain the unit belongs to (the one that owns it).
  Op* operatorr;
  // "" when the unit has no label.
  std::string label;
  std::int32_t frameNum;
  // Neighbours; null at the ends. A jump back makes nextUnit an earlier unit.
  Unit* nextUnit = nullptr;
  Unit* backUnit = nullptr;
  // The first unit of the chain, taken from the predecessor when linked.
  Unit* rootUnit = nullptr;
  // Played when the unit becomes current; null for none. Not owned.
  const sys::KelvaneSoundFP* kelvaneSoundFp = nullptr;

  // Links next after this unit, through frame gradation units when
  // gradFrame.frame >= 1; returns the unit now at the end (always next).
  Unit* chain(Unit* next, const GradFrame& gradFrame) {
    if (next == nullptr) throw core::IllegalArgumentException("nextがnull");
    if (gradFrame.frame >= 1) return insertGrad(next, gradFrame);
    operatorr->regist(self(), next);
    nextUnit = next;
    next->backUnit = self();
    next->rootUnit = rootUnit;
    return next;
  }

  // Inserts the gradation units between this unit and nextUnitWhole, then
  // links nextUnitWhole; returns it. Every gradation unit is interpolated
  // between the two units being joined, never between two gradation units.
  Unit* insertGrad(Unit* nextUnitWhole, const GradFrame& gradFrame) {
    if (nextUnitWhole == nullptr) throw core::IllegalArgumentException("nextがnull");
    const std::int32_t f = gradFrame.frame;
    // f + 1 in double: a frame count read from a file may be the largest int.
    const double len = static_cast<double>(f) + 1.0;
    Unit* cur = self();
    for (std::int32_t i = 1; i <= f; ++i) {
      const double n = gradFrame.type->n(len, static_cast<double>(i));
      Unit* g = body::GradatableExt::midOf(*self(), *nextUnitWhole, n);
      cur->chain(g, GradFrame::linear(0));
      cur = g;
    }
    cur->chain(nextUnitWhole, GradFrame::linear(0));
    return nextUnitWhole;
  }

  Unit& thisUnit() { return *self(); }
  const Unit& thisUnit() const { return *self(); }

 protected:
  ChainableUnit(UnitSeed<Op> seed, std::int32_t frameNum) : ChainableUnit(seed, std::string(), frameNum) {}
  ChainableUnit(UnitSeed<Op> seed, std::string label, std::int32_t frameNum)
      : operatorr(&seed.operatorr()), label(std::move(label)), frameNum(frameNum) {}
  ~ChainableUnit() = default;

 private:
  Unit* self() { return static_cast<Unit*>(this); }
  const Unit* self() const { return static_cast<const Unit*>(this); }
};

}  // namespace Chainable
