#pragma once
// Seq<T>: a lazy sequence that is computed anew at every enumeration.
//
// A Seq holds only a shared, immutable recipe (its Source). Each begin() opens a
// fresh Cursor that walks the recipe's source from the start, so two passes over
// the same Seq run every function again and see the source's current contents.
// Nothing is cached. (std::views are not used because some of their adaptors
// cache begin(), which would freeze the first pass.)
//
// A default-constructed Seq is the null sequence: enumerating it throws
// ArgumentNullException, and the helpers that take a sequence treat it as a
// missing one.
//
// Containers are seen as sequences through seqOf(): an lvalue container is
// borrowed (the Seq reads it live, so it must outlive the Seq), an rvalue
// container is moved into the Seq, a pointer to a container is borrowed and a
// null pointer gives the null sequence.
//
// This header also holds the small traits the helper library shares: what
// counts as a sequence, its element type, and eager iteration over any of them.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/exceptions.h"

namespace core {

template <class T>
class Seq {
 public:
  using value_type = T;

  // One pass over a sequence. next() gives the next element, or nullptr at the
  // end; the element stays valid until the following call.
  class Cursor {
   public:
    virtual ~Cursor() = default;
    virtual const T* next() = 0;
  };

  // The recipe of a sequence: opens a new pass each time it is asked.
  class Source {
   public:
    virtual ~Source() = default;
    virtual std::unique_ptr<Cursor> open() const = 0;
  };

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using pointer = const T*;
    using iterator_concept = std::input_iterator_tag;
    using iterator_category = std::input_iterator_tag;

    iterator() = default;
    iterator(iterator&&) noexcept = default;
    iterator& operator=(iterator&&) noexcept = default;

    const T& operator*() const { return *item_; }
    const T* operator->() const { return item_; }
    iterator& operator++() {
      item_ = cursor_->next();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.item_ == nullptr; }

   private:
    friend class Seq;
    // The iterator keeps the recipe alive, so a pass may outlive the Seq object
    // it started from.
    explicit iterator(std::shared_ptr<const Source> source)
        : source_(std::move(source)), cursor_(source_->open()), item_(cursor_->next()) {}

    std::shared_ptr<const Source> source_;
    std::unique_ptr<Cursor> cursor_;
    const T* item_ = nullptr;
  };

  Seq() = default;
  explicit Seq(std::shared_ptr<const Source> source) : source_(std::move(source)) {}

  bool isNull() const { return source_ == nullptr; }

  iterator begin() const { return iterator(checked()); }
  std::default_sentinel_t end() const { return {}; }

  // A new pass, for helpers that drive the cursor themselves. The cursor reads
  // the recipe this Seq holds: keep the Seq alive until the pass ends.
  std::unique_ptr<Cursor> open() const { return checked()->open(); }

 private:
  const std::shared_ptr<const Source>& checked() const {
    if (!source_) throw ArgumentNullException("source");
    return source_;
  }

  std::shared_ptr<const Source> source_;
};

namespace detail {

template <class T>
struct IsSeq : std::false_type {};
template <class T>
struct IsSeq<Seq<T>> : std::true_type {};

// Anything with begin() and end() that can be walked with ++ and !=.
template <class C>
concept Iterable = requires(const C& c) {
  c.begin() != c.end();
  *c.begin();
};

// Texts are ranges of characters, but the helpers never treat them as sequences.
template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

// Containers walked by index: vectors, arrays, deques.
template <class C>
concept RandomAccess = Iterable<C> && requires(const C& c, std::size_t i) {
  requires std::random_access_iterator<decltype(c.begin())>;
  { c.size() } -> std::convertible_to<std::size_t>;
  requires std::is_lvalue_reference_v<decltype(c[i])>;
};

template <class R>
concept SequenceLike = IsSeq<std::remove_cvref_t<R>>::value ||
                       (Iterable<std::remove_cvref_t<R>> && !TextLike<std::remove_cvref_t<R>>) ||
                       (std::is_pointer_v<std::remove_cvref_t<R>> &&
                        Iterable<std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<R>>>> &&
                        !TextLike<std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<R>>>>);

template <class R, class = void>
struct SeqElemOf;
template <class T>
struct SeqElemOf<Seq<T>> {
  using type = T;
};
template <class C>
requires Iterable<C>
struct SeqElemOf<C> {
  using type = std::remove_cvref_t<decltype(*std::declval<const C&>().begin())>;
};
template <class C>
requires Iterable<std::remove_cv_t<C>>
struct SeqElemOf<C*> {
  using type = typename SeqElemOf<std::remove_cv_t<C>>::type;
};

}  // namespace detail

// The element type of a sequence, a container or a pointer to a container.
template <class R>
using SeqElem = typename detail::SeqElemOf<std::remove_cvref_t<R>>::type;

namespace detail {

// Functions the helpers call on the elements of a sequence R.
template <class R>
using ElemRef = const SeqElem<R>&;
template <class F, class R>
concept ElementFunction = std::invocable<F&, ElemRef<R>>;
template <class P, class R>
concept ElementPredicate = std::predicate<P&, ElemRef<R>>;
template <class F, class R>
concept IndexedFunction = std::invocable<F&, int, ElemRef<R>>;
// A sequence of pairs or dictionary entries.
template <class R>
concept PairSequence = SequenceLike<R> && requires(const SeqElem<R>& e) {
  e.first;
  e.second;
};

// A container read live through a pointer (borrowed) or kept alive by the Seq
// (owned). Index-based containers are walked by index and checked against their
// current size at every step, so an action that appends during a pass never
// reads through an invalidated iterator.
template <class C>
class ContainerSource final : public Seq<SeqElem<C>>::Source {
  using T = SeqElem<C>;
  using Cursor = typename Seq<T>::Cursor;
  using Ref = decltype(*std::declval<const C&>().begin());

 public:
  explicit ContainerSource(const C* borrowed) : c_(borrowed) {}
  explicit ContainerSource(std::shared_ptr<const C> owned) : c_(owned.get()), owned_(std::move(owned)) {}

  std::unique_ptr<Cursor> open() const override {
    if constexpr (RandomAccess<C>) {
      return std::make_unique<ByIndex>(c_);
    } else {
      return std::make_unique<ByIterator>(c_);
    }
  }

 private:
  struct ByIndex final : Cursor {
    explicit ByIndex(const C* c) : c(c) {}
    const T* next() override { return i < c->size() ? &(*c)[i++] : nullptr; }
    const C* c;
    std::size_t i = 0;
  };

  // Advances only when asked for the next element, so the element handed out
  // last stays put, and a container that checks for changes reports them at
  // the step after the change.
  struct ByIterator final : Cursor {
    using It = decltype(std::declval<const C&>().begin());
    explicit ByIterator(const C* c) : c(c) {}
    const T* next() override {
      if (!it) {
        it.emplace(c->begin());
      } else {
        ++*it;
      }
      if (!(*it != c->end())) return nullptr;
      if constexpr (std::is_lvalue_reference_v<Ref>) {
        return &**it;
      } else {
        value.emplace(**it);
        return &*value;
      }
    }
    const C* c;
    std::optional<It> it;
    std::optional<T> value;
  };

  const C* c_;
  std::shared_ptr<const C> owned_;
};

}  // namespace detail

// A sequence view of `source` (see the header comment for borrowing rules).
template <detail::SequenceLike R>
Seq<SeqElem<R>> seqOf(R&& source) {
  using Plain = std::remove_cvref_t<R>;
  if constexpr (detail::IsSeq<Plain>::value) {
    return source;
  } else if constexpr (std::is_pointer_v<Plain>) {
    using C = std::remove_cv_t<std::remove_pointer_t<Plain>>;
    if (source == nullptr) return {};
    return Seq<SeqElem<R>>(std::make_shared<const detail::ContainerSource<C>>(source));
  } else if constexpr (std::is_lvalue_reference_v<R>) {
    return Seq<SeqElem<R>>(std::make_shared<const detail::ContainerSource<Plain>>(&source));
  } else {
    auto owned = std::make_shared<const Plain>(std::move(source));
    return Seq<SeqElem<R>>(std::make_shared<const detail::ContainerSource<Plain>>(std::move(owned)));
  }
}

namespace detail {

// Whether a sequence argument is missing: a null Seq or a null pointer.
template <class R>
bool isNullSequence(const R& source) {
  using Plain = std::remove_cvref_t<R>;
  if constexpr (IsSeq<Plain>::value) {
    return source.isNull();
  } else if constexpr (std::is_pointer_v<Plain>) {
    return source == nullptr;
  } else {
    return false;
  }
}

// Eager pass over any sequence: `f(element)` for each element in order; when f
// returns bool, false stops the pass. A missing sequence throws
// ArgumentNullException("source"). Containers are walked directly, without a Seq.
template <class R, class F>
void iterate(R&& source, F&& f) {
  using Plain = std::remove_cvref_t<R>;
  auto call = [&f](auto&& x) -> bool {
    if constexpr (std::is_same_v<decltype(f(x)), bool>) {
      return f(x);
    } else {
      f(x);
      return true;
    }
  };
  if constexpr (IsSeq<Plain>::value) {
    auto cursor = source.open();
    while (const auto* x = cursor->next()) {
      if (!call(*x)) return;
    }
  } else if constexpr (std::is_pointer_v<Plain>) {
    if (source == nullptr) throw ArgumentNullException("source");
    for (auto it = source->begin(); it != source->end(); ++it) {
      if (!call(*it)) return;
    }
  } else if constexpr (RandomAccess<Plain>) {
    // By index, checked against the current size, so an action that appends
    // to the container never steps through an invalidated iterator.
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (!call(source[i])) return;
    }
  } else {
    for (auto it = source.begin(); it != source.end(); ++it) {
      if (!call(*it)) return;
    }
  }
}

// The element count when the sequence knows it without a pass, else -1.
template <class R>
long knownCount(const R& source) {
  if constexpr (requires { source.size(); }) {
    return static_cast<long>(source.size());
  } else if constexpr (requires { source.Count(); }) {
    return static_cast<long>(source.Count());
  } else {
    return -1;
  }
}

}  // namespace detail

}  // namespace core
