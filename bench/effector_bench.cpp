// Render effectors and damage popups in a steady frame.
//
// Effectors: twenty fighters, each running a fade, a turn, a flash and a move-sensitive zoom,
// each fighter drawn as 25 parts whose destinations all pass through its four states, and two
// window effects applied to 40 window-effect draws as the screen manager publishes them.
// Popups: twelve fighters with three three-digit popups each, drawing through the fight camera
// and published every frame. Neither may allocate once running: any allocation fails the
// benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "core/coord_provider.h"
#include "fight/gauges/pop_figure.h"
#include "media/graphic.h"
#include "platform/headless/recording_renderers.h"
#include "render/common_renderer.h"
#include "render/effector.h"
#include "render/effector_pack.h"
#include "render/move_sensitive_effector.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "render/simple_effector.h"
#include "tests/fight/fight_fixture.h"
#include "tests/media/sheet_fixture.h"

namespace {

using render::EffectorPack;
using Target = EffectorPack::EffectTargetType;

// Adds nothing to its base. It is the frame clock that the effectors get through their target, and
// it moves only when the frame below calls proceed on it.
class Proceeder final : public Tree::FrameProceeder {};

// The least an effector needs of its target: a list to hold the running states and a position to
// read. One object plays both parts, so its address is given twice when the target is built.
class Fighter final : public render::EffectorStatesProvider, public core::CoordAndDirProvider {
 public:
  render::EffectorStateList* effectorStates() override { return &states; }
  arithmetic::Dim3 ggetLandFixedCoord() const override { return at; }
  bool isLeft() const override { return false; }
  render::EffectorStateList states{Tree::DeadTiming::DEAD_TO_RUN};
  arithmetic::Dim3 at;
};

// Everything that is built once (sheet, pack, fighters, keys) is made ahead of the count, so that
// the measured loop holds only what a frame repeats.
void BM_EffectorsOfTwentyFightersAndTheScreen(benchmark::State& state) {
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  render::ScrManagerFP sm({900, 500, nullptr, &renders});
  rendertest::TestSheet sheet{{{"a", render::SectionProp(0, 0, 32, 32, 16, 16)}}};
  Proceeder fight;

  const EffectorPack pack = EffectorPack::effectors(
      {EffectorPack::EffectorAndTarget::eat(
           render::SimpleEffector::effector(render::Alpha(1.0), render::Alpha(0.2),
                                            &render::CalcurateType::COS, 40, 0),
           Target::ME),
       EffectorPack::EffectorAndTarget::eat(
           render::SimpleEffector::effector(body::Angle(0), body::Angle(90), &render::CalcurateType::LINEAR,
                                            30, 0),
           Target::ME),
       EffectorPack::EffectorAndTarget::eat(
           render::SimpleEffector::effector(render::Flash::ZERO, render::Flash::flash(0.8, 255, 64, 0),
                                            &render::CalcurateType::SIN, 20, 0),
           Target::ME),
       EffectorPack::EffectorAndTarget::eat(
           render::MoveSensitiveEffector::effectorM(&render::MoveSensitiveEffectType::ZOOM_IF_FAST, 0),
           Target::ME),
       EffectorPack::EffectorAndTarget::eat(
           render::SimpleEffector::effector(render::Alpha(1.0), render::Alpha(0.5),
                                            &render::CalcurateType::LINEAR_SATURATE, 10, 0),
           Target::WINDOW),
       EffectorPack::EffectorAndTarget::eat(
           render::SimpleEffector::effector(render::Flash::ZERO, render::Flash::flash(1.0, 255, 255, 255),
                                            &render::CalcurateType::COS, 8, 0),
           Target::WINDOW)});
  // Each fighter is held by pointer because the target below takes its address, which must stay
  // the same when the vector grows.
  std::vector<std::unique_ptr<Fighter>> fighters;
  for (int i = 0; i < 20; ++i) {
    fighters.push_back(std::make_unique<Fighter>());
    const render::EffectorTarget me{fighters.back().get(), fighters.back().get(), &fight};
    // Only the first fighter passes the screen manager, so the two window effects start once and
    // not twenty times.
    render::Effector::applyEffectorTo(pack, &me, nullptr, i == 0 ? &sm : nullptr);
  }
  std::vector<std::string> keys;
  // Keys 0 to 499 belong to the fighters' parts (fighter 3, part 4 is key 79) and 500 to 539 to
  // the window draws. Made here, they cost the frame no string building.
  for (int i = 0; i < 20 * 25 + 40; ++i) keys.push_back("part" + std::to_string(i));

  int frame = 0;
  auto oneFrame = [&] {
    sm.runAndRunChildren();  // publishes the last frame; the window effects run
    for (std::size_t f = 0; f < fighters.size(); ++f) {
      Fighter& fighter = *fighters[f];
      // Moves 12 a frame from 1000 to 1588, then jumps back to 1000 on each 50th frame, so the
      // move-sensitive zoom has motion to react to.
      fighter.at = arithmetic::Dim3(1000.0 + 12.0 * (frame % 50), 2000.0, 0.0);
      // The states run before the parts are drawn, so that all 25 parts take this frame's values.
      fighter.states.runAndRunChildren();
      for (int p = 0; p < 25; ++p) {
        // A new destination for each part, since the states are applied to it in place and one
        // part's changes must not carry over to the next.
        render::RenderToInfo to =
            render::RenderToInfo::of(&sm, 40.0 * static_cast<double>(f), 300 + p, 100, false, nullptr);
        render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(fighter, to);
        render::CommonRenderer(keys[f * 25 + static_cast<std::size_t>(p)])
            .from(sheet.scr, "a")
            .to(to)
            .draw(false);
      }
    }
    for (int w = 0; w < 40; ++w)
      render::CommonRenderer(keys[500 + static_cast<std::size_t>(w)])
          .from(sheet.scr, "a")
          .to(&sm, 20 * w, 250, -10000)
          .draw(true);
    // The clock moves last, so everything within one frame sees the same frame number.
    Tree::FrameProceederEx::proceed(fight);
    ++frame;
  };
  for (int i = 0; i < 5; ++i) oneFrame();  // the pool, key table and queue reach their size

  // Four states on each of twenty fighters plus the two of the window: 82.
  state.counters["states"] = static_cast<double>(20 * 4 + 2);
  // Comes after the warm-up and the counter above, whose map entry allocates.
  bench::AllocationCount count(state);
  for (auto _ : state) oneFrame();
}
BENCHMARK(BM_EffectorsOfTwentyFightersAndTheScreen)->Unit(benchmark::kMicrosecond);

void BM_PopupsOfTwelveFighters(benchmark::State& state) {
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  auto rig = std::make_unique<fighttest::FightRig>();
  std::vector<std::pair<std::string, render::SectionProp>> digits;
  // Ten cells of 40 side by side fill the 400-wide sheet; digit 7 starts at x 280.
  for (int d = 0; d < 10; ++d)
    digits.emplace_back("figure_" + std::to_string(d), render::SectionProp(d * 40, 0, 40, 48, 0, 0));
  rendertest::TestSheet sheet{digits, 400, 48, "assets/graphic/figures.png"};
  sys::Graphic figures{"graphic/figures.png"};
  figures.scr = sheet.scr;
  rig->screen.graphics["figures"] = &figures;
  std::vector<fighttest::TestOwner*> owners;
  for (int i = 0; i < 12; ++i) {
    owners.push_back(&rig->add(rig->screen.player));
    owners.back()->at(1000.0 + 300.0 * i, 2000.0);
    // Long-lived popups: every measured frame is a steady one.
    for (int p = 0; p < 3; ++p) fight::PopFigure::pop(*owners.back(), -123.0 - p, 1 << 30, 1);
  }
  render::ScrManagerFP& sm = *rig->fac->scrManager;
  // Publishing comes first, so a frame shows what the popups queued in the frame before. Only the
  // popup lists run, not the whole owners, which keeps other fighter work out of the time.
  auto oneFrame = [&] {
    sm.publish();
    for (fighttest::TestOwner* owner : owners) owner->popFigures.runAndRunChildren();
    Tree::FrameProceederEx::proceed(*rig->fight);
  };
  for (int i = 0; i < 5; ++i) oneFrame();

  // The values -123, -124 and -125 have three digits each, so twelve owners show 108.
  state.counters["digits"] = 12 * 3 * 3;
  bench::AllocationCount count(state);
  for (auto _ : state) oneFrame();
}
BENCHMARK(BM_PopupsOfTwelveFighters)->Unit(benchmark::kMicrosecond);

}  // namespace
