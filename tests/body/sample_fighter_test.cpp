// The sample fighter of assets/, end to end: the asset build bundles it, the
// real file system serves it from the asset folder, the common poses and the
// person's body-part images load, and the standing pose is drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "body/body_size.h"
#include "body/body_type.h"
#include "body/parts.h"
#include "body/person_body.h"
#include "body/pose.h"
#include "body/poses.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "media/in_out_manager_fp.h"
#include "media/zorq_image_fp.h"
#include "platform/asset_bundle.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "pose_fixture.h"
#include "render/common_renderer.h"
#include "render/draw_queue.h"
#include "render/scr_manager_fp.h"
#include "section_scan.h"

namespace {

using namespace pose_test;
namespace fs = std::filesystem;

struct Queued {
  const PK* part;
  std::string spriteKey;
  const render::Scr* scr;
  render::RenderToInfo to;
};

struct RecordingQueue : render::DrawQueue {
  std::vector<std::pair<std::string, Queued>> queued;
  void push(const render::DrawRequest& r) override {
    queued.push_back({std::string(r.srkey), Queued{nullptr, std::string(r.spriteKey), r.scr, r.to}});
  }
};

plat::Task<> flagWhenDone(plat::Task<> task, std::shared_ptr<std::string> error, std::shared_ptr<bool> done) {
  try {
    co_await task;
  } catch (const std::exception& e) {
    *error = e.what();
  }
  *done = true;
}

class SampleFighterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bundle = fs::temp_directory_path() / ("vop_sample_fighter_" + std::to_string(::getpid()));
    fs::remove_all(bundle);
    const plat::AssetBundle made = plat::AssetBundle::make(assets);
    ASSERT_TRUE(made.ok()) << made.error;
    ASSERT_EQ(made.writeTo(bundle), "");
    store = std::make_unique<plat::FolderAssetStore>(engine, assets, bundle);
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(*store);
    bodyTypes.loadNow();
    run(io->load());
  }
  void TearDown() override { fs::remove_all(bundle); }

  void run(plat::Task<> task) {
    auto error = std::make_shared<std::string>();
    auto done = std::make_shared<bool>(false);
    io->startTask(flagWhenDone(std::move(task), error, done));
    for (int i = 0; i < 3000 && !*done; ++i) engine.tick();
    ASSERT_TRUE(*done) << "did not end";
    ASSERT_EQ(*error, "");
  }

  const fs::path assets = fs::path(VOP_SOURCE_DIR) / "assets";
  fs::path bundle;
  plat::headless::HeadlessEngine engine;
  plat::headless::LogCapture logs{engine.log()};
  std::unique_ptr<plat::FolderAssetStore> store;
  sys::InOutManagerFP* io = nullptr;
  BodyTypeLibrary bodyTypes;
  std::int32_t progress = 0;
};

TEST_F(SampleFighterTest, ItsPersonIsPreparedAndItsStandingPoseDrawnPartByPart) {
  PersonBody body = PersonBody::body(&BodyTypeLibrary::Key::COMMON, &BodySize::ARIA_SIZE);
  run(body.init(PersonRef{"ARIA", "Aria"}, BodyLoadContext{io, &tables(), &bodyTypes, &progress}));
  EXPECT_EQ(progress, 4);
  ASSERT_NE(body.bodyType, nullptr);
  EXPECT_FALSE(logs.contains("failed")) << "a load failed";

  // Every common pose file is a pose, and the motions will find the frames they name.
  const BodyType::PoseMap& poses = *body.bodyType->poseMap.find(&BodySize::ARIA_SIZE);
  int files = 0;
  const std::string root = Poses::path(&BodyTypeLibrary::Key::COMMON);
  for (const std::string& folder : io->ggetFolderList(root))
    files += Poses::poseFiles(*io, root + folder).size();
  EXPECT_EQ(poses.Count(), files);
  for (const char* name : {"stand_1", "stand_2", "walk_1",  "walk_2", "walk_3", "walk_4", "run_1",
                           "run_2",   "run_3",   "run_4",   "jump_1", "jump_2", "jump_3", "guard_1",
                           "punch_1", "punch_2", "punch_3", "kick_1", "kick_2", "kick_3"}) {
    EXPECT_TRUE(poses.ContainsKey(name)) << name;
  }

  // Every part has its sheet loaded from a scale folder; the placeholder NAN's, a clear pixel,
  // holds no view.
  std::set<const PK*> drawn;
  for (const PK* key : PK::values()) {
    const Ppi* ppi = body.ppiMap.get(tables().get(key));
    ASSERT_NE(ppi, nullptr) << key->name();
    if (!ppi->scr) continue;
    drawn.insert(key);
    ASSERT_NE(ppi->scr->image, nullptr) << key->name();
    EXPECT_GT(ppi->scr->wid, 0) << key->name();
    EXPECT_EQ(ppi->azieleMinimizePercent, 25) << key->name();
    // Eight views a picture; the weapon sheet holds one picture per weapon type (nine).
    const bool weapon = key == &PK::WEAPON_L || key == &PK::WEAPON_R;
    const int views = key == &PK::NAN_ ? 0 : weapon ? 72 : 8;
    EXPECT_EQ(ppi->scr->image->sepaPropMap.Count(), views) << key->name();
  }
  EXPECT_EQ(drawn.size(), PK::values().size());
  EXPECT_TRUE(drawn.contains(&PK::WEAPON_L) && drawn.contains(&PK::WEAPON_R));
  EXPECT_TRUE(drawn.contains(&PK::HEAD) && drawn.contains(&PK::FOOT_L) && drawn.contains(&PK::HAND_R));

  // Drawn without a fighter (no weapons, no wings): one request per part with
  // images, in draw order, each for a section of that part's sheet.
  Pose stand(*body.bodyType, &BodySize::ARIA_SIZE, "stand_1");
  render::RenderToInfo base;
  base.posX = 480;
  base.posY = 400;
  RecordingQueue queue;
  stand.draw(body, {base, "sample"}, nullptr, queue);
  std::vector<std::string> expectedKeys;
  for (const PK* key : stand.pmexProperty()->drawPartsOrder) {
    const bool weapon = key == &PK::WEAPON_L || key == &PK::WEAPON_R;
    const bool wing = key == &PK::WING_L || key == &PK::WING_R;
    if (drawn.contains(key) && !weapon && !wing) expectedKeys.push_back("sample" + std::string(key->name()));
  }
  ASSERT_EQ(queue.queued.size(), expectedKeys.size());
  for (std::size_t i = 0; i < queue.queued.size(); ++i) {
    const auto& [srkey, q] = queue.queued[i];
    EXPECT_EQ(srkey, expectedKeys[i]);
    ASSERT_NE(q.scr, nullptr);
    EXPECT_TRUE(q.scr->image->sepaPropMap.ContainsKey(q.spriteKey)) << srkey << " " << q.spriteKey;
    EXPECT_DOUBLE_EQ(q.to.zoomX, 0.5) << srkey;
  }

  // On a screen's draw manager, named by the base request: the same requests,
  // each with the sprite of its section cut from the loaded sheet.
  render::ScrManagerFP screen(render::ScrManagerFP::SmArg{900, 500, nullptr, nullptr});
  base.sm = &screen;
  stand.draw(body, {base, "sample"}, nullptr);
  ASSERT_EQ(screen.renderInfos().size(), expectedKeys.size());
  for (std::size_t i = 0; i < expectedKeys.size(); ++i) {
    const render::CommonRenderer::RenderInfo& info = screen.renderInfos()[i];
    EXPECT_EQ(info.srkey, expectedKeys[i]);
    EXPECT_EQ(info.sectionKey, queue.queued[i].second.spriteKey);
    ASSERT_NE(info.spriteWithOption, nullptr) << info.srkey;
    EXPECT_GT(info.spriteWithOption->sprite.width, 0) << info.srkey;
  }
  base.sm = nullptr;
  EXPECT_THROW(stand.draw(body, {base, "sample"}, nullptr), core::IllegalStateException);
}

// Her parts' views: over a sweep of every azimuth and elevation in whole
// degrees, the index finds the section a scan of every section finds (the
// nearest; the first in file order on a tie; the plain ones for a missing
// type), and no lookup adds memory.
TEST_F(SampleFighterTest, EveryViewOfASweepFindsTheSectionAScanFinds) {
  PersonBody body = PersonBody::body(&BodyTypeLibrary::Key::COMMON, &BodySize::ARIA_SIZE);
  run(body.init(PersonRef{"ARIA", "Aria"}, BodyLoadContext{io, &tables(), &bodyTypes, &progress}));
  int parts = 0;
  for (const PK* key : PK::values()) {
    const Ppi* ppi = body.ppiMap.get(tables().get(key));
    if (!ppi || ppi->sepaProps.empty()) continue;
    ++parts;
    const std::size_t bytes = ppi->viewIndexBytes();
    for (int az = -180; az < 180; ++az) {
      for (int el = -90; el <= 90; ++el) {
        const AzieleSectionProp* plain = nearestByScan(*ppi, az, el, "");
        ASSERT_EQ(ppi->ggetPropWhenNotExistsThenNoType(az, el, ""), plain)
            << key->name() << " " << az << "," << el;
        ASSERT_EQ(ppi->ggetPropWhenNotExistsThenNoType(az, el, "T2"), plain)
            << key->name() << " " << az << "," << el;
      }
    }
    EXPECT_EQ(ppi->viewIndexBytes(), bytes) << key->name();
  }
  // Every part but the placeholder NAN.
  EXPECT_EQ(parts, static_cast<int>(PK::values().size()) - 1);
}

}  // namespace
