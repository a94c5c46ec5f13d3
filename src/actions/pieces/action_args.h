#pragma once
// ArgSlots: the mixed-argument builders of actions and alias common functions.
//
// A builder takes its pieces in any order and sorts each into the slot of its
// kind: every slot starts at its kind's shared EMPTY piece; each argument is
// stored in every slot whose kind it is (a derived class counts as its base);
// a later argument of a kind replaces an earlier one; null arguments are
// skipped.
//
//     ArgSlots<Move, Trans> slots;
//     slots.sort(std::move(walk), nullptr, &Trans::EMPTY(), std::move(trans));
//     slots.get<Move>();   // walk
//     slots.get<Trans>();  // trans: the later one wins
//
// An argument is handed over as a std::unique_ptr (the slot takes it), a
// std::shared_ptr (shared), or a plain pointer to a piece that outlives the
// builder's product (the master pieces and the EMPTY ones, which live for the
// run). An argument of no kind is a compile error: a piece that would be
// silently dropped is a mistake in the table that passes it.
//
// The EMPTY pieces are shared by every product that lacks that kind and are
// never changed: slots hand them out as const.
#include <concepts>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace actions {

// A piece in a slot: shared, read-only.
template <class T>
using ArgPtr = std::shared_ptr<const T>;

// The kind's EMPTY piece (a function or a constant of the kind), shared
// without ownership: it lives for the run.
template <class T>
ArgPtr<T> emptyArg() {
  if constexpr (requires { T::EMPTY(); }) {
    return ArgPtr<T>(std::shared_ptr<void>(), &T::EMPTY());
  } else {
    return ArgPtr<T>(std::shared_ptr<void>(), &T::EMPTY);
  }
}

namespace detail {
template <class A>
struct ArgElement {
  using type = void;
};
template <class U, class D>
struct ArgElement<std::unique_ptr<U, D>> {
  using type = std::remove_cv_t<U>;
};
template <class U>
struct ArgElement<std::shared_ptr<U>> {
  using type = std::remove_cv_t<U>;
};
template <class U>
struct ArgElement<U*> {
  using type = std::remove_cv_t<U>;
};

template <class E, class A>
std::shared_ptr<const E> toShared(A&& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_pointer_v<D>) {
    return std::shared_ptr<const E>(std::shared_ptr<void>(), a);
  } else {
    return std::shared_ptr<const E>(std::forward<A>(a));
  }
}
}  // namespace detail

template <class... Kinds>
class ArgSlots {
 public:
  ArgSlots() : slots_(emptyArg<Kinds>()...) {}

  template <class... A>
  void sort(A&&... args) {
    (take(std::forward<A>(args)), ...);
  }

  template <class K>
  const K& get() const {
    return *std::get<ArgPtr<K>>(slots_);
  }
  template <class K>
  const ArgPtr<K>& ptr() const {
    return std::get<ArgPtr<K>>(slots_);
  }

 private:
  template <class A>
  void take(A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, std::nullptr_t>) {
      return;
    } else {
      using E = typename detail::ArgElement<D>::type;
      static_assert(!std::is_void_v<E>, "an argument is handed over as a unique_ptr, shared_ptr or pointer");
      static_assert((std::derived_from<E, Kinds> || ...), "an argument of no kind this builder takes");
      if (a == nullptr) return;
      const std::shared_ptr<const E> piece = detail::toShared<E>(std::forward<A>(a));
      (store<Kinds, E>(piece), ...);
    }
  }
  template <class K, class E>
  void store(const std::shared_ptr<const E>& piece) {
    if constexpr (std::derived_from<E, K>) std::get<ArgPtr<K>>(slots_) = piece;
  }

  std::tuple<ArgPtr<Kinds>...> slots_;
};

}  // namespace actions
