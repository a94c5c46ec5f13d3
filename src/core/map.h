#pragma once
// Map<K, V>: the game's keyed dictionary.
//
// Two properties the rest of the game leans on:
//  - get()/operator[] never fail and never insert: an absent key (or a null
//    pointer key) gives the value type's default (nullptr, 0, false, Dim3::ZERO);
//  - enumeration order is fixed by numbered places, not by hashes: a new entry
//    takes the most recently freed place, else the place after the highest one
//    used; Clear() starts again at the first place. Without removals a map
//    therefore enumerates in insertion order, and the order never depends on
//    hash values, which keeps fights deterministic.
//
// ConcurrentHashSet<T> shares the places rule, except that a set emptied by
// removals starts again at the first place. ConcurrentList<T> is a plain list.
// ("Concurrent" is historical: nothing here locks; all of it is main-thread.)
//
// Changing a container while it is enumerated makes the enumeration throw
// InvalidOperationException at its next step.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/exceptions.h"

namespace core {

// ---------------------------------------------------------------- hashing
namespace detail {
inline std::size_t hashCombine(std::size_t seed, std::size_t h) {
  // Unsigned arithmetic throughout: overflow wraps, never undefined.
  return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
template <class T>
concept HasHashCode = requires(const T& t) {
  { t.hashCode() } -> std::convertible_to<std::size_t>;
};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsTuple : std::false_type {};
template <class... A>
struct IsTuple<std::tuple<A...>> : std::true_type {};
}  // namespace detail

// Hash used by Map and the sets: members and objects by identity (pointer),
// value records through their hashCode(), pairs and tuples field by field.
template <class K>
struct Hash {
  std::size_t operator()(const K& k) const {
    if constexpr (detail::HasHashCode<K>) {
      return static_cast<std::size_t>(k.hashCode());
    } else if constexpr (detail::IsPair<K>::value) {
      using A = std::remove_cvref_t<decltype(k.first)>;
      using B = std::remove_cvref_t<decltype(k.second)>;
      return detail::hashCombine(Hash<A>{}(k.first), Hash<B>{}(k.second));
    } else if constexpr (detail::IsTuple<K>::value) {
      std::size_t seed = 0;
      std::apply(
          [&](const auto&... e) {
            ((seed = detail::hashCombine(seed, Hash<std::remove_cvref_t<decltype(e)>>{}(e))), ...);
          },
          k);
      return seed;
    } else if constexpr (std::is_enum_v<K>) {
      return std::hash<std::underlying_type_t<K>>{}(static_cast<std::underlying_type_t<K>>(k));
    } else {
      return std::hash<K>{}(k);
    }
  }
};

// Whether a key counts as "null": only pointer-like keys can be.
template <class K>
constexpr bool isNullKey(const K& k) {
  if constexpr (std::is_pointer_v<K>) {
    return k == nullptr;
  } else if constexpr (requires { k == nullptr; }) {
    return k == nullptr;
  } else {
    return false;
  }
}

// ---------------------------------------------------------------- slot table
namespace detail {

struct NoValue {};

// Entries in numbered places with a LIFO free list, chained into hash buckets.
template <class K, class V, class H, class Eq, bool ResetWhenEmpty>
class SlotTable {
 public:
  using Entry = std::pair<const K, V>;

  SlotTable() = default;
  SlotTable(const SlotTable& o) : hash_(o.hash_), eq_(o.eq_) {
    // A copy holds the entries in the source's order, without free places.
    for (const auto& e : o) insertNew(e.first, e.second);
  }
  SlotTable& operator=(const SlotTable& o) {
    if (this != &o) {
      SlotTable tmp(o);
      swap(tmp);
    }
    return *this;
  }
  SlotTable(SlotTable&& o) noexcept { swap(o); }
  SlotTable& operator=(SlotTable&& o) noexcept {
    if (this != &o) {
      clearAll();
      swap(o);
    }
    return *this;
  }
  explicit SlotTable(H h, Eq eq = Eq{}) : hash_(std::move(h)), eq_(std::move(eq)) {}

  void swap(SlotTable& o) noexcept {
    std::swap(slots_, o.slots_);
    std::swap(buckets_, o.buckets_);
    std::swap(free_, o.free_);
    std::swap(count_, o.count_);
    std::swap(used_, o.used_);
    std::swap(hash_, o.hash_);
    std::swap(eq_, o.eq_);
    ++version_;
    ++o.version_;
  }

  int count() const { return count_; }

  const Entry* find(const K& k) const {
    if (buckets_.empty()) return nullptr;
    const std::size_t h = mixed(k);
    for (int i = buckets_[h & (buckets_.size() - 1)]; i >= 0; i = slots_[i].next) {
      const Slot& s = slots_[i];
      if (s.hash == h && eq_(s.entry->first, k)) return &*s.entry;
    }
    return nullptr;
  }
  Entry* find(const K& k) { return const_cast<Entry*>(std::as_const(*this).find(k)); }

  // A lookup by a value of another type that hashes and compares equal to the
  // key it stands for (a text view for a text key): no key is made.
  template <class Q>
  const Entry* findLike(const Q& q) const {
    if (buckets_.empty()) return nullptr;
    std::size_t h = Hash<Q>{}(q)*0x9e3779b97f4a7c15ULL;
    h ^= h >> 29;
    for (int i = buckets_[h & (buckets_.size() - 1)]; i >= 0; i = slots_[i].next) {
      const Slot& s = slots_[i];
      if (s.hash == h && s.entry->first == q) return &*s.entry;
    }
    return nullptr;
  }

  // Stores or replaces; returns true when a new entry was made.
  template <class VV>
  bool store(const K& k, VV&& v) {
    if (Entry* e = find(k)) {
      e->second = std::forward<VV>(v);
      ++version_;
      return false;
    }
    insertNew(k, std::forward<VV>(v));
    return true;
  }

  template <class VV>
  void insertNew(const K& k, VV&& v) {
    const std::size_t h = mixed(k);
    int index;
    if (free_ >= 0) {
      index = free_;
      free_ = slots_[index].next;
    } else {
      if (used_ == static_cast<int>(slots_.size())) grow();
      index = used_++;
    }
    Slot& s = slots_[index];
    s.entry.emplace(k, std::forward<VV>(v));
    s.hash = h;
    const std::size_t b = h & (buckets_.size() - 1);
    s.next = buckets_[b];
    buckets_[b] = index;
    ++count_;
    ++version_;
  }

  bool erase(const K& k) {
    if (buckets_.empty()) return false;
    const std::size_t h = mixed(k);
    const std::size_t b = h & (buckets_.size() - 1);
    int prev = -1;
    for (int i = buckets_[b]; i >= 0; prev = i, i = slots_[i].next) {
      Slot& s = slots_[i];
      if (s.hash == h && eq_(s.entry->first, k)) {
        if (prev < 0) {
          buckets_[b] = s.next;
        } else {
          slots_[prev].next = s.next;
        }
        s.entry.reset();
        s.next = free_;
        free_ = i;
        --count_;
        ++version_;
        if (ResetWhenEmpty && count_ == 0) clearAll();
        return true;
      }
    }
    return false;
  }

  void clearAll() {
    for (int i = 0; i < used_; ++i) slots_[i].entry.reset();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    free_ = -1;
    count_ = 0;
    used_ = 0;
    ++version_;
  }

  void reserve(int n) {
    while (static_cast<int>(slots_.size()) < n) grow();
  }

  // Iteration over occupied places in ascending order; fails once the table
  // changed under it.
  template <bool Const>
  class Iter {
   public:
    using Table = std::conditional_t<Const, const SlotTable, SlotTable>;
    using value_type = Entry;
    using reference = std::conditional_t<Const, const Entry&, Entry&>;
    using pointer = std::conditional_t<Const, const Entry*, Entry*>;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    Iter() = default;
    Iter(Table* t, int i) : t_(t), i_(i), version_(t->version_) { skip(); }
    reference operator*() const { return *t_->slots_[i_].entry; }
    pointer operator->() const { return &*t_->slots_[i_].entry; }
    Iter& operator++() {
      if (t_->version_ != version_) {
        throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
      }
      ++i_;
      skip();
      return *this;
    }
    Iter operator++(int) {
      Iter r = *this;
      ++*this;
      return r;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }

   private:
    void skip() {
      while (i_ < t_->used_ && !t_->slots_[i_].entry) ++i_;
    }
    Table* t_ = nullptr;
    int i_ = 0;
    std::uint64_t version_ = 0;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, used_); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, used_); }

 private:
  // Identity hashes of members are aligned addresses: spread them before the
  // low bits pick a bucket.
  std::size_t mixed(const K& k) const {
    std::size_t h = hash_(k) * 0x9e3779b97f4a7c15ULL;
    return h ^ (h >> 29);
  }

  struct Slot {
    std::optional<Entry> entry;
    std::size_t hash = 0;
    int next = -1;
  };

  void grow() {
    const std::size_t newSize = slots_.empty() ? 8 : slots_.size() * 2;
    std::vector<Slot> moved(newSize);
    for (int i = 0; i < used_; ++i) {
      if (slots_[i].entry) moved[i].entry.emplace(std::move(*slots_[i].entry));
      moved[i].hash = slots_[i].hash;
      moved[i].next = slots_[i].next;  // free-list links survive; chains are rebuilt
    }
    slots_ = std::move(moved);
    buckets_.assign(newSize, -1);
    for (int i = 0; i < used_; ++i) {
      if (!slots_[i].entry) continue;
      const std::size_t b = slots_[i].hash & (newSize - 1);
      slots_[i].next = buckets_[b];
      buckets_[b] = i;
    }
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  int free_ = -1;
  int count_ = 0;
  int used_ = 0;  // places handed out so far (the high-water mark)
  std::uint64_t version_ = 0;
  [[no_unique_address]] H hash_{};
  [[no_unique_address]] Eq eq_{};
};

// An iterator over a table that hands out the key or the value of each entry.
template <class Base, bool Second>
class ProjectIter {
 public:
  using entry_type = std::remove_cvref_t<decltype(*std::declval<Base>())>;
  using value_type = std::remove_cvref_t<
      std::conditional_t<Second, typename entry_type::second_type, typename entry_type::first_type>>;
  using reference = const value_type&;
  using pointer = const value_type*;
  using difference_type = std::ptrdiff_t;
  using iterator_category = std::forward_iterator_tag;
  ProjectIter() = default;
  explicit ProjectIter(Base it) : it_(it) {}
  reference operator*() const {
    if constexpr (Second) {
      return it_->second;
    } else {
      return it_->first;
    }
  }
  pointer operator->() const { return &**this; }
  ProjectIter& operator++() {
    ++it_;
    return *this;
  }
  ProjectIter operator++(int) {
    ProjectIter r = *this;
    ++it_;
    return r;
  }
  bool operator==(const ProjectIter& o) const { return it_ == o.it_; }

 private:
  Base it_{};
};

}  // namespace detail

// ---------------------------------------------------------------- Map
template <class K, class V, class H = Hash<K>, class Eq = std::equal_to<K>>
class Map {
  using Table = detail::SlotTable<K, V, H, Eq, false>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = typename Table::Entry;
  using iterator = typename Table::iterator;
  using const_iterator = typename Table::const_iterator;

  Map() = default;
  Map(std::initializer_list<std::pair<K, V>> init) {
    for (const auto& [k, v] : init) set(k, v);
  }

  // The value stored under `key`, or V's default; never inserts, never throws.
  const V& get(const K& key) const {
    if (isNullKey(key)) return defaultValue();
    const value_type* e = table_.find(key);
    return e ? e->second : defaultValue();
  }
  const V& operator[](const K& key) const { return get(key); }

  // Strict lookup, as a plain dictionary does: an absent key throws.
  const V& at(const K& key) const {
    if (isNullKey(key)) throw ArgumentNullException("key");
    const value_type* e = table_.find(key);
    if (!e) throw KeyNotFoundException();
    return e->second;
  }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

  // Adds, or replaces the value of a present key in its place.
  template <class VV = V>
  void set(const K& key, VV&& value) {
    if (isNullKey(key)) throw ArgumentNullException("key");
    table_.store(key, std::forward<VV>(value));
  }

  template <class VV = V>
  void Add(const K& key, VV&& value) {
    if (isNullKey(key)) throw ArgumentNullException("key");
    if (table_.find(key)) throw DuplicateKeyException();
    table_.insertNew(key, std::forward<VV>(value));
  }

  bool Remove(const K& key) { return !isNullKey(key) && table_.erase(key); }
  bool ContainsKey(const K& key) const { return !isNullKey(key) && table_.find(key) != nullptr; }
  bool ContainsValue(const V& value) const {
    for (const auto& e : table_)
      if (e.second == value) return true;
    return false;
  }
  bool TryGetValue(const K& key, V& out) const {
    const value_type* e = isNullKey(key) ? nullptr : table_.find(key);
    out = e ? e->second : V{};
    return e != nullptr;
  }
  // A pointer to the stored value, or nullptr: for callers that update in place.
  V* find(const K& key) {
    value_type* e = isNullKey(key) ? nullptr : table_.find(key);
    return e ? &e->second : nullptr;
  }
  const V* find(const K& key) const {
    const value_type* e = isNullKey(key) ? nullptr : table_.find(key);
    return e ? &e->second : nullptr;
  }

  // The entry of a key given as a value of another type that hashes and
  // compares like it, such as a text view for a text key (std::hash gives a
  // text and its view the same hash); nullptr when absent. Makes no key, so
  // it allocates nothing.
  template <class Q>
  requires std::is_same_v<H, Hash<K>> && requires(const K& k, const Q& q) { k == q; }
  const value_type* findEntryLike(const Q& q) const { return table_.findLike(q); }

  int Count() const { return table_.count(); }
  bool empty() const { return table_.count() == 0; }
  void Clear() { table_.clearAll(); }
  void reserve(int n) { table_.reserve(n); }

  // Same entries with equal values, whatever the order.
  bool matches(const Map& o) const {
    if (Count() != o.Count()) return false;
    for (const auto& [k, v] : table_) {
      const value_type* e = o.table_.find(k);
      if (!e || !(e->second == v)) return false;
    }
    return true;
  }

  iterator begin() { return table_.begin(); }
  iterator end() { return table_.end(); }
  const_iterator begin() const { return table_.begin(); }
  const_iterator end() const { return table_.end(); }

  // Live views of the keys and the values, in enumeration order.
  template <bool Second>
  class View {
   public:
    using It = detail::ProjectIter<const_iterator, Second>;
    explicit View(const Map* m) : m_(m) {}
    It begin() const { return It(m_->begin()); }
    It end() const { return It(m_->end()); }
    int size() const { return m_->Count(); }

   private:
    const Map* m_;
  };
  View<false> Keys() const { return View<false>(this); }
  View<true> Values() const { return View<true>(this); }

 private:
  static const V& defaultValue() {
    static const V value{};
    return value;
  }
  Table table_;
};

// ---------------------------------------------------------------- sets, lists
template <class T, class H = Hash<T>, class Eq = std::equal_to<T>>
class ConcurrentHashSet {
  using Table = detail::SlotTable<T, detail::NoValue, H, Eq, true>;

 public:
  ConcurrentHashSet() = default;
  template <class Range>
  explicit ConcurrentHashSet(const Range& items) {
    for (const auto& e : items) Add(e);
  }
  ConcurrentHashSet(std::initializer_list<T> items) {
    for (const auto& e : items) Add(e);
  }

  bool Add(const T& v) {
    if (table_.find(v)) return false;
    table_.insertNew(v, detail::NoValue{});
    return true;
  }
  void set(const T& v) { Add(v); }
  bool Remove(const T& v) { return table_.erase(v); }
  bool Contains(const T& v) const { return table_.find(v) != nullptr; }
  int Count() const { return table_.count(); }
  void Clear() { table_.clearAll(); }

  using It = detail::ProjectIter<typename Table::const_iterator, false>;
  It begin() const { return It(table_.begin()); }
  It end() const { return It(table_.end()); }

 private:
  Table table_;
};

template <class T>
using ConcurrentList = std::vector<T>;

// A type tag handed to functions that must be told a class.
template <class T>
struct Class {
  using type = T;
};

}  // namespace core
