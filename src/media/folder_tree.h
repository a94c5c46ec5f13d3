#pragma once
// The folders of the address index, each stored once as a name below its
// parent, so the index's folders take memory in proportion to the index itself.
// (Storing every prefix folder of every address as its own text costs the
// square of an address's depth: a single deep address line of 64 KB would take
// gigabytes.)
//
// Folder paths are the index's own texts: the address up to one of its "/"s,
// without that "/". Components are cut at every "/", so "a//b" is "a", "", "b".
// Node numbers follow the order in which folders were first named.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sys {

class FolderTree {
 public:
  static constexpr int NONE = -1;

  // Adds every proper prefix folder of the address (the text before each "/").
  void addPrefixesOf(std::string_view address);
  // The node of a folder path, or NONE.
  int find(std::string_view folder) const;
  bool contains(std::string_view folder) const { return find(folder) != NONE; }
  // The names of the folders one level (two levels) below a node, in the order first named.
  std::vector<std::string> childNames(int node) const;
  std::vector<std::string> grandchildNames(int node) const;
  // The folder path of a node.
  std::string pathOf(int node) const;
  // Every folder path, in the order first named, each shown once to the visitor as a view into
  // one buffer that is good until the next call. Linear in the size of the index: a node's path
  // is its parent's plus its name, so the buffer is extended, or cut back to the parent and
  // extended, never rebuilt from the root (rebuilding every path from its chain of parents made
  // one address 8,000 folders deep cost seconds and hundreds of megabytes).
  void forEachPath(const std::function<void(std::string_view path)>& visit) const;
  // Every folder path as texts (a listing for tests and tools): its cost is the length of the
  // texts it returns, which for one deep address is the square of its depth.
  std::vector<std::string> paths() const;
  std::size_t size() const { return nodes_.size(); }
  void clear();

 private:
  struct Node {
    int parent;
    std::string name;
    std::vector<int> children;
  };
  struct Key {
    int parent;
    std::string_view name;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return std::hash<std::string_view>{}(k.name) * 31u + static_cast<std::size_t>(k.parent + 1);
    }
  };

  int child(int parent, std::string_view name) const;

  // A deque keeps each node's name where it is, so the lookup keys may view it.
  std::deque<Node> nodes_;
  std::unordered_map<Key, int, KeyHash> byName_;
};

}  // namespace sys
