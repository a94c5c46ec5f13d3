// The sample fighter's motion files (assets/action/common/motion/) load
// cleanly over its poses and play as their actions need.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "body/body_load_context.h"
#include "body/poses.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "motion/motion_state.h"
#include "motion/motions.h"
#include "motion_fixture.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task_handle.h"
#include "pose_digest.h"

namespace {

namespace fs = std::filesystem;
using motion::Motion;
using motion::MotionState;
using motiontest::Body;
using motiontest::JK;

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SampleMotions : public ::testing::Test {
 protected:
  SampleMotions() : type(&body::BodyTypeLibrary::Key::COMMON, nullptr) {
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
    const fs::path root = fs::path(VOP_SOURCE_DIR) / "assets";
    std::vector<fs::path> files;
    // The hand-written basics and the poses they pass; the action motions that
    // generate_sample_motions.py writes beside them are the action library's
    // (tests/actions/).
    const std::vector<std::string> basics = {"STAND", "WALK", "RUN",  "AIR",    "GUARD",
                                             "PUNCH", "KICK", "DOWN", "REVERSE"};
    for (const auto& e : fs::recursive_directory_iterator(root / "action" / "common")) {
      if (!e.is_regular_file()) continue;
      const fs::path& f = e.path();
      if (f.parent_path().filename() == "skill") continue;
      if (f.parent_path().filename() == "motion" &&
          std::find(basics.begin(), basics.end(), f.stem().string()) == basics.end())
        continue;
      files.push_back(f);
    }
    std::sort(files.begin(), files.end());
    std::string addresses;
    std::string bundle;
    for (const fs::path& f : files) {
      const std::string address = "assets/" + fs::relative(f, root).generic_string();
      addresses += (addresses.empty() ? "" : "\n") + address;
      bundle += "-QzvF-" + address + "-QzvKV-" + fileText(f);
    }
    for (const auto& e : fs::directory_iterator(root / "sound" / "SE"))
      seKeys.push_back(e.path().stem().string());
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    run(io->startTask(io->load()));

    type.poseMap.set(Body::SIZE, body::BodyType::PoseMap{});
    type.motionFullPathMap.set(Body::SIZE, body::BodyType::MotionPathMap{});
    type.motionSubAsset.set(Body::SIZE, std::make_unique<body::BodyType::MotionSubAsset>(&type, Body::SIZE));
    body::BodyLoadContext bodyCtx;
    bodyCtx.io = io;
    bodyCtx.partsLibrary = &motiontest::tables();
    run(io->startTask(body::Poses::loadPoses(bodyCtx, &type, Body::SIZE, nullptr)));

    motion::MotionLoadContext ctx;
    ctx.io = io;
    ctx.partsLibrary = &motiontest::tables();
    ctx.sound = [this](const std::string& key) -> const sys::KelvaneSoundFP* {
      return std::find(seKeys.begin(), seKeys.end(), key) != seKeys.end() ? &sound : nullptr;
    };
    run(io->startTask(motion::Motions::loadMotions(ctx, &type, Body::SIZE, nullptr)));
  }

  void run(const plat::TaskHandle& h) {
    for (int i = 0; i < 500 && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done());
    ASSERT_FALSE(h.failed());
  }
  const Motion* motionOf(const std::string& name) { return type.motionSubAsset.get(Body::SIZE)->get(name); }

  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  sys::InOutManagerFP* io = nullptr;
  std::vector<std::string> seKeys;
  motiontest::Sounds sounds;
  const sys::KelvaneSoundFP& sound = sounds.a;
  body::BodyType type;

 private:
};

TEST_F(SampleMotions, EveryMotionLoadsWithoutAComplaint) {
  const std::vector<std::string> names = {"STAND", "WALK", "RUN",  "AIR",    "GUARD",
                                          "PUNCH", "KICK", "DOWN", "REVERSE"};
  EXPECT_EQ(type.motionSubAsset.get(Body::SIZE)->map.Count(), static_cast<int>(names.size()));
  for (const std::string& n : names) {
    const Motion* m = motionOf(n);
    ASSERT_NE(m, nullptr) << n;
    EXPECT_TRUE(m->contains("root")) << n;
  }
  for (const char* complaint :
       {"no pose", "問題発生", "sound effect", "no unit", "は PartsLibrary", "cut to"})
    EXPECT_FALSE(logs.contains(complaint)) << complaint;
}

TEST_F(SampleMotions, LoopsLoopBlowsLandAndTheRestEnd) {
  struct Case {
    const char* name;
    bool loops;
    int hits;  // frames that raise the hit label "HIT" within 300 frames
  };
  const Case cases[] = {{"STAND", true, 0},  {"WALK", true, 0},  {"RUN", true, 0},
                        {"AIR", true, 0},    {"GUARD", true, 0}, {"DOWN", true, 0},
                        {"PUNCH", false, 1}, {"KICK", false, 1}, {"REVERSE", false, 0}};
  for (const Case& c : cases) {
    const Motion* m = motionOf(c.name);
    ASSERT_NE(m, nullptr) << c.name;
    motiontest::Proceeder proceeder;
    MotionState state(m, &proceeder, nullptr);
    int hits = 0;
    const sys::KelvaneSoundFP* hitSound = nullptr;
    for (int f = 0; f < 300; ++f) {
      state.runAndRunChildren();
      if (state.hitLabelChanged() && state.hitLabelOnChanged() == std::optional<std::string_view>("HIT")) {
        ++hits;
        hitSound = state.hitSeOnChanged();
      }
      proceeder.sweep();
    }
    EXPECT_EQ(!state.isEnded(), c.loops) << c.name;
    EXPECT_EQ(hits, c.hits) << c.name;
    if (c.hits > 0) {
      EXPECT_NE(hitSound, nullptr) << c.name;
    }
  }
}

TEST_F(SampleMotions, TheFighterLiesOnTheFloorWhenDown) {
  motiontest::Proceeder proceeder;
  MotionState state(motionOf("DOWN"), &proceeder, nullptr);
  for (int f = 0; f < 60; ++f) {
    state.runAndRunChildren();
    proceeder.sweep();
  }
  const body::SolvedPose& lying = *state.pose();
  // The floor lies defaultAdjY below the pose's origin; the body lies along it,
  // head behind the fighter (it falls backwards while facing +x).
  const double floor = -Body::SIZE->defaultAdjY();
  double lowest = 0;
  for (const JK* j : JK::values()) lowest = std::min(lowest, lying.coord(j).z());
  EXPECT_NEAR(lowest, floor, 80);
  EXPECT_LT(lying.coord(JK::PARIETAL).x(), lying.coord(JK::LUMBAR).x() - 300);
  EXPECT_LT(std::abs(lying.coord(JK::PARIETAL).z() - lying.coord(JK::ANKLE_L).z()), 200);
}

TEST_F(SampleMotions, PosesSolvesBlendsAndMotionFramesStayBitForBit) {
  // Pinned from the straightforward solve (every step computed afresh, a
  // full pose per motion unit): the digests of every sample pose as loaded,
  // re-solved, and blended with the next one at every eighth; and of what
  // every unit of every sample motion shows.
  motiontest::Digest loaded, resolved, blended, shown;
  std::vector<const body::PmexProperty*> poses;
  for (const auto& [name, pose] : *type.poseMap.find(Body::SIZE)) poses.push_back(pose.get());
  ASSERT_EQ(poses.size(), 20u);
  for (std::size_t i = 0; i < poses.size(); ++i) {
    loaded.add(motiontest::solvedDigest(*poses[i]));
    body::PmexProperty again = *poses[i];
    again.partsJointFix();
    resolved.add(motiontest::solvedDigest(again));
    body::PmexProperty out = *poses[i];
    for (int e = 0; e <= 8; ++e) {
      poses[i]->midOfInto(*poses[(i + 1) % poses.size()], e / 8.0, 1 - e / 8.0, out);
      blended.add(motiontest::solvedDigest(out));
    }
  }
  std::size_t units = 0;
  for (const std::string name :
       {"STAND", "WALK", "RUN", "AIR", "GUARD", "PUNCH", "KICK", "DOWN", "REVERSE"}) {
    for (const motion::MotionSnap* s : motionOf(name)->allSnaps()) {
      shown.add(motiontest::shownDigest(*s->pose));
      ++units;
    }
  }
  EXPECT_EQ(units, 90u);
  EXPECT_EQ(loaded.value(), 11049708278546198728ull);
  EXPECT_EQ(resolved.value(), 8942759971697531540ull);
  EXPECT_EQ(blended.value(), 11305765114613803853ull);
  EXPECT_EQ(shown.value(), 18443268880727185962ull);
}

}  // namespace

namespace {

// A body type loading a size waits for its motions before it calls back.
TEST_F(SampleMotions, BodyTypeCallsBackOnlyOnceItsMotionsAreIn) {
  body::BodyTypeLoaders loaders;
  motion::MotionLoadContext ctx;
  ctx.io = io;
  ctx.partsLibrary = &motiontest::tables();
  ctx.sound = [](const std::string&) -> const sys::KelvaneSoundFP* { return nullptr; };
  motion::Motions::installInto(loaders, ctx);
  body::BodyType fresh(&body::BodyTypeLibrary::Key::COMMON, &loaders);
  body::BodyLoadContext bodyCtx;
  bodyCtx.io = io;
  bodyCtx.partsLibrary = &motiontest::tables();
  int motionsAtCallback = -1;
  run(io->startTask(fresh.loadIfNotLoaded(bodyCtx, Body::SIZE, [&](body::BodyType& t) {
    motionsAtCallback = t.motionFullPathMap.find(Body::SIZE)->Count();
  })));
  EXPECT_EQ(motionsAtCallback, 9);
}

}  // namespace
