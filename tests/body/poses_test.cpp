// The pose library: which files are poses, stretching per body size, the body
// type's per-size load, the one-off search, and the Pose wrapper.
#include "body/poses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/name.h"
#include "body/pose.h"
#include "body_io_fixture.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"

namespace {

using namespace pose_test;
using body_io::BodyIo;
using body_io::File;
using body_io::text;

// A crouching pose: knees well forward and ankles back, so that the body size's
// widths and the file's joints pull against each other and a stretch shows.
const std::string kCrouch =
    "p,Lower,40,0,0,0,0,0,0\n"
    "j,LUMBAR,0,0,600\n"
    "j,NECK,30,0,850\n"
    "j,PARIETAL,50,0,1030\n"
    "j,CROTCH,0,0,440\n"
    "j,KNEE_L,180,-40,300\n"
    "j,KNEE_R,160,60,280\n"
    "j,ANKLE_L,60,-40,10\n"
    "j,ANKLE_R,40,60,10\n"
    "j,ELBOW_L,120,-60,600\n"
    "j,WRIST_L,200,-60,760";

// The pose that name holds in the map, as a pointer (nullptr when absent).
const PmexProperty* poseIn(BodyType& bt, const BodySize* size, const std::string& name) {
  // Null either when the size has no pose map or when the name is not in it. The pointer is
  // borrowed from the map entry, so use it only while that entry stays.
  const BodyType::PoseMap* map = bt.poseMap.find(size);
  if (!map) return nullptr;
  const Owned<PmexProperty>* entry = map->find(name);
  return entry ? entry->get() : nullptr;
}

// Needs a size that has been loaded, since the result of find is dereferenced unchecked. The names
// are sorted so that a check does not depend on the map's order.
std::vector<std::string> namesIn(BodyType& bt, const BodySize* size) {
  std::vector<std::string> names;
  for (const std::string& k : bt.poseMap.find(size)->Keys()) names.push_back(k);
  std::sort(names.begin(), names.end());
  return names;
}

// What reading these lines at that stretch and solving gives.
PmexProperty solvedFrom(const std::string& lines, const BodySize* size, double stretch) {
  // Repeats by hand what the library should do for one file: take the default pose of the size,
  // load at the stretch, solve once.
  PmexProperty p(Name("expected"), size, tables());
  p.load(core::split(lines, "\n"), stretch);
  p.partsJointFix();
  return p;
}

// Compares exactly, without a tolerance, which works when both sides went through the same
// calculation. Angles, offsets and names are not looked at.
bool sameJoints(const PmexProperty& a, const PmexProperty& b) {
  for (const JK* key : JK::values()) {
    if (!(a.coord(key) == b.coord(key))) return false;
  }
  return true;
}

TEST(Poses, PathAndNames) {
  EXPECT_EQ(Poses::path(&BodyTypeLibrary::Key::COMMON), "action/common/pose/");
  EXPECT_EQ(Poses::poseName("st000.txt"), "st000");
  EXPECT_EQ(Poses::poseName(" walk .txt"), "walk");
  EXPECT_EQ(Poses::poseName("a.txt.txt"), "a");
}

// Of the six files two count. a.txt lies too high, run.txt too deep, notes.md has another
// extension, and walk_pps.txt is left out for its _pps ending.
TEST(Poses, OnlyTextFilesDirectlyInASubfolderArePoses) {
  BodyIo env;
  env.load({
      text("action/common/pose/a.txt", kCrouch),  // directly in the pose folder
      text("action/common/pose/move/walk.txt", kCrouch),
      text("action/common/pose/move/walk_pps.txt", kCrouch),
      text("action/common/pose/move/notes.md", "x"),
      text("action/common/pose/move/deep/run.txt", kCrouch),
      text("action/common/pose/base/st000.txt", kCrouch),
  });
  BodyType& bt = env.common();
  bool called = false;
  env.run(bt.loadIfNotLoaded(env.ctx(), &BodySize::ARIA_SIZE, [&](BodyType& b) { called = &b == &bt; }));
  EXPECT_TRUE(called);
  EXPECT_EQ(namesIn(bt, &BodySize::ARIA_SIZE), (std::vector<std::string>{"st000", "walk"}));
  EXPECT_EQ(poseIn(bt, &BodySize::ARIA_SIZE, "walk")->fileFullPathContainsExten(),
            "action/common/pose/move/walk.txt");
  EXPECT_TRUE(env.logged("loadPoses Start"));
  EXPECT_TRUE(env.logged("loadPoses End"));
  EXPECT_FALSE(bt.poseMap.ContainsKey(&BodySize::FLADE_SIZE));

  // A second request loads nothing more and answers at once.
  env.logs.clear();
  // Nothing is run between start and the check, so done shows that the call finished at once. The
  // logs were cleared first, or the Start line of the first load would still be found.
  auto again = env.start(bt.loadIfNotLoaded(env.ctx(), &BodySize::ARIA_SIZE, nullptr));
  EXPECT_TRUE(again->done);
  EXPECT_FALSE(env.logged("loadPoses Start"));
}

TEST(Poses, TheBodyTypeLoadsMotionsOnlyOnceItsPosesAreIn) {
  BodyIo env;
  env.load({
      body_io::storeText("action/common/pose/a/slow.txt", kCrouch, 5),
      text("action/common/pose/a/quick.txt", kCrouch),
  });
  std::vector<std::string> steps;
  // Replaces the motion loader and notes the state of the poses when it is called. NECK's x is 30
  // in the file, so a value above 1 marks slow.txt as read.
  env.bodyTypes.loaders().loadMotions = [&](BodyType& bt, const BodySize* size) {
    const PmexProperty* slow = poseIn(bt, size, "slow");
    steps.push_back("motions after " + std::to_string(bt.poseMap.find(size)->Count()) + " poses" +
                    (slow && slow->coord(JK::NECK).x() > 1 ? ", read" : ", not read"));
  };
  auto done = env.start(env.common().loadIfNotLoaded(env.ctx(), &BodySize::ARIA_SIZE,
                                                     [&](BodyType&) { steps.push_back("called back"); }));
  EXPECT_FALSE(done->done);  // the slow file is still on its way
  env.runUntil(*done);
  EXPECT_EQ(steps, (std::vector<std::string>{"motions after 2 poses, read", "called back"}));
}

// The stretch acts before the solve. At 1.25, LUMBAR's 600 becomes 750 and NECK's 850 becomes
// 1062.5, so NECK enters the solve 312.5 above LUMBAR instead of 250.
TEST(Poses, CommonPosesAreStretchedPerBodySize) {
  BodyIo env;
  env.load({text("action/common/pose/battle/crouch.txt", kCrouch)});
  BodyType& bt = env.common();
  struct Case {
    const BodySize* size;
    double stretch;
  } cases[] = {{&BodySize::ARIA_SIZE, 1.0625}, {&BodySize::FLADE_SIZE, 1.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size->name());
    env.run(bt.loadIfNotLoaded(env.ctx(), c.size, nullptr));
    const PmexProperty* loaded = poseIn(bt, c.size, "crouch");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->bodySize(), c.size);
    EXPECT_TRUE(sameJoints(*loaded, solvedFrom(kCrouch, c.size, c.stretch)));
    // Shows that the stretch matters for this pose; otherwise the check above would pass with the
    // factor ignored.
    EXPECT_FALSE(sameJoints(*loaded, solvedFrom(kCrouch, c.size, 1.0)));
    EXPECT_NEAR(loaded->relazi(&PK::LOWER).radian(), Angle(40).radian(), 0.0);  // angles are not stretched
  }
  // Each size has poses of its own.
  EXPECT_NE(poseIn(bt, &BodySize::ARIA_SIZE, "crouch"), poseIn(bt, &BodySize::FLADE_SIZE, "crouch"));
}

// Poses are kept by name without the folder, so both same.txt files compete for one entry. The
// sign of NECK's x tells them apart: 100 in a/, -100 in b/.
TEST(Poses, OfOneNameInTwoFoldersTheLaterStartedKeepsItsEntry) {
  BodyIo env;
  // Read from the store, the first one slower: it ends after the second has
  // taken the entry, and must neither overwrite nor lose it.
  env.load({
      body_io::storeText("action/common/pose/a/same.txt", "j,LUMBAR,0,0,0\nj,NECK,100,0,100", 6),
      body_io::storeText("action/common/pose/b/same.txt", "j,LUMBAR,0,0,0\nj,NECK,-100,0,100", 1),
      text("action/common/pose/b/other.txt", kCrouch),
  });
  BodyType& bt = env.common();
  env.run(bt.loadIfNotLoaded(env.ctx(), &BodySize::ARIA_SIZE, nullptr));
  const PmexProperty* same = poseIn(bt, &BodySize::ARIA_SIZE, "same");
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->fileFullPathContainsExten(), "action/common/pose/b/same.txt");
  EXPECT_LT(same->coord(JK::NECK).x(), 0);
  EXPECT_NE(poseIn(bt, &BodySize::ARIA_SIZE, "other"), nullptr);
}

// ELBOW is no joint name, so reading stops after the LUMBAR line. The stored pose must still equal
// a newly built one, whereas PmexProperty::load on its own leaves the earlier lines in.
TEST(Poses, AFileThatFailsToReadIsLoggedAndKeepsTheDefaultPose) {
  BodyIo env;
  env.load({
      text("action/common/pose/a/bad.txt", "j,LUMBAR,0,0,500\nj,ELBOW,0,0,0\nj,NECK,50,0,900"),
      text("action/common/pose/a/good.txt", kCrouch),
  });
  BodyType& bt = env.common();
  env.run(bt.loadIfNotLoaded(env.ctx(), &BodySize::WYNTHIA_SIZE, nullptr));
  const PmexProperty* bad = poseIn(bt, &BodySize::WYNTHIA_SIZE, "bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(sameJoints(*bad, PmexProperty(Name("bad"), &BodySize::WYNTHIA_SIZE, tables())));
  EXPECT_TRUE(env.logged("ELBOW"));
  EXPECT_NE(poseIn(bt, &BodySize::WYNTHIA_SIZE, "good"), nullptr);
}

TEST(Poses, SearchPoseReadsTheLastMatchUnstretchedAndStoresNothing) {
  BodyIo env;
  env.load({
      text("action/common/pose/b/crouch.txt", "j,LUMBAR,0,0,0\nj,NECK,100,0,100"),
      text("action/common/pose/a/crouch.txt", kCrouch),
      text("action/common/pose/a/crouch_pps.txt", "j,LUMBAR,0,0,0\nj,NECK,-100,0,100"),
  });
  BodyType& bt = env.common();
  auto found = env.startWithResult(Poses::searchPose(env.ctx(), &bt, &BodySize::FLADE_SIZE, "crouch"));
  env.runUntil(found->first);
  ASSERT_TRUE(found->first.done);
  // The outer optional says that the search has delivered its result, the inner one whether a pose
  // was found. Both must be set before the double dereference below.
  ASSERT_TRUE(found->second.has_value() && found->second->has_value());
  const PmexProperty& pose = **found->second;
  // Index order is the order given above: a/ comes after b/.
  EXPECT_EQ(pose.fileFullPathContainsExten(), "action/common/pose/a/crouch.txt");
  // A normal load stretches FLADE_SIZE by 1.25; the search reads at 1.0 but still solves.
  EXPECT_TRUE(sameJoints(pose, solvedFrom(kCrouch, &BodySize::FLADE_SIZE, 1.0)));
  EXPECT_FALSE(bt.poseMap.ContainsKey(&BodySize::FLADE_SIZE));

  auto none = env.startWithResult(Poses::searchPose(env.ctx(), &bt, &BodySize::FLADE_SIZE, "crouch_pps"));
  env.runUntil(none->first);
  ASSERT_TRUE(none->second.has_value());
  // A _pps file is not found even when asked for by its full name, and a miss is an empty result,
  // not an error.
  EXPECT_FALSE(none->second->has_value());
}

// Each test gets a new fixture with st000 loaded for ARIA_SIZE. templ points into the map held by
// env and serves as the untouched original to compare copies with.
class PoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.load({text("action/common/pose/base/st000.txt", kCrouch)});
    env.run(env.common().loadIfNotLoaded(env.ctx(), &BodySize::ARIA_SIZE, nullptr));
    templ = poseIn(env.common(), &BodySize::ARIA_SIZE, "st000");
    ASSERT_NE(templ, nullptr);
  }
  BodyIo env;
  const PmexProperty* templ = nullptr;
};

// The name is cut at the first # and trimmed, so " st000 #x#y" gives st000. Blanks inside a name
// stay, so "st 000" finds nothing, and "#st000" has no name in front of the mark.
TEST_F(PoseTest, ANameIsLookedUpWithoutItsSuffixAndBlanks) {
  for (const char* name : {"st000", "st000#3", "st000#", " st000 #x#y", "  st000  "}) {
    SCOPED_TRACE(name);
    const Pose pose(env.common(), &BodySize::ARIA_SIZE, name);
    ASSERT_NE(pose.pmexProperty(), nullptr);
    EXPECT_NE(pose.pmexProperty(), templ);
    EXPECT_EQ(pose.name()->value(), "st000");
    // A copy is solved afresh, as every pose a Pose is given.
    EXPECT_TRUE(sameJoints(*pose.pmexProperty(), templ->clone()));
  }
  for (const char* name : {"st001", "#st000", "st 000"}) {
    SCOPED_TRACE(name);
    try {
      Pose(env.common(), &BodySize::ARIA_SIZE, name);
      ADD_FAILURE() << "no error";
    } catch (const core::IllegalStateException& e) {
      EXPECT_STREQ(e.what(), "pmexProperty == null");
    }
  }
  // A size never loaded has no poses at all.
  EXPECT_THROW(Pose(env.common(), &BodySize::FLARE_SIZE, "st000"), core::IllegalStateException);
}

TEST_F(PoseTest, APoseHoldsItsOwnCopyUnlessGivenOneToShare) {
  Pose pose(env.common(), &BodySize::ARIA_SIZE, "st000");
  const Dim3 neck = templ->coord(JK::NECK);
  pose.pmexProperty()->trans(100, 0);
  EXPECT_EQ(templ->coord(JK::NECK), neck);

  // Copying a Pose copies the held property too. The comparison is with a clone, since the copy is
  // solved again.
  Pose copy(pose);
  EXPECT_NE(copy.pmexProperty(), pose.pmexProperty());
  EXPECT_TRUE(sameJoints(*copy.pmexProperty(), pose.pmexProperty()->clone()));

  auto shared = std::make_shared<PmexProperty>(*templ);
  Pose sharing;
  sharing.set(shared);
  EXPECT_EQ(sharing.pmexProperty(), shared.get());
  // The change goes in through the outside pointer and is seen through the Pose; the second number
  // of trans lands on z.
  shared->trans(0, 50);
  EXPECT_EQ(sharing.pmexProperty()->coord(JK::LUMBAR), Dim3(0, 0, 50));

  // A Pose without a property is a legal state: it can be copied, and area answers
  // PoseArea::DUMMY.
  EXPECT_EQ(Pose::EMPTY.pmexProperty(), nullptr);
  EXPECT_EQ(Pose(Pose::EMPTY).pmexProperty(), nullptr);
  EXPECT_EQ(Pose::EMPTY.area(false), PoseArea::DUMMY);
}

TEST_F(PoseTest, AreaAndBlendComeFromTheHeldPose) {
  const Pose a(env.common(), &BodySize::ARIA_SIZE, "st000");
  const Pose b(*env.common().poseMap.find(&BodySize::ARIA_SIZE)->find("st000")->get());
  // A const Pose still hands out a property that can be changed. Changing b makes the two ends of
  // the blend differ.
  b.pmexProperty()->xrev();
  EXPECT_EQ(a.area(true), a.pmexProperty()->area(true));
  EXPECT_EQ(a.area(false), a.pmexProperty()->area(false));
  // Gives the two checks above their weight: if both areas were equal, an ignored flag would go
  // unnoticed.
  EXPECT_NE(a.area(true), a.area(false));

  const Pose mid = a.midOf(b, 0.5, 0.5);
  ASSERT_NE(mid.pmexProperty(), nullptr);
  // A Pose solves the property it is given, so the blend goes through one more solve; clone adds
  // the same step to the expected pose.
  const PmexProperty expected = a.pmexProperty()->midOf(*b.pmexProperty(), 0.5, 0.5).clone();
  EXPECT_TRUE(sameJoints(*mid.pmexProperty(), expected));
  // Both poses carry the same name, so the blend keeps it without weights.
  EXPECT_EQ(mid.name()->value(), "st000");
}

}  // namespace
