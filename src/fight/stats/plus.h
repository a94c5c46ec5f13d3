#pragma once
// Plus: the enhancement count of one status. A count adds a status value
// (HP and MP ten per count, the others one) on top of the level pack.
#include <cstdint>

#include "fight/stats/status_pack.h"

namespace fight {

class Plus {
 public:
  // Limits on one person's counts, in total and per status.
  static constexpr int MAX_PLUS_SUM = 200;
  static constexpr int MAX_PLUS_EACH_STATUS = 50;

  // No status and no count: what a plus map gives for a status it lacks.
  Plus() = default;
  Plus(const Status* status, std::int32_t num) : status(status), num(num) {}
  static Plus empty(const Status* status) { return Plus(status, 0); }

  // Adds the other count of the same status; a count of another status throws
  // InvalidOperationException and leaves this count as it was.
  void add(const Plus& o);
  // The status value the count adds (3 HP counts add 30 HP).
  StatusAndValue toSav() const { return StatusAndValue{status, status ? status->plusToValue(num) : 0.0}; }
  // The bare count, for screens that show counts.
  StatusAndValue toStatusAndPlusNum() const { return StatusAndValue{status, static_cast<double>(num)}; }

  const Status* status = nullptr;
  std::int32_t num = 0;
};

}  // namespace fight
