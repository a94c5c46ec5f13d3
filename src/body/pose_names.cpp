/*
 * Keeps one copy of each name and text in maps that last for the run, and hands out pointers or
 * views into them. A blend is looked up by its operands' addresses and weights; on a miss it is
 * computed and interned, so blends with equal text share one Name. Nothing is erased, which keeps
 * everything handed out valid.
 */
#include "body/pose_names.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "body/name.h"

namespace body {

namespace {

// is_transparent, here and in std::equal_to<>, lets texts be searched by string_view without
// building a std::string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct BlendKey {
  const Name* a;
  const Name* b;
  double n;
  double m;
  // Bitwise on the weights: the same arguments give the same name, and a NaN
  // weight still finds its own entry.
  bool operator==(const BlendKey& o) const {
    return a == o.a && b == o.b && std::bit_cast<std::uint64_t>(n) == std::bit_cast<std::uint64_t>(o.n) &&
           std::bit_cast<std::uint64_t>(m) == std::bit_cast<std::uint64_t>(o.m);
  }
};

// Hashes the same bits that BlendKey compares, so equal keys get equal hashes.
struct BlendHash {
  std::size_t operator()(const BlendKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.a);
    h = h * 1000003u ^ std::hash<const void*>{}(k.b);
    h = h * 1000003u ^ std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(k.n));
    h = h * 1000003u ^ std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(k.m));
    return h;
  }
};

struct Pools {
  // Keyed by a view of the Name's own value, which never moves.
  std::unordered_map<std::string_view, std::unique_ptr<Name>, TextHash, std::equal_to<>> names;
  std::unordered_map<BlendKey, const Name*, BlendHash> blends;
  std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
};

Pools& pools() {
  static Pools p;
  return p;
}

}  // namespace

const Name* PoseNames::intern(std::string_view value) {
  auto& names = pools().names;
  if (auto it = names.find(value); it != names.end()) return it->second.get();
  auto owned = std::make_unique<Name>(std::string(value));
  const Name* kept = owned.get();
  // The key views the kept Name's text, not the argument's, which may be gone after the call.
  names.emplace(std::string_view(kept->value()), std::move(owned));
  return kept;
}

const Name* PoseNames::intern(const Name& name) {
  return intern(std::string_view(name.value()));
}

const Name* PoseNames::blend(const Name* a, const Name* b, double n, double m) {
  auto& blends = pools().blends;
  const BlendKey key{a, b, n, m};
  if (auto it = blends.find(key); it != blends.end()) return it->second;
  const Name* kept = intern(a->midOf(*b, n, m));
  blends.emplace(key, kept);
  return kept;
}

std::string_view PoseNames::text(std::string_view value) {
  auto& texts = pools().texts;
  if (auto it = texts.find(value); it != texts.end()) return *it;
  // A set's elements stay where they are when it rehashes, so views returned earlier, even of
  // short texts, still hold.
  return *texts.emplace(value).first;
}

}  // namespace body
