#pragma once
// LinkedHashMap<K, V>: a dictionary that keeps insertion order under every
// operation. Removing an entry leaves the others in order, storing under a
// present key keeps the entry where it is, and freed places are never reused
// (unlike Map). A lookup of an absent key throws KeyNotFoundException; callers
// test with ContainsKey or TryGetValue. Keys() and Values() are copies.
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/map.h"

namespace core {

template <class K, class V, class H = Hash<K>, class Eq = std::equal_to<K>>
class LinkedHashMap {
  using List = std::list<std::pair<const K, V>>;

 public:
  using value_type = std::pair<const K, V>;

  LinkedHashMap() = default;
  explicit LinkedHashMap(int capacity, H h = H{}, Eq eq = Eq{}) : dict_(0, std::move(h), std::move(eq)) {
    if (capacity < 0) throw ArgumentOutOfRangeException("capacity");
    dict_.reserve(static_cast<std::size_t>(capacity));
  }
  // Stores each pair in order: a repeated key keeps its first place and takes
  // its last value.
  template <class Range>
  static LinkedHashMap from(const Range& source) {
    LinkedHashMap m;
    for (const auto& [k, v] : source) m.set(k, v);
    return m;
  }
  LinkedHashMap(std::initializer_list<std::pair<K, V>> source) {
    for (const auto& [k, v] : source) set(k, v);
  }
  LinkedHashMap(const LinkedHashMap& o) : dict_(0, o.dict_.hash_function(), o.dict_.key_eq()) {
    for (const auto& [k, v] : o.list_) Add(k, v);
  }
  LinkedHashMap& operator=(const LinkedHashMap& o) {
    if (this != &o) {
      LinkedHashMap tmp(o);
      std::swap(list_, tmp.list_);
      std::swap(dict_, tmp.dict_);
      ++version_;
    }
    return *this;
  }
  LinkedHashMap(LinkedHashMap&&) noexcept = default;
  LinkedHashMap& operator=(LinkedHashMap&&) noexcept = default;

  const V& operator[](const K& key) const { return at(key); }
  const V& at(const K& key) const {
    checkKey(key);
    auto it = dict_.find(key);
    if (it == dict_.end()) throw KeyNotFoundException();
    return it->second->second;
  }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

  // Store: a present key is replaced in place, an absent one goes to the end.
  template <class VV = V>
  void set(const K& key, VV&& value) {
    checkKey(key);
    auto it = dict_.find(key);
    if (it != dict_.end()) {
      it->second->second = std::forward<VV>(value);
      ++version_;
      return;
    }
    Add(key, std::forward<VV>(value));
  }

  template <class VV = V>
  void Add(const K& key, VV&& value) {
    checkKey(key);
    if (dict_.count(key)) throw DuplicateKeyException();
    list_.emplace_back(key, std::forward<VV>(value));
    dict_.emplace(key, std::prev(list_.end()));
    ++version_;
  }
  void Add(const value_type& entry) { Add(entry.first, entry.second); }

  bool TryGetValue(const K& key, V& out) const {
    checkKey(key);
    auto it = dict_.find(key);
    out = it == dict_.end() ? V{} : it->second->second;
    return it != dict_.end();
  }
  bool ContainsKey(const K& key) const {
    checkKey(key);
    return dict_.count(key) != 0;
  }
  bool Contains(const value_type& entry) const {
    auto it = dict_.find(entry.first);
    return it != dict_.end() && it->second->second == entry.second;
  }
  bool Remove(const K& key) {
    checkKey(key);
    auto it = dict_.find(key);
    if (it == dict_.end()) return false;
    list_.erase(it->second);
    dict_.erase(it);
    ++version_;
    return true;
  }
  bool Remove(const value_type& entry) { return Contains(entry) && Remove(entry.first); }

  int Count() const { return static_cast<int>(dict_.size()); }
  bool IsReadOnly() const { return false; }
  void Clear() {
    dict_.clear();
    list_.clear();
    ++version_;
  }

  std::vector<K> Keys() const {
    std::vector<K> out;
    out.reserve(list_.size());
    for (const auto& e : list_) out.push_back(e.first);
    return out;
  }
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(list_.size());
    for (const auto& e : list_) out.push_back(e.second);
    return out;
  }
  template <class Out>
  void CopyTo(Out& array, int index) const {
    if (index < 0) throw ArgumentOutOfRangeException("index");
    for (const auto& e : list_) array[index++] = e;
  }

  // Enumeration in insertion order; fails at its next step once the map changed.
  template <bool Const>
  class Iter {
   public:
    using Owner = std::conditional_t<Const, const LinkedHashMap, LinkedHashMap>;
    using Inner = std::conditional_t<Const, typename List::const_iterator, typename List::iterator>;
    Iter(Owner* m, Inner it) : m_(m), it_(it), version_(m->version_) {}
    auto& operator*() const { return *it_; }
    auto* operator->() const { return &*it_; }
    Iter& operator++() {
      if (m_->version_ != version_) {
        throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
      }
      ++it_;
      return *this;
    }
    bool operator==(const Iter& o) const { return it_ == o.it_; }

   private:
    Owner* m_;
    Inner it_;
    std::uint64_t version_;
  };
  Iter<false> begin() { return {this, list_.begin()}; }
  Iter<false> end() { return {this, list_.end()}; }
  Iter<true> begin() const { return {this, list_.begin()}; }
  Iter<true> end() const { return {this, list_.end()}; }

 private:
  static void checkKey(const K& key) {
    if (isNullKey(key)) throw ArgumentNullException("key");
  }

  List list_;
  std::unordered_map<K, typename List::iterator, H, Eq> dict_;
  std::uint64_t version_ = 0;
};

}  // namespace core
