#include "platform/random.h"

namespace plat {
namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::setSeed(std::uint64_t seed) {
  // splitmix64 never yields four zero words in a row, so the state is never the all-zero one
  // from which xoshiro cannot escape.
  for (std::uint64_t& word : s_) word = splitmix64(seed);
}

std::uint64_t Random::nextU64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::uniform01() {
  return static_cast<double>(nextU64() >> 11) * 0x1.0p-53;
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Draws below `floor` would make the low residues more likely; 2^64 mod span of them.
  const std::uint64_t floor = (0 - span) % span;
  std::uint64_t r;
  do {
    r = nextU64();
  } while (r < floor);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

Random::Uuid Random::uuid4() {
  Uuid u;
  for (int half = 0; half < 2; ++half) {
    std::uint64_t bits = nextU64();
    for (int i = 7; i >= 0; --i) {
      u[half * 8 + i] = static_cast<std::uint8_t>(bits & 0xff);
      bits >>= 8;
    }
  }
  u[6] = static_cast<std::uint8_t>((u[6] & 0x0f) | 0x40);
  u[8] = static_cast<std::uint8_t>((u[8] & 0x3f) | 0x80);
  return u;
}

std::string Random::uuidText(const Uuid& uuid) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[uuid[i] >> 4];
    text += kHex[uuid[i] & 0x0f];
  }
  return text;
}

}  // namespace plat
