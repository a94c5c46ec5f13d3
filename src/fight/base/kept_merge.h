#pragma once
// KeptMerge: the master pieces a frame's scratch merge (a move, a transition table) was made
// from, in order, so that a frame whose pieces are the last frame's keeps the merge instead of
// making it again. A merge is the same for the same pieces in the same order, and master pieces
// never change once built. This frame's pieces are listed right after the kept ones, in one
// block: the test reads the two lists where it writes the new one, instead of a block of its own
// that the other fighters' frames have pushed out of the cache since. The block keeps its room:
// once reserve() has given it the longest list there can be, a steady frame allocates nothing.
//
//     auto& out = kept.listNow();           // the caller appends this frame's pieces
//     if (!kept.keeps()) { scratch.reset(); for (p : kept.now()) scratch.merge(*p); kept.madeFromNow(); }
#include <cstddef>
#include <span>
#include <vector>

namespace fight {

template <class Piece>
class KeptMerge {
 public:
  void reserve(std::size_t n) { list_.reserve(2 * n); }
  // The list to append this frame's pieces to (the kept ones stand before them).
  std::vector<const Piece*>& listNow() {
    list_.resize(kept_);
    return list_;
  }
  // The pieces appended since listNow().
  std::span<const Piece* const> now() const {
    return std::span<const Piece* const>(list_).subspan(kept_);
  }
  // Whether the merge kept was made from exactly the pieces listed now.
  // The lists are a handful of pointers: compared one by one here, which costs less than the
  // call to the library's block compare that std::equal makes of them.
  bool keeps() const {
    if (!valid_ || list_.size() != 2 * kept_) return false;
    const Piece* const* kept = list_.data();
    const Piece* const* now = kept + kept_;
    for (std::size_t i = 0; i < kept_; ++i)
      if (kept[i] != now[i]) return false;
    return true;
  }
  // The scratch has just been merged from the pieces listed now.
  void madeFromNow() {
    list_.erase(list_.begin(), list_.begin() + static_cast<std::ptrdiff_t>(kept_));
    kept_ = list_.size();
    valid_ = true;
  }
  // The scratch was made another way, or something besides its pieces changed.
  void forget() { valid_ = false; }

 private:
  // The kept pieces, then those listed this frame.
  std::vector<const Piece*> list_;
  std::size_t kept_ = 0;
  bool valid_ = false;
};

}  // namespace fight
