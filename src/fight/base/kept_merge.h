#pragma once
// KeptMerge: the master pieces a frame's scratch merge (a move, a transition table) was made
// from, in order, so that a frame whose pieces are the last frame's keeps the merge instead of
// making it again. A merge is the same for the same pieces in the same order, and master pieces
// never change once built. Both lists keep their room: once reserve() has given them the longest
// list there can be, a steady frame allocates nothing.
//
//     auto& pieces = kept.listNow();        // this frame's pieces, listed by the caller
//     if (!kept.keeps()) { scratch.reset(); for (p : pieces) scratch.merge(*p); kept.madeFromNow(); }
#include <cstddef>
#include <vector>

namespace fight {

template <class Piece>
class KeptMerge {
 public:
  void reserve(std::size_t n) {
    kept_.reserve(n);
    now_.reserve(n);
  }
  // This frame's list, emptied, for the caller to fill.
  std::vector<const Piece*>& listNow() {
    now_.clear();
    return now_;
  }
  // Whether the merge kept was made from exactly the pieces listed now.
  bool keeps() const { return valid_ && now_ == kept_; }
  // The scratch has just been merged from the pieces listed now.
  void madeFromNow() {
    kept_.swap(now_);
    valid_ = true;
  }
  // The scratch was made another way, or something besides its pieces changed.
  void forget() { valid_ = false; }

 private:
  std::vector<const Piece*> kept_;
  std::vector<const Piece*> now_;
  bool valid_ = false;
};

}  // namespace fight
