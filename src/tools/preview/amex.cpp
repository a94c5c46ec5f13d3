/*
 * Plays a preview of two motions in turn, with an enemy motion beside them. Until it has loaded,
 * run() keeps one load task going, which fills the effects, builds the three motions and only then
 * sets the loaded flag. From then on each frame frees retired effects, switches motions at an end,
 * draws, and now and then reads the main text again for polling commands. runningMotionState
 * points at one of the preview's own members and decides what is stepped, drawn and offered as a
 * target.
 */
#include "tools/preview/amex.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "body/person_body.h"
#include "core/aziele_scale.h"
#include "core/diag_log.h"
#include "core/dim3_ext.h"
#include "core/per_boot.h"
#include "media/in_out_manager_fp.h"
#include "motion/aura_context.h"
#include "motion/motion.h"
#include "motion/motion_file.h"
#include "motion/motion_state.h"
#include "platform/component.h"
#include "tools/preview/preview_consts.h"
#include "tools/preview/preview_services.h"

namespace Pages {

namespace {

struct AmexCounter {
  int count = 0;
};

// The counter belongs to the boot, so previews take the keys in turn and the sixth gets "amex0"
// again. The strings are static, so the returned reference stays valid.
const std::string& keyOfNext() {
  static const std::array<std::string, Amex::KEY_COUNT> keys{"amex0", "amex1", "amex2", "amex3", "amex4"};
  int& count = core::PerBoot::current().get<AmexCounter>().count;
  return keys[static_cast<std::size_t>(count++ % Amex::KEY_COUNT)];
}

// The poses a motion passes through from its root, a name once per run of units showing it.
std::string posesOf(const motion::Motion& m) {
  // Only neighbouring repeats collapse: units showing A, A, B, A give " A B A".
  std::string out;
  std::string_view last;
  const motion::MotionSnap* u =
      m.contains(motion::Motion::ROOT_LABEL) ? m.get(motion::Motion::ROOT_LABEL) : nullptr;
  // The limit ends the walk even when the units link back into a circle.
  for (int n = 0; u && n < 64; ++n, u = u->nextUnit) {
    if (u->poseName == last) continue;
    last = u->poseName;
    out += " " + u->poseName;
  }
  return out;
}

// The rate the previews draw at until they have loaded.
constexpr double kRate = 0.125;

}  // namespace

Amex::Amex(PreviewServices& zorq) : ZORQ(zorq), uniqueKey(keyOfNext()) {
  person = zorq.personBody();
  // The screen manager comes before the camera, which is built on a pointer to it.
  sm = std::make_unique<render::ScrManagerFP>(
      render::ScrManagerFP::SmArg{AmexConst::WIDTH, AmexConst::HEIGHT, nullptr, zorq.renders()});
  camera_ = std::make_unique<render::CameraR>(sm.get());
  shadeKey_ = uniqueKey + "rm";
}

Amex::~Amex() = default;

sys::InOutManagerFP& Amex::pollIo() {
  return ZORQ.io();
}

Aura::EPCDprovider* Amex::runningTarget() {
  return runningMotionState ? runningMotionState->provider.get() : nullptr;
}

Aura::EPCDprovider* Amex::enemyTarget() {
  return enemyMotionState.provider.get();
}

void Amex::run() {
  if (loaded) {
    postLoadProc();
  } else {
    core::AzieleScale::setRate(kRate);
    // A new load starts only when none is running, so the frames spent waiting do not pile up
    // tasks. A failed load leaves the flag unset, which brings run() back here.
    if (!loadRunning()) loading_ = ZORQ.taskHost().startTask(preLoadProc(shared_from_this()));
  }
  Tree::FrameProceederEx::proceed(*this);
}

Tree::Children Amex::ggetChildren() {
  // Gathered anew on each call, because a switch changes the running motion and a load replaces
  // the states. The state entries are null before the first load.
  children_ = {sm.get(),
               camera_.get(),
               runningMotionState ? runningMotionState->state.get() : nullptr,
               enemyMotionState.state.get(),
               &auraManager,
               &effectStates_};
  return children_;
}

plat::Task<> Amex::preLoadProc(std::shared_ptr<Amex> self) {
  try {
    // The cleared effects are retired under the current frame, not dropped here; postLoadProc()
    // releases them through releaseRetired().
    self->retire(self->ZORQ.clearEffects(), self->frame);
    {
      auto effects = self->ZORQ.loadEffects();
      co_await effects;
    }
    {
      auto motions = self->prepareMotionState();
      co_await motions;
    }
    // The states are rewound and the leftover particles cleared before the loaded flag is set, so
    // the first drawn frame starts from the beginning of the plane motion.
    for (Shown* s : {&self->motionState, &self->planeMotionState, &self->enemyMotionState})
      if (s->state) Chainable::ChainSchedulerEx::reset(*s->state);
    self->effectorParticleReset();
    self->runningMotionState = &self->planeMotionState;
    self->loaded = true;
  } catch (const std::exception& e) {
    // Tried again on the next frame: the server may not be up yet.
    core::log::write(std::string("Amex: the load failed: ") + e.what());
  }
}

plat::Task<> Amex::prepareMotionState() {
  // The exception ends in the catch of preLoadProc(), which logs it.
  if (!person || !person->bodyType) throw core::IllegalStateException("the previewed person has no body");
  // A motion from its sections, standing on the preview point.
  const auto build = [this](const char* path, std::vector<motion::MotionChainArgPack> sections, bool left) {
    Shown shown;
    // The sections stay with the motion built from them, so that a later load can build the plane
    // and enemy motions without reading their texts again.
    shown.sections = std::move(sections);
    shown.motion =
        std::make_unique<motion::Motion>(person->bodyType, person->bodySize, path, ZORQ.motionLoadContext());
    // A text without a section (the server down, an error page) has no root unit to start at:
    // the chain says so in its own words.
    if (shown.sections.empty()) (void)shown.motion->get(motion::Motion::ROOT_LABEL);
    shown.motion->build(shown.sections);
    // The state keeps company with raw pointers: to the motion here and to the provider below,
    // which in turn refers to the state. All three are heap objects, so moving the Shown that owns
    // them changes none of these addresses.
    shown.state = std::make_unique<motion::MotionState>(shown.motion.get(), this, &auraManager);
    shown.state->uniqueKey = uniqueKey;
    shown.provider =
        std::make_unique<MotionStateStandalonePCDPprovider>(*shown.state, *person->bodySize, left);
    shown.state->standalonePCDPprovider = shown.provider.get();
    return shown;
  };
  const auto read = [this](const char* path) {
    return motion::MotionFile::txtToMotionChainArgPacks(&ZORQ.io(), path, true);
  };
  // Everything is built into locals first. If a read or a build throws, the members still hold the
  // previous motions untouched.
  Shown main, plane, enemy;
  {
    auto text = read(MAIN);
    main = build(MAIN, co_await text, false);
  }
  if (onceLoaded) {
    // The plane and enemy motions keep their first texts, built again over the refilled
    // catalogue.
    plane = build(PLANE, planeMotionState.sections, false);
    enemy = build(ENEMY, enemyMotionState.sections, true);
  } else {
    {
      auto text = read(PLANE);
      plane = build(PLANE, co_await text, false);
    }
    auto text = read(ENEMY);
    enemy = build(ENEMY, co_await text, true);
  }
  // Firings of this era and effects standing on the old motions may read them still.
  auto replaced = std::make_shared<std::vector<Shown>>();
  // Moving out empties the members, and they are filled again below without a wait in between, so
  // no frame runs on the emptied ones.
  for (Shown* old : {&motionState, &planeMotionState, &enemyMotionState})
    if (old->state) replaced->push_back(std::move(*old));
  if (!replaced->empty()) keepWithEra(std::move(replaced));
  core::log::write(std::string("Amex: loaded ") + MAIN + ":" + posesOf(*main.motion));
  motionState = std::move(main);
  planeMotionState = std::move(plane);
  enemyMotionState = std::move(enemy);
  runningMotionState = &planeMotionState;
  onceLoaded = true;
}

// The switch comes before the drawing, so in the frame a motion ends the next one is already
// shown.
void Amex::postLoadProc() {
  releaseRetired(frame);
  if (frame % 100 == 0) effectorParticleReset();
  endCheckAndSwitch();
  draw();
  pollingComFile();
}

void Amex::effectorParticleReset() {
  // Particles live in two places, each motion state's own list and the screen manager's, and both
  // must be emptied for a clean start.
  for (Shown* s : {&motionState, &planeMotionState, &enemyMotionState})
    if (s->state) s->state->standaloneEffectorStates.list().clear();
  sm->effectorStates()->list().clear();
}

void Amex::endCheckAndSwitch() {
  if (!runningMotionState || !runningMotionState->state || !runningMotionState->state->isEnded()) return;
  // Starting from the plane motion, the order is plane, main, plane and so on. The incoming motion
  // is rewound, since it stands at its end from its last turn, and the enemy is restarted with it
  // so the two stay in step.
  runningMotionState = runningMotionState == &motionState ? &planeMotionState : &motionState;
  if (runningMotionState->state) Chainable::ChainSchedulerEx::reset(*runningMotionState->state);
  if (enemyMotionState.state) Chainable::ChainSchedulerEx::reset(*enemyMotionState.state);
  effectorParticleReset();
}

void Amex::draw() {
  if (!runningMotionState || !runningMotionState->state || !person) return;
  const Aura::AuraContext* aura = ZORQ.auraContext();
  // The shade is optional: without an aura context or a shade picture, the motion is drawn alone.
  if (const render::Scr* shade = aura ? aura->shadeScr() : nullptr)
    camera_->drawAdditional(*shade, shadeKey_,
                            arithmetic::Dim3Ext::xy(runningMotionState->provider->ggetLandFixedCoord()), 1.0);
  runningMotionState->state->drawStandalone(*person, *camera_, *runningMotionState->provider, *sm);
}

void Amex::pollingComFile() {
  // Runs at frames 0, 30, 60 and so on, counting only those that reach this point loaded.
  if (frame % 30 != 0) return;
  // A new read every 30 frames, answered or not: each answer is run on its own.
  ZORQ.taskHost().startTask([](std::shared_ptr<Amex> self) -> plat::Task<> {
    // The preview comes in as a parameter, not a capture: the lambda object is gone once
    // startTask() returns, while a parameter is kept in the coroutine and holds the preview alive
    // until the answer has been handled.
    auto read = self->ZORQ.io().httpReadComfile(MAIN);
    const std::string text = co_await read;
    PollingCommand::execAll(*self, text);
  }(shared_from_this()));
}

}  // namespace Pages
