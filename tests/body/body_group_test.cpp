/*
 * Checks the fixed member lists of the body groups, then the operations a group performs on a
 * pose. The membership tests compare joint and part keys by name, order and containment, and need
 * no pose. The operation tests load the skeleton tables, build a small pose whose values derive
 * from key ordinals, apply one group's operation, and compare the result with an untouched copy or
 * a hand-worked value. Entries outside the group are checked too, so an operation that reaches too
 * far also fails.
 */
#include "body/body_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "body/joint.h"
#include "body/joint_library.h"
#include "body/parts.h"
#include "body/parts_library.h"

namespace {

using namespace body;
using arithmetic::Dim3;
using JK = JointLibrary::Key;
using PK = PartsLibrary::Key;

// The smallest pose the group operations work on: a position per joint and
// angles per part, keyed like the real pose.
struct JointProp {
  Dim3 xyz;
};
// makePose fills this as an aggregate, so the field order matters: the pointer, then relazi, then
// azi. Swapping the two angles would still compile.
struct PartProp {
  const Parts* parts = nullptr;
  Angle relazi, azi;
};
// Stands in for the real pose as the template argument of the group operations, which look entries
// up through prop(). Both overloads use the map's operator[], so asking for an absent key inserts
// a default entry instead of failing; jointFix relies on this for a part whose base is NAN_.
struct TinyPose {
  std::map<const JK*, JointProp> joints;
  std::map<const PK*, PartProp> parts;
  JointProp& prop(const JK* k) { return joints[k]; }
  PartProp& prop(const PK* k) { return parts[k]; }
};

// joints is declared before parts because parts is constructed with its address, and it is loaded
// first for the same reason.
struct Tables {
  JointLibrary joints;
  PartsLibrary parts{&joints};
  Tables() {
    joints.loadNow();
    parts.loadNow();
  }
};

// Gives each joint and part values computed from its ordinal, so a mix-up between entries shows.
// The joint with ordinal 3 sits at (3, 30, -3); the part with ordinal 3 has relazi 3 and azi 6
// degrees. As relazi is not a difference of azimuths here, a test can tell when jointFix has
// recomputed it.
TinyPose makePose(const Tables& t) {
  TinyPose pose;
  for (const JK* k : JK::values())
    pose.joints[k].xyz = Dim3(k->ordinal(), 10.0 * k->ordinal(), -k->ordinal());
  for (const PK* k : PK::values()) {
    if (k == &PK::NAN_) continue;  // a pose holds no NAN entry: asking for it gives a zero placeholder
    pose.parts[k] = PartProp{t.parts.get(k), Angle(k->ordinal()), Angle(2 * k->ordinal())};
  }
  return pose;
}

// Takes any range of key pointers and keeps its order, so comparing the results checks order as
// well as membership. The views do not own their text; it belongs to the keys.
template <class Keys>
std::vector<std::string_view> names(const Keys& keys) {
  std::vector<std::string_view> out;
  for (const auto* k : keys) out.push_back(k->name());
  return out;
}

TEST(BodyGroup, Members) {
  EXPECT_EQ(BodyGroup::values().size(), 16u);
  EXPECT_EQ(BodyGroup::ALL.joints.size(), 26u);
  EXPECT_EQ(BodyGroup::ALL.parts.size(), 21u);
  EXPECT_EQ(names(BodyGroup::LEFTER_WRIST.ggetJoints()),
            (std::vector<std::string_view>{"WRIST_L", "FINGERTIP_L"}));
  EXPECT_EQ(names(BodyGroup::LEFTER_WRIST.ggetParts()), (std::vector<std::string_view>{"HAND_L"}));
  EXPECT_EQ(names(BodyGroup::RIGHTER_KNEE.ggetJoints()),
            (std::vector<std::string_view>{"KNEE_R", "ANKLE_R", "TOE_R"}));

  // ALL is every joint in key order but the collars.
  std::vector<std::string_view> allButCollars;
  for (const JK* k : JK::values()) {
    if (k != &JK::COLLAR_L && k != &JK::COLLAR_R) allButCollars.push_back(k->name());
  }
  EXPECT_EQ(names(BodyGroup::ALL.ggetJoints()), allButCollars);

  // Untyped pointers let joint keys and part keys share one set.
  std::set<const void*> outsideAll;
  for (const BodyGroup* g : BodyGroup::values()) {
    // ALL is skipped because it does hold some of the keys looked for below, such as the scapulae
    // and the weapons.
    if (g == &BodyGroup::ALL) continue;
    for (const JK* k : g->joints) outsideAll.insert(k);
    for (const PK* k : g->parts) outsideAll.insert(k);
  }
  // No group holds the collars, shoulders or boot shafts; scapulae, tips, wings
  // and weapons only ALL.
  for (const void* never : std::initializer_list<const void*>{
           &JK::COLLAR_L, &JK::COLLAR_R, &PK::SHOULDER_L, &PK::SHOULDER_R, &PK::BOOTSLEG_L, &PK::BOOTSLEG_R,
           &JK::SCAPULA_L, &JK::WINGTIP_R, &JK::WEAPONTIP_L, &PK::WING_L, &PK::WEAPON_R}) {
    EXPECT_EQ(outsideAll.count(never), 0u);
  }
  const auto upper = BodyGroup::UPPER_LUMBAR.ggetJoints();
  const auto lower = BodyGroup::LOWER_LUMBAR.ggetJoints();
  // The two trunk halves share LUMBAR, and its place is fixed: last in the upper group, first in
  // the lower.
  EXPECT_EQ(upper.back(), &JK::LUMBAR);
  EXPECT_EQ(lower.front(), &JK::LUMBAR);
}

TEST(BodyGroup, SidesMirrorAndLimbGroupsNest) {
  // Changes only a trailing "_L", so "ELBOW_L" becomes "ELBOW_R" and a name without a side stays
  // as it is.
  const auto mirrored = [](std::string_view name) {
    std::string s(name);
    if (s.ends_with("_L")) s.back() = 'R';
    return s;
  };
  const std::pair<const BodyGroup*, const BodyGroup*> pairs[] = {
      {&BodyGroup::LEFTER_SHOULDER, &BodyGroup::RIGHTER_SHOULDER},
      {&BodyGroup::LEFTER_ELBOW, &BodyGroup::RIGHTER_ELBOW},
      {&BodyGroup::LEFTER_WRIST, &BodyGroup::RIGHTER_WRIST},
      {&BodyGroup::LEFTER_GROIN, &BodyGroup::RIGHTER_GROIN},
      {&BodyGroup::LEFTER_KNEE, &BodyGroup::RIGHTER_KNEE},
      {&BodyGroup::LEFTER_ANKLE, &BodyGroup::RIGHTER_ANKLE},
  };
  for (const auto& [left, right] : pairs) {
    // Joints and then parts go into one list, so the right group must match the left in order too.
    std::vector<std::string> want;
    for (const JK* k : left->joints) want.push_back(mirrored(k->name()));
    for (const PK* k : left->parts) want.push_back(mirrored(k->name()));
    std::vector<std::string> got;
    for (const JK* k : right->joints) got.emplace_back(k->name());
    for (const PK* k : right->parts) got.emplace_back(k->name());
    EXPECT_EQ(got, want) << left->name();
  }

  // Each group along a limb holds the next one out, down to the trunk groups and ALL.
  const auto within = [](const BodyGroup& inner, const BodyGroup& outer) {
    for (const JK* k : inner.joints)
      if (std::find(outer.joints.begin(), outer.joints.end(), k) == outer.joints.end()) return false;
    for (const PK* k : inner.parts)
      if (std::find(outer.parts.begin(), outer.parts.end(), k) == outer.parts.end()) return false;
    return true;
  };
  // Containment is transitive, so checking neighbours is enough. The first two and the fourth
  // chain stop at a trunk group, whose place in ALL is covered by the third and the last.
  const std::vector<const BodyGroup*> chains[] = {
      {&BodyGroup::LEFTER_WRIST, &BodyGroup::LEFTER_ELBOW, &BodyGroup::LEFTER_SHOULDER,
       &BodyGroup::UPPER_LUMBAR},
      {&BodyGroup::RIGHTER_WRIST, &BodyGroup::RIGHTER_ELBOW, &BodyGroup::RIGHTER_SHOULDER,
       &BodyGroup::UPPER_LUMBAR},
      {&BodyGroup::UPPER_NECK, &BodyGroup::UPPER_LUMBAR, &BodyGroup::ALL},
      {&BodyGroup::LEFTER_ANKLE, &BodyGroup::LEFTER_KNEE, &BodyGroup::LEFTER_GROIN, &BodyGroup::LOWER_LUMBAR},
      {&BodyGroup::RIGHTER_ANKLE, &BodyGroup::RIGHTER_KNEE, &BodyGroup::RIGHTER_GROIN,
       &BodyGroup::LOWER_LUMBAR, &BodyGroup::ALL},
  };
  for (const auto& chain : chains) {
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      EXPECT_TRUE(within(*chain[i], *chain[i + 1])) << chain[i]->name() << " in " << chain[i + 1]->name();
    }
  }

  // The group a joint drags holds the joint itself, except for the collars,
  // which drag their arm but belong to no group.
  const Tables t;
  for (const JK* k : JK::values()) {
    const BodyGroup* g = t.joints.get(k)->affectBodyGroup;
    // A joint may drag no group at all.
    if (!g) continue;
    const bool holds = std::find(g->joints.begin(), g->joints.end(), k) != g->joints.end();
    // Compares two booleans, so it fails both when an ordinary joint is missing from its group and
    // when a collar turns up in one.
    EXPECT_EQ(holds, k != &JK::COLLAR_L && k != &JK::COLLAR_R) << k->name();
  }
}

TEST(BodyGroup, JointsTransMovesTheGroupOnly) {
  const Tables t;
  const TinyPose original = makePose(t);

  TinyPose pose = original;
  // A zero shift must leave the pose exactly equal to the original, which also lets the next check
  // measure from the original.
  BodyGroup::ALL.jointsTrans(pose, Dim3::ZERO);
  for (const JK* k : JK::values()) EXPECT_TRUE(pose.joints[k].xyz == original.joints.at(k).xyz) << k->name();

  // The call returns the group itself, so calls can be chained.
  EXPECT_EQ(&BodyGroup::LEFTER_SHOULDER.jointsTrans(pose, Dim3(1, 2, 3)), &BodyGroup::LEFTER_SHOULDER);
  const std::set<const JK*> moved{&JK::SHOULDER_POINT_L, &JK::ELBOW_L, &JK::WRIST_L, &JK::FINGERTIP_L};
  for (const JK* k : JK::values()) {
    const Dim3 want = moved.count(k) ? arithmetic::Dim3Ext::add(original.joints.at(k).xyz, Dim3(1, 2, 3))
                                     : original.joints.at(k).xyz;
    EXPECT_TRUE(pose.joints[k].xyz == want) << k->name();
  }
}

TEST(BodyGroup, JointsRotTurnsAboutTheGivenAxis) {
  const Tables t;
  TinyPose pose = makePose(t);
  pose.joints[&JK::ELBOW_L].xyz = Dim3(1, 0, 0);
  pose.joints[&JK::WRIST_L].xyz = Dim3(2, 0, 0);
  pose.joints[&JK::FINGERTIP_L].xyz = Dim3(3, 0, 5);
  const TinyPose before = pose;
  // A quarter turn about the z direction through (1, 0, 0). The wrist lies (1, 0, 0) from that
  // point, which turns to (0, 1, 0) and lands on (1, 1, 0). The fingertip's offset (2, 0, 5)
  // becomes (0, 2, 5), landing on (1, 2, 5): height along the axis is kept. The elbow lies on the
  // axis and stays.
  BodyGroup::LEFTER_ELBOW.jointsRot(pose, Dim3(1, 0, 0), Dim3(0, 0, 1), Angle(90));
  // A tolerance is needed because the sine and cosine of 90 degrees in radians are not exact in
  // floating point.
  const auto near = [](const Dim3& a, const Dim3& b) { return arithmetic::Dim3Ext::distFrom(a, b) < 1e-12; };
  EXPECT_TRUE(near(pose.joints[&JK::ELBOW_L].xyz, Dim3(1, 0, 0)));
  EXPECT_TRUE(near(pose.joints[&JK::WRIST_L].xyz, Dim3(1, 1, 0)));
  EXPECT_TRUE(near(pose.joints[&JK::FINGERTIP_L].xyz, Dim3(1, 2, 5)));
  EXPECT_TRUE(pose.joints[&JK::SHOULDER_POINT_L].xyz == before.joints.at(&JK::SHOULDER_POINT_L).xyz);
}

TEST(BodyGroup, AzimuthFixAndRelativeAzimuths) {
  const Tables t;
  TinyPose pose = makePose(t);
  const TinyPose before = pose;
  BodyGroup::RIGHTER_KNEE.partsAzimuthFix(pose, Angle(10));
  for (const PK* k : PK::values()) {
    if (k == &PK::NAN_) continue;
    // RIGHTER_KNEE's parts are the lower leg and foot, so only those two gain the 10 degrees.
    const double add = (k == &PK::LEG2_R || k == &PK::FOOT_R) ? Angle(10).radian() : 0.0;
    EXPECT_EQ(pose.parts[k].azi.radian(), before.parts.at(k).azi.radian() + add) << k->name();
  }

  // relazi = azi minus the base part's azi; LOWER's base is the zero placeholder.
  BodyGroup::LOWER_LUMBAR.jointFix(pose);
  EXPECT_EQ(pose.parts[&PK::LOWER].relazi.radian(), pose.parts[&PK::LOWER].azi.radian());
  EXPECT_EQ(pose.parts[&PK::LEG2_L].relazi.radian(),
            pose.parts[&PK::LEG2_L].azi.radian() - pose.parts[&PK::LEG1_L].azi.radian());
  EXPECT_EQ(pose.parts[&PK::FOOT_R].relazi.radian(),
            pose.parts[&PK::FOOT_R].azi.radian() - pose.parts[&PK::LEG2_R].azi.radian());
  // Parts outside the group keep theirs.
  EXPECT_EQ(pose.parts[&PK::HEAD].relazi.radian(), before.parts.at(&PK::HEAD).relazi.radian());
}

TEST(BodyGroup, PropStreamsReadThePoseAnewEachTime) {
  const Tables t;
  TinyPose pose = makePose(t);
  // The stream is taken before the toe moves and read afterwards, so it must look into the pose
  // while iterating rather than hold a copy. The pose therefore has to outlive it.
  const auto stream = BodyGroup::LEFTER_ANKLE.jointPropStream(pose);
  pose.joints[&JK::TOE_L].xyz = Dim3(7, 7, 7);
  std::vector<Dim3> seen;
  for (const JointProp& jp : stream) seen.push_back(jp.xyz);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0] == pose.joints[&JK::ANKLE_L].xyz);
  EXPECT_TRUE(seen[1] == Dim3(7, 7, 7));

  std::vector<const Parts*> parts;
  for (const PartProp& pp : BodyGroup::UPPER_NECK.partsPropStream(pose)) parts.push_back(pp.parts);
  // Compares addresses: the entry must carry the very Parts object from the table that makePose
  // stored.
  EXPECT_EQ(parts, (std::vector<const Parts*>{t.parts.get(PK::HEAD)}));
}

}  // namespace
