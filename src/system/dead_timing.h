#pragma once
// When a dead-aware frame list drops the runners that report themselves dead.
#include <cstdint>

namespace Tree {

enum class DeadTiming : std::int32_t {
  // Drop the dead first, then run the rest: a runner that died during frame N
  // is not run in frame N+1.
  DEAD_TO_RUN = 0,
  // Run everything, then drop the dead: a runner that dies while running is
  // gone by the end of the same frame.
  RUN_TO_DEAD = 1,
  // A queue: only the head runs, and a dead head leaves at the end of its frame.
  FIRST_ELEM_RUN_TO_DEAD = 2,
  // A queue whose next head runs in the same frame as soon as the head leaves.
  FIRST_ELEM_RUN_TO_DEAD_NO_INTERVAL = 3,
};

}  // namespace Tree
