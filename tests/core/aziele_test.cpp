/*
 * Pins how a pair of whole-number angles is parsed from text, written back, compared and hashed,
 * ending with its use as a map key, which relies on equality and hash together.
 */
#include "core/aziele.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/exceptions.h"
#include "core/map.h"

namespace {

using body::Aziele;

TEST(Aziele, ParseLeniently) {
  struct Case {
    const char* text;
    bool underscore;
    int azi, ele;
  };
  // Spaces around a number and anything from '#' on are dropped. A piece that is then empty or not
  // a whole number counts as 0 instead of failing.
  const Case cases[] = {
      {"30 , 15#T2", false, 30, 15}, {"x,5", false, 0, 5},
      {"-30,15", false, -30, 15},    {"-30,15,99", false, -30, 15},  // further pieces ignored
      {"5,#T", false, 5, 0},         {"1.5,2", false, 0, 2},         // not a whole number
      {"-30_15", true, -30, 15},     {" 7 _ -8 #LS", true, 7, -8},
  };
  for (const Case& c : cases) {
    const Aziele a = c.underscore ? Aziele::underScoreOf(c.text) : Aziele::of(c.text);
    EXPECT_EQ(a.azi, c.azi) << c.text;
    EXPECT_EQ(a.ele, c.ele) << c.text;
  }
  // A missing separator is an error, unlike a bad number.
  EXPECT_THROW(Aziele::of("30"), core::FormatException);
  EXPECT_THROW(Aziele::underScoreOf("30,15"), core::FormatException);
}

TEST(Aziele, TextFormsEqualityAndHash) {
  const Aziele a = Aziele::of(-30, 15);
  EXPECT_EQ(a.ggetCsv(), "-30,15");
  EXPECT_EQ(a.ggetUnderScore(), "-30_15");
  EXPECT_EQ(Aziele::of(a.ggetCsv()), a);
  EXPECT_EQ(a.clone(), a);
  EXPECT_FALSE(Aziele::of(15, -30) == a);

  // The hash is azi * 397 xor ele, here 397 ^ 2 = 399.
  EXPECT_EQ(Aziele::of(1, 2).hashCode(), 2 ^ 397);
  EXPECT_EQ(Aziele::of(-1, 0).hashCode(), -397);
  // 32-bit wrap-around, not overflow.
  const std::int32_t big = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Aziele::of(big, 0).hashCode(), static_cast<std::int32_t>(static_cast<std::uint32_t>(big) * 397u));

  core::Map<Aziele, int> views;
  views.set(Aziele::of(30, 15), 1);
  EXPECT_EQ(views[Aziele::of(30, 15)], 1);
  // An absent key reads as 0, which also shows that swapped values form a different key.
  EXPECT_EQ(views[Aziele::of(15, 30)], 0);
}

}  // namespace
