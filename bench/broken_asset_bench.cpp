// Asset text no author would write, which must still cost only its own length: the folder
// listing of one address thousands of folders deep, and effect-file lines of a few megabytes
// built to repeat what used to be re-scanned (removed words, jumps back, parameter keys). Each
// reports its complexity over the size: an O(N^2) step shows as soon as one creeps back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/diag_log.h"
#include "media/folder_tree.h"
#include "motion/aura_context.h"
#include "motion/effect.h"

namespace {

void BM_FolderListingOfOneDeepAddress(benchmark::State& state) {
  std::string address;
  for (std::int64_t i = 0; i < state.range(0); ++i) address += "ab/";
  sys::FolderTree tree;
  tree.addPrefixesOf(address + "f.txt");
  for (auto _ : state) {
    std::size_t longest = 0;
    tree.forEachPath([&longest](std::string_view path) { longest = std::max(longest, path.size()); });
    benchmark::DoNotOptimize(longest);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FolderListingOfOneDeepAddress)->RangeMultiplier(2)->Range(1000, 8000)->Complexity();

// One effect-file line of about range(0) bytes repeating `unit`.
std::vector<std::string> line(const std::string& head, const std::string& unit, std::int64_t bytes) {
  std::string text = head;
  while (static_cast<std::int64_t>(text.size()) < bytes) text += unit;
  return {text};
}

void parseLine(benchmark::State& state, const std::string& head, const std::string& unit) {
  // Broken lines are logged by the thousand; the benchmark measures the parse.
  const int quiet = core::Log::unbound().subscribe([](std::string_view) {});
  static const Aura::AuraContext ctx;
  const std::vector<std::string> lines = line(head, unit, state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(Aura::EffectArgs::parse(&ctx, lines, 100, "aura/effect/B.txt"));
  core::Log::unbound().unsubscribe(quiet);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_EffectLineOfRemovedWords(benchmark::State& state) {
  parseLine(state, "=== p|X|", "load");
}
void BM_EffectLineOfJumpsBack(benchmark::State& state) {
  parseLine(state, "=== p|X|$a*1;label:a", "-andthen-label:@a");
}
void BM_EffectLineOfParameterKeys(benchmark::State& state) {
  parseLine(state, "=== p|X|$a*1;", "mover:");
}
BENCHMARK(BM_EffectLineOfRemovedWords)->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Complexity();
BENCHMARK(BM_EffectLineOfJumpsBack)->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Complexity();
BENCHMARK(BM_EffectLineOfParameterKeys)->RangeMultiplier(4)->Range(1 << 16, 1 << 22)->Complexity();

}  // namespace
