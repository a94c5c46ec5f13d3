#pragma once
// Frame proceeders and the set of nodes waiting for their frame advance.
//
// A frame node registers with its proceeder after each step in which it ran
// (children before parents, since a node registers after its children ran).
// The proceeder advances every registered node once, in registration order,
// when it next runs: it calls FrameProceederEx::proceed from its own run(),
// which comes before any of its children run, so every node that ran in frame
// N is advanced at the start of frame N+1. A node that ran twice in a frame is
// registered once and advanced once; a proceeder that skips frames advances
// its waiting nodes once, not once per missed frame.
//
// Lifetime: the set holds plain pointers to waiting nodes, and each node
// remembers the set it waits in. A node destroyed while waiting takes itself
// out (it is then simply not advanced); a set destroyed first forgets its
// nodes. A container that lets go of an element still waiting hands the set a
// shared reference instead (keepUntilProceeded), so the element stays valid
// until it has been advanced and is released right after the sweep.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tree {

class TreeRunnerWithFrame;
class FrameProceeder;

class ProceedSet {
 public:
  explicit ProceedSet(FrameProceeder* owner) : owner_(owner) { reserve(64, 32); }
  ~ProceedSet();
  ProceedSet(const ProceedSet&) = delete;
  ProceedSet& operator=(const ProceedSet&) = delete;

  // Registers the node unless it already waits (here, or in another
  // proceeder's set: a node waits in one set at a time). True when added.
  // Every frame node of every step comes here: the common case (not waiting, room left, no sweep)
  // is a few stores, and everything else is left to a call of its own.
  bool Add(TreeRunnerWithFrame& node);
  bool Contains(const TreeRunnerWithFrame& node) const;
  // The number of nodes waiting.
  int Count() const { return live_; }
  // Forgets every waiting node without advancing it.
  void Clear();
  // Room for `waiting` nodes and `kept` let-go nodes, so that a proceeder with many nodes
  // (a fight) grows neither list in a steady frame.
  void reserve(std::size_t waiting, std::size_t kept) {
    if (waiting > waiting_.size()) {
      waiting_.resize(waiting);
      room_ = static_cast<std::uint32_t>(waiting_.size());
    }
    kept_.reserve(kept);
    releasing_.reserve(kept);
  }

  // Keeps a node that its container let go alive until this set has advanced
  // it. Does nothing for a node that does not wait here, or for the proceeder
  // itself (its set lives inside it, so holding it would keep it for ever).
  void keepUntilProceeded(std::shared_ptr<TreeRunnerWithFrame> node);

  // The sweep: frameIncrement() of every waiting node in registration order,
  // then the set is emptied. A failing node ends the sweep and leaves the set
  // as it was. Registering with the set while it sweeps is an error.
  void proceed();

 private:
  friend class TreeRunnerWithFrame;
  void forget(std::uint32_t index);
  // A node that has left a sweep under way on this thread (it was advanced there, and no longer
  // waits) and goes now: its place in that sweep's list is emptied, as forget does for one that
  // waits, so that a failing sweep that puts its advanced nodes back finds only live ones.
  static void forgetAdvanced(const TreeRunnerWithFrame& node);
  void releaseAll();
  void releaseKept();
  [[gnu::noinline]] bool addWhenFullOrSweeping(TreeRunnerWithFrame& node);

  FrameProceeder* owner_;
  // The first `count_` slots hold the waiting nodes in registration order (null once a node
  // left); the vector is only the room (`room_` slots), grown when full.
  std::vector<TreeRunnerWithFrame*> waiting_;
  std::uint32_t count_ = 0;
  std::uint32_t room_ = 0;
  std::vector<std::shared_ptr<TreeRunnerWithFrame>> kept_;
  std::vector<std::shared_ptr<TreeRunnerWithFrame>> releasing_;
  int live_ = 0;
  bool sweeping_ = false;
};

// A node that advances the frames of others: the facilitator, the fight, the
// draw manager, the preview pages. It owns its set of waiting nodes.
class FrameProceeder {
 public:
  FrameProceeder(const FrameProceeder&) = delete;
  FrameProceeder& operator=(const FrameProceeder&) = delete;

  ProceedSet& ggetProceedSet() { return proceedSet_; }

 protected:
  FrameProceeder() : proceedSet_(this) {}
  // Virtual so that the set can tell its proceeder's whole object from the proceeder alone.
  virtual ~FrameProceeder() = default;

 private:
  ProceedSet proceedSet_;
};

struct FrameProceederEx {
  // Called by a proceeder from its own run().
  static void proceed(FrameProceeder& me) { me.ggetProceedSet().proceed(); }
};

}  // namespace Tree
