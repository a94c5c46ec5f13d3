// Map lookups and stores, and enumeration lookups by name on a 400-member
// enumeration (the size of the largest text table).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/kelvane_enum.h"
#include "core/map.h"

namespace {

#define D10(X, p) X(p##0) X(p##1) X(p##2) X(p##3) X(p##4) X(p##5) X(p##6) X(p##7) X(p##8) X(p##9)
// Token pasting adds one digit per level: D100(X, ALPHA_) calls D10(X, ALPHA_0) through D10(X,
// ALPHA_9), and these yield X(ALPHA_00) to X(ALPHA_99).
#define D100(X, p)                                                                                        \
  D10(X, p##0)                                                                                            \
  D10(X, p##1) D10(X, p##2) D10(X, p##3) D10(X, p##4) D10(X, p##5) D10(X, p##6) D10(X, p##7) D10(X, p##8) \
      D10(X, p##9)
// Four prefixes of 100 names give the 400 members. X is a parameter so that the class body and the
// definitions after it expand the same list and cannot drift apart.
#define BIG_MEMBERS(X) D100(X, ALPHA_) D100(X, BRAVO_) D100(X, CHARLIE_) D100(X, DELTA_)

class Big final : public core::KelvaneEnum<Big> {
  KELVANE_ENUM(Big, BIG_MEMBERS)
 private:
  constexpr explicit Big(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define BIG_DEFINE(NAME) KELVANE_ENUM_MEMBER(Big, NAME)
BIG_MEMBERS(BIG_DEFINE)
#undef BIG_DEFINE

void BM_ValueOf400(benchmark::State& state) {
  std::vector<std::string> names;
  for (const Big* b : Big::values()) names.emplace_back(b->name());
  // One miss joins the 400 hits, so each lap of 401 lookups also pays for a name that is not
  // found.
  names.push_back("NOT_A_MEMBER");
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Big::valueOf(names[i]));
    i = (i + 1) % names.size();
  }
}
BENCHMARK(BM_ValueOf400);

void BM_MapLookupEnumKey(benchmark::State& state) {
  core::Map<const Big*, int> m;
  // Every member is stored before timing starts, so each timed lookup is a hit.
  for (const Big* b : Big::values()) m.set(b, b->ordinal());
  const auto& values = Big::values();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m[values[i]]);
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_MapLookupEnumKey);

void BM_MapLookupStringKey(benchmark::State& state) {
  core::Map<std::string, int> m;
  std::vector<std::string> keys;
  // The keys are built up front, which keeps number formatting and string building out of the
  // timed loop.
  for (int i = 0; i < 200; ++i) keys.push_back("key" + std::to_string(i));
  for (size_t i = 0; i < keys.size(); ++i) m.set(keys[i], static_cast<int>(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m[keys[i]]);
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_MapLookupStringKey);

void BM_MapStoreRemove(benchmark::State& state) {
  core::Map<int, int> m;
  for (int i = 0; i < 1000; ++i) m.set(i, i);
  int k = 0;
  for (auto _ : state) {
    // Removing first makes the store below a real insertion instead of an overwrite, and the map
    // is back at 1000 entries after each iteration.
    m.Remove(k);
    m.set(k, k);
    // 7 and 1000 share no factor, so the walk visits all 1000 keys before repeating: 0, 7, ...
    // 994, then 1.
    k = (k + 7) % 1000;
  }
}
BENCHMARK(BM_MapStoreRemove);

}  // namespace
