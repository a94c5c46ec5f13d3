#include "media/folder_tree.h"

#include <algorithm>

namespace sys {

int FolderTree::child(int parent, std::string_view name) const {
  const auto it = byName_.find(Key{parent, name});
  return it == byName_.end() ? NONE : it->second;
}

void FolderTree::addPrefixesOf(std::string_view address) {
  int parent = NONE;
  std::size_t start = 0;
  for (std::size_t slash = address.find('/'); slash != std::string_view::npos;
       slash = address.find('/', start)) {
    const std::string_view name = address.substr(start, slash - start);
    int node = child(parent, name);
    if (node == NONE) {
      node = static_cast<int>(nodes_.size());
      nodes_.push_back(Node{parent, std::string(name), {}});
      byName_.emplace(Key{parent, nodes_.back().name}, node);
      if (parent != NONE) nodes_[static_cast<std::size_t>(parent)].children.push_back(node);
    }
    parent = node;
    start = slash + 1;
  }
}

int FolderTree::find(std::string_view folder) const {
  int node = NONE;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = folder.find('/', start);
    const std::string_view name =
        folder.substr(start, slash == std::string_view::npos ? slash : slash - start);
    node = child(node, name);
    if (node == NONE || slash == std::string_view::npos) return node;
    start = slash + 1;
  }
}

std::vector<std::string> FolderTree::childNames(int node) const {
  std::vector<std::string> out;
  if (node == NONE) return out;
  for (const int c : nodes_[static_cast<std::size_t>(node)].children)
    out.push_back(nodes_[static_cast<std::size_t>(c)].name);
  return out;
}

std::vector<std::string> FolderTree::grandchildNames(int node) const {
  std::vector<int> ids;
  if (node == NONE) return {};
  for (const int c : nodes_[static_cast<std::size_t>(node)].children) {
    const auto& grand = nodes_[static_cast<std::size_t>(c)].children;
    ids.insert(ids.end(), grand.begin(), grand.end());
  }
  std::sort(ids.begin(), ids.end());
  std::vector<std::string> out;
  out.reserve(ids.size());
  for (const int g : ids) out.push_back(nodes_[static_cast<std::size_t>(g)].name);
  return out;
}

std::string FolderTree::pathOf(int node) const {
  std::vector<int> chain;
  for (int n = node; n != NONE; n = nodes_[static_cast<std::size_t>(n)].parent) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '/';
    path += nodes_[static_cast<std::size_t>(*it)].name;
  }
  return path;
}

void FolderTree::forEachPath(const std::function<void(std::string_view path)>& visit) const {
  // Nodes come in the order addPrefixesOf made them: within one address each new folder is the
  // child of the one made just before, so the buffer, which holds the previous node's path, only
  // grows. Only the first new folder of an address hangs below an older one: the buffer is then
  // rebuilt from that parent's path once, which costs no more than the address itself.
  std::string buffer;
  int held = NONE;  // the node whose path the buffer holds
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& node = nodes_[i];
    if (node.parent == NONE) {
      buffer.clear();
    } else if (node.parent == held) {
      buffer += '/';
    } else {
      buffer = pathOf(node.parent);
      buffer += '/';
    }
    buffer += node.name;
    held = static_cast<int>(i);
    visit(buffer);
  }
}

std::vector<std::string> FolderTree::paths() const {
  std::vector<std::string> out;
  out.reserve(nodes_.size());
  forEachPath([&out](std::string_view path) { out.emplace_back(path); });
  return out;
}

void FolderTree::clear() {
  nodes_.clear();
  byName_.clear();
}

}  // namespace sys
