// The random source repeats exactly for a seed, on any machine.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace plat {
namespace {

// Checks the generator against fixed numbers, then the ranges and forms built on it. Each Random
// is made from a literal seed and carries its own state, so the statistical bounds give the same
// result on each run, and two sources agree only while they make the same draws in the same order.
TEST(RandomTest, SeedGivesTheReferenceSequence) {
  // xoshiro256** seeded through splitmix64, as published; values from an independent
  // implementation of the two algorithms.
  struct Case {
    std::uint64_t seed;
    std::uint64_t first[3];
  };
  const Case cases[] = {
      {0, {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull}},
      {42, {0x15780b2e0c2ec716ull, 0x6104d9866d113a7eull, 0xae17533239e499a1ull}},
  };
  for (const Case& c : cases) {
    Random random(c.seed);
    for (std::uint64_t expected : c.first) EXPECT_EQ(random.nextU64(), expected) << "seed " << c.seed;
  }
  // The same seed as the second case: its first value, 0x1578... divided by 2^64, is about
  // 0.08386, so the double comes from the high bits of the same draw.
  Random fromDoubles(42);
  EXPECT_DOUBLE_EQ(fromDoubles.uniform01(), 0.08386297105988216);
  EXPECT_DOUBLE_EQ(fromDoubles.uniform01(), 0.3789802506626686);
}

TEST(RandomTest, ReseedingRepeatsTheSequence) {
  Random a(7), b(8);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(a.range(0, 1000));
  a.setSeed(7);
  // One difference from the other seed is enough; once it is found, the || stops drawing from b.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.range(0, 1000), first[i]);
    differs = differs || b.range(0, 1000) != first[i];
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, UniformStaysInItsHalfOpenInterval) {
  Random random(1);
  double lowest = 1, highest = 0, sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const double u = random.uniform01();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    lowest = std::min(lowest, u);
    highest = std::max(highest, u);
    sum += u;
  }
  // Of 100000 draws about 100 should fall below 0.001, so a source confined to a narrower band
  // fails here.
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(RandomTest, RangeCoversExactlyLoToHiExclusive) {
  Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.range(5, 6), 5);
  EXPECT_EQ(random.range(5, 5), 5);  // empty range: lo
  EXPECT_EQ(random.range(9, 2), 9);
  for (int i = 0; i < 100; ++i) {
    // The width, 4294967295, does not fit in an int, so this range would overflow if it were
    // computed in int.
    const int v = random.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, UuidIsVersion4Variant1AndWrittenInTheUsualForm) {
  Random random(11);
  const Random::Uuid u = random.uuid4();
  EXPECT_EQ(u[6] >> 4, 0x4);
  // The top two bits are binary 10, which puts this byte between 0x80 and 0xbf.
  EXPECT_EQ(u[8] >> 6, 0x2);
  const std::string text = Random::uuidText(u);
  ASSERT_EQ(text.size(), 36u);
  for (int dash : {8, 13, 18, 23}) EXPECT_EQ(text[dash], '-');
  // Twelve digits and two dashes come before byte 6, so its version digit stands at index 14.
  EXPECT_EQ(text[14], '4');
  EXPECT_NE(random.uuid4Text(), text);
  EXPECT_EQ(Random::uuidText({0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe, 0xdc, 0xba, 0x98, 0x76,
                              0x54, 0x32, 0x10}),
            "01234567-89ab-cdef-fedc-ba9876543210");
  Random again(11);
  EXPECT_EQ(again.uuid4(), u);
}

}  // namespace
}  // namespace plat
