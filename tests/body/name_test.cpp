#include "body/name.h"

#include <gtest/gtest.h>

#include "core/gradatable.h"

namespace {

using body::Name;

TEST(Name, BlendNamesPutTheGreaterNameFirst) {
  struct Case {
    const char* self;
    double n;  // weight of self
    const char* other;
    double m;  // weight of other
    const char* want;
  };
  const Case cases[] = {
      {"walk", 0.25, "run", 0.75, "walk_25_75_run"},
      {"run", 0.75, "walk", 0.25, "walk_25_75_run"},  // same blend asked from the other side
      {"run", 0.25, "walk", 0.75, "walk_75_25_run"},
      {"walk", 0.333, "run", 0.667, "walk_33_66_run"},
      {"stand", 0.5, "stand", 0.5, "stand"},
      {"Walk", 0.5, "walk", 0.5, "walk_50_50_Walk"},  // ordinal: lower case sorts after upper case
      {"立ち", 1, "stand", 0, "立ち_100_0_stand"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Name(c.self).midOf(Name(c.other), c.n, c.m).value(), c.want) << c.want;
  EXPECT_EQ(Name::format("a", 0.999, 0.001, "b"), "a_99_0_b");
  EXPECT_EQ(Name("x").clone().value(), "x");
  // The usual entry point passes (share of other, 1 - share).
  EXPECT_EQ(body::GradatableExt::midOf(Name("walk"), Name("run"), 0.75).value(), "walk_75_25_run");
}

}  // namespace
