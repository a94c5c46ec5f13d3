#pragma once
// The page manager's two save counters, which the save manager compares every frame with its
// own copies: a raise of localSaveCount asks for a local save, a raise of
// remoteAndLocalSaveCount for a remote save followed by a local one. Every raise adds 1.
#include <cstdint>

namespace net {

class SaveCounters {
 public:
  virtual ~SaveCounters() = default;
  virtual std::int64_t localSaveCount() const = 0;
  virtual std::int64_t remoteAndLocalSaveCount() const = 0;
};

struct PlainSaveCounters final : SaveCounters {
  std::int64_t local = 0;
  std::int64_t remoteAndLocal = 0;
  std::int64_t localSaveCount() const override { return local; }
  std::int64_t remoteAndLocalSaveCount() const override { return remoteAndLocal; }
};

}  // namespace net
