/*
 * Checks the boxes a hit can be given and the point each one is placed on. The size presets feed
 * two calculators: one sticks a fixed box to a joint of the enforcer, the other fits its box to
 * the sprite last drawn and sticks it to the carrier. Both are used alike: the caller copies
 * area(), lets areaUpdate() rewrite that copy, and asks the function from
 * provideOffsetCalculator() where it stands. FakeSource answers for the attacker, so no fight is
 * run.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "body/joint_library.h"
#include "fight/hits/hit_area_source.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/hits/particle_stick_area.h"
#include "media/scr.h"
#include "render/effector_param.h"

namespace fight {
namespace {

using body::JointLibraryKey;

// An attacker as hit areas see it: joints of its enforcer, where its carrier
// stands, and how its particle was last drawn.
class FakeSource final : public HitAreaSource {
 public:
  Dim3 enforcerJointCoord(const JointLibraryKey* joint) const override {
    jointsAsked.push_back(joint);
    // The ordinal in x makes the returned point identify the joint that was asked for.
    return Dim3(joint->ordinal(), 0, 100);
  }
  Dim3 cdLandFixedCoord() const override { return carrier; }
  const render::EffectorParam* subOwnerEffectorParam() const override { return param; }

  Dim3 carrier{500, 20, 0};
  // Null means the particle has not been drawn yet; the source does not own what this points to.
  const render::EffectorParam* param = nullptr;
  mutable std::vector<const JointLibraryKey*> jointsAsked;
};

// A preset's number is the distance from the centre to a side, not the full width: 200 gives x
// from -200 to 200 and z from 200 down to -200, a box 400 wide. LT holds the larger z, RB the
// smaller.
TEST(HitAreaSize, PresetsAreCentredAndAlways680Deep) {
  ASSERT_EQ(HitAreaSize::values().size(), 6u);
  const std::vector<int> sizes{200, 400, 600, 800, 1000, 1200};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const HitAreaSize* s = HitAreaSize::values()[i];
    const double n = sizes[i];
    SCOPED_TRACE(n);
    EXPECT_EQ(s->size, sizes[i]);
    EXPECT_EQ(s->LT(), Dim3(-n, -340, n));
    EXPECT_EQ(s->RB(), Dim3(n, 340, -n));
    EXPECT_EQ(CuboidArea(s->LT(), s->RB()).diagonal().y(), 680);
  }
}

TEST(JointStickArea, BuildersAndDefaultJoint) {
  const auto s400 = JointStickAreaCalculator::areaJ(HitAreaSize::S_400, nullptr);
  EXPECT_EQ(s400->joint, &JointLibraryKey::LUMBAR);
  EXPECT_EQ(s400->area(), CuboidArea(-400, -340, 400, 400, 340, -400));
  const auto& empty = JointStickAreaCalculator::EMPTY();
  EXPECT_EQ(empty->joint, &JointLibraryKey::LUMBAR);
  EXPECT_EQ(empty->area(), CuboidArea(HitAreaSize::M_600.LT(), HitAreaSize::M_600.RB()));
  // Addresses are compared: EMPTY() hands out a reference to one lasting object, not a new one for
  // each call.
  EXPECT_EQ(&JointStickAreaCalculator::EMPTY(), &empty);
  const auto ankle = JointStickAreaCalculator::areaJ(&JointLibraryKey::ANKLE_L);
  EXPECT_EQ(ankle->area(), empty->area());
  const auto explicitBox = JointStickAreaCalculator::areaJ(Dim3(-1, -2, 3), Dim3(4, 5, -6), nullptr);
  EXPECT_EQ(explicitBox->area(), CuboidArea(-1, -2, 3, 4, 5, -6));
  EXPECT_EQ(explicitBox->joint, &JointLibraryKey::LUMBAR);
}

TEST(JointStickArea, FollowsTheEnforcersJointAndNeverReshapes) {
  FakeSource attacker;
  const auto ankle = JointStickAreaCalculator::areaJ(HitAreaSize::S_200, &JointLibraryKey::ANKLE_L);
  const auto offset = ankle->provideOffsetCalculator();
  EXPECT_EQ(offset(attacker), Dim3(JointLibraryKey::ANKLE_L.ordinal(), 0, 100));
  EXPECT_EQ(attacker.jointsAsked, std::vector<const JointLibraryKey*>{&JointLibraryKey::ANKLE_L});

  render::EffectorParam drawn;
  drawn.wid = 10;
  // With a sprite supplied, an unchanged box shows that the sprite is ignored, not that there was
  // none to follow.
  attacker.param = &drawn;
  CuboidArea spotBox = ankle->area();
  ankle->areaUpdate(attacker, spotBox);
  EXPECT_EQ(spotBox, ankle->area());
}

TEST(ParticleStickArea, BoxFollowsTheDrawnSprite) {
  const render::Scr sheet(200, 100);
  const render::Scr oddSheet(201, 100);
  struct Case {
    const char* what;
    const render::Scr* scr;
    std::int32_t wid, hei, ctrX, ctrY;
    double rot, zoomX, zoomY;
    CuboidArea expected;
  };
  // At the sheet rate 0.125 a sheet pixel is 8 world units. For the 200 x 100
  // sheet with an 80 x 40 section centred at (120, 30): A = 640, B = 320,
  // cx = 8 x (120 + 60 - 100) = 640, cz = 8 x (30 + 30 - 50) = 80.
  const std::vector<Case> cases{
      {"unrotated", &sheet, 80, 40, 120, 30, 0.0, 1.0, 1.0, CuboidArea(-960, -340, 240, -320, 340, -80)},
      {"quarter turn swaps width and height", &sheet, 80, 40, 120, 30, std::numbers::pi / 2, 1.5, 0.5,
       CuboidArea(-720, -340, 560, -560, 340, -400)},
      {"no sheet: centred on the particle", nullptr, 80, 40, 120, 30, 0.0, 1.0, 1.0,
       CuboidArea(-320, -340, 160, 320, 340, -160)},
      // (201 - 80) / 2 = 60 and 201 / 2 = 100 in whole numbers: cx = 8 x (10 + 60 - 100).
      {"odd sheet, whole-number halves", &oddSheet, 80, 40, 10, 30, 0.0, 1.0, 1.0,
       CuboidArea(-80, -340, 240, 560, 340, -80)},
      // A section wider than its sheet: (200 - 205) / 2 is -2, toward zero.
      {"section wider than sheet", &sheet, 205, 40, 100, 30, 0.0, 1.0, 1.0,
       CuboidArea(-820 - -16, -340, 240, 820 - -16, 340, -80)},
  };
  // The centre lies at x = -cx: in the first case -640, with A / 2 = 320 either side, gives -960
  // to -320. Zoom scales the section but not its centre. In the quarter turn A = 640 x 1.5 = 960
  // and B = 320 x 0.5 = 160 change places, so x is -640 ± 80 and z is 80 ± 480.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    render::EffectorParam drawn;
    drawn.scr = c.scr;
    drawn.wid = c.wid;
    drawn.hei = c.hei;
    drawn.ctrX = c.ctrX;
    drawn.ctrY = c.ctrY;
    drawn.rot = c.rot;
    drawn.zoomX = c.zoomX;
    drawn.zoomY = c.zoomY;
    const CuboidArea got = ParticleStickArea::areaOf(drawn, ParticleStickArea().area());
    // The cosine of pi / 2 is not exactly zero in floating point, so x and z are compared with
    // room for rounding; y does not depend on the turn.
    EXPECT_DOUBLE_EQ(got.LT_x, c.expected.LT_x);
    EXPECT_EQ(got.LT_y, c.expected.LT_y);
    EXPECT_DOUBLE_EQ(got.LT_z, c.expected.LT_z);
    EXPECT_DOUBLE_EQ(got.RB_x, c.expected.RB_x);
    EXPECT_EQ(got.RB_y, c.expected.RB_y);
    EXPECT_DOUBLE_EQ(got.RB_z, c.expected.RB_z);
  }
}

// The calculator is const and shared, so what differs between spots has to live in the box each
// caller passes in. At 8 world units a pixel, 10 x 10 gives 40 to each side, and 100 x 50 gives
// 400 in x and 200 in z.
TEST(ParticleStickArea, EachSpotKeepsItsOwnBox) {
  const ParticleStickArea shared;  // one calculator of one hit definition
  EXPECT_EQ(shared.area(), CuboidArea(HitAreaSize::M_600.LT(), HitAreaSize::M_600.RB()));

  render::EffectorParam small;
  small.wid = 10;
  small.hei = 10;
  render::EffectorParam large;
  large.wid = 100;
  large.hei = 50;
  FakeSource first;
  first.param = &small;
  FakeSource second;
  second.param = &large;
  FakeSource undrawn;

  CuboidArea firstBox = shared.area();
  CuboidArea secondBox = shared.area();
  CuboidArea undrawnBox = shared.area();
  shared.areaUpdate(first, firstBox);
  shared.areaUpdate(second, secondBox);
  shared.areaUpdate(undrawn, undrawnBox);
  EXPECT_EQ(firstBox, CuboidArea(-40, -340, 40, 40, 340, -40));
  EXPECT_EQ(secondBox, CuboidArea(-400, -340, 200, 400, 340, -200));
  EXPECT_EQ(undrawnBox, shared.area());  // nothing drawn yet: unchanged
  EXPECT_EQ(shared.area(), CuboidArea(HitAreaSize::M_600.LT(), HitAreaSize::M_600.RB()));

  // The box is placed on the carrier (the particle), not on the enforcer.
  EXPECT_EQ(shared.provideOffsetCalculator()(first), first.carrier);
  EXPECT_TRUE(first.jointsAsked.empty());
}

}  // namespace
}  // namespace fight
