// The fighters' drawing every fight screen shares, over a fight running on the fight page: what
// one owner's drawing queues on the fight's screen manager, in which order and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fight/gauges/fight_effect.h"
#include "fight/loop/fight.h"
#include "fight/movement/space_state.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/stats/status.h"
#include "fight_page_rig.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "ui/fight/fighter_drawing.h"

namespace fightpagetest {
namespace {

// A fight on the page, run until its fighters stand on the stage.
struct Drawn {
  FightPageRig r;
  fight::Fight* f = nullptr;
  fight::Owner* o = nullptr;

  Drawn() {
    if (!r.game.ready) return;
    r.show();
    r.tickUntilFightFrame(40);
    f = r.page->fight();
    if (f && !f->owners().empty()) o = f->owners().front();
  }
  // What one drawing of the owner queues, alone: the queue is published first.
  std::vector<render::CommonRenderer::RenderInfo> draw(Pages::FighterDrawing& drawing) {
    f->sm()->publish();
    drawing.draw(*o, *f->camera, *f->sm(), r.services);
    const auto infos = f->sm()->renderInfos();
    return {infos.begin(), infos.end()};
  }
};

std::ptrdiff_t indexOf(const std::vector<render::CommonRenderer::RenderInfo>& infos, std::string_view key) {
  for (std::size_t i = 0; i < infos.size(); ++i)
    if (infos[i].srkey == key) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// Where the camera puts a point of the field on the screen (as the drawing truncates it).
std::pair<double, double> screenOf(const render::CameraR& camera, const arithmetic::Dim3& p) {
  const arithmetic::Dim3 d = camera.getDrawPos(p);
  return {static_cast<double>(static_cast<int>(d.x())), static_cast<double>(static_cast<int>(d.z()))};
}

TEST(FighterDrawing, TheShadowGoesUnderTheBodyThenTheMarkAboveAndTheEffectIconsToTheLeft) {
  Drawn d;
  ASSERT_NE(d.o, nullptr);
  fight::Owner& o = *d.o;
  // The mark and the icons are drawn where their pictures exist: here the shadow's stands in for
  // every one of them.
  d.r.services.stubGraphics = true;
  o.otherState->samePersonExistsWithPlayer = true;
  ASSERT_NE(fight::FightEffects::startFromFlagText(o, "MASCLE_CHARGE,100"), nullptr);
  o.otherState->run();
  const std::int32_t pp = fight::FightEffects::pointSumOf(o, &fight::Status::PP);
  ASSERT_GT(pp, 0);
  ASSERT_EQ(fight::FightEffects::pointSumOf(o, &fight::Status::DP), 0);
  Pages::FighterDrawing drawing;
  const auto infos = d.draw(drawing);
  const render::CameraR& camera = *d.f->camera;
  const arithmetic::Dim3 p = o.p();
  const auto at = [&](std::ptrdiff_t i) {
    return std::pair<double, double>(infos[static_cast<std::size_t>(i)].to.toInfo.posX,
                                     infos[static_cast<std::size_t>(i)].to.toInfo.posY);
  };

  // First the shadow on the floor under the fighter, then every part of its body.
  ASSERT_EQ(indexOf(infos, o.uniqueKeyShade), 0);
  EXPECT_EQ(at(0), screenOf(camera, arithmetic::Dim3(p.x(), p.y(), 0)));
  const std::ptrdiff_t mark = indexOf(infos, o.uniqueKeyPlayerMark);
  ASSERT_GT(mark, 1) << "the body is drawn between the shadow and the mark";
  for (std::ptrdiff_t i = 1; i < mark; ++i)
    EXPECT_TRUE(infos[static_cast<std::size_t>(i)].srkey.starts_with(o.uniqueKey))
        << infos[static_cast<std::size_t>(i)].srkey;
  // The mark above it at full size.
  EXPECT_EQ(at(mark), screenOf(camera, arithmetic::Dim3(p.x(), p.y(), p.z() + 1500)));
  EXPECT_DOUBLE_EQ(infos[static_cast<std::size_t>(mark)].to.toInfo.zoomX, 1.0);
  // Then the punch icon to its left, with one up arrow a point (five at most), all at the icon's
  // place and size; the defence and speed icons are left out at a sum of 0.
  const std::ptrdiff_t icon = indexOf(infos, o.uniqueKey + "fe_ap");
  ASSERT_EQ(icon, mark + 1);
  const auto iconAt = screenOf(camera, arithmetic::Dim3(p.x() - 800, p.y(), p.z() + 1250));
  const std::int32_t arrows = std::min(pp, 5);
  ASSERT_EQ(static_cast<std::ptrdiff_t>(infos.size()), icon + 1 + arrows);
  for (std::int32_t i = 0; i <= arrows; ++i) {
    const auto& info = infos[static_cast<std::size_t>(icon + i)];
    if (i > 0) {
      EXPECT_EQ(info.srkey, o.uniqueKey + "fe_apfe_u" + std::to_string(i));
    }
    EXPECT_EQ(at(icon + i), iconAt) << info.srkey;
    EXPECT_DOUBLE_EQ(info.to.toInfo.zoomX, 0.6) << info.srkey;
  }
  EXPECT_EQ(indexOf(infos, o.uniqueKey + "fe_dp"), -1);
  EXPECT_EQ(indexOf(infos, o.uniqueKey + "fe_sp"), -1);
}

TEST(FighterDrawing, AFighterInTheAirIsRaisedByItsHoverOffsetAndOneWithoutPicturesShowsNothing) {
  Drawn d;
  ASSERT_NE(d.o, nullptr);
  fight::Owner& o = *d.o;
  fight::SpaceState& space = *o.spaceState;
  Pages::FighterDrawing drawing;
  const auto bodyAt = [&](double landingZ) {
    space.landingZ = landingZ;
    space.addDrawZforStayAir_P = 300;
    const auto infos = d.draw(drawing);
    EXPECT_GT(infos.size(), 1u);
    return infos.size() > 1 ? infos[1].to.toInfo.posY : 0.0;
  };
  const double landingZ = space.landingZ, hover = space.addDrawZforStayAir_P;
  const double onTheGround = bodyAt(0);
  const double inTheAir = bodyAt(1);
  space.landingZ = landingZ;
  space.addDrawZforStayAir_P = hover;
  const render::CameraR& camera = *d.f->camera;
  const arithmetic::Dim3 p = o.p();
  EXPECT_NEAR(inTheAir - onTheGround,
              camera.getDrawPos(arithmetic::Dim3(p.x(), p.y(), p.z() + 300)).z() - camera.getDrawPos(p).z(),
              1.0);
  EXPECT_NE(inTheAir, onTheGround);

  // Without the shadow's picture nor a body to draw in, nothing is queued.
  struct NoPictures final : Pages::FighterPictures {
    const sys::Graphic* graphicOf(std::string_view) override { return nullptr; }
    body::PersonBody* bodyOf(const fight::Fighter&) override { return nullptr; }
  } none;
  d.f->sm()->publish();
  drawing.draw(o, *d.f->camera, *d.f->sm(), none);
  EXPECT_TRUE(d.f->sm()->renderInfos().empty());
}

}  // namespace
}  // namespace fightpagetest
