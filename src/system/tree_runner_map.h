#pragma once
// Keyed containers of runners: TreeRunnerMap runs its values in the map's
// order; DTreeRunnerMap also drops the entries whose runner reports itself
// dead. Like the lists, a map container is not a frame node itself, holds its
// runners by std::shared_ptr, and hands a dropped runner that still waits for
// its frame advance to its proceeder.
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "core/map.h"
#include "system/tree_runner.h"
#include "system/tree_runner_list.h"
#include "system/tree_runner_with_frame.h"

namespace Tree {

template <class K, class T>
requires std::derived_from<T, TreeRunner>
class TreeRunnerMap : public TreeRunner {
 public:
  using Element = std::shared_ptr<T>;
  using MapType = core::Map<K, Element>;

  TreeRunnerMap() = default;
  TreeRunnerMap(const TreeRunnerMap&) = delete;
  TreeRunnerMap& operator=(const TreeRunnerMap&) = delete;
  ~TreeRunnerMap() override {
    std::vector<Element> dropped;
    for (auto& entry : map_) dropped.push_back(std::move(entry.second));
    map_.Clear();
    for (Element& e : dropped) detail::letGo(std::move(e));
  }

  MapType& map() { return map_; }
  const MapType& map() const { return map_; }

  // The runner stored under the key, or null.
  const Element& get(const K& key) const { return map_.get(key); }
  const Element& operator[](const K& key) const { return map_.get(key); }
  // Stores or replaces the runner of the key.
  void set(const K& key, Element value) {
    Element old = map_.get(key);
    map_.set(key, std::move(value));
    detail::letGo(std::move(old));
  }

  void run() override {}
  Children ggetChildren() override { return {}; }
  void runAndRunChildren() override { runAll(); }

 protected:
  // Every value in the map's enumeration order (insertion order while nothing
  // was removed). Changing the map meanwhile fails as the map's enumeration does.
  void runAll() {
    for (auto& entry : map_) {
      if (T* e = entry.second.get()) e->runAndRunChildren();
    }
  }

  MapType map_;
};

template <class K, DeadableFrameRunner T>
class DTreeRunnerMap : public TreeRunnerMap<K, T> {
 public:
  void runAndRunChildren() override { runAndDead(); }

  // Runs every value, then removes the entries whose runner is dead.
  void runAndDead() {
    this->runAll();
    // Reused rather than made anew each frame, so a steady frame allocates
    // nothing; it is empty between runs.
    std::vector<K> keys = std::move(deadKeys_);
    keys.clear();
    for (auto& entry : this->map_) {
      if (entry.second && entry.second->deadCheck()) keys.push_back(entry.first);
    }
    for (const K& key : keys) {
      typename TreeRunnerMap<K, T>::Element value = this->map_.get(key);
      this->map_.Remove(key);
      detail::letGo(std::move(value));
    }
    keys.clear();
    deadKeys_ = std::move(keys);
  }

 private:
  std::vector<K> deadKeys_;
};

}  // namespace Tree
