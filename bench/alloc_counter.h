#pragma once
// Counts heap allocations of the whole benchmark program, so a benchmark can
// report "allocs/frame" and show that a steady frame allocates nothing.
// Include it in exactly one file of a benchmark program: it replaces the
// global allocation functions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
}  // namespace bench

// Out of line, so that the compiler pairs no inlined allocation with these
// frees; g++ mistakes the malloc/free pair for a mismatched new/delete.
[[gnu::noinline]] void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
