// Faces: the image folder a person's face uses, its units, and which units a view and a setting
// choose.
#include "render/pfpi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_tree.h"
#include "platform/headless/log_capture.h"
#include "render/face.h"
#include "render/face_assets.h"
#include "render/face_parts.h"

namespace rendertest {
namespace {

using render::Face;
using render::FaceParts;
using render::Pfpi;
using render::PfpiUnit;

// Checks how a face gets from its files to drawn parts. Loading picks a percent folder, reads the
// parts' images from it and their units from text files beside the folders, and scales the section
// numbers to that percent. For a view and a Face setting, the nearest head unit is chosen first
// and the other parts follow that unit's view; draw then hands the chosen parts to a callback. The
// fixtures share the files, io and logs of AssetTree, so a test builds its files before it loads.
const std::string kRoot = "person/aria/faceParts/";

TEST(Pfpi, RootIsInsideThePersonsFolder) {
  EXPECT_EQ(Pfpi::pfpiRoot("aria"), kRoot);
}

class PfpiFolder : public AssetTree {};

// With 10, 25 and 50, the 50 is over the limit and 25 beats 10. The limit itself still counts
// (30), while 40 is too large and "big" is no number. With no usable folder, percent and rate are
// both 0 and nothing is thrown.
TEST_F(PfpiFolder, UsesTheLargestWholePercentFolderNotAboveThirty) {
  struct Case {
    std::vector<std::string> folders;
    std::int32_t percent;
  };
  const Case cases[] = {
      {{"10", "25", "50"}, 25},
      {{"40", "big"}, 0},
      {{"30", "5"}, 30},
      {{}, 0},
  };
  for (const Case& c : cases) {
    std::vector<AssetFile> files;
    for (const std::string& f : c.folders) files.push_back({kRoot + f + "/Head.png"});
    rebind(store);  // a file system of this case's files alone
    build(files);
    Pfpi face(io, "aria");
    face.minimizeRateDecision();
    EXPECT_EQ(face.azieleMinimizePercent, c.percent) << ::testing::PrintToString(c.folders);
    EXPECT_DOUBLE_EQ(face.azieleMinimizeRate, c.percent / 100.0);
  }
}

class PfpiLoad : public AssetTree {
 protected:
  // A 25 % face with a head at the views (0, 0) and (30, 0), eyes at (0, 0) in two variants.
  void SetUp() override {
    // Both 10 and 25 are allowed folders, so 25 is used. A line holds the view's two angles, the
    // variant, then six section numbers; text after "*" is ignored. The unreadable variant in
    // Eye_L.txt and the five-number line in Eye_R.txt are deliberate and checked below.
    build({
        {kRoot + "25/Head.png"},
        {kRoot + "25/Eye_L.png"},
        {kRoot + "25/Eye_R.png"},
        {kRoot + "10/Head.png"},
        {kRoot + "Head.txt",
         "0, 0, 1, 100, 200, 40, 40, 20, 20 * the front\n\n0,0,0,4,4,4,4,2,2\n30,0,0,0,0,8,8,4,4"},
        {kRoot + "Eye_L.txt", "0,0,0,1,1,1,1,1,1\n0,0,1,2,2,2,2,2,2\n0,0,x,3,3,3,3,3,3"},
        {kRoot + "Eye_R.txt", "0,0,0,1,1,1,1,1,1\n0,0,1,2,2\n30,0,0,1,1,1,1,1,1"},
    });
    auto out = start(face.load());
    runUntil(out);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a finished
    // load.
    ASSERT_TRUE(out->done) << out->error;
  }
  // This member is constructed before SetUp builds the files, so the percent folder has to be
  // looked up during load() and not in the constructor.
  Pfpi face{io, "aria"};
};

TEST_F(PfpiLoad, ReadsEveryPartsImageAndUnitsAtTheFoldersScale) {
  EXPECT_EQ(face.azieleMinimizePercent, 25);
  EXPECT_EQ(face.imageRoot(), kRoot + "25/");
  EXPECT_DOUBLE_EQ(face.publishZoomRate(), 0.5);
  ASSERT_NE(face.faceScrMap.get(&FaceParts::HEAD), nullptr);
  EXPECT_EQ(face.faceScrMap.get(&FaceParts::HEAD)->pathFromAsset, kRoot + "25/Head.png");
  EXPECT_NE(face.faceScrMap.get(&FaceParts::HEAD)->image, nullptr);
  // A part without an image is logged and has no entry to return, but the load as a whole still
  // succeeds.
  EXPECT_EQ(face.faceScrMap.get(&FaceParts::NOSEMOUTH), nullptr);
  EXPECT_TRUE(logs.contains("face image missing: " + kRoot + "25/NoseMouse.png"));

  // Parts without a text file get an empty unit list, so a lookup by part finds an entry whether
  // or not the file exists.
  for (const FaceParts* part : FaceParts::values())
    EXPECT_TRUE(face.allUnitMap.ContainsKey(part)) << part->name();
  EXPECT_TRUE(face.allUnitMap.get(&FaceParts::NOSEMOUTH).empty());

  const std::vector<PfpiUnit>& head = face.allUnitMap.get(&FaceParts::HEAD);
  // Three units from four lines: the blank line yields none. The assertion also guards the
  // indexing below.
  ASSERT_EQ(head.size(), 3u);
  const PfpiUnit& front = head[0];
  EXPECT_EQ(front.sepaProp.aziele, body::Aziele::of(0, 0));
  EXPECT_EQ(front.type, 1);
  EXPECT_EQ(front.sepaProp.type, "");
  const render::SectionProp& s = front.sepaProp.section;
  // The line's 100, 200, 40, 40, 20, 20 times 0.25. The angles and the variant are not scaled.
  EXPECT_EQ((std::vector<int>{s.indX, s.indY, s.wid, s.hei, s.ctrX, s.ctrY}),
            (std::vector<int>{25, 50, 10, 10, 5, 5}));
  EXPECT_EQ(head[2].sepaProp.aziele, body::Aziele::of(30, 0));

  // A field that is no number reads 0; a line with fewer than nine is skipped and logged.
  EXPECT_EQ(face.allUnitMap.get(&FaceParts::EYE_L)[2].type, 0);
  EXPECT_EQ(face.allUnitMap.get(&FaceParts::EYE_R).size(), 2u);
  EXPECT_TRUE(logs.contains("skipped line 2 of " + kRoot + "Eye_R.txt"));
}

// Azimuth 15 is equally far from the views at 0 and 30, and the unit at 0 comes first in the file,
// so it wins; 16 is nearer to 30. The same face serves all the cases, so propDecision has to
// replace the choice left by the call before.
TEST_F(PfpiLoad, TheNearestHeadViewWinsAndEarlierUnitsWinTies) {
  struct Case {
    double azi, ele;
    body::Aziele view;
  };
  const Case cases[] = {{14, 0, {0, 0}}, {15, 0, {0, 0}}, {16, 0, {30, 0}}, {29, 3, {30, 0}}};
  Face setting;
  setting.faceMap.set(&FaceParts::HEAD, 0);
  for (const Case& c : cases) {
    face.propDecision(c.azi, c.ele, setting);
    ASSERT_TRUE(face.currentUnitMap.ContainsKey(&FaceParts::HEAD)) << c.azi;
    EXPECT_EQ(face.currentUnitMap.get(&FaceParts::HEAD).sepaProp.aziele, c.view) << c.azi;
  }
}

// At (1, 0) the head takes view (0, 0), and the eyes are looked up at exactly that view. Eye_L has
// no variant 2 there, so it is left out while the rest is still drawn and draw returns true.
TEST_F(PfpiLoad, EachPartTakesTheUnitOfTheHeadsViewWithTheSettingsVariant) {
  std::vector<std::string> queued;
  const auto queue = [&queued](const render::Scr& image, const render::RenderToInfo&,
                               const std::string& key) { queued.push_back(image.pathFromAsset + " " + key); };
  Face setting;  // head variant 0: the second unit at (0, 0)
  setting.faceMap.set(&FaceParts::EYE_L, 2);
  ASSERT_TRUE(face.draw(1, 0, &setting, render::RenderToInfo(), "owner0face", queue));

  EXPECT_EQ(face.currentUnitMap.get(&FaceParts::HEAD).sepaProp.section.indX, 1);  // 4 at 25 %
  EXPECT_FALSE(face.currentUnitMap.ContainsKey(&FaceParts::EYE_L));               // no variant 2
  ASSERT_TRUE(face.currentUnitMap.ContainsKey(&FaceParts::EYE_R));
  EXPECT_EQ(face.currentUnitMap.get(&FaceParts::EYE_R).type, 0);
  EXPECT_EQ(queued,
            (std::vector<std::string>{kRoot + "25/Head.png owner0face", kRoot + "25/Eye_R.png owner0face"}));

  queued.clear();
  // Without a setting there is no variant to choose by, so draw returns false and queues nothing.
  EXPECT_FALSE(face.draw(1, 0, nullptr, render::RenderToInfo(), "owner0face", queue));
  EXPECT_TRUE(queued.empty());
}

TEST_F(PfpiLoad, AHeadViewAHundredDegreesAwayIsNeverChosen) {
  Pfpi far(io, "aria");
  // The units are set by hand and no image is loaded, so the empty currentUnitMap is the check
  // that no view was chosen; the queue count alone could not tell.
  far.allUnitMap.set(&FaceParts::HEAD, std::vector<PfpiUnit>{PfpiUnit(1.0, 100, 0, 0, 0, 0, 1, 1, 0, 0)});
  int queued = 0;
  const Face setting;
  EXPECT_FALSE(
      far.draw(0, 0, &setting, render::RenderToInfo(), "k",
               [&queued](const render::Scr&, const render::RenderToInfo&, const std::string&) { ++queued; }));
  EXPECT_TRUE(far.currentUnitMap.empty());
  EXPECT_EQ(queued, 0);
}

// Emotions are shared objects compared by address. Their names match by exact case, so "laugh"
// throws, and so does a path whose folder names no emotion.
TEST(Face, TakesItsEmotionFromItsFolderAndItsNameFromItsFile) {
  const Face laugh("faceSave/Laugh/a01.txt");
  EXPECT_EQ(laugh.emotion, &render::Emotion::LAUGH);
  EXPECT_EQ(laugh.name, "a01");
  EXPECT_EQ(laugh.faceMap.get(&FaceParts::EYE_L), 0);

  const Face plain;
  EXPECT_EQ(plain.emotion, &render::Emotion::NORMAL);
  EXPECT_EQ(plain.faceMap.Count(), 8);

  EXPECT_EQ(Face::ggetEmotion("Surprized"), &render::Emotion::SURPRIZED);
  EXPECT_THROW(Face::ggetEmotion("laugh"), core::InvalidOperationException);
  EXPECT_THROW(Face("faceSave/Happy/a02.txt"), core::InvalidOperationException);
}

// The key is the path below faceSave without its extension. The Face constructor throws for the
// Happy folder, but the catalogue logs that file and goes on, which leaves two settings.
TEST_F(PfpiFolder, FaceSettingsAreKeyedByTheirPathAndNeedAnEmotionsFolder) {
  build({{"faceSave/Laugh/a01.txt", "ignored"}, {"faceSave/Sad/b.txt", ""}, {"faceSave/Happy/c.txt", ""}});
  auto& faces = add<render::FaceAssets>(*io);
  loadAll(faces);
  EXPECT_EQ(faces.count(), 2);
  ASSERT_NE(faces.get("Laugh/a01"), nullptr);
  EXPECT_EQ(faces.get("Laugh/a01")->emotion, &render::Emotion::LAUGH);
  EXPECT_EQ(faces.get("Sad/b")->emotion, &render::Emotion::SAD);
  EXPECT_TRUE(logs.contains("Happy"));
}

TEST(PfpiUnits, WhatCannotBeReadIsToldWithItsFileAndLine) {
  const std::string file = kRoot + "Head.txt";
  struct Case {
    const char* line;
    std::size_t units;   // units read from the line
    const char* logged;  // a fragment of the one line logged, after "<file>: line 2"
    std::int32_t type;   // the unit's type, when one is read
  } cases[] = {
      {"0,0,1,0,0,10,10,5,5 * fine", 1, nullptr, 1},
      {"0,0,x,0,0,10,10,5,5", 1, ": line 2: face units: number 3 \"x\" is not a whole number; read as 0", 0},
      {"0,0,99999999999,0,0,10,10,5,5", 1, ": line 2: face units: number 3 \"99999999999\" is out of range",
       0},
      {"0,0,1,0,0,10,10,5", 0, "skipped line 2 of person/aria/faceParts/Head.txt (nine numbers needed)", 0},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so the line count below covers this case's messages alone.
    plat::headless::LogCapture logs;
    // The empty first line yields no unit but is counted, which makes the tested line number 2.
    const std::vector<PfpiUnit> units = Pfpi::parseUnits({"", c.line}, 1.0, file);
    ASSERT_EQ(units.size(), c.units) << c.line;
    if (c.units > 0) {
      EXPECT_EQ(units[0].type, c.type) << c.line;
    }
    // A null fragment means that nothing may be logged; it must be handled before find, which
    // cannot take a null pointer.
    if (!c.logged) {
      EXPECT_TRUE(logs.lines().empty()) << c.line;
      continue;
    }
    ASSERT_EQ(logs.lines().size(), 1u) << c.line;
    EXPECT_NE(logs.lines()[0].find(c.logged), std::string::npos) << logs.lines()[0];
    EXPECT_NE(logs.lines()[0].find(file), std::string::npos) << logs.lines()[0];
  }
}

}  // namespace
}  // namespace rendertest
