// The pose model: entries, placeholders, copies, setters and the joint and
// part property operations.
#include "body/pmex_property.h"

#include <gtest/gtest.h>

#include <string>

#include "body/joint.h"
#include "body/parts.h"
#include "core/exceptions.h"
#include "pose_fixture.h"

namespace {

using namespace pose_test;

// The counts fix the full size of a pose: 28 joints and 25 parts. The NAN_ part has no entry of
// its own and must not be counted, which is why the draw order also has 25 places.
TEST(PmexProperty, DefaultPoseIsSolvedAroundTheOrigin) {
  const PmexProperty p = defaultPose();
  EXPECT_EQ(p.name().value(), "st000");
  EXPECT_EQ(p.jMap.Count(), 28);
  EXPECT_EQ(p.pMap.Count(), 25);
  EXPECT_FALSE(p.pMap.ContainsKey(&PK::NAN_));
  EXPECT_EQ(p.coord(JK::LUMBAR), Dim3::ZERO);
  EXPECT_DOUBLE_EQ(p.relazi(&PK::LOWER).radian(), rad(22));
  EXPECT_DOUBLE_EQ(p.relazi(&PK::UPPER).radian(), 0.0);
  EXPECT_EQ(p.centerJoint, &JK::LUMBAR);
  EXPECT_EQ(p.frame, 0);
  EXPECT_TRUE(p.isManualDrawOrder);
  EXPECT_EQ(p.drawPartsOrder.size(), 25);
  EXPECT_FALSE(p.category().has_value());

  // The collars sit where the solve puts them: 0.8 of the shoulder width
  // either side of the point two ninths down from the neck, turned with the
  // lower trunk's 22 degrees.
  const Dim3 collarL = p.coord(JK::COLLAR_L);
  // The neck stands 252 above LUMBAR, and two ninths of that is 56, so the collars lie at height
  // 252 - 56 = 196. Their distance of 96 from the axis is 0.8 of a shoulder width of 120.
  const Dim3 collarR = p.coord(JK::COLLAR_R);
  EXPECT_NEAR(collarL.z(), 196, 1e-9);
  EXPECT_NEAR(Dim3Ext::distFrom(collarL, Dim3(0, 0, 196)), 96, 1e-9);
  // The right collar is the left one turned half round the vertical axis, so x and y both change
  // sign while the height stays.
  expectNear(collarR, Dim3(-collarL.x(), -collarL.y(), collarL.z()));
  EXPECT_NEAR(deg(std::atan2(collarL.y(), collarL.x())), 22, 1e-9);

  // Every entry refers to its own row.
  for (auto [key, jp] : p.jMap) EXPECT_EQ(jp.joint->key, key);
  for (auto [key, pp] : p.pMap) EXPECT_EQ(pp.parts->key, key);
}

TEST(PmexProperty, AKeyWithoutAnEntryGivesAFreshPlaceholderEachTime) {
  PmexProperty p = defaultPose();
  // prop returns a reference even when the key has no entry, so writing through it compiles and
  // runs but never reaches the pose: the 45 degrees and the hidden flag set here are gone at the
  // next lookup, and the map has gained no entry.
  PartsProperty& first = p.prop(PK::NAN_);
  EXPECT_EQ(first.parts, tables().get(PK::NAN_));
  first.relazi = Angle(45);
  first.hidden = true;
  const PartsProperty& second = p.prop(PK::NAN_);
  EXPECT_DOUBLE_EQ(second.relazi.radian(), 0.0);
  EXPECT_FALSE(second.hidden);
  EXPECT_FALSE(p.pMap.ContainsKey(&PK::NAN_));

  // A pose without a joint entry answers with the joint-less placeholder.
  p.cloneBy(&JK::NECK, p);  // a copy of its own entry: still there
  EXPECT_TRUE(p.jMap.ContainsKey(&JK::NECK));
  p.jMap.Remove(&JK::NECK);
  // After the removal coord answers zero, which is also a valid position. Only the null joint
  // pointer tells a missing entry from a joint that really stands at the origin.
  EXPECT_EQ(p.prop(JK::NECK).joint, nullptr);
  EXPECT_EQ(p.coord(JK::NECK), Dim3::ZERO);
  EXPECT_FALSE(p.prop(JK::NECK).ggetDrawColor().has_value());
}

TEST(JointProperty, OfStoresOnlyTheNoPositionMarkerAsZero) {
  const Joint* neck = tables().jointLibrary()->get(JK::NECK);
  struct Case {
    Dim3 given;
    Dim3 stored;
  } cases[] = {
      {Dim3::DUMMY, Dim3::ZERO},
      {Dim3(-9999, -9999, 0), Dim3(-9999, -9999, 0)},
      {Dim3(1.5, -2, 3), Dim3(1.5, -2, 3)},
  };
  // The second case shows that large negative coordinates alone do not count as the marker: the
  // value is kept exactly as given. Only the first case is changed to zero.
  for (const Case& c : cases) {
    const JointProperty jp = JointProperty::of(neck, c.given);
    EXPECT_EQ(jp.xyz, c.stored);
    EXPECT_EQ(jp.joint, neck);
  }
  const JointProperty nan = JointProperty::nan();
  EXPECT_EQ(nan.joint, nullptr);
  EXPECT_EQ(nan.xyz, Dim3::ZERO);
}

TEST(JointProperty, DrawColoursMarkTheCollarsAndShoulderPoints) {
  const PmexProperty p = defaultPose();
  using C = std::array<int, 3>;
  EXPECT_EQ(p.prop(JK::COLLAR_L).ggetDrawColor(), (C{0, 128, 255}));
  EXPECT_EQ(p.prop(JK::SHOULDER_POINT_L).ggetDrawColor(), (C{0, 128, 255}));
  EXPECT_EQ(p.prop(JK::COLLAR_R).ggetDrawColor(), (C{128, 0, 255}));
  EXPECT_EQ(p.prop(JK::SHOULDER_POINT_R).ggetDrawColor(), (C{128, 0, 255}));
  // KNEE_L is a left joint too but gets plain blue, so the side alone does not choose the colour.
  // Only collars and shoulder points carry the left and right shades.
  EXPECT_EQ(p.prop(JK::KNEE_L).ggetDrawColor(), (C{0, 0, 255}));
  EXPECT_FALSE(p.prop(JK::NECK).iisSelected());
}

TEST(JointProperty, MidPropIsAWholePercentOfTheWayOfOneJoint) {
  const Joint* knee = tables().jointLibrary()->get(JK::KNEE_L);
  const Joint* ankle = tables().jointLibrary()->get(JK::ANKLE_L);
  const JointProperty a = JointProperty::of(knee, Dim3(0, 0, 0));
  const JointProperty b = JointProperty::of(knee, Dim3(100, 40, -8));
  // The percentage is counted from the receiver towards the argument: 25 percent of (100, 40, -8)
  // is (25, 10, -2). Swapping the two joints would give (75, 30, -6) instead.
  const JointProperty mid = a.getMidPropWith(b, 25);
  EXPECT_EQ(mid.joint, knee);
  expectNear(mid.xyz, Dim3(25, 10, -2), 1e-12);
  // The exception is caught by hand because its message is compared as well as its type. FAIL
  // covers the case where nothing is thrown.
  try {
    a.getMidPropWith(JointProperty::of(ankle, Dim3(1, 1, 1)), 25);
    FAIL() << "joints of different kinds were blended";
  } catch (const core::IllegalArgumentException& e) {
    EXPECT_STREQ(e.what(), "内分を取るJoint種別が異なっています");
  }
}

TEST(JointProperty, DistFixMovesAlongTheBoneAndDragsItsGroup) {
  PmexProperty p = defaultPose();
  // NECK drags the head with it; ELBOW moves alone; a joint on its root stays.
  p.set(&JK::LUMBAR, 0, 0, 0).set(&JK::NECK, 0, 30, 40).set(&JK::PARIETAL, 5, 30, 140);
  // The neck is 50 away from LUMBAR (30 and 40 along two axes), so a length of 100 doubles it to
  // (0, 60, 80). The head is not scaled but shifted by the same step of (0, 30, 40), from (5, 30,
  // 140) to (5, 60, 180).
  p.NECK().distFixUnit(p, p.LUMBAR(), 100);
  expectNear(p.coord(JK::NECK), Dim3(0, 60, 80));
  expectNear(p.coord(JK::PARIETAL), Dim3(5, 60, 180));

  p.set(&JK::SHOULDER_POINT_L, 0, 0, 0).set(&JK::ELBOW_L, 0, 0, -50).set(&JK::WRIST_L, 0, 0, -80);
  // The elbow moves down by 150. A dragged wrist would end at -230, but it stays at -80, so the
  // forearm keeps no fixed length until its own joint is corrected.
  p.ELBOW_L().distFixUnit(p, p.SHOULDER_POINT_L(), 200);
  expectNear(p.coord(JK::ELBOW_L), Dim3(0, 0, -200));
  expectNear(p.coord(JK::WRIST_L), Dim3(0, 0, -80));

  p.set(&JK::KNEE_L, 7, 8, 9).set(&JK::GROIN_L, 7, 8, 9);
  // With both joints at one point there is no direction to stretch along, so the requested 252 is
  // ignored and the position stays exact, hence the comparison without tolerance.
  p.KNEE_L().distFixUnit(p, p.GROIN_L(), 252);
  EXPECT_EQ(p.coord(JK::KNEE_L), Dim3(7, 8, 9));
}

TEST(PmexProperty, SettersReplaceEntriesWithoutSolving) {
  PmexProperty p = defaultPose();
  const Dim3 neckBefore = p.coord(JK::NECK);
  p.set(&JK::NECK, 0, 0, 900);
  EXPECT_EQ(p.coord(JK::NECK), Dim3(0, 0, 900));  // no bone-length fix yet
  EXPECT_NE(p.coord(JK::NECK), neckBefore);

  p.HEAD().calcedAzi = Angle(33);
  p.set(&PK::HEAD, Angle(40));
  EXPECT_DOUBLE_EQ(p.relazi(&PK::HEAD).radian(), rad(40));
  EXPECT_DOUBLE_EQ(p.HEAD().calcedAzi.radian(), 0.0);  // a new entry, nothing derived

  PmexProperty o = defaultPose("other");
  o.set(&JK::KNEE_L, 1, 2, 3);
  o.HAND_L().azi = Angle(12);
  o.HAND_L().calcedAzi = Angle(99);
  // Only the authored azimuth of 12 comes across from the other pose. The derived 99 is left
  // behind, because it belongs to the solve of the pose it was computed in.
  p.cloneBy(&JK::KNEE_L, o).cloneBy(&PK::HAND_L, o);
  EXPECT_EQ(p.coord(JK::KNEE_L), Dim3(1, 2, 3));
  EXPECT_DOUBLE_EQ(p.azi(&PK::HAND_L).radian(), rad(12));
  EXPECT_DOUBLE_EQ(p.HAND_L().calcedAzi.radian(), 0.0);
  // o has no NAN entry, so neither has p afterwards.
  p.set(&PK::NAN_, Angle(5));
  EXPECT_TRUE(p.pMap.ContainsKey(&PK::NAN_));
  p.cloneBy(&PK::NAN_, o);
  EXPECT_FALSE(p.pMap.ContainsKey(&PK::NAN_));
}

TEST(PmexProperty, CloneIsAnIndependentSolvedCopyWithFreshBookkeeping) {
  PmexProperty p(Name("walk"), &BodySize::ARIA_SIZE, tables(), "action/common/pose/base/walk.txt");
  p.setCategory("base");
  p.centerJoint = &JK::ANKLE_L;
  p.frame = 17;
  p.HEAD().hidden = true;

  // clone keeps the name, category and draw order but drops the file path, centre joint, frame and
  // hidden flags. Code that needs those must use the C++ copy checked at the end.
  PmexProperty c = p.clone();
  EXPECT_EQ(c.name().value(), "walk");
  EXPECT_EQ(c.category(), std::optional<std::string_view>("base"));
  EXPECT_EQ(c.fileFullPathContainsExten(), "");
  EXPECT_EQ(p.fileFullPathContainsExten(), "action/common/pose/base/walk.txt");
  EXPECT_EQ(c.centerJoint, &JK::LUMBAR);
  EXPECT_EQ(c.frame, 0);
  EXPECT_FALSE(c.HEAD().hidden);  // derived state starts afresh
  EXPECT_EQ(c.drawPartsOrder, p.drawPartsOrder);

  const Dim3 before = p.coord(JK::KNEE_L);
  c.set(&JK::KNEE_L, 1, 1, 1);
  // The copy is solved again after its knee was moved, so this also shows that neither the setter
  // nor the solve reaches back into the source pose.
  c.partsJointFix();
  EXPECT_NE(c.coord(JK::KNEE_L), before);
  EXPECT_EQ(p.coord(JK::KNEE_L), before);

  // A C++ copy is the very same value, bookkeeping included.
  const PmexProperty same = p;
  EXPECT_EQ(same.frame, 17);
  EXPECT_EQ(same.centerJoint, &JK::ANKLE_L);
  EXPECT_EQ(same.fileFullPathContainsExten(), p.fileFullPathContainsExten());
}

TEST(PmexProperty, DefaultAdjYIsTheDropFromLumbarToTheAnkles) {
  PmexProperty p = defaultPose();
  p.set(&JK::LUMBAR, 0, 0, 0).set(&JK::ANKLE_L, 100, 0, -1000).set(&JK::ANKLE_R, -100, 0, -1000);
  // Only the height counts: 0 - (-1000) = 1000, positive for ankles below LUMBAR. A straight-line
  // distance would include the sideways 100 and come to about 1005.
  EXPECT_DOUBLE_EQ(p.defaultAdjY(), 1000);
}

struct Facing : core::CoordAndDirProvider {
  Dim3 at;
  bool left;
  Facing(Dim3 at, bool left) : at(at), left(left) {}
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return left; }
};

// Unlike Facing, this has no base class, so the call that takes it can rely only on the two
// accessors defined here.
struct FakeOwner {
  Dim3 pos;
  bool left;
  Dim3 p() const { return pos; }
  bool isLeft() const { return left; }
};

TEST(PmexProperty, WorldPositionsMirrorXForAFighterFacingLeft) {
  PmexProperty p = defaultPose();
  p.set(&JK::KNEE_L, 30, 5, -400);
  const Facing right(Dim3(1000, 20, 0), false);
  const Facing left(Dim3(1000, 20, 0), true);
  EXPECT_EQ(p.relativeP(right, &JK::KNEE_L), Dim3(30, 5, -400));
  EXPECT_EQ(p.relativeP(left, &JK::KNEE_L), Dim3(-30, 5, -400));
  EXPECT_EQ(p.landFixedP(right, &JK::KNEE_L), Dim3(1030, 25, -400));
  // The mirroring applies to the joint's offset before the fighter's place is added: 1000 - 30 =
  // 970. Mirroring the sum would throw the fighter to the other side of the stage.
  EXPECT_EQ(p.landFixedP(left, &JK::KNEE_L), Dim3(970, 25, -400));
  EXPECT_EQ(p.p(FakeOwner{Dim3(-50, 0, 300), true}, &JK::KNEE_L), Dim3(-80, 5, -100));
}

TEST(PartsProperty, MirroringNegatesEverythingButTheElevation) {
  PartsProperty pp(tables().get(PK::HEAD), Angle(30), Angle(-10), Angle(5), Angle(90), Dim3(1, 2, 3));
  // The call changes the part in place. As it only flips signs, a second call would restore the
  // angles.
  pp.xrevSet();
  EXPECT_DOUBLE_EQ(pp.relazi.radian(), rad(-30));
  EXPECT_DOUBLE_EQ(pp.azi.radian(), rad(10));
  EXPECT_DOUBLE_EQ(pp.ele.radian(), rad(5));
  EXPECT_DOUBLE_EQ(pp.rot.radian(), rad(-90));
  EXPECT_EQ(pp.vec, Dim3(1, 2, 3));
}

TEST(PartsProperty, AuthorValuesTravelDerivedOnesDoNot) {
  const PartsProperty src(tables().get(PK::ARM2_L), Angle(1), Angle(2), Angle(3), Angle(4), Dim3(5, 6, 7));
  PartsProperty dst(tables().get(PK::ARM2_R));
  dst.calcedAzi = Angle(50);
  dst.hidden = true;
  // The target keeps its own table row, so values authored for the left arm can be put on the
  // right one. Its derived azimuth and hidden flag also survive, whereas clone below starts them
  // afresh.
  dst.setExceptParts(src);
  EXPECT_EQ(dst.parts, tables().get(PK::ARM2_R));
  EXPECT_DOUBLE_EQ(dst.rot.radian(), rad(4));
  EXPECT_EQ(dst.vec, Dim3(5, 6, 7));
  EXPECT_DOUBLE_EQ(dst.calcedAzi.radian(), rad(50));
  EXPECT_TRUE(dst.hidden);

  const PartsProperty c = dst.clone();
  EXPECT_DOUBLE_EQ(c.azi.radian(), rad(2));
  EXPECT_DOUBLE_EQ(c.calcedAzi.radian(), 0.0);
  EXPECT_FALSE(c.hidden);

  dst.reset();
  EXPECT_DOUBLE_EQ(dst.calcedAzi.radian(), 0.0);
  EXPECT_EQ(dst.core, Dim3::DUMMY);
  EXPECT_EQ(dst.dir, Dim3::DUMMY);

  // Angle reads an int as degrees and a double as radians, so this is 0.5 radian while the 4 set
  // earlier is 4 degrees. That the sum still contains rad(4) also shows that reset left the
  // authored rotation alone.
  dst.calcedRot = Angle(0.5);
  EXPECT_DOUBLE_EQ(dst.finRotDouble(), 0.5 + rad(4));
  EXPECT_DOUBLE_EQ(dst.finRot().radian(), 0.5 + rad(4));
  EXPECT_EQ(dst.toString(),
            "PartsProperty{components=Arm2_R, relazi=" + std::to_string(rad(1)) + ", drawOrder=0}");
}

TEST(PartsProperty, FixAngleTakesWholeTurnsOffTheLargerAngle) {
  struct Case {
    int a, b, a2, b2;
  } cases[] = {
      {10, 20, 10, 20}, {350, 10, -10, 10},    {10, 350, 10, -10},
      {900, 0, 180, 0}, {181, 0, -179, 0},     {180, 0, 180, 0},
      {0, 540, 0, 180}, {-720, 5, -720, -715}, {2000000000, 0, -160, 0},
  };
  // The larger angle loses 360 at a time until it is no more than 180 above the other, and the
  // smaller never moves. So 5 against -720 becomes -715, 180 stays while 181 becomes -179, and
  // 2000000000 leaves a remainder of 200, which one more turn brings to -160.
  for (const Case& c : cases) {
    const auto r = PartsProperty::fixAngle(c.a, c.b);
    EXPECT_EQ(r[0], c.a2) << c.a << " " << c.b;
    EXPECT_EQ(r[1], c.b2) << c.a << " " << c.b;
  }
}

TEST(PartsProperty, DrawPositionIsTheCentreJointPlusOffsetInScreenDirection) {
  PmexProperty p = defaultPose();
  p.set(&JK::NECK, 10.7, 3, 250.2);
  PartsProperty& head = p.HEAD();  // drawn from the neck
  head.vec = Dim3(5, 0, 20);
  head.fixDrawPos(p);
  // This has to be an assertion that stops the test, since the next line dereferences the
  // optional.
  ASSERT_TRUE(head.drawPos.has_value());
  // Across, 10.7 + 5 = 15.7 gives 15. Height is negated because the screen counts downwards:
  // -(250.2 + 20) = -270.2 gives -270, cut towards zero rather than rounded down to -271. The
  // depth of 3 plays no part.
  EXPECT_EQ(*head.drawPos, (std::array<std::int32_t, 2>{15, -270}));

  PartsProperty nan = PartsProperty::nan(tables());
  // The placeholder part ends with no position at all rather than one at the origin, so callers
  // must check drawPos before using it.
  nan.fixDrawPos(p);
  EXPECT_FALSE(nan.drawPos.has_value());
}

TEST(PmexProperty, NeedsLoadedTables) {
  // Both libraries are constructed but never loaded, and the pose constructor must refuse them.
  // The joint library comes first because the parts library is given its address, and locals are
  // destroyed in reverse order.
  JointLibrary joints;
  PartsLibrary parts(&joints);
  EXPECT_THROW(PmexProperty(Name("x"), &BodySize::ARIA_SIZE, parts), core::IllegalStateException);
}

}  // namespace
