#include "system/frame_proceeder.h"

#include <algorithm>

#include "core/exceptions.h"
#include "system/tree_runner_with_frame.h"

namespace Tree {

namespace {
// The same words the game's collections use when changed under enumeration.
constexpr const char* kModifiedWhileSweeping =
    "Collection was modified; enumeration operation may not execute.";

// The sweeps under way on this thread, the innermost first (a node's advance may sweep another
// set), for forgetAdvanced. Each is marked for as long as its sweep runs, failing or not.
struct Sweep {
  ProceedSet* set;
  Sweep* outer;
};
thread_local Sweep* tSweeps = nullptr;

struct SweepMark {
  SweepMark(bool& flag, ProceedSet* set) : flag_(flag), sweep_{set, tSweeps} {
    flag_ = true;
    tSweeps = &sweep_;
  }
  ~SweepMark() {
    tSweeps = sweep_.outer;
    flag_ = false;
  }
  bool& flag_;
  Sweep sweep_;
};
}  // namespace

ProceedSet::~ProceedSet() {
  for (std::uint32_t i = 0; i < count_; ++i) {
    if (TreeRunnerWithFrame* node = waiting_[i]) node->waitingIn_ = nullptr;
  }
  count_ = 0;
  live_ = 0;
  // Nodes kept for their advance are released now; none of them points here
  // any more.
  kept_.clear();
}

bool ProceedSet::Add(TreeRunnerWithFrame& node) {
  if (node.waitingIn_ != nullptr) return false;
  if (sweeping_ || count_ == room_) [[unlikely]]
    return addWhenFullOrSweeping(node);
  node.waitingIn_ = this;
  node.waitingIndex_ = count_;
  waiting_[count_++] = &node;
  ++live_;
  return true;
}

bool ProceedSet::addWhenFullOrSweeping(TreeRunnerWithFrame& node) {
  if (sweeping_) throw core::InvalidOperationException(kModifiedWhileSweeping);
  // Room for twice as many; the node then goes in as any other does.
  waiting_.resize(std::max<std::size_t>(16, waiting_.size() * 2));
  room_ = static_cast<std::uint32_t>(waiting_.size());
  return Add(node);
}

// Beside Add, which it calls for every frame node of every step.
void TreeRunnerWithFrameEx::registWithProceeder(TreeRunnerWithFrame& me) {
  FrameProceeder* proceeder = me.ggetFrameProceeder();
  if (proceeder == nullptr) throw core::IllegalStateException("a frame node ran without a frame proceeder");
  proceeder->ggetProceedSet().Add(me);
}

bool ProceedSet::Contains(const TreeRunnerWithFrame& node) const {
  return node.waitingIn_ == this;
}

void ProceedSet::forget(std::uint32_t index) {
  TreeRunnerWithFrame*& slot = waiting_[index];
  slot->waitingIn_ = nullptr;
  slot = nullptr;
  --live_;
}

void ProceedSet::Clear() {
  if (sweeping_) throw core::InvalidOperationException(kModifiedWhileSweeping);
  releaseAll();
}

void ProceedSet::releaseAll() {
  for (std::uint32_t i = 0; i < count_; ++i) {
    if (TreeRunnerWithFrame* node = waiting_[i]) node->waitingIn_ = nullptr;
  }
  count_ = 0;
  live_ = 0;
  releaseKept();
}

void ProceedSet::releaseKept() {
  // Destructors of released nodes may let go of further nodes; those go to
  // kept_ while this batch is released from the other vector. Both vectors
  // keep their capacity, so a steady frame allocates nothing here.
  releasing_.swap(kept_);
  releasing_.clear();
}

void ProceedSet::keepUntilProceeded(std::shared_ptr<TreeRunnerWithFrame> node) {
  if (!node || node->waitingIn_ != this) return;
  // The proceeder's own node is the object this set's proceeder is part of: the two answer the
  // same whole object, found from each one's own table without a walk of the class tree.
  if (owner_ != nullptr && dynamic_cast<const void*>(node.get()) == dynamic_cast<const void*>(owner_)) return;
  kept_.push_back(std::move(node));
}

void ProceedSet::forgetAdvanced(const TreeRunnerWithFrame& node) {
  for (Sweep* sweep = tSweeps; sweep != nullptr; sweep = sweep->outer) {
    ProceedSet& set = *sweep->set;
    for (std::uint32_t i = 0; i < set.count_; ++i) {
      if (set.waiting_[i] == &node) {
        set.waiting_[i] = nullptr;
        --set.live_;
        return;
      }
    }
  }
}

void ProceedSet::proceed() {
  if (sweeping_) throw core::InvalidOperationException(kModifiedWhileSweeping);
  {
    SweepMark mark(sweeping_, this);
    // By index over a block that stays put: nothing joins the list while it sweeps (Add
    // refuses), and a node's advance that destroys another waiting node only leaves a null in its
    // place. The nodes lie all over the heap and most have left the cache since they ran: each
    // is asked for a few places ahead, so that their loads overlap. Each leaves the set as soon
    // as it is advanced, while it is at hand: a second walk to let them go would reach each
    // again, and in a crowd most of them would have left the first-level cache by then.
    constexpr std::size_t kAhead = 8;
    const std::size_t count = count_;
    TreeRunnerWithFrame* const* nodes = waiting_.data();
    const std::size_t ahead = count > kAhead ? count - kAhead : 0;
    std::size_t i = 0;
    try {
      for (; i < ahead; ++i) {
        __builtin_prefetch(nodes[i + kAhead]);
        if (TreeRunnerWithFrame* node = nodes[i]) {
          node->frameIncrement();
          node->waitingIn_ = nullptr;
        }
      }
      for (; i < count; ++i) {
        if (TreeRunnerWithFrame* node = nodes[i]) {
          node->frameIncrement();
          node->waitingIn_ = nullptr;
        }
      }
    } catch (...) {
      // The set stays as it was: those advanced before the failing one wait again (any of them
      // that went meanwhile has left a null, see forgetAdvanced).
      for (std::size_t j = 0; j < i; ++j)
        if (TreeRunnerWithFrame* node = nodes[j]) node->waitingIn_ = this;
      throw;
    }
  }
  count_ = 0;
  live_ = 0;
  releaseKept();
}

}  // namespace Tree
