#pragma once
// Counts heap allocations of the whole benchmark program, so a benchmark can
// report "allocs/frame" and show that a steady frame allocates nothing.
// Include it in exactly one file of a benchmark program: it replaces the
// global allocation functions.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace bench {
inline std::atomic<long> allocations{0};
// The bytes asked for by those allocations (frees are not subtracted).
inline std::atomic<long> allocatedBytes{0};
// Bytes of the heap blocks handed out and not yet freed, as the allocator
// sized them: what a loaded structure really holds, its overhead included.
inline std::atomic<long> liveBytes{0};
}  // namespace bench

// Out of line, so that the compiler pairs no inlined allocation with these
// frees; g++ mistakes the malloc/free pair for a mismatched new/delete.
[[gnu::noinline]] void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  bench::allocatedBytes.fetch_add(static_cast<long>(n), std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) {
    bench::liveBytes.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
  }
  throw std::bad_alloc();
}
namespace bench {
inline void release(void* p) noexcept {
  if (!p) return;
  liveBytes.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace bench
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void operator delete(void* p) noexcept {
  bench::release(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  bench::release(p);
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
