#pragma once
// HitBroadPhase: which of a fight step's candidates a live hit spot's walk may touch, found
// without testing every pair. A hit spot's walk (hit_spot.h) tests, in order, every hit spot
// the fight collected for the step and then every owner; a candidate whose box does not meet
// the spot's along one axis always fails the overlap test. The broad phase keeps each
// candidate's extent along one axis sorted (sort and sweep) and hands the walk only the
// candidates whose extent meets the spot's, in the walk's own order, so the walk tests exactly
// the pairs it tested before, in the same order, and skips only pairs that could not overlap.
//
// The axis is x (along the stage) or y (the depth of the lanes), chosen at each step's first
// walk as the one along which the boxes overlap least: a crowd stood in two ranks facing each
// other is spread in depth, one fighting down the stage is spread along x.
//
// Why the extents it keeps are the boxes of the moment: a candidate's box changes only while
// its owner steps (the physics, the action and the motion, its spots' own runs), or outside the
// owners' steps; a landing never moves its victim in place (every change of a settlement is
// queued). So:
//   - every extent is taken at the step's first walk (stepBegins makes them stale);
//   - when an owner begins its step (Owner::run), the owner that stepped before it has its
//     extents taken again (at the next walk, as they stay so until then), and the new one's
//     body and spots are always tested, never skipped, until the next owner begins;
//   - a walk that lands asks again from the next candidate, with its own box taken anew.
// For the same reason the walk tests a candidate against the box the broad phase took (knownBox),
// instead of working it out from the candidate's pose again; the stepping owner's body and spots
// it always takes anew. So the broad phase hands on only the candidates whose known box meets the
// spot's in all three axes (the walk's own test of that box), not every one met along the axis
// swept: in a crowd spread both along the stage and across the lanes, the one axis alone meets
// several times as many.
// Builds with assertions test every skipped candidate too and throw if one would have met the
// spot, and check every known box against the candidate's box of the moment: every fight the
// tests play proves the extents and boxes were never stale.
//
// Without a step begun (a spot run outside the fight's step) a walk tests every candidate.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fight/hits/cuboid_area.h"

namespace fight {
class Owner;
}

namespace Hits {

class HitSpot;

class HitBroadPhase {
 public:
  HitBroadPhase();
  // A new fight step over these candidates (the fight's collected spots, then its owners),
  // which stay as they are until the next step begins.
  void stepBegins(const std::vector<HitSpot*>& spots, const std::vector<fight::Owner*>& owners);
  // The owners' steps are over (their extents stay until the next step begins, but the walks
  // of spots run outside a step test every candidate).
  void stepEnds() { armed_ = false; }
  // An owner of the step begins its own step.
  void ownerStepBegins(const fight::Owner& owner);

  bool armed() const { return armed_; }
  // Into `out`, in increasing order: the candidates from index `from` on (spots first, then the
  // owners, numbered after the spots) whose box may meet `box` now, and those of the owner
  // stepping now.
  void candidates(const fight::CuboidArea& box, std::size_t from, std::vector<std::uint32_t>& out);
  // The box of candidate `index` as the broad phase took it, valid until the walk's next
  // contact; null for the stepping owner's body and spots, whose boxes change as it steps.
  const fight::CuboidArea* knownBox(std::uint32_t index) const;

 private:
  struct Entry {
    double lo;
    double hi;
    std::uint32_t index;
  };
  static constexpr std::uint32_t NONE = 0xffffffffu;

  void build();
  // The extent of a box along the axis swept.
  void extentAlong(const fight::CuboidArea& box, double& lo, double& hi) const;
  // Takes the extent of one candidate again and moves its entry to its sorted place.
  void refresh(std::uint32_t index);
  void extentOf(std::uint32_t index, double& lo, double& hi);
  void place(std::size_t at);
  // The stepping owner's candidates: its body and its spots.
  void volatileRange(std::uint32_t owner, std::uint32_t& spotsBegin, std::uint32_t& spotsEnd) const;

  const std::vector<HitSpot*>* spots_ = nullptr;
  // How many spots the step has: the first owner's number.
  std::uint32_t spotCount_ = 0;
  const std::vector<fight::Owner*>* owners_ = nullptr;
  bool armed_ = false;
  bool built_ = false;
  // Sorted by lo; candidates whose extent has a NaN are left out (they never overlap).
  std::vector<Entry> sorted_;
  // Each candidate's box, taken with its extent.
  std::vector<fight::CuboidArea> boxes_;
  // Each candidate's place in sorted_, NONE when left out.
  std::vector<std::uint32_t> placeOf_;
  // The first spot of each owner, and one past its last (the fight collects them owner by owner).
  std::vector<std::uint32_t> spotsBegin_;
  std::vector<std::uint32_t> spotsEnd_;
  // The widest extent (hi - lo) kept: an entry that reaches lo must start at lo - widest or later.
  double widest_ = 0.0;
  // The owner stepping now (its index), NONE before the first.
  std::uint32_t stepping_ = NONE;
  // The owners that have stepped since the extents were last taken.
  std::vector<std::uint32_t> stepped_;
  // Sweeping along y (depth) rather than x.
  bool alongY_ = false;
};

}  // namespace Hits
