#pragma once
// Frame nodes: runners with a frame counter that their proceeder advances.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "system/frame_proceeder.h"
#include "system/tree_runner.h"

namespace Tree {

class TreeRunnerWithFrame;

namespace detail {
// Hands a waiting node to the set it waits in, to be kept until advanced.
void keepWaiting(std::shared_ptr<TreeRunnerWithFrame> node);
}  // namespace detail

class TreeRunnerWithFrame : public TreeRunner {
 public:
  ~TreeRunnerWithFrame() override;

  // Frames completed so far; owners start it at 0. During its k-th step a node
  // reads k - 1, since the advance comes at its proceeder's next run.
  std::int32_t frame = 0;

  // The proceeder that advances this node; never null for a node that runs.
  virtual FrameProceeder* ggetFrameProceeder() = 0;
  // The one-frame advance. Most nodes keep the common one; a few do their own
  // advance here instead of or besides it.
  virtual void frameIncrement();

  TreeRunnerWithFrame* asFrameNode() final { return this; }

  // Whether the node has registered and waits for its advance (from its proceeder, or from its
  // group's leader).
  bool iisWaitingForFrame() const { return waitingIn_ != nullptr || groupWaiting_; }

 protected:
  TreeRunnerWithFrame() { markFrameNode(); }
  // A copy counts the same frames but has not registered anywhere.
  TreeRunnerWithFrame(const TreeRunnerWithFrame& o) : TreeRunner(o), frame(o.frame) { markFrameNode(); }
  TreeRunnerWithFrame& operator=(const TreeRunnerWithFrame& o) {
    frame = o.frame;
    return *this;
  }
  // For a node that a pool keeps between its lives (core/object_pool.h), when it goes back: it
  // leaves the set it waits in, as its destructor would, and its next life counts from frame 0.
  void endPooledLife();

 private:
  friend class ProceedSet;
  friend struct FrameGroup;
  friend struct TreeRunnerWithFrameEx;
  friend void detail::keepWaiting(std::shared_ptr<TreeRunnerWithFrame> node);
  // Leaves the set it waits in, or the sweep under way that has already advanced it.
  void leaveSets();
  ProceedSet* waitingIn_ = nullptr;
  std::uint32_t waitingIndex_ = 0;
  // A member of a frame group (below): advanced by its leader, not by its proceeder; and whether
  // it ran since its leader last advanced it.
  bool grouped_ = false;
  bool groupWaiting_ = false;
};

// The states a leader holds as its own and that run only inside the leader's step (an action
// state's, an owner's, the owner's popups) can be advanced by the leader instead of each by the
// proceeder: a member's registration only marks it, and the leader's own advance (its
// frameIncrement) advances each marked member once, before itself. Every member's frame is then
// what its own registration would have made it, at every point between two sweeps; the sweep
// only meets one node where it met several. A leader can be a member in turn (an owner's action
// state): it then advances its own members within its leader's advance.
//
// What the leader promises: it registers in every step in which a member ran (as the members'
// parent it does), it advances each member in its frameIncrement, and a member's advance reads
// no other node (it comes at the leader's place in the sweep instead of the member's own).
// A member copied is not a member: its copy registers as any node does.
struct FrameGroup {
  static void join(TreeRunnerWithFrame& member) { member.grouped_ = true; }
  // The member's advance, if it ran since the last one.
  template <class Member>
  static void advance(Member& member) {
    static_assert(std::is_base_of_v<TreeRunnerWithFrame, Member>);
    TreeRunnerWithFrame& node = member;
    if (!node.groupWaiting_) return;
    node.groupWaiting_ = false;
    member.frameIncrement();
  }
};

// A frame node that can finish.
class DeadableTreeRunnerWithFrame : public TreeRunnerWithFrame {
 public:
  virtual bool deadCheck() = 0;
};

struct TreeRunnerWithFrameEx {
  // frame + 1 (wrapping at the 32-bit limit rather than overflowing).
  static void frameIncrementCommon(TreeRunnerWithFrame& me) {
    me.frame = static_cast<std::int32_t>(static_cast<std::uint32_t>(me.frame) + 1u);
  }
  // Adds the node to its proceeder's set; a second registration before the
  // sweep changes nothing. A node without a proceeder is an error. A member of a frame group is
  // only marked for its leader's advance.
  static void registFrameProceed(TreeRunnerWithFrame& me) {
    if (me.grouped_) {
      me.groupWaiting_ = true;
      return;
    }
    registWithProceeder(me);
  }
  static void registWithProceeder(TreeRunnerWithFrame& me);
};

// The step of a frame node without children, for a leaf class to take as its runAndRunChildren:
// its run, then its registration for the frame advance, as the common step does, without walking
// an empty list of children (the class must keep TreeRunner's empty ggetChildren, which the
// compiler checks). In a final class, or one whose run is final, the run is a direct call.
template <class Leaf>
void runFrameLeaf(Leaf& me) {
  static_assert(std::is_base_of_v<TreeRunnerWithFrame, Leaf>);
  static_assert(std::is_same_v<decltype(&Leaf::ggetChildren), Children (TreeRunner::*)()>,
                "a node with children of its own takes the common step");
  me.run();
  TreeRunnerWithFrameEx::registFrameProceed(me);
}

// The common step (TreeRunnerEx::runAndRunChildrenCommon) of a node of a final class with
// children, for the class to take as its runAndRunChildren: its run and its children are asked
// straight, and the walk over its children is a place of its own in the code, where it always
// meets the same kinds of child. A frame node registers at the end, as in the common step.
template <class Node>
void runNodeOf(Node& me) {
  static_assert(std::is_final_v<Node>, "the node's own run and children are called straight");
  me.run();
  TreeRunnerEx::runChildren(me.ggetChildren());
  if constexpr (std::is_base_of_v<TreeRunnerWithFrame, Node>) TreeRunnerWithFrameEx::registFrameProceed(me);
}

namespace detail {

// What a container does with an element it no longer holds: if the element
// still waits for its frame advance, its proceeder keeps it until then;
// otherwise the container's reference simply goes.
template <class T>
void letGo(std::shared_ptr<T>&& element) {
  if (!element) return;
  TreeRunnerWithFrame* node;
  if constexpr (std::is_base_of_v<TreeRunnerWithFrame, T>) {
    node = element.get();
  } else {
    node = element->asFrameNode();
  }
  if (node && node->iisWaitingForFrame()) {
    keepWaiting(std::shared_ptr<TreeRunnerWithFrame>(std::move(element), node));
  }
  element.reset();
}

}  // namespace detail

}  // namespace Tree
