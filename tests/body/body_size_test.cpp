/*
 * Checks the four shared body-size presets against a hand-written table of part lengths, widths
 * and derived values, then the key order of the length map and the setter for the widths. Lengths
 * are read both through len() and through the map, and the two must agree. The presets are static
 * objects, so a width changed in one test stays changed for whatever runs later in the same
 * process.
 */
#include "body/body_size.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using body::BodySize;
using PK = body::PartsLibrary::Key;

TEST(BodySize, PresetsLengthsAndDerivedValues) {
  struct Case {
    const BodySize* size;
    int head, upper, arm1, arm2, hand, lower, leg1, leg2, foot, shoulder, groin;
    // In each row adjY equals lower + leg1 + leg2, for ARIA_SIZE 170 + 252 + 300 = 722. Changing
    // one of those lengths therefore means changing this column too, and a new lower also moves
    // stretch.
    double adjY, stretch;
  };
  const Case cases[] = {
      {&BodySize::ARIA_SIZE, 180, 252, 200, 122, 62, 170, 252, 300, 112, 120, 60, 722, 1.0625},
      {&BodySize::FLARE_SIZE, 180, 242, 210, 132, 72, 185, 280, 315, 122, 125, 63, 780, 1.15625},
      {&BodySize::WYNTHIA_SIZE, 180, 245, 215, 142, 62, 192, 290, 324, 112, 128, 64, 806, 1.2},
      {&BodySize::FLADE_SIZE, 180, 248, 220, 172, 62, 200, 317, 342, 112, 133, 65, 859, 1.25},
  };
  ASSERT_EQ(BodySize::values().size(), 4u);
  for (const Case& c : cases) {
    const BodySize& s = *c.size;
    SCOPED_TRACE(std::string(s.name()));
    EXPECT_EQ(s.len(PK::HEAD), c.head);
    EXPECT_EQ(s.len(PK::UPPER), c.upper);
    EXPECT_EQ(s.len(PK::LOWER), c.lower);
    // Each right part has its left twin's length.
    for (auto [left, right, want] : {std::tuple{&PK::ARM1_L, &PK::ARM1_R, c.arm1},
                                     {&PK::ARM2_L, &PK::ARM2_R, c.arm2},
                                     {&PK::HAND_L, &PK::HAND_R, c.hand},
                                     {&PK::LEG1_L, &PK::LEG1_R, c.leg1},
                                     {&PK::LEG2_L, &PK::LEG2_R, c.leg2},
                                     {&PK::FOOT_L, &PK::FOOT_R, c.foot},
                                     {&PK::WEAPON_L, &PK::WEAPON_R, 150},
                                     {&PK::WING_L, &PK::WING_R, 150}}) {
      EXPECT_EQ(s.len(left), want) << left->name();
      EXPECT_EQ(s.len(right), want) << right->name();
    }
    for (const PK* none : {&PK::NAN_, &PK::SHOULDER_L, &PK::SHOULDER_R, &PK::BOOTSLEG_L, &PK::BOOTSLEG_R,
                           &PK::SKIRT, &PK::LONGSKIRT}) {
      EXPECT_EQ(s.len(none), 0) << none->name();
      // The 0 above comes from an absent entry, not a stored zero, so a walk over the map does not
      // meet these parts.
      EXPECT_FALSE(s.partsLengthMap().ContainsKey(none)) << none->name();
    }
    EXPECT_EQ(s.shoulderWidth(), c.shoulder);
    EXPECT_EQ(s.groinWidth(), c.groin);
    EXPECT_EQ(s.scapulaWidth(), 20);
    EXPECT_EQ(s.jointStretchComparedWithCommon, c.stretch);  // exact: LOWER / 160
    EXPECT_EQ(s.defaultAdjY(), c.adjY);
    EXPECT_EQ(s.defaultAdjY(), c.adjY);  // kept, same on later calls
  }
  EXPECT_EQ(BodySize::FLARE_SIZE.len(PK::HAND_R), 72);
  EXPECT_EQ(BodySize::ARIA_SIZE.len(nullptr), 0);
}

TEST(BodySize, LengthMapFollowsTheOrderTheLengthsAreGiven) {
  const auto& m = BodySize::WYNTHIA_SIZE.partsLengthMap();
  std::vector<std::string_view> keys;
  for (const PK* k : m.Keys()) keys.push_back(k->name());
  EXPECT_EQ(keys,
            (std::vector<std::string_view>{"HEAD", "UPPER", "ARM1_L", "ARM2_L", "HAND_L", "LOWER", "LEG1_L",
                                           "LEG2_L", "FOOT_L", "ARM1_R", "ARM2_R", "HAND_R", "LEG1_R",
                                           "LEG2_R", "FOOT_R", "WEAPON_L", "WEAPON_R", "WING_L", "WING_R"}));
  for (const PK* k : m.Keys()) EXPECT_EQ(m[k], BodySize::WYNTHIA_SIZE.len(k)) << k->name();
  // Both calls must return the same map object, not an equal one built anew.
  EXPECT_EQ(&m, &BodySize::WYNTHIA_SIZE.partsLengthMap());
}

TEST(BodySize, SetWidthsReplacesBoth) {
  const BodySize& s = BodySize::FLADE_SIZE;
  const int shoulder = s.shoulderWidth(), groin = s.groinWidth();
  // The checks below are EXPECT, not ASSERT, so a mismatch does not return early and skip the
  // restoring call.
  s.setWidths(140, 70);
  EXPECT_EQ(s.shoulderWidth(), 140);
  EXPECT_EQ(s.groinWidth(), 70);
  s.setWidths(shoulder, groin);  // the presets are shared: put them back
}

}  // namespace
