// Reading motion files: sections, pieces, levels and the strict and lenient
// fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kelvanes_text.h"
#include "motion/mcap_effect_and_target.h"
#include "motion/motion_chain_arg_pack.h"
#include "motion/motion_file.h"
#include "motion/motion_snap_param_type.h"
#include "motion_fixture.h"

namespace {

using motion::McapEffectAndTarget;
using motion::McapEffectTargetType;
using motion::MotionChainArgPack;
using motion::MotionFile;
using motion::MotionSnapParamType;
using motiontest::LogLines;

const std::string kFailed = "問題発生: $snapParam";

std::vector<MotionChainArgPack> read(const std::string& text, const std::string& path = "m.txt") {
  return MotionFile::sections(core::split(text, "\n"), path);
}

MotionChainArgPack section(const std::string& text) {
  return MotionChainArgPack(text);
}

TEST(MotionFileSections, TheHeaderIsDroppedAndEveryMarkStartsASection) {
  const auto s = read("x===\nQ2*st001*5\n===\nL0*st002*3*hit1@SE_A\nlabel:loop\n===\nlabel:@loop");
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].gradType, "Q");
  EXPECT_EQ(s[0].gradFrame, 2);
  EXPECT_EQ(s[0].pose, "st001");
  EXPECT_EQ(s[0].stayFrame, 5);
  EXPECT_EQ(s[0].label, "");
  EXPECT_EQ(s[1].gradType, "L");
  EXPECT_EQ(s[1].gradFrame, 0);
  EXPECT_EQ(s[1].pose, "st002");
  EXPECT_EQ(s[1].stayFrame, 3);
  EXPECT_EQ(s[1].hitLabel, "hit1@SE_A");
  EXPECT_EQ(s[1].label, "loop");
  // Nothing but the label: every other field keeps its start value.
  EXPECT_EQ(s[2].label, "@loop");
  EXPECT_EQ(s[2].gradType, "Q");
  EXPECT_EQ(s[2].gradFrame, 2);
  EXPECT_EQ(s[2].pose, "st000");
  EXPECT_EQ(s[2].stayFrame, 1);
  EXPECT_EQ(s[2].hitLabel, "");
}

TEST(MotionFileSections, LayoutAndTheRemovedWord) {
  struct Case {
    const char* text;
    std::vector<std::string> poses;  // one per section
  };
  const Case cases[] = {
      {"", {}},
      {"Q2*st001*5\nL0*st002*1", {}},                         // no mark: no section
      {"===", {"st000"}},                                     // an empty section is a section
      {"  ===  \n\r\n  Q1*st001*2 \r", {"st001"}},            // blanks and carriage returns trimmed
      {"===;L0*st001*1;===;L0*st002*1", {"st001", "st002"}},  // pieces and marks within one line
      {"===\nL0*st001*1===L0*st002*1", {"st001", "st002"}},   // a mark in mid-line starts a section
      {"===\nL0*reload1*1", {"re1"}},                         // "load" goes, even inside a name
      {"===\nL0*lo*1;ad", {"lo"}},                            // but never across a ";"
      {"==load=\nL0*st003*1", {"st003"}},                     // a mark made by the removal counts
  };
  for (const Case& c : cases) {
    const auto s = read(c.text);
    std::vector<std::string> poses;
    for (const auto& p : s) poses.push_back(p.pose);
    EXPECT_EQ(poses, c.poses) << c.text;
  }
}

TEST(MotionFilePieces, KindsAreTakenByTheirLetterCaseRules) {
  LogLines log;
  // Lower-case q is no main piece, so nothing is read from it.
  const MotionChainArgPack q = section("q2*st001*5");
  EXPECT_EQ(q.pose, "st000");
  EXPECT_EQ(q.gradFrame, 2);
  EXPECT_TRUE(log.lines().empty());
  // A capital L is always a main piece: this one fails, after leaving its
  // letter and its (unreadable, so 0) number behind.
  const MotionChainArgPack l = section("Label:x");
  EXPECT_EQ(l.gradType, "L");
  EXPECT_EQ(l.gradFrame, 0);
  EXPECT_EQ(l.label, "");
  EXPECT_EQ(log.count(kFailed), 1);
  // Other keys in any case.
  EXPECT_EQ(section("ZOOM:1.5").zoom, 1.5);
  EXPECT_EQ(section("zOoM:1.5").levelOfZoom, 1);
  EXPECT_EQ(section("zoom 1.5").zoom, 1.0);  // no colon: no kind
  EXPECT_EQ(section("flashp:0.5").flashP, 0.5);
  EXPECT_EQ(section("label:loop > p").label, "loop");
}

TEST(MotionFilePieces, MainPieceFields) {
  const MotionChainArgPack m = section(" Q3 * st001#b * 7 * hit2@SE_B * ignored");
  EXPECT_EQ(m.gradType, "Q");
  EXPECT_EQ(m.gradFrame, 3);
  EXPECT_EQ(m.pose, "st001#b");
  EXPECT_EQ(m.stayFrame, 7);
  EXPECT_EQ(m.hitLabel, "hit2@SE_B");
  // Integers that do not parse are 0.
  const MotionChainArgPack z = section("Lx*st001*y");
  EXPECT_EQ(z.gradFrame, 0);
  EXPECT_EQ(z.stayFrame, 0);
  EXPECT_EQ(z.pose, "st001");
  // A later piece of the same kind overwrites.
  EXPECT_EQ(section("L0*st001*1;L1*st002*2").pose, "st002");
}

TEST(MotionFilePieces, FrameCountsThatAreNoCountsAreLoggedWithFileAndLineAndKeepTheirFallback) {
  struct Case {
    const char* piece;
    int gradFrame;
    int stayFrame;
    const char* note;  // nullptr: nothing to say
  };
  const Case cases[] = {
      {"L0*st001*four", 0, 0, "the stay frame count \"four\" is not a whole number: it counts as 0"},
      {"L0*st001*-5", 0, -5, "the stay frame count \"-5\" is negative: the unit is shown for one frame"},
      {"L0*st001*1e308", 0, 0, "the stay frame count \"1e308\" is not a whole number"},
      {"L0*st001*99999999999", 0, 0, "the stay frame count \"99999999999\" is not a whole number"},
      {"Qfour*st001*2", 0, 2, "the gradation count \"four\" is not a whole number: it counts as 0"},
      {"Q-5*st001*2", -5, 2, "the gradation count \"-5\" is negative: no gradation"},
      {"L1e308*st001*2", 0, 2, "the gradation count \"1e308\" is not a whole number"},
      {"Q*st001*2", 0, 2, "the gradation count \"\" is not a whole number"},
      {"Q3*st001*7", 3, 7, nullptr},
      {"L0*st001*0", 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    LogLines log;
    // The piece on the third line of the file.
    const auto s = read(std::string("header\n===\n") + c.piece, "action/common/motion/m.txt");
    ASSERT_EQ(s.size(), 1u) << c.piece;
    EXPECT_EQ(s[0].gradFrame, c.gradFrame) << c.piece;
    EXPECT_EQ(s[0].stayFrame, c.stayFrame) << c.piece;
    EXPECT_EQ(s[0].pose, "st001") << c.piece;
    if (c.note) {
      EXPECT_TRUE(log.contains(std::string("action/common/motion/m.txt:3: \"") + c.piece + "\": " + c.note))
          << c.piece;
      EXPECT_EQ(log.lines().size(), 1u) << c.piece;
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.piece;
    }
    EXPECT_FALSE(log.contains(kFailed)) << c.piece << ": the section is not a failure";
  }
}

TEST(MotionFileLevels, LevelWordsAndTheirDefaults) {
  struct Case {
    const char* piece;
    int level;
    bool logged;
  };
  const Case cases[] = {
      {"zoom:2", 1, false},          {"zoom:2 > p", 2, false}, {"zoom:2 > P", 2, false},
      {"zoom:2 > pp", 2, false},     {"zoom:2 > 2", 2, false}, {"zoom:2 > frame", 1, false},
      {"zoom:2 > FRAMES", 1, false}, {"zoom:2 > 1", 1, false}, {"zoom:2 > n", 0, false},
      {"zoom:2 > no", 0, false},     {"zoom:2 > 0", 0, false}, {"zoom:2 > x", 1, true},
      {"zoom:2 > 3", 1, true},       {"zoom:2 > ", 1, true},
  };
  for (const Case& c : cases) {
    LogLines log;
    const MotionChainArgPack p = section(c.piece);
    EXPECT_EQ(p.zoom, 2.0) << c.piece;
    EXPECT_EQ(p.levelOfZoom, c.level) << c.piece;
    EXPECT_EQ(log.contains(MotionSnapParamType::BAD_LEVEL), c.logged) << c.piece;
  }
}

TEST(MotionFileLevels, ALevelCarriesToSiblingPiecesUnlessItIsZero) {
  const MotionChainArgPack p = section("flashp:0.8 > p;flashr:255");
  EXPECT_EQ(p.levelOfFlash, 2);
  EXPECT_EQ(p.flashP, 0.8);
  EXPECT_EQ(p.flashR, 255);
  // 0 counts as not yet set.
  EXPECT_EQ(section("flashp:0.8 > n;flashr:255").levelOfFlash, 1);
  // A later explicit level replaces an earlier one.
  EXPECT_EQ(section("flashp:0.8 > p;flashg:9 > n").levelOfFlash, 0);
  // adjx and adjy share a level.
  const MotionChainArgPack a = section("adjx:5 > p;adjy:7");
  EXPECT_EQ(a.levelOfAdj, 2);
  EXPECT_EQ(a.adjX, 5);
  EXPECT_EQ(a.adjY, 7);
  // Levels are per section: nothing carries to the next one.
  const auto s = read("===\nzoom:2 > p\n===\nzoom:3");
  EXPECT_EQ(s[1].levelOfZoom, 1);
}

TEST(MotionFileFields, StrictFieldsFailAndLenientOnesReadZero) {
  struct Case {
    const char* piece;
    bool fails;
  };
  LogLines log;
  // Lenient: the value is 0 and the level is set.
  const MotionChainArgPack rot = section("rot:abc");
  EXPECT_EQ(rot.rot, 0);
  EXPECT_EQ(rot.levelOfRot, 1);
  EXPECT_EQ(section("adjy:1.5").adjY, 0);
  EXPECT_EQ(section("flashb:-").flashB, 0);
  EXPECT_TRUE(log.lines().empty());
  // Strict: the piece fails, leaving the value and the level as they were.
  const MotionChainArgPack zoom = section("zoom:abc");
  EXPECT_EQ(zoom.zoom, 1.0);
  EXPECT_EQ(zoom.levelOfZoom, 0);
  const MotionChainArgPack xrev = section("xrev:yes");
  EXPECT_FALSE(xrev.xrev);
  EXPECT_EQ(xrev.levelOfXrev, 0);
  EXPECT_EQ(section("xrev:TRUE").xrev, true);
  EXPECT_EQ(section("alpha:0.5x").alpha, 1.0);
  EXPECT_EQ(log.count(kFailed), 3);
  // More than one ">" is refused whatever the kind.
  log.clear();
  const MotionChainArgPack two = section("zoom:1 > p > 1");
  EXPECT_EQ(two.zoom, 1.0);
  EXPECT_EQ(two.levelOfZoom, 0);
  EXPECT_EQ(log.count(kFailed), 1);
  EXPECT_TRUE(log.contains("zoom:1 > p > 1 => snapParam が不正です(value > level の形式でないとダメです)"));
}

TEST(MotionFileFields, NamesAreUpperCasedAndListsReplaced) {
  const MotionChainArgPack p = section("parts: arm1_l , Arm2_L ;joint:lumbar > p;se: SE_A ");
  EXPECT_EQ(p.extendParts, (std::vector<std::string>{"ARM1_L", "ARM2_L"}));
  EXPECT_EQ(p.levelOfExtendParts, 1);
  EXPECT_EQ(p.centerJoint, "LUMBAR");
  EXPECT_EQ(p.levelOfCenterJoint, 2);
  EXPECT_EQ(p.soundKey, "SE_A");
  EXPECT_EQ(section("parts:head;parts:upper").extendParts, (std::vector<std::string>{"UPPER"}));
}

TEST(MotionFileFields, AFailureIsLoggedWithItsFileAndLine) {
  LogLines log;
  const auto s = read("header\n===\nL0*st001*1\nzoom:big", "action/common/motion/walk.txt");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(log.count(kFailed), 1);
  EXPECT_TRUE(log.contains("action/common/motion/walk.txt:4: \"zoom:big\""));
}

TEST(MotionFileAura, EffectSpawnPieces) {
  LogLines log;
  const MotionChainArgPack p =
      section("aura:fire, h, ne, wrist_r, 10*0*20, 2, x;aura:ice, -, ho, x > p;aura:a, b, c");
  ASSERT_EQ(p.aats.size(), 2u);
  const McapEffectAndTarget& a = p.aats[0];
  EXPECT_EQ(a.auraKey, "fire");
  EXPECT_EQ(a.homing, "h");
  EXPECT_EQ(a.targetType, "ne");
  EXPECT_EQ(a.joint, "wrist_r");
  EXPECT_EQ(a.xyz, (std::array<double, 3>{10, 0, 20}));
  EXPECT_EQ(a.applyNum, 2);
  EXPECT_EQ(a.applyPred, "x");
  const McapEffectAndTarget& b = p.aats[1];
  EXPECT_EQ(b.auraKey, "ice");
  EXPECT_EQ(b.xyz, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(b.applyNum, 1);
  EXPECT_EQ(b.applyPred, "");
  EXPECT_EQ(p.levelOfAat, 2);
  // Three fields: a logged failure that adds nothing.
  EXPECT_EQ(log.count(kFailed), 1);
}

TEST(MotionFileAura, FieldRules) {
  EXPECT_EQ(McapEffectAndTarget::parse("k,h,ne,j,1*2*3,x").applyNum, 0);  // a count that does not parse
  EXPECT_EQ(McapEffectAndTarget::parse("k,h,ne,j,1*2*3,4,p,ignored").applyPred, "p");
  // The offset is three numbers or a failure.
  EXPECT_THROW(McapEffectAndTarget::parse("k,h,ne,j,1*2"), std::exception);
  EXPECT_THROW(McapEffectAndTarget::parse("k,h,ne,j,1*a*2"), std::exception);
  EXPECT_THROW(McapEffectAndTarget::parse("k,h,ne"), std::exception);

  struct Homing {
    const char* text;
    bool homing;
  };
  for (const Homing& h : {Homing{"h", true}, Homing{" Homing", true}, Homing{"-", false}, Homing{"", false},
                          Homing{"nh", false}})
    EXPECT_EQ(McapEffectAndTarget::parceHoming(h.text), h.homing) << h.text;

  struct Target {
    const char* text;
    const McapEffectTargetType* type;
  };
  for (const Target& t :
       {Target{"ho", &McapEffectTargetType::HOST_OWNER},
        Target{" HOST_OWNER ", &McapEffectTargetType::HOST_OWNER},
        Target{"hoge", &McapEffectTargetType::HOST_OWNER}, Target{"ne", &McapEffectTargetType::NEAREST_ENEMY},
        Target{"nearest", &McapEffectTargetType::NEAREST_ENEMY},
        Target{"Whole", &McapEffectTargetType::WHOLE}})
    EXPECT_EQ(McapEffectTargetType::parse(t.text), t.type) << t.text;
  try {
    McapEffectTargetType::parse("enemy");
    ADD_FAILURE() << "an unknown target was accepted";
  } catch (const core::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "存在しない target = $target");
  }
}

TEST(MotionFileSpeed, SpeedChangeStretchesStayAndGradation) {
  struct Case {
    int percent;
    int stay, grad;  // before
    int wantStay, wantGrad;
  };
  const Case cases[] = {
      {50, 3, 2, 6, 4},     {300, 3, 2, 1, 0},
      {100, 3, 2, 3, 2},    {200, 5, 3, 2, 1},
      {150, 1, 0, 1, 0},    {33, 1, 1, 3, 3},
      {0, 2, 1, 200, 100},                                        // 0 % is taken as 1 %
      {-5, 1, 1, 100, 100}, {1, 2000000000, 2, 2147483647, 200},  // saturates, never wraps
  };
  for (const Case& c : cases) {
    LogLines log;
    MotionChainArgPack p;
    p.stayFrame = c.stay;
    p.gradFrame = c.grad;
    p.speedChange(c.percent);
    EXPECT_EQ(p.stayFrame, c.wantStay) << c.percent;
    EXPECT_EQ(p.gradFrame, c.wantGrad) << c.percent;
    EXPECT_EQ(log.contains("taken as 1 %"), c.percent < 1) << c.percent;
  }
}

}  // namespace
