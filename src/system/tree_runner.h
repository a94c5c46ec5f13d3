#pragma once
// The per-frame runner tree.
//
// Everything that advances frame by frame (a fight and all it holds, the
// developer previews, the card game) is a tree of TreeRunner nodes. Running a
// node means: its own run(), then each child that is present and switched on,
// in order, then, for a node that counts frames, registering with its frame
// proceeder. The proceeder advances every registered node once, in
// registration order, the next time it runs (see frame_proceeder.h).
//
// Ownership: a node's children are plain pointers to runners that the node
// itself keeps alive (members, containers it owns, or objects it holds) for as
// long as it can be run. The list and map containers own their elements through
// std::shared_ptr; see tree_runner_with_frame.h for what happens to an element
// that a container lets go while it still waits for its frame advance.
#include <cstddef>
#include <ranges>
#include <span>
#include <vector>

namespace Facilitators {
class Activatable;
}

namespace Tree {

class TreeRunner;
class TreeRunnerWithFrame;

// A node's children in run order. Empty stands for "no children"; an entry may
// be null and is then skipped.
using Children = std::span<TreeRunner* const>;

class TreeRunner {
 public:
  virtual ~TreeRunner() = default;

  // The node's own work for this frame.
  virtual void run() = 0;
  // Read once per step, after run(), so that run() may change what comes next.
  virtual Children ggetChildren() { return {}; }
  // The node's whole step; every node uses TreeRunnerEx::runAndRunChildrenCommon
  // except the containers, which run their elements instead.
  virtual void runAndRunChildren();

  // What the tree must know of a node's kind, asked without a cast on the hot
  // path: a frame node answers itself (TreeRunnerWithFrame does so for every
  // frame node), an Activatable runner answers itself, a facilitator says so.
  virtual TreeRunnerWithFrame* asFrameNode() { return nullptr; }
  virtual Facilitators::Activatable* asActivatable() { return nullptr; }
  virtual bool isFacilitator() const { return false; }

  // Those answers as the walk keeps them: asked once per node, the first time the tree
  // walks it (a node's kind never changes), then read from the node itself, where the walk
  // reads its vtable anyway, instead of by two calls per child per frame.
  enum Kind : unsigned char {
    KIND_FRAME = 1,        // a TreeRunnerWithFrame (set by its constructor)
    KIND_KNOWN = 2,        // the two below have been asked
    KIND_ACTIVATABLE = 4,  // asActivatable() answers
    KIND_FACILITATOR = 8,  // isFacilitator()
  };
  unsigned char treeKind() {
    if (!(kind_ & KIND_KNOWN)) learnKind();
    return kind_;
  }
  // Known to be neither switchable nor the facilitator: what nearly every child is, which the
  // walk then enters after one test.
  bool plainKnown() const {
    return (kind_ & (KIND_KNOWN | KIND_ACTIVATABLE | KIND_FACILITATOR)) == KIND_KNOWN;
  }
  // Set by the constructor, so known without asking.
  bool isFrameNode() const { return (kind_ & KIND_FRAME) != 0; }

 protected:
  TreeRunner() = default;
  // A copy is asked its kind anew (it may be of another kind than the original).
  TreeRunner(const TreeRunner&) {}
  TreeRunner& operator=(const TreeRunner&) { return *this; }
  void markFrameNode() { kind_ |= KIND_FRAME; }

 private:
  void learnKind();
  unsigned char kind_ = 0;
};

// A runner that can finish; dead-aware containers drop it once it says so.
class DeadableTreeRunner : public TreeRunner {
 public:
  virtual bool deadCheck() = 0;
};

struct TreeRunnerEx {
  // The common per-frame step of a node (see the top of this file). Screens call
  // it on the root they drive.
  static void runAndRunChildrenCommon(TreeRunner& me);
  // False only for an Activatable runner that is switched off.
  static bool activated(TreeRunner& treeRunner);

  // One child's turn in its parent's step: nothing for an absent child; a switched-off child is
  // skipped with its whole subtree, and so does not reach its own registration: it is not
  // advanced for this frame.
  [[gnu::always_inline]] static inline void runChild(TreeRunner* child) {
    if (enters(child)) child->runAndRunChildren();
  }
  // The same for a child whose class is known to be exactly T (a parent's own member): its step
  // is called straight, not looked up, and its kind is asked of its class, which for nearly every
  // class answers without reading the child (neither switchable nor the facilitator).
  template <class T>
  [[gnu::always_inline]] static inline void runChildOf(T* child) {
    if (child == nullptr) return;
    if ((child->T::asActivatable() == nullptr && !child->T::isFacilitator()) || enters(child))
      child->T::runAndRunChildren();
  }
  // The child in a slot that a parent's own member fills in most steps: the member's step called
  // straight when the slot holds it, any other child (or none) as runChild runs it.
  template <class T>
  [[gnu::always_inline]] static inline void runChildOrOwn(TreeRunner* child, T* own) {
    if (own != nullptr && child == own) {
      runChildOf(own);
    } else {
      runChild(child);
    }
  }
  // Their kinds are read from the children themselves: the loads of several are asked for all at
  // once (an only child is read at once anyway).
  [[gnu::always_inline]] static inline void prefetchChildren(Children children) {
    if (children.size() > 1)
      for (TreeRunner* child : children) __builtin_prefetch(child);
  }
  // A node's children in order, each as runChild runs it.
  [[gnu::always_inline]] static inline void runChildren(Children children) {
    prefetchChildren(children);
    for (TreeRunner* child : children) runChild(child);
  }
  // The end of a node's step, after its children: a frame node registers for its advance.
  static void endStep(TreeRunner& me);

 private:
  [[gnu::always_inline]] static inline bool enters(TreeRunner* child) {
    if (child == nullptr) return false;
    if (child->plainKnown()) [[likely]]
      return true;
    return entersAsked(*child);
  }
  // The rest of enters: a child walked for the first time, a switchable one, the facilitator.
  [[gnu::noinline]] static bool entersAsked(TreeRunner& child);
};

struct Trees {
  // A fixed array of children as a child sequence: the same array, in order.
  static Children runner(std::span<TreeRunner* const> treeRunners) { return treeRunners; }
  // Loaders are handed around as a list of their own, copied from the array.
  template <std::ranges::input_range Loaders>
  static std::vector<std::ranges::range_value_t<Loaders>> loader(const Loaders& treeLoaders) {
    return std::vector<std::ranges::range_value_t<Loaders>>(std::ranges::begin(treeLoaders),
                                                            std::ranges::end(treeLoaders));
  }
};

}  // namespace Tree
