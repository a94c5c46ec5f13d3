#pragma once
// A seedable source of random numbers. The same seed gives the same sequence on every
// machine and compiler: the generator (xoshiro256**, seeded through splitmix64) and the
// conversions to doubles, ranges and UUIDs are our own, not the standard library's
// distributions, whose results differ between implementations.
#include <array>
#include <cstdint>
#include <string>

namespace plat {

class Random {
 public:
  using Uuid = std::array<std::uint8_t, 16>;

  explicit Random(std::uint64_t seed = 0) { setSeed(seed); }
  void setSeed(std::uint64_t seed);

  std::uint64_t nextU64();
  // Uniform in [0, 1), in steps of 2^-53.
  double uniform01();
  // Uniform in [lo, hi), without bias; gives lo when the range is empty (hi <= lo).
  int range(int lo, int hi);

  // A version 4, variant 1 UUID.
  Uuid uuid4();
  std::string uuid4Text() { return uuidText(uuid4()); }
  // The usual lower-case 8-4-4-4-12 form.
  static std::string uuidText(const Uuid& uuid);

 private:
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace plat
