#pragma once
// ChainScheduler: one playing of a chain, a frame node of the runner tree. It
// holds the chain played (op), the current unit (snap, null once the chain has
// ended) and whether that unit became current at the last step
// (snapIsChanged). Its frame proceeder calls frameIncrement once at the end of
// every frame in which it ran; that is the only place the position moves, and
// it costs one counter increment and at most one pointer move.
//
// A concrete state (a motion state, a particle state) derives as
//   class MotionState : public ChainScheduler<Motion, MotionSnap> { ... };
// and provides run(), ggetChildren() and ggetFrameProceeder().
//
// ChainSchedulerEx holds the steps shared by every state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exceptions.h"
#include "system/tree_runner_with_frame.h"

namespace Chainable {

template <class Op, class Unit>
class ChainScheduler : public Tree::TreeRunnerWithFrame {
 public:
  // The chain played; not owned, it outlives its schedulers.
  const Op* op() const { return op_; }
  void setOp(const Op* op) { op_ = op; }
  // The current unit; null once the chain has ended or was killed.
  const Unit* snap() const { return snap_; }
  void setSnap(const Unit* snap) { snap_ = snap; }
  // True when the current unit became current at the last step (or the
  // scheduler was just reset).
  bool snapIsChanged() const { return snapIsChanged_; }
  void setSnapIsChanged(bool changed) { snapIsChanged_ = changed; }

  // The end-of-frame step. A unit of frameNum N >= 1 stays current for N
  // frames (frame 0 .. N - 1), one of 0 or less for one; after the last unit
  // the chain has ended. A unit that links to itself restarts without
  // snapIsChanged being set. Nothing happens once the chain has ended.
  void frameIncrement() override;

  // Ends the chain at once.
  void kill() { snap_ = nullptr; }
  bool isEnded() const { return snap_ == nullptr; }

 protected:
  ChainScheduler() { frame = 0; }
  ChainScheduler(const ChainScheduler&) = default;
  ChainScheduler& operator=(const ChainScheduler&) = default;
  ~ChainScheduler() override = default;

 private:
  const Op* op_ = nullptr;
  const Unit* snap_ = nullptr;
  bool snapIsChanged_ = false;
};

struct ChainSchedulerEx {
  // The most units a listing walks before it gives up on a chain that loops.
  static constexpr std::int32_t MAX_UNITS = 1000;

  // Back to the root unit: frame 0, snapIsChanged true. A chain without a
  // "root" (a motion whose file held no section) fails here.
  template <class Op, class Unit>
  static const Unit* reset(ChainScheduler<Op, Unit>& me) {
    if (me.op() == nullptr) throw core::IllegalStateException("a chain scheduler without a chain");
    me.frame = 0;
    me.setSnap(me.op()->get(Op::ROOT_LABEL));
    me.setSnapIsChanged(true);
    return me.snap();
  }

  // frame + 1; the next unit when the current one has had its frames, else
  // the current one.
  template <class Op, class Unit>
  static const Unit* snapNext(ChainScheduler<Op, Unit>& me) {
    Tree::TreeRunnerWithFrameEx::frameIncrementCommon(me);
    if (endCheck(me)) return endProcAndReturnNext(me);
    return me.snap();
  }

  template <class Op, class Unit>
  static bool endCheck(const ChainScheduler<Op, Unit>& me) {
    return me.frame >= me.snap()->frameNum;
  }

  // frame 0; the unit after the current one (null when there is none).
  template <class Op, class Unit>
  static const Unit* endProcAndReturnNext(ChainScheduler<Op, Unit>& me) {
    me.frame = 0;
    return me.snap() == nullptr ? nullptr : me.snap()->nextUnit;
  }

  template <class Op, class Unit>
  static std::vector<const Unit*> unitsAll(ChainScheduler<Op, Unit>& me) {
    return unitsAfterFrom(me, Op::ROOT_LABEL);
  }
  template <class Op, class Unit>
  static std::vector<const Unit*> unitsAfterFrom(ChainScheduler<Op, Unit>& me, std::string_view from) {
    return unitsBetween(me, from, std::nullopt);
  }

  // The units the scheduler passes through, found by playing it: the walk
  // always starts at the root whatever `from` names (`from` must name a unit),
  // lists each unit once per entry and stops at the end of the chain, on
  // reaching `to`, or after MAX_UNITS + 1 units of a chain that loops. The
  // scheduler is left where the walk stopped.
  template <class Op, class Unit>
  static std::vector<const Unit*> unitsBetween(ChainScheduler<Op, Unit>& me, std::string_view from,
                                               std::optional<std::string_view> to) {
    if (me.op() == nullptr) throw core::IllegalStateException("a chain scheduler without a chain");
    const std::string fromKey(from);
    const auto& labels = me.op()->labeledSnapMap();
    if (labels.get(fromKey) == nullptr) throw core::IllegalArgumentException("fromLabelが不正: $fromLabel");
    const Unit* target = to ? labels.get(std::string(*to)) : nullptr;
    std::vector<const Unit*> units{reset(me)};
    while (units.size() <= static_cast<std::size_t>(MAX_UNITS)) {
      me.frameIncrement();
      if (me.frame != 0) continue;
      if (me.snap() == nullptr) break;
      units.push_back(me.snap());
      if (me.snap() == target) break;
    }
    return units;
  }
};

template <class Op, class Unit>
void ChainScheduler<Op, Unit>::frameIncrement() {
  if (snap_ == nullptr) return;
  const Unit* u = ChainSchedulerEx::snapNext(*this);
  snapIsChanged_ = u != snap_;
  snap_ = u;
}

}  // namespace Chainable
