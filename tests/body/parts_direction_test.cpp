// What a solved pose decides for drawing: draw order, bounding box, skirt and
// long-skirt variants, wing and weapon variants, and the draw request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pose_fixture.h"
#include "system/const.h"

namespace {

using namespace pose_test;

// Returns the index in the draw order, where a smaller index is drawn earlier and so lies further
// back, or -1 if the part is absent. Keys are compared by address, so the argument must be the
// shared key object and not a copy.
int orderOf(const PmexProperty& p, const PK& key) {
  const auto it = std::find(p.drawPartsOrder.begin(), p.drawPartsOrder.end(), &key);
  return it == p.drawPartsOrder.end() ? -1 : static_cast<int>(it - p.drawPartsOrder.begin());
}

TEST(DrawOrder, WingsAlwaysComeFirstLeftBeforeRight) {
  PmexProperty p = defaultPose();
  // Wing tips far in front, everything else far behind: still at the back.
  p.set(&JK::WINGTIP_L, 100, -5000, 0).set(&JK::WINGTIP_R, -100, -6000, 0).set(&JK::KNEE_R, 0, 9000, -500);
  p.partsJointFix();
  ASSERT_EQ(p.drawPartsOrder.size(), 25);
  EXPECT_EQ(p.drawPartsOrder[0], &PK::WING_L);
  EXPECT_EQ(p.drawPartsOrder[1], &PK::WING_R);
  // After a solve the manual order starts out equal to the computed one.
  EXPECT_EQ(p.drawPartsOrderManual, p.drawPartsOrder);
  EXPECT_TRUE(p.isManualDrawOrder);
  EXPECT_EQ(orderOf(p, PK::NAN_), -1);
}

TEST(DrawOrder, DepthMovesTheRightUpperArmBehindTheTrunk) {
  PmexProperty p = defaultPose();
  // These tests call drawOrderDecision() directly after setting joints. A full partsJointFix()
  // would derive the shoulder points from the trunk again and overwrite the coordinates set here.
  p.set(&JK::LUMBAR, 0, 0, 0).set(&JK::NECK, 0, 0, 252);
  p.set(&JK::SHOULDER_POINT_R, -120, 0, 196).set(&JK::ELBOW_R, -120, 0, -4);
  // With all depths at 0 the arm is 1.1 above the trunk, so it is drawn later and lies in front.
  EXPECT_DOUBLE_EQ(p.ggetDrawPriority(p.ARM1_R()), 100020.1);
  EXPECT_DOUBLE_EQ(p.ggetDrawPriority(p.UPPER()), 100019);
  p.drawOrderDecision();
  EXPECT_GT(orderOf(p, PK::ARM1_R), orderOf(p, PK::UPPER));

  // One step deeper at both ends of the arm costs 2, one for each joint: 100020.1 - 2 = 100018.1.
  // That is below the trunk's 100019, so the arm moves behind it.
  p.set(&JK::SHOULDER_POINT_R, -120, 1, 196).set(&JK::ELBOW_R, -120, 1, -4);
  EXPECT_DOUBLE_EQ(p.ggetDrawPriority(p.ARM1_R()), 100018.1);
  p.drawOrderDecision();
  EXPECT_LT(orderOf(p, PK::ARM1_R), orderOf(p, PK::UPPER));
  // The wings have fixed values far below the others, which keeps them at the back, with the left
  // one lower and therefore first.
  EXPECT_DOUBLE_EQ(p.ggetDrawPriority(p.WING_L()), -1000000);
  EXPECT_DOUBLE_EQ(p.ggetDrawPriority(p.WING_R()), -999999);
}

TEST(DrawOrder, EqualPrioritiesKeepTheMapsOrder) {
  PmexProperty p = defaultPose();
  // With every depth at 0, only the fixed part of each priority is left to decide the order.
  for (const JK* k : JK::values()) p.set(k, p.coord(k).x(), 0, p.coord(k).z());
  p.drawOrderDecision();
  EXPECT_LT(orderOf(p, PK::LEG2_L), orderOf(p, PK::LEG1_L));  // 2 before 3
  // A groin one step deeper brings the thigh's priority down to the shin's.
  p.set(&JK::GROIN_L, p.coord(JK::GROIN_L).x(), 1, p.coord(JK::GROIN_L).z());
  EXPECT_DOUBLE_EQ(p.ggetDrawPriority(p.LEG1_L()), p.ggetDrawPriority(p.LEG2_L()));
  p.drawOrderDecision();
  // On a tie the thigh comes directly before the shin, although the previous decision had them the
  // other way round. The sort must therefore be stable and start from the map's order, not from
  // the last result.
  EXPECT_EQ(orderOf(p, PK::LEG2_L), orderOf(p, PK::LEG1_L) + 1);
}

TEST(PoseArea, BoundsTheExtremeJointsAndMirrorsInX) {
  PmexProperty p = defaultPose();
  EXPECT_NE(p.existsArea, PoseArea::DUMMY);  // every solve decides it
  // The expected box can be read off these joints: x runs from -100 to 300 and z from 400 at the
  // top to -1000 at the bottom. The depth is symmetric, with the largest value, 200, used on both
  // sides.
  p.set(&JK::PARIETAL, 40, 0, 400).set(&JK::FINGERTIP_L, 300, 0, -250).set(&JK::FINGERTIP_R, -100, 0, -250);
  p.set(&JK::TOE_L, 100, 200, -1000).set(&JK::TOE_R, -100, 100, -1000);
  p.set(&JK::KNEE_L, 5000, 5000, 5000);  // not a bounding joint
  p.areaDecision();
  EXPECT_EQ(p.existsArea, (PoseArea{Dim3(-100, -200, 400), Dim3(300, 200, -1000)}));
  // Mirroring negates x and swaps the two sides, so -100..300 becomes -300..100. A negation
  // without the swap would leave the left edge to the right of the right edge.
  EXPECT_EQ(p.existsAreaXrev, (PoseArea{Dim3(-300, -200, 400), Dim3(100, 200, -1000)}));
  EXPECT_EQ(p.area(false), p.existsArea);
  EXPECT_EQ(p.area(true), p.existsAreaXrev);
}

// Knees spread symmetrically by `spreadDeg` below the crotch, pushed into the
// depth (which the skirt ignores).
PmexProperty thighsSpread(double spreadDeg) {
  PmexProperty p = defaultPose();
  // Each knee takes half of the spread. For 60 degrees, sin(30) * 250 puts the knees at x = 125
  // and x = -125.
  const double h = rad(spreadDeg / 2);
  p.set(&JK::CROTCH, 0, 0, -170);
  p.set(&JK::KNEE_L, 250 * std::sin(h), 300, -170 - 250 * std::cos(h));
  p.set(&JK::KNEE_R, -250 * std::sin(h), -40, -170 - 250 * std::cos(h));
  return p;
}

TEST(Skirt, VariantFollowsTheSpreadOfTheThighs) {
  struct Case {
    double spreadDeg;
    // The variant changes at 60 and at 120 degrees. The cases stay half a degree away from both,
    // since the angle is recovered from rounded sines and cosines and could fall on either side of
    // an exact limit.
    std::string type;
  } cases[] = {{0, ""}, {59.5, ""}, {60.5, "5"}, {119.5, "5"}, {120.5, "10"}, {179, "10"}};
  for (const Case& c : cases) {
    PmexProperty p = thighsSpread(c.spreadDeg);
    const TypeAndDir t = p.calcSkirtTypeAndDir();
    EXPECT_EQ(t.type(nullptr, p), c.type) << c.spreadDeg;
    EXPECT_TRUE(t.dirChangeFlg());
    // The direction is the sum of both thighs' unit vectors in the picture plane. The x parts
    // cancel and each z part is -cos of half the spread: -2 for closed legs, close to 0 at 179
    // degrees.
    expectNear(t.dir, Dim3(0, 0, -2 * std::cos(rad(c.spreadDeg / 2))));
  }
  // A thigh with no extent in the picture plane has no spread.
  PmexProperty p = thighsSpread(90);
  // This knee differs from the crotch only in depth, so its vector in the picture plane is zero
  // and the angle counts as 0.
  p.set(&JK::KNEE_L, 0, 80, -170);
  EXPECT_EQ(p.calcSkirtTypeAndDir().type(nullptr, p), "");
}

TEST(LongSkirt, ClassAndDigitsAtTheirBoundaries) {
  struct Spread {
    int degree;
    const LongSkirtOneType* type;
  } spreads[] = {{69, &LongSkirtOneType::S},
                 {70, &LongSkirtOneType::M},
                 {129, &LongSkirtOneType::M},
                 {130, &LongSkirtOneType::L}};
  for (const Spread& s : spreads)
    EXPECT_EQ(LongSkirtC11(s.degree, nullptr, nullptr).type(), s.type) << s.degree;

  struct Digit {
    const LongSkirtOneType* type;
    int degree;
    // The wider the bend, the smaller the digit, with limits that depend on the class: a bend of
    // 101 gives "1" in M, as it does in L, but 131 gives "0" in L and would still be "1" in M.
    std::string_view digit;
  } digits[] = {
      {&LongSkirtOneType::L, 80, "2"},  {&LongSkirtOneType::L, 81, "1"},  {&LongSkirtOneType::L, 130, "1"},
      {&LongSkirtOneType::L, 131, "0"}, {&LongSkirtOneType::M, 100, "2"}, {&LongSkirtOneType::M, 101, "1"},
      {&LongSkirtOneType::M, 145, "1"}, {&LongSkirtOneType::M, 146, "0"}, {&LongSkirtOneType::S, 160, "1"},
      {&LongSkirtOneType::S, 161, "0"},
  };
  for (const Digit& d : digits)
    EXPECT_EQ(d.type->twoDegreeToTypeStr(d.degree), d.digit) << d.type->name() << d.degree;
  // An ankle's bend of 180 degrees is "0" in every class.
  for (const LongSkirtOneType* t : LongSkirtOneType::values()) EXPECT_EQ(t->twoDegreeToTypeStr(180), "0");

  // The name is the class letter followed by one digit for each bend, in argument order: in class
  // L, 80 gives 2 and 131 gives 0.
  EXPECT_EQ(LongSkirtOneType::L.typeStr(LongSkirt12(80, nullptr), LongSkirt12(131, nullptr)), "L20");
  EXPECT_EQ(LongSkirtOneType::M.typeStr(LongSkirt12(90, nullptr), LongSkirt12(120, nullptr)), "M21");
  EXPECT_EQ(LongSkirtOneType::S.oneTypeStr(), "S");

  // These limits, 60 and 120, are separate from the class limits of 70 and 130 above.
  struct Bend {
    int degree;
    std::string_view size;
  } bends[] = {{59, "S"}, {60, "M"}, {119, "M"}, {120, "L"}};
  for (const Bend& b : bends)
    EXPECT_EQ(LongSkirt12(b.degree, nullptr).typeString(&LongSkirtOneType::L), b.size);
}

TEST(LongSkirt, VariantAndDirectionFromTheWidestLegJoints) {
  PmexProperty p = defaultPose();
  // The ankles open widest; both are ankles, so both bends are 180.
  p.set(&JK::CROTCH, 0, 0, -100).set(&JK::KNEE_L, 10, 0, -700).set(&JK::KNEE_R, -10, 0, -700);
  p.set(&JK::ANKLE_L, 100, 100, -1000).set(&JK::ANKLE_R, -200, -100, -1000);
  TypeAndDir t = p.calcLongSkirtTypeAndDir();
  // The ankles are about 18 degrees apart, which is below 70 and gives S, and a bend of 180 gives
  // 0 on each side.
  EXPECT_EQ(t.type(nullptr, p), "S00");
  // Both vectors run from the crotch with the depth dropped. Each is scaled to length 1 before
  // adding, so the longer one does not pull the direction to its side.
  expectNear(t.dir, Dim3Ext::add(Dim3Ext::setLength(Dim3(-200, 0, -900), 1),
                                 Dim3Ext::setLength(Dim3(100, 0, -900), 1)));

  // A split with the shins hanging: the knees open widest (180 degrees), and
  // each knee's bend is a right angle.
  p.set(&JK::CROTCH, 0, 0, 0).set(&JK::KNEE_L, 300, 9, 0).set(&JK::KNEE_R, -300, 0, 0);
  p.set(&JK::ANKLE_L, 300, 0, -300).set(&JK::ANKLE_R, -300, 0, -300);
  t = p.calcLongSkirtTypeAndDir();
  // An opening of 180 degrees gives L, and a bend of 90 lies in that class's 81 to 130 range, so
  // both digits are 1.
  EXPECT_EQ(t.type(nullptr, p), "L11");
  // The two unit vectors are opposite and cancel. The left knee's depth of 9 must be ignored for
  // this to come out as zero.
  expectNear(t.dir, Dim3::ZERO);
}

TEST(TypeAndDir, TheSolveSetsTheSixVariantParts) {
  PmexProperty p = defaultPose();
  EXPECT_EQ(p.WING_L().typeAndDir.rule(), TypeAndDir::Rule::WING);
  EXPECT_EQ(p.WING_R().typeAndDir.rule(), TypeAndDir::Rule::WING);
  EXPECT_EQ(p.WEAPON_L().typeAndDir.rule(), TypeAndDir::Rule::WEAPON_L);
  EXPECT_EQ(p.WEAPON_R().typeAndDir.rule(), TypeAndDir::Rule::WEAPON_R);
  EXPECT_TRUE(p.SKIRT().typeAndDir.dirChangeFlg());
  EXPECT_TRUE(p.LONGSKIRT().typeAndDir.dirChangeFlg());
  for (const PK* k : {&PK::HEAD, &PK::UPPER, &PK::ARM1_L, &PK::FOOT_R}) {
    EXPECT_FALSE(p.prop(k).typeAndDir.dirChangeFlg()) << k->name();
    EXPECT_EQ(p.prop(k).typeAndDir.type(nullptr, p), "") << k->name();
  }
  EXPECT_FALSE(TypeAndDir::EMPTY.dirChangeFlg());
}

TEST(Wing, AFighterFlapsFourFramesThenThree) {
  PmexProperty p = defaultPose();
  const TypeAndDir& wing = p.WING_L().typeAndDir;
  // Frames 0 to 3 show T2 and frames 4 to 6 show T3, then T2 starts again at frame 7.
  const char* expected[] = {"T2", "T2", "T2", "T2", "T3", "T3", "T3", "T2", "T2"};
  for (int frame = 0; frame < 9; ++frame) {
    VariantOwner owner;
    owner.frame = frame;
    EXPECT_EQ(wing.type(&owner, p), expected[frame]) << frame;
  }
  EXPECT_EQ(p.frame, 0);  // a fighter's frame is its own
}

TEST(Wing, WithoutAFighterThePoseCountsItsOwnDraws) {
  PmexProperty p = defaultPose();
  std::vector<std::pair<std::string, int>> runs;
  for (int i = 0; i < 40; ++i) {
    // Both wings share one counter.
    const std::string t(p.prop(i % 2 ? &PK::WING_R : &PK::WING_L).typeAndDir.type(nullptr, p));
    if (runs.empty() || runs.back().first != t) runs.emplace_back(t, 0);
    ++runs.back().second;
  }
  // The runs add up to the 40 draws: 10 + 9 + 10 + 11. Separate counters for the wings would make
  // each run about twice as long.
  const std::vector<std::pair<std::string, int>> expected = {{"T1", 10}, {"T2", 9}, {"T3", 10}, {"T1", 11}};
  EXPECT_EQ(runs, expected);
  EXPECT_EQ(p.frame, 40);
  // A copy carries the counter on; the template's stays.
  PmexProperty copy = p;
  copy.WING_L().typeAndDir.type(nullptr, copy);
  EXPECT_EQ(copy.frame, 41);
  EXPECT_EQ(p.frame, 40);
}

class Weapon : public ::testing::Test {
 protected:
  // The launch type is global state, so it is reset after each test; otherwise later tests would
  // run in the last editor mode.
  void TearDown() override { Const::Const::reset(); }
};

TEST_F(Weapon, TheGameShowsTheFightersWeaponTheEditorsItsOwn) {
  PmexProperty p = defaultPose();
  VariantOwner owner;
  owner.weaponLeftDrawType = "SWORD";
  owner.weaponRightDrawType = "";
  const TypeAndDir& left = p.WEAPON_L().typeAndDir;
  const TypeAndDir& right = p.WEAPON_R().typeAndDir;
  EXPECT_EQ(left.type(&owner, p), "SWORD");
  EXPECT_EQ(right.type(&owner, p), "");
  // In the normal mode a pose without a fighter has no weapon to show.
  EXPECT_EQ(left.type(nullptr, p), "");

  for (const Const::LaunchType* mode : Const::LaunchType::values()) {
    if (mode == &Const::LaunchType::NORMAL) continue;
    Const::Const::setLaunchType(mode);
    // Outside the normal mode the owner is ignored: the left weapon is no longer "SWORD", and the
    // right one is drawn even without an owner.
    EXPECT_EQ(left.type(&owner, p), "LARGE_WHIP") << mode->name();
    EXPECT_EQ(right.type(nullptr, p), "LARGE_WHIP") << mode->name();
  }
}

// A part drawn at drawPos with final rotation calcedRot + rot.
PartsProperty partAt(const PK& key, int x, int y, double finalRot = 0) {
  PartsProperty pp(tables().get(key));
  pp.drawPos = std::array<std::int32_t, 2>{x, y};
  pp.calcedRot = Angle(finalRot);
  return pp;
}

render::RenderToInfo baseRequest(double rot, bool xrev) {
  render::RenderToInfo r;
  r.posX = 500;
  r.posY = 300;
  r.depth = 12.5;
  r.rot = rot;
  r.xrev = xrev;
  r.alpha = render::Alpha(0.8);
  return r;
}

TEST(ToArgConvert, PositionTurnsAndMirrorsWithTheFighter) {
  const PmexProperty p = defaultPose();
  struct Case {
    double rot;
    bool xrev;
    double zoomX, zoomY;
    int x, y;
  } cases[] = {
      {0, false, 1, 1, 600, 100},
      {0, true, 1, 1, 400, 100},
      {0, false, 3, 2, 800, -100},
      // 30 degrees: (100, -200) turned, then offset by the base.
      {std::numbers::pi / 6, false, 1, 1, 486, 76},
      {std::numbers::pi / 6, true, 1, 1, 313, 176},
  };
  const PartsProperty pp = partAt(PK::HEAD, 800, -1600);  // (100, -200) in sheet scale
  for (const Case& c : cases) {
    render::RenderToInfo base = baseRequest(c.rot, c.xrev);
    base.zoomX = c.zoomX;
    base.zoomY = c.zoomY;
    const render::RenderToInfo r = p.toArgConvert(pp, pp.typeAndDir, base, 1, 1);
    EXPECT_EQ(r.posX, c.x) << c.rot << " " << c.xrev;
    EXPECT_EQ(r.posY, c.y) << c.rot << " " << c.xrev;
    EXPECT_EQ(r.xrev, c.xrev);
  }
}

TEST(ToArgConvert, RotationIsThePartsOwnOrItsDirectionsOnScreen) {
  const PmexProperty p = defaultPose();
  const PartsProperty arm = partAt(PK::ARM1_L, 0, 0, 0.2);
  EXPECT_NEAR(p.toArgConvert(arm, arm.typeAndDir, baseRequest(0.1, false), 1, 1).rot, 0.3, 1e-15);
  // Facing changes the angle as well as the flag: the same inputs give 0.3 unmirrored and 0.1
  // mirrored.
  EXPECT_NEAR(p.toArgConvert(arm, arm.typeAndDir, baseRequest(0.1, true), 1, 1).rot, 0.1, 1e-15);

  // Thighs hanging straight down: the skirt is drawn upside down whatever the
  // fighter's turn and facing.
  PmexProperty legs = thighsSpread(0);
  const TypeAndDir down = legs.calcSkirtTypeAndDir();
  const PartsProperty skirt = partAt(PK::SKIRT, 0, 0, 0.2);
  for (bool xrev : {false, true}) {
    const render::RenderToInfo r = p.toArgConvert(skirt, down, baseRequest(0.7, xrev), 1, 1);
    // Neither the part's own 0.2 nor the fighter's 0.7 enters the result; only the direction
    // counts.
    EXPECT_DOUBLE_EQ(r.rot, std::numbers::pi);
  }
  // Legs split exactly opposite leave the direction without length: upright.
  const TypeAndDir none = TypeAndDir::fixed("", Dim3::ZERO);
  EXPECT_EQ(p.toArgConvert(skirt, none, baseRequest(0.7, false), 1, 1).rot, 0.0);
}

TEST(ToArgConvert, TheLongSkirtIsTranslucentAndTheRestPassesThrough) {
  const PmexProperty p = defaultPose();
  int screen = 0;
  int material = 0;
  render::RenderToInfo base = baseRequest(0, false);
  // The locals only lend their addresses, so the checks can tell that the pointers are handed on
  // unchanged.
  base.sm = reinterpret_cast<render::ScrManagerFP*>(&screen);
  base.matType = reinterpret_cast<const render::FightMaterialType*>(&material);
  base.flash = render::Flash::flash(0.3, 1, 2, 3);
  base.zoomX = 2;
  base.zoomY = 0.5;

  const PartsProperty longSkirt = partAt(PK::LONGSKIRT, 0, 0);
  const render::RenderToInfo r = p.toArgConvert(longSkirt, longSkirt.typeAndDir, base, 1.5, 4);
  EXPECT_DOUBLE_EQ(r.alpha.value(), 0.8 * 0.7);
  // The request is taken as a base for many parts, so the factor of 0.7 must land in the returned
  // copy and leave the base alone.
  EXPECT_DOUBLE_EQ(base.alpha.value(), 0.8);
  EXPECT_EQ(r.sm, base.sm);
  EXPECT_EQ(r.matType, base.matType);
  EXPECT_EQ(r.flash.power(), base.flash.power());
  EXPECT_EQ(r.flash.color(), base.flash.color());
  EXPECT_EQ(r.depth, 12.5);
  // The last two arguments multiply the base zoom per axis: 2 * 1.5 = 3 and 0.5 * 4 = 2.
  EXPECT_DOUBLE_EQ(r.zoomX, 3);
  EXPECT_DOUBLE_EQ(r.zoomY, 2);

  const PartsProperty skirt = partAt(PK::SKIRT, 0, 0);
  EXPECT_DOUBLE_EQ(p.toArgConvert(skirt, skirt.typeAndDir, base, 1, 1).alpha.value(), 0.8);
}

}  // namespace
