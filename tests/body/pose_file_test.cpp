// Pose files: the "p" and "j" line reader and the writer.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "body/pmex_property.h"
#include "core/exceptions.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "platform/headless/log_capture.h"
#include "pose_fixture.h"

namespace {

using namespace pose_test;
using Lines = std::vector<std::string>;

// Returns unrounded degrees, so the checks use a small tolerance: going to radians and back may
// miss the written number by a rounding error.
double degOf(const Angle& a) {
  return deg(a.radian());
}

TEST(PoseFileRead, PartLinesAreTrimmedAndUpperCased) {
  PmexProperty p = defaultPose();
  p.load(
      {"  p , head , 90 , 0 ,0, 0 , 0,0,0 ", "p,Shoulder_L,-30,400,5,12.5,7,,-9", "p,WEAPON_R,1,2,3,4,5,6,7"},
      1.0);
  EXPECT_NEAR(degOf(p.relazi(&PK::HEAD)), 90, 1e-9);
  // Angles are kept as written, never folded; a field that is no whole number reads as 0.
  EXPECT_NEAR(degOf(p.relazi(&PK::SHOULDER_L)), -30, 1e-9);
  EXPECT_NEAR(degOf(p.azi(&PK::SHOULDER_L)), 400, 1e-9);
  EXPECT_NEAR(degOf(p.ele(&PK::SHOULDER_L)), 5, 1e-9);
  EXPECT_EQ(p.rot(&PK::SHOULDER_L).radian(), 0.0);
  EXPECT_EQ(p.vec(&PK::SHOULDER_L), Dim3(7, 0, -9));
  EXPECT_EQ(p.vec(&PK::WEAPON_R), Dim3(5, 6, 7));
  // The part lines give the order until the next solve decides it anew.
  ASSERT_EQ(p.drawPartsOrder.size(), 3);
  EXPECT_EQ(p.drawPartsOrder[0], &PK::HEAD);
  EXPECT_EQ(p.drawPartsOrder[2], &PK::WEAPON_R);
  // The solve replaces the three keys taken from the lines with the full list of 25 parts.
  p.partsJointFix();
  EXPECT_EQ(p.drawPartsOrder.size(), 25);
}

// Each joint read is multiplied by the stretch, and LUMBAR's stretched position is subtracted at
// the end. For NECK, 1000 * 1.5 = 1500 less 900 * 1.5 = 1350 gives 150.
TEST(PoseFileRead, JointLinesAreStretchedAndMadeRelativeToLumbar) {
  PmexProperty p = defaultPose();
  const Dim3 vecBefore = p.vec(&PK::HEAD);
  p.load({"j,LUMBAR,0,0,900", "j, NECK ,0,0,1000", "j,SHOULDER_L,10,0,0", "j,KNEE_L,10,0,-700",
          "p,Lower,22,0,0,0,3,4,5"},
         1.5);
  EXPECT_EQ(p.coord(JK::LUMBAR), Dim3::ZERO);
  EXPECT_EQ(p.coord(JK::NECK), Dim3(0, 0, 150));
  // The old name of the shoulder point.
  EXPECT_EQ(p.coord(JK::SHOULDER_POINT_L), Dim3(15, 0, -1350));
  EXPECT_EQ(p.coord(JK::KNEE_L), Dim3(15, 0, -1050 - 1350));
  // Only joints are stretched.
  EXPECT_EQ(p.vec(&PK::LOWER), Dim3(3, 4, 5));
  EXPECT_EQ(p.vec(&PK::HEAD), vecBefore);

  PmexProperty q = defaultPose();
  q.load({"j,LUMBAR,0,0,900", "j,NECK,0,0,1000"}, 1.0);
  EXPECT_EQ(q.coord(JK::NECK), Dim3(0, 0, 100));
}

// The markers are case-sensitive: "P" is not "p", although part names may be written in either
// case. The lone "\r" is what a blank line with a Windows line end leaves after a split at "\n".
TEST(PoseFileRead, LinesThatAreNeitherPartsNorJointsAreIgnored) {
  PmexProperty p = defaultPose();
  const PmexProperty before = p;
  p.load({"", "# a note", "x,HEAD,90,0,0,0,0,0,0", "P,HEAD,90,0,0,0,0,0,0", " ", "\r"}, 1.0);
  EXPECT_TRUE(p.drawPartsOrder.empty());
  for (auto [key, pp] : p.pMap)
    EXPECT_EQ(pp.relazi.radian(), before.prop(key).relazi.radian()) << key->name();
  // load still shifts by LUMBAR at its end, so this equality also relies on the default pose
  // having LUMBAR at the origin.
  for (auto [key, jp] : p.jMap) EXPECT_EQ(jp.xyz, before.coord(key)) << key->name();
}

TEST(PoseFileRead, NoLinesStillMoveLumbarToTheOrigin) {
  PmexProperty p = defaultPose();
  // Puts LUMBAR off the origin so that the closing shift shows. NECK must then lose exactly (5, 6,
  // 7): the stretch of 2 applies to joints read from lines, not to those already in the pose.
  p.set(&JK::LUMBAR, 5, 6, 7);
  const Dim3 neck = p.coord(JK::NECK);
  const Angle headRelazi = p.relazi(&PK::HEAD);
  p.load({}, 2.0);
  EXPECT_EQ(p.coord(JK::LUMBAR), Dim3::ZERO);
  EXPECT_EQ(p.coord(JK::NECK), Dim3Ext::sub(neck, Dim3(5, 6, 7)));
  EXPECT_EQ(p.relazi(&PK::HEAD).radian(), headRelazi.radian());
  EXPECT_TRUE(p.drawPartsOrder.empty());
}

enum class Failure { NONE, ARGUMENT, INDEX, FORMAT };

// The caller keeps p and can look at what a broken-off load left in it. Handlers are tried from
// the top, so the out-of-range kind has to come before ArgumentException in case it derives from
// it.
Failure failureOf(PmexProperty& p, const Lines& lines) {
  try {
    p.load(lines, 1.0);
  } catch (const core::ArgumentOutOfRangeException&) {
    return Failure::INDEX;
  } catch (const core::ArgumentException&) {
    return Failure::ARGUMENT;
  } catch (const core::FormatException&) {
    return Failure::FORMAT;
  }
  return Failure::NONE;
}

// An unknown name gives ARGUMENT, too few fields INDEX, a bad joint number FORMAT. Counting the
// marker, a part line needs nine fields and a joint line five; the two INDEX cases are one short.
TEST(PoseFileRead, AFaultyLineEndsTheLoadWhereItIs) {
  struct Case {
    const char* line;
    Failure failure;
  } cases[] = {
      {"p,Hat,0,0,0,0,0,0,0", Failure::ARGUMENT},
      {"j,lumbar,0,0,0", Failure::ARGUMENT},  // joint names keep their case
      {"j,ELBOW,0,0,0", Failure::ARGUMENT},
      {"p,Head,0,0,0,0,0,0", Failure::INDEX},
      {"j,NECK,0,0", Failure::INDEX},
      {"j,NECK,0,x,0", Failure::FORMAT},
  };
  for (const Case& c : cases) {
    PmexProperty p = defaultPose();
    const Dim3 neck = p.coord(JK::NECK);
    EXPECT_EQ(failureOf(p, {"j,LUMBAR,0,0,900", "p,Head,45,0,0,0,0,0,0", c.line, "j,NECK,1,2,3"}), c.failure)
        << c.line;
    // What came before the line is in; nothing after it, and no shift to LUMBAR.
    EXPECT_NEAR(degOf(p.relazi(&PK::HEAD)), 45, 1e-9) << c.line;
    // 900 is still in place because the shift comes after the last line, and the exception leaves
    // load before that.
    EXPECT_EQ(p.coord(JK::LUMBAR), Dim3(0, 0, 900)) << c.line;
    EXPECT_EQ(p.coord(JK::NECK), neck) << c.line;
  }
}

// What a file the reader cannot take gives: the fallback, and a log line or an
// error that names the file and the line.
TEST(PoseFileRead, WhatCannotBeReadIsToldWithItsFileAndLine) {
  const std::string file = "action/common/pose/basic/bad.txt";
  // 1,200 bytes of noise, the same each run.
  std::string noise;
  // Unsigned arithmetic wraps at 32 bits by definition, which keeps the sequence the same on each
  // platform.
  std::uint32_t seed = 12345;
  for (int i = 0; i < 1200; ++i) {
    seed = seed * 1664525u + 1013904223u;
    noise += static_cast<char>(seed >> 24);
  }
  // Bad part fields and bad joint fields fall back differently. A part number turns into 0 and
  // overwrites, so 45 followed by "abc" ends at 0. A joint out of range drops its whole line, so
  // NECK keeps x = 7 although the dropped line had x = 0.
  struct Case {
    const char* what;
    Lines lines;
    const char* logged;  // a fragment of the one line logged
    double headRelazi;   // degrees, after the read
    double neckX;        // before the shift to LUMBAR, which is at 0 here
  } cases[] = {
      {"an empty file", {""}, ": the pose file is empty; the default pose stays", 0, 0},
      {"noise", core::split(noise, "\n"), ": no part or joint line could be read; the default pose stays", 0,
       0},
      {"an angle beyond 32 bits",
       {"p,Head,99999999999,0,0,0,0,0,0"},
       ": line 1: \"99999999999\" is out of range (-2147483648 to 2147483647); read as 0",
       0,
       0},
      {"an angle that is no whole number",
       {"p,Head,45,0,0,0,0,0,0", "p,Head,abc,0,0,0,0,0,0"},
       ": line 2: \"abc\" is not a whole number; read as 0",
       0,
       0},
      {"a joint far beyond the body",
       {"p,Head,45,0,0,0,0,0,0", "j,NECK,1e308,0,0"},
       ": line 2: joint NECK: \"1e308\" is out of range",
       45,
       0},
      {"a joint beyond 32 bits",
       {"j,NECK,7,0,0", "j,NECK,99999999999,0,0"},
       ": line 2: joint NECK: \"99999999999\" is out of range",
       0,
       7},
      {"a joint at the 32-bit limit, far beyond any body",
       {"j,NECK,7,0,0", "j,NECK,0,0,2147483647"},
       ": line 2: joint NECK: \"2147483647\" is out of range (-10000 to 10000); line skipped",
       0,
       7},
      {"a part offset far beyond the body",
       {"p,Head,45,0,0,0,0,0,-2147483648"},
       ": line 1: \"-2147483648\" is out of range (-10000 to 10000); read as 0",
       45,
       0},
  };
  for (const Case& c : cases) {
    plat::headless::LogCapture logs;
    PmexProperty p(Name("bad"), &BodySize::ARIA_SIZE, tables(), file);
    // Starting from zeros, a 45 or a 7 found later can only have come from the lines.
    p.set(&JK::LUMBAR, 0, 0, 0);
    p.set(&JK::NECK, 0, 0, 0);
    p.set(&PK::HEAD, Angle(0.0));
    p.load(c.lines, 1.0);
    ASSERT_EQ(logs.lines().size(), 1u) << c.what;
    // rfind with position 0 can match only at the start, so this asks whether the log line begins
    // with the file path.
    EXPECT_EQ(logs.lines()[0].rfind(file, 0), 0u) << c.what << ": " << logs.lines()[0];
    EXPECT_NE(logs.lines()[0].find(c.logged), std::string::npos) << c.what << ": " << logs.lines()[0];
    EXPECT_NEAR(degOf(p.relazi(&PK::HEAD)), c.headRelazi, 1e-9) << c.what;
    EXPECT_EQ(p.coord(JK::NECK), Dim3(c.neckX, 0, 0)) << c.what;
  }

  // The errors of the reader keep their kind and message, with the file and line in front.
  const struct {
    Lines lines;
    const char* message;
  } errors[] = {
      {{"p,Head,0,0,0,0,0,0,0", "j,"},
       "action/common/pose/basic/bad.txt: line 2: pose line needs 5 fields: j,"},
      {{"", "", "j,NECK,abc,0,0"}, "action/common/pose/basic/bad.txt: line 3: \"abc\" is not a number"},
  };
  for (const auto& e : errors) {
    PmexProperty p(Name("bad"), &BodySize::ARIA_SIZE, tables(), file);
    try {
      p.load(e.lines, 1.0);
      ADD_FAILURE() << e.message;
    } catch (const core::KelvaneError& error) {
      EXPECT_STREQ(error.what(), e.message);
    }
  }
}

// The writer cuts toward zero, and an angle set as 22 degrees can come back from radians a hair
// below it, hence 21, just as -30 gives -29. An angle of -0.5 is written as a plain 0 without a
// sign.
TEST(PoseFileWrite, LinesTruncateDegreesAndUnits) {
  const Parts* head = tables().get(PK::HEAD);
  const PartsProperty pp(head, Angle(22), Angle(23), Angle(-0.5 * std::numbers::pi / 180), Angle(-30),
                         Dim3(1.9, -2.7, 0));
  EXPECT_EQ(PmexProperty::toSaveString(pp), "p,Head,21,23,0,-29,1,-2,0");
  const PartsProperty shoulder(tables().get(PK::SHOULDER_L), Angle(400));
  EXPECT_EQ(PmexProperty::toSaveString(shoulder), "p,Shoulder_L,400,0,0,0,0,0,0");
  const JointProperty knee =
      JointProperty::of(tables().jointLibrary()->get(JK::KNEE_L), Dim3(15.9, -0.2, -1049.7));
  EXPECT_EQ(PmexProperty::toSaveString(knee), "j,KNEE_L,15,0,-1049");
}

TEST(PoseFileWrite, AFileIsPartsInDrawOrderThenEveryJoint) {
  PmexProperty p = defaultPose();
  const std::string text = p.saveText();
  const std::vector<std::string> lines = core::split(text, "\n");
  ASSERT_EQ(lines.size(), 25u + 28u);
  // Newlines stand only between lines, so splitting gives exactly the 53 lines counted above.
  EXPECT_FALSE(text.ends_with("\n"));
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(lines[static_cast<std::size_t>(i)], PmexProperty::toSaveString(p.prop(p.drawPartsOrder[i])));
  }
  int at = 25;
  for (const JK* key : JK::values()) {
    EXPECT_EQ(lines[static_cast<std::size_t>(at++)], PmexProperty::toSaveString(p.prop(key)));
  }

  // Read back at stretch 1 it gives the written values: the lower trunk's 22
  // degrees come back as the 21 that was written.
  PmexProperty q = defaultPose("other");
  q.load(lines, 1.0);
  EXPECT_EQ(AngleExt::deg(q.relazi(&PK::LOWER)), 21);
  for (const JK* key : JK::values()) {
    const Dim3 a = p.coord(key);
    const Dim3 b = q.coord(key);
    // The expected values are cut toward zero as the writer cuts them. They need no shift as long
    // as p's LUMBAR is written as 0,0,0.
    EXPECT_EQ(b, Dim3(core::truncToInt(a.x()), core::truncToInt(a.y()), core::truncToInt(a.z())))
        << key->name();
  }
  // The part lines were written in draw order, so reading them rebuilds the same list.
  EXPECT_EQ(q.drawPartsOrder, p.drawPartsOrder);

  // notesave is const, so the record has to be mutable to grow in it. Both views are copied into
  // strings and can be compared after the call.
  struct Writer {
    mutable std::vector<std::pair<std::string, std::string>> saved;
    void notesave(std::string_view file, std::string_view text) const { saved.emplace_back(file, text); }
  } writer;
  // A null path means no write at all, not a default file name.
  p.save(writer, nullptr);
  EXPECT_TRUE(writer.saved.empty());
  const std::string path = "pmexsave/st000.txt";
  p.save(writer, &path);
  ASSERT_EQ(writer.saved.size(), 1u);
  EXPECT_EQ(writer.saved[0], std::make_pair(path, text));
}

}  // namespace
