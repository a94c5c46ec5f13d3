#pragma once
// Counts heap allocations of the whole benchmark program, so a benchmark can
// report "allocs/frame" and show that a steady frame allocates nothing.
// Include it in exactly one file of a benchmark program: it replaces the
// global allocation functions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace bench {
inline std::atomic<long> allocations{0};
// The bytes asked for by those allocations (frees are not subtracted).
inline std::atomic<long> allocatedBytes{0};
}  // namespace bench

// Out of line, so that the compiler pairs no inlined allocation with these
// frees; g++ mistakes the malloc/free pair for a mismatched new/delete.
[[gnu::noinline]] void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  bench::allocatedBytes.fetch_add(static_cast<long>(n), std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace bench {
// Reports the allocations made while it lives as "allocs_per_iter" and fails
// the benchmark when there were any: a steady frame must not allocate.
class AllocationCount {
 public:
  explicit AllocationCount(benchmark::State& state) : state_(state), before_(allocations.load()) {}
  ~AllocationCount() {
    const long n = allocations.load() - before_;
    state_.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
    if (n != 0) state_.SkipWithError("heap allocation in a steady frame");
  }

 private:
  benchmark::State& state_;
  long before_;
};

}  // namespace bench
