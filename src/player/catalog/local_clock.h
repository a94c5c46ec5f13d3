#pragma once
// LocalClock: the device's date and time of day, local time, to the second. The inbox stamps its
// entries and counts the days to their deadlines with it. Tests give one that stands still.
#include "core/dates.h"

namespace player {

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual core::DateTime nowLocal() const = 0;
};

// The device clock.
class DeviceClock final : public LocalClock {
 public:
  core::DateTime nowLocal() const override;
};

}  // namespace player
