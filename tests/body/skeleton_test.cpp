// The joint and part tables after load, checked through the structure the
// solver, the mirroring and the pose editor rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "body/body_group.h"
#include "body/joint.h"
#include "body/joint_color.h"
#include "body/joint_library.h"
#include "body/parts.h"
#include "body/parts_joint_group.h"
#include "body/parts_library.h"
#include "body/parts_with_draw_order.h"
#include "core/exceptions.h"

namespace {

using namespace body;
using JK = JointLibrary::Key;
using PK = PartsLibrary::Key;
using LR = PartsParam::LR;

// Member order matters here: parts is built from the address of joints, so joints must be declared
// first. The constructor keeps the same order for loading, because PartsLibrary::loadNow throws
// while its joint library is still unloaded.
struct Tables {
  JointLibrary joints;
  PartsLibrary parts{&joints};
  Tables() {
    joints.loadNow();
    parts.loadNow();
  }
};
// Built on the first call and then shared by the tests in this process, so the row pointers that J
// and P return can be compared between calls. It is handed out const; a test that needs an
// unloaded library makes its own instead.
const Tables& tables() {
  static const Tables t;
  return t;
}
const Joint* J(const JK& k) {
  return tables().joints.get(k);
}
const Parts* P(const PK& k) {
  return tables().parts.get(k);
}

// Keeps the order in which the set iterates, so comparing the result with a written-out vector
// checks order as well as membership.
template <class Set>
std::vector<std::string> namesOf(const Set& joints) {
  std::vector<std::string> out;
  for (const Joint* j : joints) out.emplace_back(j->key->name());
  return out;
}

TEST(JointLibrary, EveryKeyHasItsRowOnlyAfterLoad) {
  JointLibrary fresh;
  EXPECT_EQ(fresh.get(JK::LUMBAR), nullptr);
  EXPECT_FALSE(fresh.iisLoaded());
  // The part library is tied to a joint library that exists but has not loaded. The refused load
  // must leave no row behind, which is why get(HEAD) is checked after the throw.
  PartsLibrary early(&fresh);
  EXPECT_THROW(early.loadNow(), core::IllegalStateException);
  EXPECT_EQ(early.get(PK::HEAD), nullptr);

  fresh.loadNow();
  EXPECT_TRUE(fresh.iisLoaded());
  // Kept across the second load on purpose: other rows refer to joints by raw pointer, so a
  // rebuild that moved this row would leave them dangling.
  const Joint* before = fresh.get(JK::LUMBAR);
  fresh.loadNow();  // loaded: nothing is rebuilt, rows stay where they were
  EXPECT_EQ(fresh.get(JK::LUMBAR), before);

  EXPECT_EQ(JK::values().size(), 28u);
  EXPECT_EQ(tables().joints.count(), 28);
  for (const JK* k : JK::values()) {
    ASSERT_NE(J(*k), nullptr) << k->name();
    EXPECT_EQ(J(*k)->key, k);
    // The parameters point back to the row that holds them. Comparing addresses shows that the
    // link leads to the stored row and not to a temporary or a copy.
    EXPECT_EQ(J(*k)->param.joint, J(*k));
  }
  EXPECT_EQ(JK::values().front(), &JK::PARIETAL);
  EXPECT_EQ(JK::values().back(), &JK::WEAPONTIP_R);
}

TEST(JointLibrary, HalvesGroupsAndNearestParts) {
  // The two halves add up to the whole table: 18 + 10 = 28. A new joint has to raise one of these
  // counts together with the count of keys.
  EXPECT_EQ(PartsJointGroup::UPPER_LUM.joints(tables().joints).Count(), 18);
  const auto lower = PartsJointGroup::LOWER_LUM.joints(tables().joints);
  EXPECT_EQ(lower.Count(), 10);
  EXPECT_TRUE(lower.Contains(&JK::LUMBAR));
  EXPECT_FALSE(lower.Contains(&JK::NECK));

  int withGroup = 0;
  // The comparison yields 0 or 1, so the sum counts the joints that have a group. The other 16 of
  // the 28 hold null, so code that reads the group must allow for that.
  for (const JK* k : JK::values()) withGroup += J(*k)->affectBodyGroup != nullptr;
  EXPECT_EQ(withGroup, 12);

  struct Case {
    const JK* joint;
    const BodyGroup* movesWith;
    const PK* nearest;
    bool hidden;
  };
  // The rows cover each combination that occurs here: a group with a hidden joint, a group with a
  // visible one, and no group with either. Keys and groups are compared by address, since each is
  // a single static object.
  const Case cases[] = {
      {&JK::COLLAR_L, &BodyGroup::LEFTER_SHOULDER, &PK::SHOULDER_L, true},
      {&JK::SHOULDER_POINT_L, &BodyGroup::LEFTER_SHOULDER, &PK::SHOULDER_L, true},
      {&JK::ELBOW_L, nullptr, &PK::ARM1_L, false},
      {&JK::KNEE_L, nullptr, &PK::LEG1_L, false},
      {&JK::LUMBAR, &BodyGroup::ALL, &PK::LOWER, false},
      {&JK::NECK, &BodyGroup::UPPER_NECK, &PK::UPPER, false},
      {&JK::ANKLE_R, &BodyGroup::RIGHTER_ANKLE, &PK::LEG2_R, false},
      {&JK::CROTCH, nullptr, &PK::SKIRT, false},
      {&JK::WEAPONTIP_R, nullptr, &PK::WEAPON_R, true},
  };
  for (const Case& c : cases) {
    const Joint* j = J(*c.joint);
    EXPECT_EQ(j->affectBodyGroup, c.movesWith) << c.joint->name();
    EXPECT_EQ(j->param.nearestParts, c.nearest) << c.joint->name();
    EXPECT_EQ(j->param.hidden, c.hidden) << c.joint->name();
    // Only the joint's own fields carry half and group.
    EXPECT_EQ(j->param.partsJointGroup, nullptr);
    EXPECT_EQ(j->param.affectBodyGroup, nullptr);
  }
}

TEST(JointLibrary, RingChildrenMirrorsAndSides) {
  // One ring through all 28 in key order.
  const Joint* j = J(JK::PARIETAL);
  // Two walks run side by side, the loop over the keys and j along nextJoint. Each step also
  // checks that the next joint's backJoint returns to j, so both directions are covered.
  for (const JK* k : JK::values()) {
    EXPECT_EQ(j->key, k);
    EXPECT_EQ(j->param.nextJoint->param.backJoint, j);
    j = j->param.nextJoint;
  }
  // After 28 steps, each matched to a different key, j must stand at the start again. A ring that
  // closed too early would already have failed the key check inside the loop.
  EXPECT_EQ(j, J(JK::PARIETAL));
  EXPECT_EQ(J(JK::WEAPONTIP_R)->param.nextJoint, J(JK::PARIETAL));
  EXPECT_EQ(J(JK::PARIETAL)->param.backJoint, J(JK::WEAPONTIP_R));

  struct Case {
    const JK* joint;
    std::vector<std::string> all;
  };
  // The expected lists start with the joint itself, so a joint with nothing below it, such as
  // WRIST_L, gives a list of one and not an empty list.
  const Case cases[] = {
      {&JK::LUMBAR, {"LUMBAR", "NECK", "CROTCH"}},
      {&JK::SHOULDER_POINT_L, {"SHOULDER_POINT_L", "ELBOW_L", "WRIST_L"}},
      {&JK::GROIN_R, {"GROIN_R", "KNEE_R", "ANKLE_R"}},
      {&JK::WRIST_L, {"WRIST_L"}},
      {&JK::PARIETAL, {"PARIETAL"}},
      {&JK::TOE_R, {"TOE_R"}},
      {&JK::COLLAR_L, {"COLLAR_L"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(namesOf(J(*c.joint)->param.ggetAllChildren()), c.all) << c.joint->name();
  int parents = 0;
  // This counts joints whose own children set is filled, unlike the lists above, which include the
  // joint. With 9 parents, the other 19 joints are leaves.
  for (const JK* k : JK::values()) parents += J(*k)->param.children.Count() > 0;
  EXPECT_EQ(parents, 9);

  for (const JK* k : JK::values()) {
    const Joint* me = J(*k);
    const Joint* mirror = me->param.xrevJoint;
    ASSERT_NE(mirror, nullptr) << k->name();
    // Mirroring twice must lead back to the same row. A one-way link would let a pose change when
    // it is flipped and flipped back.
    EXPECT_EQ(mirror->param.xrevJoint, me) << k->name();
    const std::string name(k->name());
    // The expected side comes from the key's name alone: ELBOW_L gives L, ANKLE_R gives R, and
    // LUMBAR, with neither ending, gives MID. Renaming a key can therefore break this check.
    const LR want = name.ends_with("_L") ? LR::L : name.ends_with("_R") ? LR::R : LR::MID;
    EXPECT_EQ(me->param.lr, want) << name;
    if (want == LR::MID) {
      EXPECT_EQ(mirror, me) << name;
    } else {
      EXPECT_EQ(mirror->param.lr, want == LR::L ? LR::R : LR::L) << name;
      // Cuts the two-character side ending from both names: KNEE_L and KNEE_R both leave KNEE.
      // This catches a left joint paired with the right side of some other joint.
      EXPECT_EQ(std::string(mirror->key->name()).substr(0, name.size() - 2), name.substr(0, name.size() - 2));
    }
    EXPECT_EQ(me->param.jointColor->name(), k->name());
  }
}

TEST(JointColor, ColoursAndRelatedJoints) {
  // The 28 joints each have a colour of the same name, and the two eyes make 30. The eyes have no
  // joint, which is why relatedJoint throws for them below.
  EXPECT_EQ(JointColor::values().size(), 30u);
  EXPECT_EQ(JointColor::EYE_R.ordinal() + 1, JointColor::EYE_L.ordinal());
  EXPECT_EQ(JointColor::EYE_L.R, 10);  // declared second, so it carries the +10
  EXPECT_EQ(JointColor::CROTCH.G, 10);
  EXPECT_EQ(JointColor::PARIETAL.R, 255);
  EXPECT_EQ(JointColor::SHOULDER_POINT_L.relatedJoint(), &JK::SHOULDER_POINT_L);
  for (const JointColor* eye : {&JointColor::EYE_L, &JointColor::EYE_R}) {
    try {
      eye->relatedJoint();
      // Reached when nothing was thrown. Without it a plain return would pass unnoticed; the try
      // block is used so that the message can be compared too.
      ADD_FAILURE() << eye->name();
    } catch (const core::IllegalStateException& e) {
      EXPECT_EQ(std::string(e.what()), std::string(eye->name()) + "に有効なrelatedJointがありません");
    }
  }
  EXPECT_EQ(JointColor::relatedParts(tables().parts, &JointColor::KNEE_L, &JointColor::GROIN_L),
            P(PK::LEG1_L));
  try {
    JointColor::relatedParts(tables().parts, &JointColor::EYE_L, &JointColor::TOE_R);
    ADD_FAILURE() << "no part holds the eyes";
  } catch (const core::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "変な組み合わせです！: $from + $to");
  }
}

TEST(PartsLibrary, RowsNamesAndThePlaceholder) {
  EXPECT_EQ(tables().parts.count(), 26);
  // The constant is spelled NAN_ but its text name is NAN, and valueOf looks up the text name. The
  // math header defines NAN as a macro, so the bare word cannot be used as an identifier beside
  // it.
  EXPECT_EQ(PK::valueOf("NAN"), &PK::NAN_);
  EXPECT_EQ(PK::NAN_.name(), "NAN");
  for (const PK* k : PK::values()) {
    const Parts* p = P(*k);
    ASSERT_NE(p, nullptr) << k->name();
    EXPECT_EQ(p->key, k);
    // A copy, so the stored name keeps its mixed case. BootsLeg_R becomes BOOTSLEG_R, which must
    // equal the key's name; the lambda takes unsigned char because toupper is undefined for
    // negative values.
    std::string upper = p->param.nname;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(upper, k->name());
    // Every part but NAN lies in exactly one half.
    EXPECT_EQ(p->param.group == nullptr, k == &PK::NAN_) << k->name();
  }
  const Parts* nan = P(PK::NAN_);
  EXPECT_EQ(nan->param.nname, "NAN");
  EXPECT_EQ(nan->param.from, nullptr);
  EXPECT_EQ(nan->param.to, nullptr);
  EXPECT_EQ(nan->param.drawCenter, nullptr);
  // The placeholder is its own base and its own mirror, so following either link from it gives a
  // part and not null. A walk along the bases must therefore stop by comparing with NAN.
  EXPECT_EQ(nan->param.baseParts, nan);
  EXPECT_EQ(nan->param.xrevParts, nan);
  EXPECT_EQ(nan->param.jointColors.Count(), 0);

  EXPECT_EQ(PartsJointGroup::UPPER_LUM.parts(tables().parts).Count() +
                PartsJointGroup::LOWER_LUM.parts(tables().parts).Count(),
            25);
  EXPECT_TRUE(PartsJointGroup::LOWER_LUM.parts(tables().parts).Contains(&PK::LONGSKIRT));

  struct Case {
    const PK* key;
    const char* name;
    const char* exceptLR;
  };
  // Names with a side ending lose it, as Shoulder_L gives Shoulder, while names without one come
  // back unchanged.
  const Case cases[] = {{&PK::BOOTSLEG_R, "BootsLeg_R", "BootsLeg"},
                        {&PK::LONGSKIRT, "LongSkirt", "LongSkirt"},
                        {&PK::NAN_, "NAN", "NAN"},
                        {&PK::SHOULDER_L, "Shoulder_L", "Shoulder"},
                        {&PK::HEAD, "Head", "Head"}};
  for (const Case& c : cases) {
    EXPECT_EQ(P(*c.key)->param.nname, c.name);
    EXPECT_EQ(P(*c.key)->param.nameExceptLR(), c.exceptLR);
  }
}

TEST(PartsLibrary, SpansAnchorsBasesAndRing) {
  // Anchored at `from` and topped at `to`, except the long skirt.
  for (const PK* k : PK::values()) {
    // The placeholder has null for both ends, so the checks on spans do not apply to it.
    if (k == &PK::NAN_) continue;
    const PartsParam& p = P(*k)->param;
    ASSERT_NE(p.from, nullptr) << k->name();
    if (k == &PK::LONGSKIRT) {
      // The long skirt swaps the two ends. It shares its `from` with the skirt, which is CROTCH,
      // yet it is anchored at its `to`, LUMBAR, and topped at CROTCH.
      EXPECT_EQ(p.drawCenter, p.to);
      EXPECT_EQ(p.drawTopFix, p.from);
    } else {
      EXPECT_EQ(p.drawCenter, p.from) << k->name();
      EXPECT_EQ(p.drawTopFix, p.to) << k->name();
    }
  }
  EXPECT_EQ(P(PK::LONGSKIRT)->param.drawCenter, J(JK::LUMBAR));
  EXPECT_EQ(P(PK::SKIRT)->param.drawCenter, J(JK::CROTCH));
  EXPECT_EQ(P(PK::SKIRT)->param.from, P(PK::LONGSKIRT)->param.from);
  EXPECT_EQ(P(PK::BOOTSLEG_L)->param.from, P(PK::LEG2_L)->param.from);
  EXPECT_EQ(P(PK::BOOTSLEG_L)->param.to, P(PK::LEG2_L)->param.to);
  EXPECT_EQ(P(PK::WING_R)->param.from, J(JK::SCAPULA_R));
  EXPECT_EQ(P(PK::WEAPON_L)->param.from, J(JK::FINGERTIP_L));

  // Base chains run toward the trunk and end at NAN; the shoulders have none.
  EXPECT_EQ(P(PK::SHOULDER_L)->param.baseParts, nullptr);
  EXPECT_EQ(P(PK::SHOULDER_R)->param.baseParts, nullptr);
  EXPECT_EQ(P(PK::LOWER)->param.baseParts, P(PK::NAN_));
  EXPECT_EQ(P(PK::WEAPON_R)->param.baseParts, P(PK::HAND_R));
  for (const PK* k : PK::values()) {
    const Parts* p = P(*k);
    if (!p->param.baseParts) continue;
    // The step limit turns a loop in the base links into a failed check instead of an endless
    // test. LOWER reaches NAN in one step, WEAPON_R goes through HAND_R first, and NAN itself
    // takes none.
    int steps = 0;
    while (p != P(PK::NAN_) && steps < 10) p = p->param.baseParts, ++steps;
    EXPECT_EQ(p, P(PK::NAN_)) << k->name();
  }

  // One ring of 23; NAN and the shoulders are off it.
  const Parts* p = P(PK::HEAD);
  int length = 0;
  // The body runs before the test because the walk starts on the part that also ends it. The limit
  // of 30 stops a ring that never returns to HEAD; the expected 23 is the 26 parts less the three
  // that are off it.
  do {
    EXPECT_EQ(p->param.nextParts->param.backParts, p);
    p = p->param.nextParts;
    ++length;
  } while (p != P(PK::HEAD) && length < 30);
  EXPECT_EQ(length, 23);
  EXPECT_EQ(P(PK::WEAPON_R)->param.nextParts, P(PK::HEAD));
  for (const PK* off : {&PK::NAN_, &PK::SHOULDER_L, &PK::SHOULDER_R}) {
    EXPECT_EQ(P(*off)->param.nextParts, nullptr);
    EXPECT_EQ(P(*off)->param.backParts, nullptr);
  }
}

TEST(PartsLibrary, DrawPrioritiesMirrorsAndColours) {
  // Sorting by default priority gives the drawing order of the upper body.
  std::vector<const PK*> upperBody;
  for (const PK* k : PK::values()) {
    if (P(*k)->param.drawPriority >= 100000) upperBody.push_back(k);
  }
  // std::sort does not keep the order of equal elements, so the expected list is dependable just
  // as long as these priorities differ from one another.
  std::sort(upperBody.begin(), upperBody.end(),
            [](const PK* a, const PK* b) { return P(*a)->param.drawPriority < P(*b)->param.drawPriority; });
  std::vector<std::string_view> order;
  for (const PK* k : upperBody) order.push_back(k->name());
  EXPECT_EQ(order, (std::vector<std::string_view>{"ARM1_L", "ARM2_L", "HAND_L", "WEAPON_L", "SKIRT",
                                                  "LONGSKIRT", "LOWER", "SHOULDER_L", "SHOULDER_R", "UPPER",
                                                  "ARM1_R", "ARM2_R", "HAND_R", "WEAPON_R", "HEAD"}));
  EXPECT_EQ(P(PK::HEAD)->param.drawPriority, 100074);
  std::set<int> back;
  for (const PK* k : PK::values()) {
    // NAN is left out by name because its priority is also below 100000: it is absent from the
    // list above.
    if (k != &PK::NAN_ && P(*k)->param.drawPriority < 100000) back.insert(P(*k)->param.drawPriority);
  }
  // Ten parts remain once the 15 above and NAN are taken from 26. A set drops duplicates, so
  // finding all of 0 to 9 means that each of the ten has a priority of its own.
  EXPECT_EQ(back, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(P(PK::WING_L)->param.drawPriority, 0);
  EXPECT_EQ(P(PK::LEG2_L)->param.drawPriority, 2);

  for (const PK* k : PK::values()) {
    const Parts* me = P(*k);
    EXPECT_EQ(me->param.xrevParts->param.xrevParts, me) << k->name();
    const LR lr = me->param.lr;
    // For a middle part this expects the part to be its own mirror. For a sided part it is simply
    // the mirror, and the check of `lr` below then requires the opposite side.
    const Parts* want = lr == LR::MID ? me : me->param.xrevParts;
    EXPECT_EQ(me->param.xrevParts, want) << k->name();
    EXPECT_EQ(want->param.lr, lr == LR::MID ? LR::MID : lr == LR::L ? LR::R : LR::L) << k->name();
  }
  EXPECT_EQ(P(PK::ARM1_L)->param.xrevParts, P(PK::ARM1_R));

  EXPECT_TRUE(JointColor::inn(P(PK::HEAD)->param.jointColors, &JointColor::LUMBAR, &JointColor::NECK));
  EXPECT_FALSE(JointColor::inn(P(PK::HEAD)->param.jointColors, &JointColor::LUMBAR, &JointColor::CROTCH));
  EXPECT_EQ(P(PK::HAND_L)->param.jointColors.Count(), 1);
  EXPECT_EQ(P(PK::WING_L)->param.jointColors.Count(), 0);
}

TEST(PartsWithDrawOrder, CompareNeverReportsEqual) {
  struct Case {
    double a, b;
    int cmp;
  };
  // The third row is the special one: 3 against 3 gives 1, whichever of the two is asked. Callers
  // cannot wait for 0 to detect a tie. The parts are null because the order numbers alone decide
  // here.
  const Case cases[] = {{1, 2, -1}, {2, 1, 1}, {3, 3, 1}, {-0.5, 0, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PartsWithDrawOrder(nullptr, c.a).compareTo(PartsWithDrawOrder(nullptr, c.b)), c.cmp)
        << c.a << " " << c.b;
  }
}

}  // namespace
