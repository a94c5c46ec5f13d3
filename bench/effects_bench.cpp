// Effects in a fight: one effect of 300 live particles, each with its sub-owner (so its mover
// steps twice a frame and its image and shadow are queued twice), run by the world state and
// published by the fight screen's draw manager into the pooled sprite renderers of the
// headless back end, for 1,000 frames. Goal: 60 us per frame or less, and "allocs_per_iter" 0:
// a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "cache_window.h"
#include "core/kelvanes_text.h"
#include "fight/effects/effect_fires.h"
#include "fight/effects/world_effects.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/facilitator_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fight_event_manager.h"
#include "media/scr.h"
#include "media/section_prop.h"
#include "media/zorq_image_fp.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion/effect_state.h"
#include "platform/headless/recording_renderers.h"
#include "platform/texture.h"
#include "render/particle_image.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"

namespace {

constexpr int kParticles = 300;

// A loaded sheet of one 32 x 32 section, shown by its animation.
struct Sheet {
  sys::ZorqImageFP image;
  explicit Sheet(const std::string& path) : image(nullptr, path, false) {
    image.texture = std::make_shared<plat::Texture>(plat::Texture{64, 64, "assets/" + path, nullptr});
    render::Scr::SectionMap sections;
    sections.set("main", render::SectionProp(0, 0, 32, 32, 16, 16));
    image.mainSecKey = "main";
    image.resetSection(std::move(sections));
    image.sequence = render::ScrAnimationSequence({render::ScrAnimationUnit::unit("main", 4)});
  }
};

// The world: no team states, only its effects.
class World final : public fight::WorldState {
 public:
  explicit World(fight::Fight* fight) : WorldState(fight) { children_[0] = effectStatesRunner(); }
  void run() override { joinEffectStates(); }
  Tree::Children ggetChildren() override { return children_; }
  std::span<fight::TeamState* const> playerTeamStates() override { return {}; }
  std::span<fight::TeamState* const> fighterTeamStates() override { return {}; }
  std::span<fight::TeamState* const> currentZakoTeamStates() override { return {}; }
  std::span<fight::TeamState* const> currentBossTeamStates() override { return {}; }
  arithmetic::Dim3 stageSize() const override { return arithmetic::Dim3(12000, 0, 5000); }
  std::array<double, 2> xRealm() const override { return {0, 12000}; }
  std::array<double, 2> yRealm() const override { return {0, 5000}; }
  fight::FieldItemStates* fieldItemStates() override { return &field_; }

 private:
  std::array<Tree::TreeRunner*, 1> children_{};
  fight::FieldItemStates field_{Tree::DeadTiming::RUN_TO_DEAD};
};

struct NoEvents final : fight::FightEventManager {
  void run() override {}
  void registFightEnd(fight::Facilitator&, const fight::WinOrLose&) override {}
  void registRequests(std::shared_ptr<fight::EventRequest>) override {}
};

class Screen final : public fight::FightContext, public fight::FacilitatorPage {
 public:
  plat::Random& random() override { return random_; }
  std::unique_ptr<fight::FightEventManager> createEventManager(fight::Facilitator&) override {
    return std::make_unique<NoEvents>();
  }
  void teamStatePrepareAction(const fight::FightMode&, fight::Facilitator& f, std::string_view,
                              const fight::FightFriend*) override {
    f.fight->ssetWorldState(std::make_unique<World>(f.fight.get()));
  }
  std::unique_ptr<fight::TransactionUser> fightTxUser() override {
    return std::make_unique<fight::TransactionUser>();
  }
  const fight::FightCourse* courseOf(std::string_view) override { return nullptr; }
  bool playerHoldsBadge(const fight::DropItem&) override { return false; }
  sys::ZorqSystem* ZORQ() override { return nullptr; }
  fight::FightContext& fightContext() override { return *this; }
  std::string selectedCourseKey() override { return "W_01_01"; }
  const fight::FightFriend* selectedFriend() override { return nullptr; }
  const fight::FightMode& fightMode() override { return fight::FightMode::QUEST; }

 private:
  plat::Random random_{1};
};

// Where the effect stands: a point in the middle of the stage.
struct Holder final : Aura::EPCDprovider {
  arithmetic::Dim3 ggetLandFixedCoord() const override { return arithmetic::Dim3(3000, 1500, 0); }
  bool isLeft() const override { return false; }
};

// 300 particles that rise, drift and bounce, each for longer than the run.
std::vector<std::string> effectLines() {
  std::vector<std::string> lines;
  const char* movers[] = {"mover: up_linear, 0.02", "mover: front_accel, 0.01, 0.001",
                          "mover: bound, 0.5; mover: front_accel, 0.02, 0"};
  for (int i = 0; i < kParticles; ++i)
    lines.push_back("=== p|P" + std::to_string(i) + "|$spark*100000; adj: " + std::to_string(i % 30 * 20) +
                    "*" + std::to_string(i / 30 * 10) + "*0; " + movers[i % 3]);
  return lines;
}

// What the last published frame shows (every active sprite, far to near, with every value the
// draw path set), as one number in the benchmark's label: a change meant to make the frame
// cheaper, not different, leaves it as it was.
std::string frameDigest(plat::headless::RecordingRenderers& platform) {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  const auto text = [&mix](const std::string& s) {
    for (char c : s) mix(static_cast<unsigned char>(c));
    mix(s.size());
  };
  for (const auto& e : platform.snapshot()) {
    text(e.key);
    text(e.texture);
    text(e.material);
    for (int v : {e.spriteX, e.spriteY, e.spriteW, e.spriteH}) mix(static_cast<std::uint32_t>(v));
    for (float v : {e.x, e.y, e.z, e.scaleX, e.scaleY, e.rotation, e.r, e.g, e.b, e.flash, e.alpha})
      mix(std::bit_cast<std::uint32_t>(v));
  }
  char out[32];
  std::snprintf(out, sizeof out, "frame %016llx", static_cast<unsigned long long>(h));
  return out;
}

void BM_Effect300ParticlesStepAndPublish(benchmark::State& state) {
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  renders.prepare(render::RenderMaterials::builtin());

  render::ParticleImage spark("aura/particleImage/50/spark.png");
  Sheet sparkSheet(spark.name);
  spark.scr.image = &sparkSheet.image;
  Sheet shadeSheet("graphic/shade.png");
  render::Scr shade("graphic/shade.png", false, 1.0);
  shade.image = &shadeSheet.image;

  Aura::AuraContext ctx;
  ctx.particleImage = [&spark](const std::string&) { return &spark; };
  ctx.shade = [&shade] { return &shade; };
  Aura::Effect effect(&ctx, "aura/effect/BENCH.txt", 100);
  effect.effectArgs = Aura::EffectArgs::parse(&ctx, effectLines(), 100, "BENCH.txt");
  const Aura::EffectCreator creator(
      &effect, &ctx, false, [](const Aura::EPCDprovider& p) { return p.ggetLandFixedCoord(); }, 1,
      [](const Aura::OwnerParticleIF&) { return true; }, &Aura::EffectTargetType::HOST_OWNER);

  Screen screen;
  fight::FacilitatorManager manager(nullptr);
  fight::Facilitator* facilitator = manager[manager.registAndGetId(&screen)];
  fight::Fight* fight = facilitator->fight.get();
  const Holder holder;
  bool logged = false;
  fight::EffectStarts::start(creator, holder, fight::Attacker(nullptr, nullptr), fight, logged);

  // The first frames make the particles, their sub-owners and sprites, and size every list.
  for (int i = 0; i < 5; ++i) {
    Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator);
    benchmark::DoNotOptimize(platform.drawOrder().data());
  }
  const auto& running = fight->worldState->effects().effectStates.list();
  if (running.empty() || running.front()->particleStates.list().size() != kParticles) {
    state.SkipWithError("the effect did not make its particles");
    return;
  }
  {
    bench::AllocationCount count(state);
    bench::CacheWindow::open();
    for (auto _ : state) {
      Tree::TreeRunnerEx::runAndRunChildrenCommon(*facilitator);
      benchmark::DoNotOptimize(platform.drawOrder().data());
    }
    bench::CacheWindow::close();
  }
  state.counters["particles"] = static_cast<double>(running.front()->particleStates.list().size());
  state.counters["sub_owners"] = static_cast<double>(running.front()->particleSubOwners.list().size());
  state.counters["sprites"] = static_cast<double>(platform.activeCount());
  state.SetLabel(frameDigest(platform));
  manager.map.clear();
}
BENCHMARK(BM_Effect300ParticlesStepAndPublish)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
