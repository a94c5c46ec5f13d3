// Body-part images: section lines, the nearest-view choice, loading a part's
// sheet from its scale folder, and preparing a person's body.
#include "body/ppi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/parts.h"
#include "body/person_body.h"
#include "body_io_fixture.h"
#include "core/exceptions.h"
#include "media/zorq_image_fp.h"
#include "platform/headless/log_capture.h"
#include "section_scan.h"
#include "system/const.h"

namespace {

using namespace pose_test;
using body_io::BodyIo;
using body_io::text;
using body_io::texture;

// The two strings surface in different places: the first in the text of a failed load ("ARIA の
// ARM1_R..."), the second in the folder path person/Aria/bodyParts and in the loading log.
const PersonRef kAria{"ARIA", "Aria"};

// With a null file access this part can only take section lines and answer view lookups, so load()
// is not for it. The rate is set by hand here because load() otherwise takes it from the scale
// folder.
Ppi bare(const PK& part, double rate = 1.0) {
  Ppi ppi(nullptr, kAria, tables().get(part));
  ppi.azieleMinimizeRate = rate;
  return ppi;
}

// A flat copy of a section, so that a test compares and prints all eleven values at once instead
// of field by field.
struct Section {
  int azi, ele;
  std::string type;
  int indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY;
};

Section of(const AzieleSectionProp& s) {
  return {s.aziele.azi, s.aziele.ele, s.type, s.indX, s.indY, s.wid, s.hei, s.ctrX, s.ctrY, s.tpfX, s.tpfY};
}

bool operator==(const Section& a, const Section& b) {
  return a.azi == b.azi && a.ele == b.ele && a.type == b.type && a.indX == b.indX && a.indY == b.indY &&
         a.wid == b.wid && a.hei == b.hei && a.ctrX == b.ctrX && a.ctrY == b.ctrY && a.tpfX == b.tpfX &&
         a.tpfY == b.tpfY;
}

// GoogleTest prints a mismatch through this operator. The output has the layout of a section line
// (azi,ele#type:numbers), so it can be held against the input line directly.
std::ostream& operator<<(std::ostream& os, const Section& s) {
  return os << s.azi << "," << s.ele << "#" << s.type << ":" << s.indX << "," << s.indY << "," << s.wid << ","
            << s.hei << "," << s.ctrX << "," << s.ctrY << "," << s.tpfX << "," << s.tpfY;
}

// Only the eight-number form among these cases sets its own top-fix; six, seven or nine numbers
// put it on the centre. A top-fix equal to the centre is then moved up by one, after scaling: in
// the truncation case centre y 3 at 0.5 gives 1 and the top-fix 0, whereas moving first would give
// (3 - 1) * 0.5 = 1.
TEST(PpiSections, LinesAreScaledMirroredAndGivenATopFix) {
  struct Case {
    const char* what;
    const PK* part;
    double rate;
    const char* line;
    Section expected;
  } cases[] = {
      {"left part: azimuth and width mirrored",
       &PK::SHOULDER_L,
       1.0,
       "30,0:0,0,100,100,50,50",
       {-30, 0, "", 0, 0, -100, 100, 50, 50, 50, 49}},
      {"right part as written",
       &PK::SHOULDER_R,
       1.0,
       "30,0:0,0,100,100,50,50",
       {30, 0, "", 0, 0, 100, 100, 50, 50, 50, 49}},
      {"sheet at 50 percent",
       &PK::HEAD,
       0.5,
       "0,0:10,20,100,200,50,100,50,0",
       {0, 0, "", 5, 10, 50, 100, 25, 50, 25, 0}},
      {"top-fix on the centre is moved up",
       &PK::HEAD,
       1.0,
       "0,0:0,0,10,10,5,5,5,5",
       {0, 0, "", 0, 0, 10, 10, 5, 5, 5, 4}},
      {"seven numbers: top-fix above the centre",
       &PK::HEAD,
       1.0,
       "0,0:0,0,10,10,5,5,1",
       {0, 0, "", 0, 0, 10, 10, 5, 5, 5, 4}},
      {"nine numbers likewise",
       &PK::HEAD,
       1.0,
       "0,0:0,0,10,10,5,5,1,2,3",
       {0, 0, "", 0, 0, 10, 10, 5, 5, 5, 4}},
      {"truncated toward zero", &PK::HEAD, 0.5, "0,0:3,-3,3,3,-3,3", {0, 0, "", 1, -1, 1, 1, -1, 1, -1, 0}},
      {"blanks, a type and numbers that are none",
       &PK::HEAD,
       1.0,
       " 30 , 15 # T2 : 1, x ,2,3 ,4,5\r",
       {30, 15, "T2", 1, 0, 2, 3, 4, 5, 4, 4}},
      {"a further ':' piece is ignored",
       &PK::HEAD,
       1.0,
       "x,5#T1#T9:1,2,3,4,5,6:junk",
       {0, 5, "T1", 1, 2, 3, 4, 5, 6, 5, 5}},
  };
  for (const Case& c : cases) {
    Ppi ppi = bare(*c.part, c.rate);
    // Mirroring is the caller's decision: setProperties takes it as a flag, worked out here from
    // the part's own side. Passing false for a left part would leave azimuth and width as written.
    ppi.setProperties(c.line, tables().get(*c.part)->param.lr == PartsParam::LR::L);
    // This must be an ASSERT, as the next line reads element 0 and an empty list would be indexed
    // out of bounds.
    ASSERT_EQ(ppi.sepaProps.size(), 1u) << c.what;
    EXPECT_EQ(of(ppi.sepaProps[0]), c.expected) << c.what;
  }
}

// The three lines lack, in turn, the ':' between view and numbers, the elevation, and the sixth
// number. Such a line throws instead of being skipped, and it leaves no half-read section behind.
TEST(PpiSections, UnreadableLinesFail) {
  for (const char* line : {"30,0", "30:0,0,1,1,0,0", "30,0:1,2,3,4,5"}) {
    Ppi ppi = bare(PK::HEAD);
    EXPECT_THROW(ppi.setProperties(line, false), core::ArgumentOutOfRangeException) << line;
    EXPECT_TRUE(ppi.sepaProps.empty()) << line;
  }
}

// Lines a careless edit or a hostile file can hold: each is logged with its
// file and line; a number that is no number reads as 0, and a line whose
// numbers leave 32 bits once read, scaled, mirrored or moved, or whose height
// is negative, is skipped, so the view is shown by its neighbours.
TEST(PpiSections, MalformedNumbersAreLoggedWithTheirFileAndLine) {
  // A null "logged" means that the line must pass in silence. The 32-bit minimum has cases of its
  // own because negating -2147483648, or moving it up by one, leaves the range. In the scale case
  // 101 * 21474836.47 is about 2168958483, above 2147483647, while 100 would still just fit. For
  // the skirt only the twin overflows, yet the written section is dropped with it.
  struct Case {
    const char* what;
    const PK* part;
    int percent;
    const char* line;
    bool kept;
    const char* logged;
  } cases[] = {
      {"letters read as 0", &PK::ARM1_R, 100, "0,0:0,0,ab,10,5,5", true,
       "\"ab\" is not a whole number, read as 0"},
      {"a letter view", &PK::ARM1_R, 100, "north,0:0,0,10,10,5,5", true, "\"north\" is not a whole number"},
      {"beyond 32 bits", &PK::ARM1_R, 100, "0,0:0,0,99999999999,10,5,5", false, "beyond the 32-bit range"},
      {"beyond 64 bits", &PK::ARM1_R, 100, "0,0:0,0,10,99999999999999999999999,5,5", false,
       "beyond the 32-bit range"},
      {"a view beyond 32 bits", &PK::ARM1_R, 100, "4294967296,0:0,0,10,10,5,5", false,
       "beyond the 32-bit range"},
      {"a negative height", &PK::ARM1_R, 100, "0,0:0,0,10,-10,5,5", false, "a negative height"},
      {"left part at the minimum azimuth", &PK::ARM1_L, 100, "-2147483648,0:0,0,10,10,5,5", false,
       "32-bit minimum"},
      {"left part at the minimum width", &PK::ARM1_L, 100, "0,0:0,0,-2147483648,10,5,5", false,
       "32-bit minimum"},
      {"a skirt twin at the minimum width", &PK::LONGSKIRT, 100, "0,0#M20:0,0,-2147483648,10,5,5", false,
       "32-bit minimum"},
      {"centre at the minimum, top-fix above it", &PK::ARM1_R, 100, "0,0:0,0,10,10,5,-2147483648", false,
       "32-bit minimum"},
      {"top-fix on a centre at the minimum", &PK::ARM1_R, 100, "0,0:0,0,10,10,5,-2147483648,5,-2147483648",
       false, "32-bit minimum"},
      {"a huge scale folder", &PK::ARM1_R, 2147483647, "0,0:0,0,101,10,5,5", false,
       "\"101\" at 2147483647 percent is beyond the 32-bit range"},
      {"a huge scale folder, negative", &PK::ARM1_R, 2147483647, "0,0:-101,0,1,1,0,0", false,
       "beyond the 32-bit range"},
      {"the right part at the minimum azimuth is fine", &PK::ARM1_R, 100, "-2147483648,0:0,0,10,10,5,5", true,
       nullptr},
      {"a negative width is a mirrored section", &PK::ARM1_R, 100, "0,0:0,0,-10,10,5,5", true, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<std::string> logs;
    Ppi ppi = bare(*c.part, c.percent / 100.0);
    // The percent is stored beside the rate and is what the log text quotes ("at 2147483647
    // percent"), so a part that was not loaded needs both set to matching values.
    ppi.azieleMinimizePercent = c.percent;
    {
      // The capture lives only in this block, so its lines are copied out before it ends.
      plat::headless::LogCapture capture;
      ppi.setProperties(c.line, tables().get(*c.part)->param.lr == PartsParam::LR::L,
                        "person/Aria/bodyParts/Arm1_sec.txt:3");
      logs = capture.lines();
    }
    EXPECT_EQ(!ppi.sepaProps.empty(), c.kept) << c.what;
    if (!c.logged) {
      EXPECT_TRUE(logs.empty()) << c.what << ": " << (logs.empty() ? "" : logs[0]);
      continue;
    }
    // One faulty line gives exactly one message, even where the skirt's twin or a moved top-fix is
    // what leaves the range.
    ASSERT_EQ(logs.size(), 1u) << c.what;
    EXPECT_TRUE(logs[0].starts_with("person/Aria/bodyParts/Arm1_sec.txt:3: ")) << logs[0];
    EXPECT_NE(logs[0].find(c.logged), std::string::npos) << c.what << ": " << logs[0];
  }
  // A line with too few numbers still throws when a location is given, and the exception text then
  // starts with the same "file:line: " prefix as the log messages.
  Ppi ppi = bare(PK::HEAD);
  try {
    ppi.setProperties("30,0:1,2,3,4,5", false, "person/Aria/bodyParts/Head_sec.txt:7");
    ADD_FAILURE() << "no throw";
  } catch (const core::ArgumentOutOfRangeException& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("person/Aria/bodyParts/Head_sec.txt:7: ")) << e.what();
  }
}

// Of the types tried here only M20 gets a twin; L11 and L1 do not. The twin swaps the two digits
// and negates the width but keeps the azimuth, so it serves the same view under another type.
TEST(PpiSections, ALongSkirtSpreadOneWayGetsItsMirrorTwin) {
  Ppi skirt = bare(PK::LONGSKIRT);
  skirt.setProperties("0,0#L11:0,0,10,20,5,5", false);
  skirt.setProperties("45,0#M20:10,0,10,20,5,5", false);
  skirt.setProperties("90,0#L1:20,0,10,20,5,5", false);
  // Three lines plus one twin. The twin stands directly after its original, which puts the L1
  // section at index 3.
  ASSERT_EQ(skirt.sepaProps.size(), 4u);
  EXPECT_EQ(of(skirt.sepaProps[1]), (Section{45, 0, "M20", 10, 0, 10, 20, 5, 5, 5, 4}));
  EXPECT_EQ(of(skirt.sepaProps[2]), (Section{45, 0, "M02", 10, 0, -10, 20, 5, 5, 5, 4}));
  // The type is part of the sprite key, so the twin does not collide with its original,
  // "45:0:M20", although both share one view.
  EXPECT_EQ(skirt.sepaProps[2].toSpriteKey(), "45:0:M02");
  EXPECT_EQ(skirt.sepaProps[3].type, "L1");

  // Other parts never get one.
  Ppi skirtShort = bare(PK::SKIRT);
  skirtShort.setProperties("45,0#M20:10,0,10,20,5,5", false);
  EXPECT_EQ(skirtShort.sepaProps.size(), 1u);
}

// Distance is the sum of the squared differences of azimuth and elevation. For (46, 0) that is
// 2116 to the view at 0 and 1936 to the one at 90, so the second wins. For (10, 40) it is 1700 to
// (0, 0) but 125 to (0, 45).
TEST(PpiViews, TheNearestViewWinsAndTiesGoToTheFirst) {
  Ppi ppi = bare(PK::HEAD);
  // Each line's indX is its position in this list, so the expected number in a case names the
  // chosen line.
  for (const char* line : {"0,0:0,0,1,1,0,0", "90,0:1,0,1,1,0,0", "-170,0:2,0,1,1,0,0", "0,45:3,0,1,1,0,0",
                           "0,0#T2:4,0,1,1,0,0"}) {
    ppi.setProperties(line, false);
  }
  struct Case {
    int az, el;
    const char* type;
    int indX;  // the chosen section, -1 for none
  } cases[] = {
      {45, 0, "", 0},    // (0, 0) and (90, 0) are both 2025 away: the first written
      {46, 0, "", 1},    //
      {170, 0, "", 1},   // no wrap-around: -170 is 340 away, 90 only 80
      {-100, 0, "", 2},  //
      {10, 40, "", 3},   //
      {80, 0, "T2", 4},  // the only T2 section, however far
      {0, 0, "T9", -1},  // no section of the type
  };
  for (const Case& c : cases) {
    const AzieleSectionProp* got = ppi.ggetProp(c.az, c.el, c.type);
    EXPECT_EQ(got ? got->indX : -1, c.indX) << c.az << "," << c.el << "#" << c.type;
  }
}

// ggetProp answers null for a type without sections; this lookup then tries again among the
// sections without a type. Here (45, 0) lies 2025 from both plain sections, so the first is
// returned.
TEST(PpiViews, AMissingTypeFallsBackToThePlainSectionsAndNothingIsKeptPerView) {
  Ppi ppi = bare(PK::WING_L);
  ppi.setProperties("0,0:0,0,1,1,0,0", false);
  ppi.setProperties("90,0:1,0,1,1,0,0", false);
  const AzieleSectionProp* plain = ppi.ggetPropWhenNotExistsThenNoType(45, 0, "T2");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->indX, 0);

  // No answer is remembered: a T2 section arriving later is what every view
  // of T2 finds from then on, and asking many views holds no more memory.
  ppi.setProperties("45,0#T2:7,0,1,1,0,0", false);
  // Measured after the last section is added, so any growth found below could only come from the
  // lookups themselves.
  const std::size_t bytes = ppi.viewIndexBytes();
  EXPECT_EQ(ppi.ggetPropWhenNotExistsThenNoType(45, 0, "T2")->indX, 7);
  EXPECT_EQ(ppi.ggetPropWhenNotExistsThenNoType(44, 0, "T2")->indX, 7);
  // 360 azimuths by 181 elevations make 65160 different views, enough for even a small entry kept
  // per view to show in the byte count.
  for (int az = -180; az < 180; ++az)
    for (int el = -90; el <= 90; ++el) ppi.ggetPropWhenNotExistsThenNoType(az, el, "T2");
  EXPECT_EQ(ppi.viewIndexBytes(), bytes);

  // Without any section the fallback has nothing to offer either, so callers must be ready for
  // null.
  Ppi empty = bare(PK::NAN_);
  EXPECT_EQ(empty.ggetPropWhenNotExistsThenNoType(0, 0, ""), nullptr);
}

TEST(PpiViews, TheIndexFindsWhatAScanOfEverySectionFinds) {
  // Crowded views with repeats (ties), two types, and views far out and at
  // the 32-bit limits, where a distance no longer fits 64 bits.
  Ppi ppi = bare(PK::HEAD);
  // A fixed seed gives the same sections on every run, so a failing view can be reproduced.
  std::uint32_t seed = 12345;
  const auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after a few steps; the shift drops them before
    // the remainder is taken. The result lies in 0 to n - 1.
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  // Azimuths fall on tens from -180 to 180 and elevations on multiples of 15 from -45 to 45. Every
  // third section is of type T2, and indX carries the running number.
  for (int i = 0; i < 60; ++i) {
    const int az = next(37) * 10 - 180;
    const int el = next(7) * 15 - 45;
    ppi.setProperties(std::to_string(az) + "," + std::to_string(el) + (i % 3 ? "" : "#T2") + ":" +
                          std::to_string(i) + ",0,1,1,0,0",
                      false);
  }
  for (const char* line :
       {"2147483647,0:100,0,1,1,0,0", "-2147483648,-2147483648:101,0,1,1,0,0", "900,0:102,0,1,1,0,0"}) {
    ppi.setProperties(line, false);
  }
  // The scan accepts only distances below 999999, so on one axis 999 away is found (998001) and
  // 1000 away is not (1000000). The values around 1000 and 3000 probe that limit beside the
  // section at 900. The minimum is written as a subtraction because 2147483648 does not fit an
  // int.
  const std::int32_t far[] = {-2147483647 - 1, -2147483647, -3000, -1000, 1000, 3000, 2147483646, 2147483647};
  for (const char* type : {"", "T2", "T9"}) {
    int compared = 0;
    const auto check = [&](std::int32_t az, std::int32_t el) {
      const AzieleSectionProp* want = nearestByScan(ppi, az, el, type);
      const AzieleSectionProp* got = ppi.ggetProp(az, el, type);
      // Pointers are compared, not distances, so choosing another section at an equal distance
      // fails too. The ASSERT leaves only this lambda and the sweep goes on.
      ASSERT_EQ(got, want) << az << "," << el << "#" << type;
      ++compared;
    };
    for (int az = -200; az <= 200; ++az)
      for (int el = -100; el <= 100; el += 3) check(az, el);
    for (std::int32_t a : far)
      for (std::int32_t e : far) check(a, e);
    for (std::int32_t a : far) check(a, 0);
    // Since a failed ASSERT skips the counter, this shows that at least one comparison went
    // through for the type.
    EXPECT_GT(compared, 0);
  }
  // Far from every section nothing is near enough, as before.
  EXPECT_EQ(ppi.ggetProp(0, 5000, ""), nullptr);
  // A view exactly on a section at the 32-bit maximum has distance 0 and must be found in spite of
  // its size.
  EXPECT_EQ(ppi.ggetProp(2147483647, 0, "")->indX, 100);
}

// A person's body-part folder: a head in scale folder 50, shoulders from the
// side-less file, arms whose sheet is in no scale folder.
std::vector<body_io::File> personFiles() {
  // A sheet's first line names the picture without its scale folder: "$IMG_ROOT/head.png" is found
  // as person/Aria/bodyParts/50/head.png, and $COMMON_ROOT leads to person/Common/bodyParts in the
  // same way. The foot file repeats one view on purpose, and the hand file ends its first line
  // with a carriage return.
  return {
      text("person/Aria/bodyParts/Head_sec.txt",
           "$IMG_ROOT/head.png\n0,0:10,20,100,200,50,100,50,0\n\n90,0:120,20,100,200,50,100"),
      texture("person/Aria/bodyParts/50/head.png", 200, 200),
      texture("person/Aria/bodyParts/big/head.png", 200, 200),  // not a scale folder
      text("person/Aria/bodyParts/Shoulder_sec.txt", "$COMMON_ROOT/sh.png\n30,0:0,0,100,100,50,50"),
      texture("person/Common/bodyParts/100/sh.png", 100, 100),
      texture("person/Common/bodyParts/25/sh.png", 25, 25),
      text("person/Aria/bodyParts/Arm1_sec.txt", "$IMG_ROOT/arm.png\n0,0:0,0,10,10,5,5"),
      texture("person/Aria/bodyParts/arm.png", 10, 10),
      texture("person/Aria/bodyParts/0/arm.png", 10, 10),
      text("person/Aria/bodyParts/Hand_sec.txt", "$IMG_ROOT/hand.png\r\n0,0:0,0,10,10,5,5\r"),
      texture("person/Aria/bodyParts/100/hand.png", 10, 10),
      text("person/Aria/bodyParts/Foot_sec.txt", "$IMG_ROOT/foot.png\n0,0:0,0,10,10,5,5\n0,0:10,0,10,10,5,5"),
      texture("person/Aria/bodyParts/100/foot.png", 20, 10),
  };
}

class PpiLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { env.load(personFiles()); }
  // The launch type is shared by the whole process, and some tests here change it. Without the
  // reset a later test would run in an editor mode.
  void TearDown() override { Const::Const::reset(); }

  // Loads the part's images; the error text of a failed load, or "".
  std::string load(Ppi& ppi) {
    auto done = env.start(ppi.load());
    env.runUntil(*done);
    // EXPECT is needed here, because GoogleTest's ASSERT macros return without a value and so do
    // not compile in a function returning a string.
    EXPECT_TRUE(done->done);
    return done->error;
  }

  BodyIo env;
};

TEST_F(PpiLoadTest, TheSheetIsFoundInItsScaleFolder) {
  Ppi head(env.io, kAria, tables().get(PK::HEAD));
  EXPECT_EQ(head.sectionFilePath(), "person/Aria/bodyParts/Head_sec.txt");
  EXPECT_EQ(load(head), "");
  EXPECT_EQ(head.sheetPath, "person/Aria/bodyParts/50/head.png");
  EXPECT_EQ(head.azieleMinimizePercent, 50);
  EXPECT_DOUBLE_EQ(head.azieleMinimizeRate, 0.5);
  // The zoom is worked out at each call, not stored by load(): the same loaded part answers 0.25
  // here and 0.6 once the launch type changes below.
  EXPECT_DOUBLE_EQ(head.publishZoomRate(), 0.25);
  ASSERT_EQ(head.sepaProps.size(), 2u);
  EXPECT_EQ(of(head.sepaProps[0]), (Section{0, 0, "", 5, 10, 50, 100, 25, 50, 25, 0}));
  // This line has six numbers, so its top-fix starts on the scaled centre (25, 50) and moves up to
  // 49. It also shows that the blank line before it is skipped.
  EXPECT_EQ(of(head.sepaProps[1]), (Section{90, 0, "", 60, 10, 50, 100, 25, 50, 25, 49}));
  // The sheet is loaded with exactly these sections, under their sprite keys.
  ASSERT_NE(head.scr, nullptr);
  ASSERT_NE(head.scr->image, nullptr);
  EXPECT_EQ(head.scr->pathFromAsset, "person/Aria/bodyParts/50/head.png");
  EXPECT_EQ(head.scr->image->sepaPropMap.Count(), 2);
  // A section without a type keeps the second colon in its sprite key.
  EXPECT_EQ(head.scr->image->sepaPropMap.get("90:0:"), render::SectionProp(60, 10, 50, 100, 25, 50, 25, 49));
  EXPECT_TRUE(env.logged("Aria|Head|aziele loaded"));

  // In the pose editor the scene is drawn larger.
  Const::Const::setLaunchType(&Const::LaunchType::PMEX_MODE);
  EXPECT_DOUBLE_EQ(head.publishZoomRate(), 0.6);
}

TEST_F(PpiLoadTest, ASidedPartFallsBackToTheSidelessFileMirroredOnTheLeft) {
  Ppi left(env.io, kAria, tables().get(PK::SHOULDER_L));
  Ppi right(env.io, kAria, tables().get(PK::SHOULDER_R));
  EXPECT_EQ(load(left), "");
  EXPECT_EQ(load(right), "");
  // Of two scale folders holding the sheet the last in index order wins.
  EXPECT_EQ(left.sheetPath, "person/Common/bodyParts/25/sh.png");
  EXPECT_EQ(left.azieleMinimizePercent, 25);
  ASSERT_EQ(left.sepaProps.size(), 1u);
  // At 25 percent 100 becomes 25 and 50 becomes 12, truncated from 12.5; the top-fix is then 12 -
  // 1 = 11. Azimuth and width are negated for the left side only.
  EXPECT_EQ(of(left.sepaProps[0]), (Section{-30, 0, "", 0, 0, -25, 25, 12, 12, 12, 11}));
  EXPECT_EQ(of(right.sepaProps[0]), (Section{30, 0, "", 0, 0, 25, 25, 12, 12, 12, 11}));
  EXPECT_NE(left.scr, nullptr);
}

TEST_F(PpiLoadTest, ASheetInNoScaleFolderFailsTheLoad) {
  struct Case {
    const PK* part;
    const char* message;
  } cases[] = {
      // Only in the folder itself and in folder 0.
      {&PK::ARM1_R,
       "person/Aria/bodyParts/Arm1_sec.txt:1: ARIA の ARM1_RbodyParts画像フォルダがありません "
       "(\"$IMG_ROOT/arm.png\" names no sheet in a scale folder)"},
      // Line 1 is not trimmed: the carriage return is part of the sheet's name.
      {&PK::HAND_L,
       "person/Aria/bodyParts/Hand_sec.txt:1: ARIA の HAND_LbodyParts画像フォルダがありません "
       "(\"$IMG_ROOT/hand.png\r\" names no sheet in a scale folder)"},
  };
  for (const Case& c : cases) {
    Ppi ppi(env.io, kAria, tables().get(*c.part));
    EXPECT_EQ(load(ppi), c.message);
    EXPECT_EQ(ppi.scr, nullptr);
  }
}

// Sections are checked after scaling, against the real size of the sheet. The third line gives x
// 50 and width 20, so it ends at 70 of 60; the fourth ends at 1 + 40 = 41 of 40. Each is skipped
// by itself and the load still succeeds.
TEST(PpiSheetTest, ASectionOffItsSheetIsToldWithItsLineAndANeighbourShowsInstead) {
  BodyIo env;
  // A sheet of 60 x 40 at 50 percent: the lines' full-scale numbers are halved onto it.
  env.load({
      text("person/Aria/bodyParts/Leg2_sec.txt",
           "$IMG_ROOT/leg.png\n"
           "0,0:0,0,40,80,20,40\n"              // 0, 0, 20 x 40: fits
           "45,0:80,0,40,80,20,40\n"            // 40, 0, 20 x 40: fits
           "90,0:100,0,40,80,20,40\n"           // 50, 0, 20 x 40: 10 too wide
           "135,0:0,2,40,80,20,40\n"            // 0, 1, 20 x 40: 1 too low
           "180,0:0,0,2147483647,80,20,40\n"),  // a width of 2^31 - 1
      texture("person/Aria/bodyParts/50/leg.png", 60, 40),
  });
  Ppi leg(env.io, kAria, tables().get(PK::LEG2_R));
  auto done = env.start(leg.load());
  env.runUntil(*done);
  ASSERT_TRUE(done->done);
  EXPECT_EQ(done->error, "");
  ASSERT_NE(leg.scr, nullptr);
  for (int line : {4, 5, 6}) {
    const std::string where =
        "person/Aria/bodyParts/Leg2_sec.txt:" + std::to_string(line) + ": the section (";
    EXPECT_TRUE(env.logged(where)) << line;
  }
  EXPECT_TRUE(env.logged(
      ") lies outside the sheet person/Aria/bodyParts/50/leg.png of 60 x 40 pixels: line skipped"));
  EXPECT_FALSE(env.logged("Leg2_sec.txt:2: the section"));
  EXPECT_FALSE(env.logged("Leg2_sec.txt:3: the section"));
  // Seen from any side, only the two sections on the sheet are ever chosen.
  for (int az : {0, 45, 90, 135, 180, -90}) {
    const AzieleSectionProp* shown = leg.ggetProp(az, 0, "");
    ASSERT_NE(shown, nullptr) << az;
    EXPECT_TRUE(shown->aziele.azi == 0 || shown->aziele.azi == 45) << az << " shows " << shown->aziele.azi;
  }
  // With the section written for 90 gone, the one at 45 is 2025 away and the one at 0 is 8100.
  EXPECT_EQ(leg.ggetProp(90, 0, "")->aziele.azi, 45);
}

// Sections are stored under their sprite key, so two of one view and type cannot both be kept. The
// load fails with the key in its message, and no sheet is set.
TEST_F(PpiLoadTest, TwoSectionsOfOneSpriteKeyFailTheLoad) {
  Ppi foot(env.io, kAria, tables().get(PK::FOOT_R));
  EXPECT_NE(load(foot).find("0:0:"), std::string::npos);
  EXPECT_EQ(foot.scr, nullptr);
}

// Neither a sided nor a side-less file exists for this part. That is no error: the load ends
// normally, scr stays null, and the log names the sided path.
TEST_F(PpiLoadTest, APartWithoutASectionFileHasNoImages) {
  Ppi leg(env.io, kAria, tables().get(PK::LEG1_L));
  EXPECT_EQ(leg.sectionFilePath(), "");
  EXPECT_EQ(load(leg), "");
  EXPECT_EQ(leg.scr, nullptr);
  EXPECT_TRUE(leg.sepaProps.empty());
  EXPECT_TRUE(env.logged("Aria|Leg1_L|aziele cannot loaded"));
  EXPECT_TRUE(env.logged("person/Aria/bodyParts/Leg1_L_sec.txt|存在しない"));
}

// An empty file is told apart from a missing one, whose log would say "存在しない".
TEST(PpiLoad, AnEmptySectionFileIsReportedAsEmptyAndBadLinesByFileAndLine) {
  BodyIo env;
  env.load({
      text("person/Aria/bodyParts/Leg2_sec.txt", ""),
      text("person/Aria/bodyParts/Head_sec.txt",
           "$IMG_ROOT/head.png\n0,0:0,0,ab,10,5,5\n\n90,0:0,0,10,-1,5,5"),
      texture("person/Aria/bodyParts/100/head.png", 20, 20),
  });
  Ppi leg(env.io, kAria, tables().get(PK::LEG2_R));
  env.run(leg.load());
  EXPECT_EQ(leg.scr, nullptr);
  EXPECT_TRUE(env.logged("person/Aria/bodyParts/Leg2_sec.txt:1: the section file is empty"));
  EXPECT_FALSE(env.logged("Leg2_sec.txt|存在しない"));

  Ppi head(env.io, kAria, tables().get(PK::HEAD));
  env.run(head.load());
  ASSERT_NE(head.scr, nullptr);
  EXPECT_EQ(head.sepaProps.size(), 1u);
  EXPECT_TRUE(env.logged("person/Aria/bodyParts/Head_sec.txt:2: \"ab\" is not a whole number, read as 0"));
  EXPECT_TRUE(env.logged("person/Aria/bodyParts/Head_sec.txt:4: a negative height shows nothing"));
}

// A part whose load fails does not fail the whole body: init ends without an error and the failure
// goes to the log. Such a part has a null entry in the map, while a part without a section file
// has a set whose scr is null, so users of the map must check both.
TEST_F(PpiLoadTest, APreparedBodyHasItsBodyTypeAndAnImageSetPerLoadedPart) {
  PersonBody body = PersonBody::body(&BodyTypeLibrary::Key::COMMON, &BodySize::FLARE_SIZE);
  auto done = env.start(body.init(kAria, env.ctx()));
  env.runUntil(*done);
  ASSERT_TRUE(done->done);
  EXPECT_EQ(done->error, "");
  EXPECT_EQ(env.progress, 4);
  EXPECT_EQ(body.bodyType, &env.common());
  EXPECT_NE(body.pfpi, nullptr);
  EXPECT_TRUE(env.common().poseMap.ContainsKey(&BodySize::FLARE_SIZE));
  // Every part but those whose load failed (arms, hands, feet) has its set.
  for (const PK* key : PK::values()) {
    const std::string_view name = key->name();
    // The side-less files serve left and right alike, so both sides of these three parts fail.
    const bool failed = name.starts_with("ARM1_") || name.starts_with("HAND_") || name.starts_with("FOOT_");
    EXPECT_EQ(body.ppiMap.get(tables().get(key)) == nullptr, failed) << name;
  }
  EXPECT_NE(body.ppiMap.get(tables().get(PK::HEAD))->scr, nullptr);
  EXPECT_EQ(body.ppiMap.get(tables().get(PK::NAN_))->scr, nullptr);
  EXPECT_TRUE(env.logged("A throttled loading task failed"));
}

TEST_F(PpiLoadTest, InTheEditorsOnlyTheEditorsPersonIsPrepared) {
  for (const Const::LaunchType* mode :
       {&Const::LaunchType::PMEX_MODE, &Const::LaunchType::AMEX_MODE, &Const::LaunchType::EMEX_MODE}) {
    Const::Const::setLaunchType(mode);
    env.progress = 0;
    PersonBody other = PersonBody::body(&BodyTypeLibrary::Key::COMMON, &BodySize::ARIA_SIZE);
    auto skipped = env.start(other.init(PersonRef{"FLARE", "Flare"}, env.ctx()));
    // Nothing is run between start and this check, so the skipped init must end at once, without
    // waiting for a load.
    EXPECT_TRUE(skipped->done);
    EXPECT_EQ(env.progress, 0);
    EXPECT_EQ(other.bodyType, nullptr);
    EXPECT_EQ(other.pfpi, nullptr);
    EXPECT_EQ(other.ppiMap.Count(), 0);
  }
  // The launch type is still that of the last loop pass, so this body is prepared in an editor
  // mode too, and progress counts up from the 0 set there.
  PersonBody aria = PersonBody::body(&BodyTypeLibrary::Key::COMMON, &BodySize::ARIA_SIZE);
  env.run(aria.init(kAria, env.ctx()));
  EXPECT_EQ(env.progress, 4);
  EXPECT_NE(aria.bodyType, nullptr);
}

}  // namespace

namespace {

// A person's image sets are found by part in one step; a part object of
// another table under the same key is still told apart.
TEST(PpiMapLookup, EachPartObjectFindsItsOwnSet) {
  // A second set of tables holds distinct part objects under the same keys, which is what lets the
  // test tell lookup by object from lookup by key.
  const Tables other;
  PpiMap map;
  const Parts* head = tables().get(PK::HEAD);
  const Parts* otherHead = other.parts.get(PK::HEAD);
  ASSERT_NE(head, otherHead);
  map.set(head, std::make_unique<Ppi>(nullptr, kAria, head));
  EXPECT_EQ(map.get(otherHead), nullptr);
  map.set(otherHead, std::make_unique<Ppi>(nullptr, kAria, otherHead));
  ASSERT_NE(map.get(head), nullptr);
  ASSERT_NE(map.get(otherHead), nullptr);
  EXPECT_EQ(map.get(head)->bodyParts, head);
  EXPECT_EQ(map.get(otherHead)->bodyParts, otherHead);
  // Setting null empties the entry but does not remove it, so the count at the end is still 2. The
  // other object's set is untouched.
  map.set(head, nullptr);
  EXPECT_EQ(map.get(head), nullptr);
  EXPECT_NE(map.get(otherHead), nullptr);
  EXPECT_EQ(map.get(nullptr), nullptr);
  EXPECT_EQ(map.Count(), 2);
}

}  // namespace
