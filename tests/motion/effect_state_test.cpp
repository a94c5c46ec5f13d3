// Effects running outside a fight (as the previews run them): the timeline's order and sleeps,
// what a particle does when it enters its units, the vanish count and the effect's death, the
// disabler.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../media/sheet_fixture.h"
#include "aura_fixture.h"
#include "core/aziele_scale.h"
#include "core/kelvanes_text.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion/effect_manager.h"
#include "motion/effect_state.h"
#include "motion/particle_state.h"
#include "render/camera_r.h"
#include "render/particle_image.h"
#include "render/render_to_info.h"
#include "render/scr_manager_fp.h"

namespace {

using arithmetic::Dim3;
using Aura::Effect;
using Aura::EffectCreator;
using Aura::EffectState;
using Aura::ParticleState;

// A position the effect stands on.
struct Holder final : Aura::EPCDprovider {
  Dim3 at{1000, 500, 0};
  bool left = false;
  Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return left; }
};

// Makes every draw of its target fully transparent from its own frame `from` on.
struct FadeOut final : render::EffectorState {
  explicit FadeOut(Tree::FrameProceeder* p, int from) : proceeder(p), from(from) {}
  void run() override {}
  bool deadCheck() override { return false; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }
  bool appliable() override { return frame >= from; }
  void affect(render::RenderToInfo& to) override { to.alpha = render::Alpha(0.0); }
  Tree::FrameProceeder* proceeder;
  int from;
};

// A manager that records the particle spawns handed to it.
struct SpawnRecorder final : Aura::EffectManager {
  explicit SpawnRecorder(Tree::FrameProceeder* p) : proceeder(p) {}
  void appendFires(const Aura::EffectCreatorPack&) override {}
  void appendFires(ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) override {
    for (const auto* c : pack.creatorsFor(p)) keys.push_back(c->effectKey);
  }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceeder; }
  Tree::FrameProceeder* proceeder;
  std::vector<std::string> keys;
};

struct EffectRun : ::testing::Test {
  render::ParticleImage a{"aura/particleImage/100/a.png"};
  render::ParticleImage b{"aura/particleImage/100/b.png"};
  // Half size on its sheet: drawn at twice a's zoom.
  render::ParticleImage half{"aura/particleImage/50/half.png"};
  Aura::AuraContext ctx;
  render::ScrManagerFP sm{{render::CameraR::WIDTH, render::CameraR::HEIGHT, nullptr, nullptr}};
  render::CameraR camera{&sm};
  SpaceState::MoverKeyPool keys;
  Holder holder;
  std::vector<std::unique_ptr<Effect>> effects;
  std::vector<std::unique_ptr<EffectCreator>> creators;
  // What holds the effects: dropped at the start of the first frame in which one is dead.
  Tree::DTreeRunnerWithFrameList<EffectState> running{Tree::DeadTiming::DEAD_TO_RUN};
  int frameNo = 0;

  EffectRun() {
    ctx.particleImage = [this](const std::string& key) -> const render::ParticleImage* {
      return key == "a" ? &a : key == "b" ? &b : key == "half" ? &half : nullptr;
    };
  }

  // An effect from the lines of its file (sections joined as the loader does).
  const EffectCreator& creatorOf(const std::string& text) {
    auto e = std::make_unique<Effect>();
    e->effectArgs = Aura::EffectArgs::parse(&ctx, core::split(text, "\n"), 100, "test.txt");
    creators.push_back(std::make_unique<EffectCreator>(
        e.get(), &ctx, false, [](const Aura::EPCDprovider& p) { return p.ggetLandFixedCoord(); }, 1,
        [](const Aura::OwnerParticleIF&) { return true; }, &Aura::EffectTargetType::HOST_OWNER));
    effects.push_back(std::move(e));
    return *creators.back();
  }
  EffectState& start(const EffectCreator& c, Aura::EffectManager* tool = nullptr) {
    auto s = std::make_shared<EffectState>(c, &camera, &holder, nullptr, tool, keys);
    running.list().push_back(s);
    return *s;
  }
  // One frame: the screen publishes and advances what ran last frame, then the effects run.
  void frame() {
    sm.runAndRunChildren();
    running.runAndRunChildren();
    ++frameNo;
  }
  bool alive() const { return !running.list().empty(); }
};

TEST_F(EffectRun, ASleepHoldsTheNextParticleForItsFrames) {
  EffectState& s = start(creatorOf("=== p|A|$a*40\n=== s|wait|10\n=== p|B|$b*40"));
  std::vector<int> startedAt;
  for (int f = 0; f < 15; ++f) {
    const auto before = s.particleStates.list().size();
    frame();
    for (auto n = before; n < s.particleStates.list().size(); ++n) startedAt.push_back(f);
  }
  EXPECT_EQ(startedAt, (std::vector<int>{0, 10}));
  EXPECT_EQ(s.particleStates.list()[1]->particleName(), "B");
}

TEST_F(EffectRun, ConsecutiveParticlesStartTogetherAndRunInTheirFirstFrame) {
  EffectState& s = start(creatorOf("=== p|A|$a*5\n=== p|B|$b*5"));
  frame();
  ASSERT_EQ(s.particleStates.list().size(), 2u);
  for (const auto& p : s.particleStates.list()) {
    EXPECT_TRUE(p->imageChanged) << p->particleName();
    EXPECT_EQ(p->vanishedFrame, 1) << "drawn in its first frame";
  }
}

TEST_F(EffectRun, DeathOfEffectsWithoutParticles) {
  struct Case {
    const char* text;
    int lastFrame;  // the last frame the effect ran in; -1: never ran
  } cases[] = {
      {"no section at all", -1},
      {"=== s|wait|30", 30},  // dead once its sleep is over: dropped at frame 31
      {"=== s|none|0", 0},
  };
  for (const Case& k : cases) {
    running.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
    EffectState& s = start(creatorOf(k.text));
    int last = -1;
    for (int f = 0; f < 40 && alive(); ++f) {
      frame();
      if (alive()) last = f;
    }
    (void)s;
    EXPECT_EQ(last, k.lastFrame) << k.text;
    EXPECT_FALSE(alive()) << k.text;
  }
}

TEST_F(EffectRun, AParticleKeepsItsEffectAliveUntilNineTransparentFrames) {
  EffectState& s = start(creatorOf("=== p|A|$a*100"));
  frame();
  // Kept past the effect's own end, to read its last count.
  const std::shared_ptr<ParticleState> p = s.particleStates.list()[0];
  p->_effectorStates.list().push_back(std::make_shared<FadeOut>(&sm, 3));
  std::vector<int> counts;
  while (alive() && frameNo < 40) {
    frame();
    counts.push_back(p->vanishedFrame);
  }
  // Visible up to the FadeOut's frame 3, then one more per transparent frame; once the count
  // passes 9 the effect is dead at the next check.
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
}

TEST_F(EffectRun, AParticleFadedOutByItsOwnEffectorEndsTheEffectLongBeforeItsStay) {
  EffectState& s = start(creatorOf("=== p|A|$a*100; effector: linear, aura, al, 1, 0, 3"));
  frame();
  const std::shared_ptr<ParticleState> p = s.particleStates.list()[0];
  ASSERT_EQ(p->_effectorStates.list().size(), 1u) << "the first unit's effector runs on the particle";
  while (alive() && frameNo < 100) frame();
  EXPECT_LT(frameNo, 20);
  EXPECT_EQ(p->vanishedFrame, 10);
  EXPECT_FALSE(p->isEnded()) << "it died by its vanish count, not by its chain";
}

TEST_F(EffectRun, AnEndedParticleNoLongerCounts) {
  EffectState& s = start(creatorOf("=== p|A|$a*3"));
  const std::shared_ptr<ParticleState> p = (frame(), s.particleStates.list()[0]);
  int frames = 1;
  while (alive() && frames < 20) {
    frame();
    ++frames;
  }
  // Three frames in its unit; ended in the fourth's advance; dropped at the check after it.
  EXPECT_EQ(frames, 4);
  EXPECT_TRUE(p->isEnded());
}

TEST_F(EffectRun, TheFirstStepReportsTheImageAddsTheMoversAndFiresTheSpawns) {
  SpawnRecorder tool(&sm);
  const EffectCreator& c = creatorOf(
      "=== p|A|$a*2; mover: up_linear; aura: SPARK, h -andthen- $b*2; mover: up_linear -andthen- $b*2 "
      "-andthen- label: @root");
  EffectState& s = start(c, &tool);
  std::vector<std::string> images;
  std::vector<std::size_t> movers;
  for (int f = 0; f < 8; ++f) {
    frame();
    const ParticleState& p = *s.particleStates.list()[0];
    images.push_back(std::string(p.imageOnChainged));
    movers.push_back(p.moverState.moverUnitStates().size());
  }
  EXPECT_EQ(images, (std::vector<std::string>{"a", "", "b", "", "", "", "a", ""}));
  // The root adds one mover, the next unit its own, the third (no movers written) none; back
  // at the root its pack differs from the last unit's, so it adds its mover again.
  EXPECT_EQ(movers, (std::vector<std::size_t>{1, 1, 2, 2, 2, 2, 3, 3}));
  EXPECT_EQ(tool.keys, (std::vector<std::string>{"SPARK", "SPARK"}));
}

TEST_F(EffectRun, WithoutASubOwnerAnUpLinearMoverRaisesByOneStepAFrame) {
  EffectState& s = start(creatorOf("=== p|A|$a*10; mover: up_linear"));
  std::vector<double> z;
  for (int f = 0; f < 4; ++f) {
    frame();
    z.push_back(s.particleStates.list()[0]->ggetLandFixedCoord().z());
  }
  // The drawn point is built from the displacement of the previous frame.
  EXPECT_EQ(z, (std::vector<double>{0, 56, 112, 168}));
  EXPECT_TRUE(s.particleSubOwners.list().empty());
}

TEST_F(EffectRun, TheDisablerEndsTheParticlesItsConditionsHoldFor) {
  const EffectCreator& c = creatorOf("=== p|A|$a*50\n=== p|HIT|$a*50");
  effects.back()->addArgs({Aura::ParticleDisabler::particleDisabler(
      "HIT", [](const ParticleState& p) { return p.moverState.frame >= 2; })});
  EffectState& s = start(c);
  std::vector<bool> hitEnded;
  for (int f = 0; f < 4; ++f) {
    frame();
    hitEnded.push_back(s.particleStates.list()[1]->isEnded());
  }
  EXPECT_EQ(hitEnded, (std::vector<bool>{false, false, true, true}));
  EXPECT_FALSE(s.particleStates.list()[0]->isEnded());
  // A merged condition ends the rest in the same frame's disabler step.
  s.particleDisablerState.merge(
      Aura::ParticleDisabler::particleDisabler({[](const ParticleState&) { return true; }}));
  frame();
  EXPECT_TRUE(s.particleStates.list()[0]->isEnded());
}

TEST_F(EffectRun, AParticleIsDrawnWithItsShadowUnderOneKeyEach) {
  render::Scr shade(10, 10);
  ctx.shade = [&shade] { return &shade; };
  EffectState& s = start(creatorOf("=== p|A|$a*10"));
  frame();
  const auto infos = sm.renderInfos();
  ASSERT_EQ(infos.size(), 2u);
  const ParticleState& p = *s.particleStates.list()[0];
  EXPECT_EQ(infos[0].srkey, p.moverState.uniqueKeyShade);
  EXPECT_EQ(infos[1].srkey, p.moverState.uniqueKey);
  EXPECT_DOUBLE_EQ(infos[1].to.toInfo.depth, 550.0);
  EXPECT_DOUBLE_EQ(infos[1].to.toInfo.zoomX, a.publishZoomRate());
}

// A particle keeps its image's draw from frame to frame: what it queues must still follow its
// unit's image, the scale and its facing as they change.
TEST_F(EffectRun, AParticleQueuesItsCurrentImageAtItsPointEveryFrame) {
  struct RestoreRate {
    ~RestoreRate() { core::AzieleScale::setRate(core::AzieleScale::kNormalRate); }
  } restore;
  // Loaded sheets of two sections each, shown four frames each: the sprite changes within a unit.
  rendertest::TestSheet sheetA({{"a0", render::SectionProp(0, 0, 32, 32, 16, 16)},
                                {"a1", render::SectionProp(32, 0, 32, 32, 16, 16)}});
  rendertest::TestSheet sheetHalf(
      {{"h0", render::SectionProp(0, 0, 16, 16, 8, 8)}, {"h1", render::SectionProp(16, 0, 16, 16, 8, 8)}});
  a.scr.image = &sheetA.image;
  half.scr.image = &sheetHalf.image;
  // Six frames of a (both its sections), then half's first section, then its second, in the
  // middle of which the scale changes.
  std::vector<double> rates(12, 0.125);
  rates.insert(rates.end(), {0.3, 0.3});
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    holder.left = left;
    EffectState& s = start(creatorOf("=== p|A|$a*6 -andthen- $half*10; mover: up_linear"));
    std::vector<const render::Scr*> shown;
    std::vector<const render::SpriteWithOption*> sprites;
    for (const double rate : rates) {
      core::AzieleScale::setRate(rate);
      frame();
      const ParticleState& p = *s.particleStates.list()[0];
      const render::ParticleImage& image = *p.snap()->particleImage;
      const auto infos = sm.renderInfos();
      ASSERT_EQ(infos.size(), 1u);
      const render::RenderToInfo& to = infos[0].to.toInfo;
      EXPECT_EQ(infos[0].partScr, &image.scr);
      const std::string* section = image.scr.decideSectionKey(p.frame);
      ASSERT_NE(section, nullptr);
      EXPECT_EQ(infos[0].sectionKey, *section);
      ASSERT_NE(infos[0].spriteWithOption, nullptr);
      if (sprites.empty() || sprites.back() != infos[0].spriteWithOption)
        sprites.push_back(infos[0].spriteWithOption);
      EXPECT_DOUBLE_EQ(to.zoomX, image.publishZoomRate());
      EXPECT_DOUBLE_EQ(to.zoomY, image.publishZoomRate());
      const render::CameraR::DrawPoint at = camera.drawPoint(p.moverState.mergedCoord);
      EXPECT_EQ(to.posX, at.x);
      EXPECT_EQ(to.posY, at.v);
      EXPECT_EQ(to.xrev, left);
      // What the particle says it drew is what was queued.
      EXPECT_EQ(p.effectorParam.zoomX, to.zoomX);
      EXPECT_EQ(p.effectorParam.scr, &image.scr);
      if (shown.empty() || shown.back() != &image.scr) shown.push_back(&image.scr);
    }
    EXPECT_EQ(shown, (std::vector<const render::Scr*>{&a.scr, &half.scr}));
    EXPECT_EQ(sprites.size(), 4u) << "a's two sections, then half's";
    running.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  }
}

}  // namespace

namespace {

TEST_F(EffectRun, AParticleRunsItsSourceEffectorBetweenItsEffectorsAndItsMover) {
  EffectState& s = start(creatorOf("=== p|A|$a*10"));
  for (int f = 0; f < 4; ++f) frame();
  ParticleState& p = *s.particleStates.list()[0];
  const Tree::Children children = p.ggetChildren();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0], &p._effectorStates);
  EXPECT_EQ(children[1], &p.feffectorState);
  EXPECT_EQ(children[2], &p.moverState);
  EXPECT_EQ(p.feffectorState.fEffector.type, &render::FEffecterType::LEFT_TO_RIGHT);
  // Advanced by the effect's screen once a frame, after each frame it ran in (its first run
  // was the particle's first frame).
  EXPECT_EQ(p.feffectorState.ggetFrameProceeder(), &sm);
  EXPECT_EQ(p.feffectorState.frame, 3);
}

}  // namespace
