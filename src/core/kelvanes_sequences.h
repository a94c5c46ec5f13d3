#pragma once
// Lazy sequence transforms and iteration of the Kelvanes library.
//
// Every transform returns a Seq (kelvanes_seq.h) that holds only its source and
// its functions: nothing runs at the call, and every enumeration walks the
// source again from the start and calls the functions again. Copy a result
// with toList where one stable collection is needed.
//
// A missing source (a null Seq or a null pointer) fails at the call with
// ArgumentNullException; map, filter and flatMap (and so toEntries and clone)
// first write "ArgumentNull でるぞ〜" to the diagnostic log.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/kelvanes_seq.h"
#include "core/kelvanes_text.h"
#include "core/random_bits.h"

namespace core {

namespace detail {

void logNullSource();

// The source of a lazy transform as a Seq; a missing one fails here, at the call.
template <class R>
Seq<SeqElem<R>> lazySource(R&& source, bool logNull) {
  if (isNullSequence(source)) {
    if (logNull) logNullSource();
    throw ArgumentNullException("source");
  }
  return seqOf(std::forward<R>(source));
}

template <class T, class U, class F>
class MapSource final : public Seq<U>::Source {
 public:
  MapSource(Seq<T> up, F f) : up_(std::move(up)), f_(std::move(f)) {}
  std::unique_ptr<typename Seq<U>::Cursor> open() const override {
    return std::make_unique<Pass>(up_.open(), &f_);
  }

 private:
  struct Pass final : Seq<U>::Cursor {
    Pass(std::unique_ptr<typename Seq<T>::Cursor> up, F* f) : up(std::move(up)), f(f) {}
    const U* next() override {
      const T* x = up->next();
      if (!x) return nullptr;
      current.emplace((*f)(*x));
      return &*current;
    }
    std::unique_ptr<typename Seq<T>::Cursor> up;
    F* f;
    std::optional<U> current;
  };
  Seq<T> up_;
  mutable F f_;
};

template <class T, class P>
class FilterSource final : public Seq<T>::Source {
 public:
  FilterSource(Seq<T> up, P p) : up_(std::move(up)), p_(std::move(p)) {}
  std::unique_ptr<typename Seq<T>::Cursor> open() const override {
    return std::make_unique<Pass>(up_.open(), &p_);
  }

 private:
  struct Pass final : Seq<T>::Cursor {
    Pass(std::unique_ptr<typename Seq<T>::Cursor> up, P* p) : up(std::move(up)), p(p) {}
    const T* next() override {
      while (const T* x = up->next()) {
        if ((*p)(*x)) return x;
      }
      return nullptr;
    }
    std::unique_ptr<typename Seq<T>::Cursor> up;
    P* p;
  };
  Seq<T> up_;
  mutable P p_;
};

// Each outer element gives an inner sequence through `inner` (which may borrow
// from the outer element: that stays valid until the outer cursor moves on).
template <class T, class U, class G>
class FlatSource final : public Seq<U>::Source {
 public:
  FlatSource(Seq<T> up, G inner) : up_(std::move(up)), inner_(std::move(inner)) {}
  std::unique_ptr<typename Seq<U>::Cursor> open() const override {
    return std::make_unique<Pass>(up_.open(), &inner_);
  }

 private:
  struct Pass final : Seq<U>::Cursor {
    Pass(std::unique_ptr<typename Seq<T>::Cursor> up, G* inner) : up(std::move(up)), inner(inner) {}
    const U* next() override {
      for (;;) {
        if (cursor) {
          if (const U* x = cursor->next()) return x;
          cursor.reset();
        }
        const T* outer = up->next();
        if (!outer) return nullptr;
        // The inner Seq is kept for its pass: it may own the inner container.
        innerSeq = (*inner)(*outer);
        cursor = innerSeq.open();
      }
    }
    std::unique_ptr<typename Seq<T>::Cursor> up;
    G* inner;
    Seq<U> innerSeq;
    std::unique_ptr<typename Seq<U>::Cursor> cursor;
  };
  Seq<T> up_;
  mutable G inner_;
};

// f(index, element) with the index counted per pass from 0.
template <class T, class U, class F>
class IndexedSource final : public Seq<U>::Source {
 public:
  IndexedSource(Seq<T> up, F f) : up_(std::move(up)), f_(std::move(f)) {}
  std::unique_ptr<typename Seq<U>::Cursor> open() const override {
    return std::make_unique<Pass>(up_.open(), &f_);
  }

 private:
  struct Pass final : Seq<U>::Cursor {
    Pass(std::unique_ptr<typename Seq<T>::Cursor> up, F* f) : up(std::move(up)), f(f) {}
    const U* next() override {
      const T* x = up->next();
      if (!x) return nullptr;
      current.emplace((*f)(index++, *x));
      return &*current;
    }
    std::unique_ptr<typename Seq<T>::Cursor> up;
    F* f;
    int index = 0;
    std::optional<U> current;
  };
  Seq<T> up_;
  mutable F f_;
};

// A 128-bit key per element, drawn anew at every pass; elements follow their
// keys in ascending order, ties kept in source order.
template <class T>
class ShuffleSource final : public Seq<T>::Source {
 public:
  ShuffleSource(Seq<T> up, RandomBits random) : up_(std::move(up)), random_(std::move(random)) {}
  std::unique_ptr<typename Seq<T>::Cursor> open() const override {
    auto pass = std::make_unique<Pass>();
    auto cursor = up_.open();
    while (const T* x = cursor->next()) pass->items.push_back(*x);
    std::vector<Key> keys(pass->items.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::uint64_t hi = random_();
      const std::uint64_t lo = random_();
      keys[i] = Key{hi, lo, i};
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; });
    pass->order.reserve(keys.size());
    for (const Key& k : keys) pass->order.push_back(k.index);
    return pass;
  }

 private:
  struct Key {
    std::uint64_t hi, lo;
    std::size_t index;
  };
  struct Pass final : Seq<T>::Cursor {
    const T* next() override { return at < order.size() ? &items[order[at++]] : nullptr; }
    std::vector<T> items;
    std::vector<std::size_t> order;
    std::size_t at = 0;
  };
  Seq<T> up_;
  RandomBits random_;
};

template <class T>
bool isNullValue(const T& x) {
  if constexpr (requires { x.has_value(); }) {
    return !x.has_value();
  } else if constexpr (requires { x == nullptr; }) {
    return x == nullptr;
  } else {
    return false;
  }
}

}  // namespace detail

inline namespace Kelvanes {

// f(element) for each element.
template <detail::SequenceLike R, detail::ElementFunction<R> F>
auto map(R&& source, F f) {
  using T = SeqElem<R>;
  using U = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
  auto up = detail::lazySource(std::forward<R>(source), true);
  return Seq<U>(std::make_shared<const detail::MapSource<T, U, F>>(std::move(up), std::move(f)));
}

// The elements for which the predicate holds.
template <detail::SequenceLike R, detail::ElementPredicate<R> P>
Seq<SeqElem<R>> filter(R&& source, P predicate) {
  using T = SeqElem<R>;
  auto up = detail::lazySource(std::forward<R>(source), true);
  return Seq<T>(std::make_shared<const detail::FilterSource<T, P>>(std::move(up), std::move(predicate)));
}

// The elements of f(element) for each element, one inner sequence after the
// other. f may return a container (kept for the inner pass), a reference to one
// (read live) or a Seq.
template <detail::SequenceLike R, detail::ElementFunction<R> F>
auto flatMap(R&& source, F f) {
  using T = SeqElem<R>;
  using U = SeqElem<std::invoke_result_t<F&, const T&>>;
  auto up = detail::lazySource(std::forward<R>(source), true);
  auto inner = [f = std::move(f)](const T& x) mutable { return seqOf(f(x)); };
  return Seq<U>(
      std::make_shared<const detail::FlatSource<T, U, decltype(inner)>>(std::move(up), std::move(inner)));
}

// The elements of each inner sequence in turn.
template <detail::SequenceLike R>
auto flatten(R&& source) {
  using T = SeqElem<R>;
  using U = SeqElem<const T&>;
  auto up = detail::lazySource(std::forward<R>(source), false);
  auto inner = [](const T& x) { return seqOf(x); };
  return Seq<U>(
      std::make_shared<const detail::FlatSource<T, U, decltype(inner)>>(std::move(up), std::move(inner)));
}

// The elements that are not null (pointers, optionals, anything comparable
// with nullptr); other elements all stay.
template <detail::SequenceLike R>
Seq<SeqElem<R>> notNulls(R&& source) {
  using T = SeqElem<R>;
  auto up = detail::lazySource(std::forward<R>(source), false);
  auto p = [](const T& x) { return !detail::isNullValue(x); };
  return Seq<T>(std::make_shared<const detail::FilterSource<T, decltype(p)>>(std::move(up), p));
}

// The texts that are not "": null texts stay.
template <detail::SequenceLike R>
Seq<SeqElem<R>> notEmpties(R&& source) {
  using T = SeqElem<R>;
  auto up = detail::lazySource(std::forward<R>(source), false);
  auto p = [](const T& x) { return isNotEmpty(x); };
  return Seq<T>(std::make_shared<const detail::FilterSource<T, decltype(p)>>(std::move(up), p));
}

// The pairs (element, index), the index counted from 0.
template <detail::SequenceLike R>
Seq<std::pair<SeqElem<R>, int>> withIndex(R&& source) {
  using T = SeqElem<R>;
  using U = std::pair<T, int>;
  auto up = detail::lazySource(std::forward<R>(source), false);
  auto f = [](int i, const T& x) { return U(x, i); };
  return Seq<U>(std::make_shared<const detail::IndexedSource<T, U, decltype(f)>>(std::move(up), f));
}

// f(index, element) for each element: index first.
template <detail::SequenceLike R, detail::IndexedFunction<R> F>
auto mapIndexed(R&& source, F f) {
  using T = SeqElem<R>;
  using U = std::remove_cvref_t<std::invoke_result_t<F&, int, const T&>>;
  auto up = detail::lazySource(std::forward<R>(source), false);
  return Seq<U>(std::make_shared<const detail::IndexedSource<T, U, F>>(std::move(up), std::move(f)));
}

// Entries (key(element), value(element)).
template <detail::SequenceLike R, detail::ElementFunction<R> KF, detail::ElementFunction<R> VF>
auto toEntries(R&& source, KF key, VF value) {
  using T = SeqElem<R>;
  using K = std::remove_cvref_t<std::invoke_result_t<KF&, const T&>>;
  using V = std::remove_cvref_t<std::invoke_result_t<VF&, const T&>>;
  return map(std::forward<R>(source), [key = std::move(key), value = std::move(value)](const T& x) mutable {
    return std::pair<K, V>(key(x), value(x));
  });
}

// New entries (first, second) from a sequence of pairs or of dictionary entries.
template <detail::PairSequence R>
auto toEntries(R&& source) {
  using T = SeqElem<R>;
  using K = std::remove_cv_t<typename T::first_type>;
  using V = std::remove_cv_t<typename T::second_type>;
  return map(std::forward<R>(source), [](const T& e) { return std::pair<K, V>(e.first, e.second); });
}

// The elements in an order drawn anew at every enumeration from `random`
// (a draw of two 64-bit words makes one element's 128-bit key). Copy the
// result with toList when one order must serve several passes. There is no
// default source: every caller passes its own seeded one (the engine's
// plat::Random, a fight's), so that a run repeats; an empty one throws
// ArgumentNullException here.
template <detail::SequenceLike R>
Seq<SeqElem<R>> shuffled(R&& source, RandomBits random) {
  using T = SeqElem<R>;
  if (!random) throw ArgumentNullException("random");
  auto up = detail::lazySource(std::forward<R>(source), false);
  return Seq<T>(std::make_shared<const detail::ShuffleSource<T>>(std::move(up), std::move(random)));
}

// Runs the action on each element in order. A failing action stops the pass and
// its error reaches the caller unchanged. Containers are walked directly, so
// the action may change the elements of a container it was given.
template <detail::SequenceLike R, class F>
void forEach(R&& source, F&& action) {
  detail::iterate(source, [&](auto&& x) { action(x); });
}

// action(index, element) for each element in order.
template <detail::SequenceLike R, class F>
void forEachIndexed(R&& source, F&& action) {
  int index = 0;
  detail::iterate(source, [&](auto&& x) { action(index++, x); });
}

// Runs the action once for every element on worker threads, in any order and
// possibly at the same time, and returns when all have finished. When actions
// fail, the first failure is rethrown after the others finished.
template <detail::SequenceLike R, class F>
void parallelForEach(R&& source, F&& action) {
  using T = SeqElem<R>;
  std::vector<T> items;
  detail::iterate(source, [&](const auto& x) { items.push_back(x); });
  if (items.empty()) return;
  const std::size_t workers =
      std::min<std::size_t>(items.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < items.size();) {
      try {
        action(static_cast<const T&>(items[i]));
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(workers - 1);
  for (std::size_t t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Kelvanes
}  // namespace core
