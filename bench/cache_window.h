#pragma once
// Marks the measured part of a benchmark for valgrind's cache simulation: run under
//   valgrind --tool=callgrind --cache-sim=yes --collect-atstart=no <bench> --benchmark_filter=...
// only what lies between open() and close() is counted (the boot and the warm-up are
// simulated, so the caches are warm, but not counted). Outside valgrind both do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VOP_CACHE_WINDOW_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define VOP_CACHE_WINDOW_TOGGLE() ((void)0)
#endif

namespace bench {
struct CacheWindow {
  static void open() { VOP_CACHE_WINDOW_TOGGLE(); }
  static void close() { VOP_CACHE_WINDOW_TOGGLE(); }
};
}  // namespace bench
