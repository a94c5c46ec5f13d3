#pragma once
// A list of a holder that sets a bit in a word of the holder's own whenever it may be filled:
// every way of filling it from outside (list() for writing, reflesh) sets the bit first. The
// holder keeps the word where its step reads anyway, reads the bit there, and clears it once a
// run of the list finds it idle; while it stays clear the holder leaves the list out of its step
// without reading it. A holder with many lists, most of them empty in most frames, then touches
// no cache line per idle list. (The bit is read in the holder's word, never through the list:
// the list's pointer to it lies on a line of the list that the step does not read.)
//
// The bit says "may": a list emptied from outside keeps it set until its next run, which finds
// it idle. A list filled through the base class, past these, would be missed; a holder that hands
// its list out as its base class sets the bit where it hands it out.
//
//   struct Holder {
//     std::uint8_t busy = 0xff;
//     Tree::WatchedList<Tree::DTreeRunnerWithFrameList<Thing>> things{Tree::DeadTiming::DEAD_TO_RUN,
//                                                                    &busy, 1};
//     void step() {
//       if (!(busy & 1)) return;
//       Tree::TreeRunnerEx::runChildOf(&things);
//       if (things.idle()) busy &= ~1;
//     }
//   };
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "system/dead_timing.h"

namespace Tree {

template <class L>
class WatchedList : public L {
 public:
  using typename L::Element;
  using typename L::List;
  // Nothing to run and nothing to drop.
  using L::idle;

  WatchedList(DeadTiming deadTiming, std::uint8_t* busy, std::uint8_t bit)
      : L(deadTiming), busy_(busy), bit_(bit) {
    mark();
  }
  WatchedList(const WatchedList&) = delete;
  WatchedList& operator=(const WatchedList&) = delete;

  // For writing: what is written may fill the list.
  List& list() {
    mark();
    return L::list();
  }
  const List& list() const { return L::list(); }
  void reflesh(DeadTiming timing, std::nullptr_t) {
    mark();
    L::reflesh(timing, nullptr);
  }
  template <class R>
  void reflesh(DeadTiming timing, const R& toList) {
    mark();
    L::reflesh(timing, toList);
  }
  void reflesh(DeadTiming timing, std::initializer_list<Element> toList) {
    mark();
    L::reflesh(timing, toList);
  }

  void mark() { *busy_ = static_cast<std::uint8_t>(*busy_ | bit_); }

 private:
  std::uint8_t* busy_;
  std::uint8_t bit_;
};

}  // namespace Tree
