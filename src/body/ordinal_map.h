#pragma once
// OrdinalMap and OrdinalList: the joint map, the part map and the draw-order
// lists of a pose, kept in fixed arrays indexed by the key's ordinal.
//
// A pose is copied, blended and solved for every fighter on every frame, so it
// must be a plain value: no node allocations, no hashing, a copy is a memcpy.
// The keys are enumeration members with a fixed member count, which makes a
// slot per member the natural store. Enumeration follows the key's
// declaration order, which is the order in which every pose fills its maps.
#include <array>
#include <cstddef>
#include <utility>

namespace body {

// A map from the members of the enumeration K to V with one slot per member.
// Like core::Map, find() of an absent key gives nullptr and never inserts.
template <class K, class V>
class OrdinalMap {
 public:
  static constexpr int N = K::memberCount();

  bool ContainsKey(const K* key) const { return key && present_[index(key)]; }
  int Count() const {
    int n = 0;
    for (bool p : present_) n += p ? 1 : 0;
    return n;
  }

  V* find(const K* key) { return ContainsKey(key) ? &vals_[index(key)] : nullptr; }
  const V* find(const K* key) const { return ContainsKey(key) ? &vals_[index(key)] : nullptr; }

  // Stores v under key, replacing an earlier entry.
  void set(const K* key, const V& v) {
    vals_[index(key)] = v;
    present_[index(key)] = true;
  }
  bool Remove(const K* key) {
    if (!ContainsKey(key)) return false;
    present_[index(key)] = false;
    vals_[index(key)] = V{};
    return true;
  }
  void Clear() {
    present_.fill(false);
    vals_.fill(V{});
  }

  // Present entries in key declaration order, as (key, value&) pairs.
  template <class Self, class Val>
  class Iter {
   public:
    Iter(Self* map, int at) : map_(map), at_(at) { skip(); }
    std::pair<const K*, Val&> operator*() const { return {K::values()[at_], map_->vals_[at_]}; }
    Iter& operator++() {
      ++at_;
      skip();
      return *this;
    }
    bool operator==(const Iter& o) const { return at_ == o.at_; }

   private:
    void skip() {
      while (at_ < N && !map_->present_[at_]) ++at_;
    }
    Self* map_;
    int at_;
  };
  using iterator = Iter<OrdinalMap, V>;
  using const_iterator = Iter<const OrdinalMap, const V>;
  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, N); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, N); }

 private:
  static std::size_t index(const K* key) { return static_cast<std::size_t>(key->ordinal()); }

  std::array<V, N> vals_{};
  std::array<bool, N> present_{};
};

// A list of at most one entry per member of K (a draw order holds each part
// once). An entry beyond that capacity is not stored: push_back says false.
template <class K>
class OrdinalList {
 public:
  static constexpr int CAPACITY = K::memberCount();

  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const K* operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
  const K* const* begin() const { return items_.data(); }
  const K* const* end() const { return items_.data() + size_; }

  bool push_back(const K* key) {
    if (size_ == CAPACITY) return false;
    items_[static_cast<std::size_t>(size_++)] = key;
    return true;
  }
  void clear() { size_ = 0; }

  bool operator==(const OrdinalList& o) const {
    if (size_ != o.size_) return false;
    for (int i = 0; i < size_; ++i) {
      if (items_[static_cast<std::size_t>(i)] != o.items_[static_cast<std::size_t>(i)]) return false;
    }
    return true;
  }

 private:
  std::array<const K*, CAPACITY> items_{};
  int size_ = 0;
};

}  // namespace body
