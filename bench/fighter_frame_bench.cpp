// A fight's drawing per frame for twelve fighters, all the sample person of assets/ (her sheets,
// poses and motions loaded through the real file system): each frame publishes the previous
// frame's queue, then every fighter advances its motion and queues one request per part, as the
// fight step will. Two loops:
//
//   Walk       every fighter walks round and round (the motion starts again when it ends)
//   Handover   every fighter hands its walk over to a run, or back, every 10 frames,
//              staggered so that some fighter hands over in most frames
//
// The phases are timed apart inside the loop, so the counters read per fighter-frame (the whole
// frame shared by twelve), per part request (the requests' share) and per published sprite (the
// publish's share). A steady frame must not allocate: any allocation fails the benchmark.
//
// The fight step of twelve fighters of the game's Aria (twelve players' characters, no motions): each runs
// its eighteen children, its action state its transition, switcher and killer states, its flag manager two
// weapon flags and a no-land flag, under keys held in turn (walking right, then left, every 40 frames).
//
// The view lookup of one body part: every view of a sweep (all azimuths and elevations in whole
// degrees) once, then the same views again; "heap bytes" is what the sweep allocated.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "body/body_load_context.h"
#include "body/body_size.h"
#include "body/body_type.h"
#include "body/body_type_library.h"
#include "body/draw_owner.h"
#include "body/joint_library.h"
#include "body/parts_library.h"
#include "body/person_body.h"
#include "body/ppi.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_firer.h"
#include "motion/motion_state.h"
#include "motion/motions.h"
#include "platform/folder_asset_store.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/recording_renderers.h"
#include "platform/task_handle.h"
#include "render/renders.h"
#include "render/scr_manager_fp.h"
#include "system/frame_proceeder.h"
#include "tests/fight/fighter_fixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using PK = body::PartsLibrary::Key;

constexpr int kFighters = 12;

// The sample person, loaded once for every benchmark of the program.
class Aria {
 public:
  Aria() {
    joints.loadNow();
    parts.loadNow();
    bodyTypes.loadNow();
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
    run(io->startTask(io->load()));
    motion::MotionLoadContext motions;
    motions.io = io;
    motions.partsLibrary = &parts;
    motion::Motions::installInto(bodyTypes.loaders(), motions);
    person = body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &body::BodySize::ARIA_SIZE);
    std::int32_t progress = 0;
    run(io->startTask(person.init(body::PersonRef{"ARIA", "Aria"},
                                  body::BodyLoadContext{io, &parts, &bodyTypes, &progress})));
  }

  void run(const plat::TaskHandle& h) {
    for (int i = 0; i < 10000 && !h.done(); ++i) engine.tick();
  }

  const motion::Motion* motion(const char* name) const {
    const auto* motions =
        person.bodyType ? person.bodyType->motionSubAsset.get(person.bodySize).get() : nullptr;
    return motions ? motions->get(name) : nullptr;
  }

  plat::headless::HeadlessEngine engine;
  plat::FolderAssetStore store{engine, fs::path(VOP_ASSET_DIR), fs::path(VOP_ASSET_BUNDLE_DIR)};
  sys::InOutManagerFP* io = nullptr;
  body::JointLibrary joints;
  body::PartsLibrary parts{&joints};
  body::BodyTypeLibrary bodyTypes;
  body::PersonBody person;
};

Aria& aria() {
  static Aria a;
  return a;
}

class Proceeder : public Tree::FrameProceeder {};

// A fighter as drawing sees it: where it stands, and its draw key of each part.
class Fighter : public motion::MotionOwner {
 public:
  // Its keys are interned on the screen once, as a fighter does when it enters the fight.
  Fighter(int index, render::ScrManagerFP& sm) : x_(40.0 + 70.0 * index) {
    for (const PK* key : PK::values()) {
      keys_.set(key, "owner" + std::to_string(index) + ":" + std::string(key->name()));
      interned_.set(key, sm.renderKeys().intern(keys_.get(key)));
    }
    owner_.uniqueKeyPpi = &keys_;
    owner_.partRenderKeys = &interned_;
  }
  const body::DrawOwner* drawOwner() const override { return &owner_; }
  arithmetic::Dim3 ggetLandFixedCoord() const override { return arithmetic::Dim3(x_, 0.0, 0.0); }
  bool isLeft() const override { return false; }
  double x() const { return x_; }

 private:
  double x_;
  core::Map<const PK*, std::string> keys_;
  body::OrdinalMap<PK, render::RenderKey> interned_;
  body::DrawOwner owner_;
};

struct Fight {
  Fight(const motion::Motion* first, render::ScrManagerFP& sm) {
    for (int i = 0; i < kFighters; ++i) {
      fighters.push_back(std::make_unique<Fighter>(i, sm));
      firers.push_back(std::make_unique<motion::CountingEffectFirer>(
          motion::CountingEffectFirer::EffectExists{}, fighters.back().get()));
      states.push_back(std::make_unique<motion::MotionState>(first, &proceeder, firers.back().get()));
    }
  }

  // The fight step's share: every fighter's motion advances.
  void advance(const motion::Motion* const* next) {
    for (int i = 0; i < kFighters; ++i) {
      motion::MotionState& st = *states[static_cast<std::size_t>(i)];
      if (next[i]) {
        st.reflesh(next[i], &proceeder, firers[static_cast<std::size_t>(i)].get());
        ++handovers;
      } else if (st.isEnded()) {
        st.reflesh(st.castedOp(), &proceeder, firers[static_cast<std::size_t>(i)].get());
      }
      st.runAndRunChildren();
    }
    Tree::FrameProceederEx::proceed(proceeder);
  }

  // Every fighter's parts queued on the screen.
  void queue(render::ScrManagerFP& sm) {
    Aria& a = aria();
    for (int i = 0; i < kFighters; ++i) {
      const render::RenderToInfo base = render::RenderToInfo::of(
          &sm, fighters[static_cast<std::size_t>(i)]->x(), 300.0, 10.0 * i, i % 2 == 1, nullptr);
      states[static_cast<std::size_t>(i)]->draw(a.person, {base, ""}, sm);
    }
  }

  Proceeder proceeder;
  std::vector<std::unique_ptr<Fighter>> fighters;
  std::vector<std::unique_ptr<motion::CountingEffectFirer>> firers;
  std::vector<std::unique_ptr<motion::MotionState>> states;
  long handovers = 0;
};

// handoverEvery 0: the walk loop; n: each fighter swaps walk and run every n frames.
void fighterFrames(benchmark::State& state, int handoverEvery) {
  Aria& a = aria();
  const motion::Motion* walk = a.motion("WALK");
  const motion::Motion* run = a.motion("RUN");
  if (!walk || !run) {
    state.SkipWithError("the sample person's WALK and RUN did not load");
    return;
  }
  plat::headless::RecordingRenderers platform;
  render::Renders renders(platform);
  renders.prepare(render::RenderMaterials::builtin());
  render::ScrManagerFP sm({900, 500, nullptr, &renders});
  Fight fight(walk, sm);
  std::array<bool, kFighters> running{};
  std::array<const motion::Motion*, kFighters> next{};
  long frame = 0;
  auto plan = [&] {
    next.fill(nullptr);
    if (handoverEvery <= 0) return;
    for (int i = 0; i < kFighters; ++i) {
      if ((frame + i) % handoverEvery != 0) continue;
      running[static_cast<std::size_t>(i)] = !running[static_cast<std::size_t>(i)];
      next[static_cast<std::size_t>(i)] = running[static_cast<std::size_t>(i)] ? run : walk;
    }
  };
  // Warm up: both motions played through, every pool, key and queue at its steady size.
  for (; frame < 200; ++frame) {
    sm.runAndRunChildren();
    plan();
    fight.advance(next.data());
    fight.queue(sm);
  }

  Clock::duration advancing{}, queueing{}, publishing{};
  long requests = 0, sprites = 0, frames = 0;
  fight.handovers = 0;
  {
    bench::AllocationCount count(state);
    for (auto _ : state) {
      const Clock::time_point t0 = Clock::now();
      sm.runAndRunChildren();
      const Clock::time_point t1 = Clock::now();
      plan();
      fight.advance(next.data());
      const Clock::time_point t2 = Clock::now();
      fight.queue(sm);
      const Clock::time_point t3 = Clock::now();
      publishing += t1 - t0;
      advancing += t2 - t1;
      queueing += t3 - t2;
      requests += static_cast<long>(sm.renderInfos().size());
      sprites += platform.activeCount();
      ++frame;
      ++frames;
    }
  }
  const auto ns = [](Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); };
  const double fighterFrames = static_cast<double>(frames) * kFighters;
  if (frames == 0 || requests == 0 || sprites == 0) return;
  state.counters["ns/fighter-frame"] = (ns(advancing) + ns(queueing) + ns(publishing)) / fighterFrames;
  state.counters["ns/advance"] = ns(advancing) / fighterFrames;
  state.counters["ns/part request"] = ns(queueing) / static_cast<double>(requests);
  state.counters["ns/published sprite"] = ns(publishing) / static_cast<double>(sprites);
  state.counters["parts/fighter"] = static_cast<double>(requests) / fighterFrames;
  state.counters["sprites/frame"] = static_cast<double>(sprites) / static_cast<double>(frames);
  state.counters["handovers/frame"] = static_cast<double>(fight.handovers) / static_cast<double>(frames);
}

void BM_TwelveFightersWalk(benchmark::State& state) {
  fighterFrames(state, 0);
}
BENCHMARK(BM_TwelveFightersWalk);

void BM_TwelveFightersHandover(benchmark::State& state) {
  fighterFrames(state, 10);
}
BENCHMARK(BM_TwelveFightersHandover);

void BM_TwelveFighterSteps(benchmark::State& state) {
  fightertest::FighterRig rig;
  fightertest::TAction& stand = rig.services.action("STAND");
  stand.m = fight::Move::move();
  stand.m->pressMove(1.5);
  // A pair and a killer that are asked every frame and never hold.
  stand.sw = fight::Switcher::switcher([](fight::Owner& o) { return o.actionFrame() < 0; }, "HOVER");
  stand.k = fight::Killer::killer({[](fight::Owner& o) { return o.actionFrame() < 0; }});
  using fight::Flag;
  using fight::FlagType;
  stand.opt = fight::OptionPack::options(
      {Flag::flag(FlagType::WEAPON_R_DRAW, Flag::always(), Flag::never(), "FLAME_SWORD"),
       Flag::flag(FlagType::WEAPON_L_DRAW, Flag::always(), Flag::never(), "SMALL_WHIP"),
       Flag::flag(FlagType::NO_LAND, Flag::always(), Flag::never())});
  std::vector<fight::Fighter*> fighters;
  for (int i = 0; i < kFighters; ++i) {
    fighters.push_back(
        &rig.add(i % 2 ? rig.screen.enemy : rig.screen.player, &fight::TeamType::QUEST_PLAYER));
  }
  long frame = 0;
  const auto hold = [&] {
    const bool right = (frame / 40) % 2 == 0;
    for (fight::Fighter* f : fighters) {
      rig.services.hold(*f, input::KeyIndex::RIGHT, right);
      rig.services.hold(*f, input::KeyIndex::LEFT, !right);
    }
  };
  for (; frame < 200; ++frame) {
    hold();
    rig.step();
  }
  long frames = 0;
  {
    bench::AllocationCount count(state);
    for (auto _ : state) {
      hold();
      rig.step();
      ++frame;
      ++frames;
    }
  }
  if (frames == 0) return;
  state.counters["ns/fighter-step"] = benchmark::Counter(
      static_cast<double>(frames) * kFighters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwelveFighterSteps);

// Every view of a sweep: azimuth -180..179, elevation -90..90.
constexpr int kSweepViews = 360 * 181;

body::Ppi* headImages() {
  Aria& a = aria();
  return a.person.ppiMap.get(a.parts.get(&PK::HEAD));
}

void BM_ViewLookupSweep(benchmark::State& state) {
  body::Ppi* ppi = headImages();
  if (!ppi || ppi->sepaProps.empty()) {
    state.SkipWithError("the sample person's head has no sections");
    return;
  }
  const auto sweep = [ppi] {
    long found = 0;
    for (int az = -180; az < 180; ++az)
      for (int el = -90; el <= 90; ++el) found += ppi->ggetPropWhenNotExistsThenNoType(az, el, "") ? 1 : 0;
    return found;
  };
  // The first sweep of the program sees every view for the first time.
  static const long firstSweepBytes = [&] {
    const long before = bench::allocatedBytes.load();
    benchmark::DoNotOptimize(sweep());
    return bench::allocatedBytes.load() - before;
  }();
  for (auto _ : state) benchmark::DoNotOptimize(sweep());
  state.counters["ns/lookup"] = benchmark::Counter(
      kSweepViews, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["heap bytes of the first sweep"] = static_cast<double>(firstSweepBytes);
  state.counters["view index bytes"] = static_cast<double>(ppi->viewIndexBytes());
}
BENCHMARK(BM_ViewLookupSweep)->Unit(benchmark::kMillisecond);

// One view again and again: what a standing fighter asks every frame.
void BM_ViewLookupSameView(benchmark::State& state) {
  body::Ppi* ppi = headImages();
  if (!ppi || ppi->sepaProps.empty()) {
    state.SkipWithError("the sample person's head has no sections");
    return;
  }
  int az = 17;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ppi->ggetPropWhenNotExistsThenNoType(az, 3, ""));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ViewLookupSameView);

}  // namespace
