#include "tools/preview/emex.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/aziele_scale.h"
#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect_state.h"
#include "platform/component.h"
#include "tools/preview/preview_consts.h"
#include "tools/preview/preview_services.h"

namespace Pages {

namespace {

// The rate the previews draw at until they have loaded.
constexpr double kRate = 0.125;

}  // namespace

Emex::Emex(PreviewServices& zorq) : ZORQ(zorq) {
  sm = std::make_unique<render::ScrManagerFP>(
      render::ScrManagerFP::SmArg{EmexConst::WIDTH, EmexConst::HEIGHT, nullptr, zorq.renders()});
  camera_ = std::make_unique<render::CameraR>(sm.get());
  // A camera that follows nobody looks at the ground's lanes, far below the point the effect
  // starts at, 1000 above the ground: there its particles would count as off screen at once and
  // the effect as dead. It follows the point instead.
  camera_->catchOwners.push_back(&spawnPoint_);
}

Emex::~Emex() = default;

arithmetic::Dim3 Emex::SpawnPoint::ggetLandFixedCoord() const {
  return arithmetic::Dim3(EmexConst::CTR_X, 0.0, EmexConst::CTR_Y);
}

sys::InOutManagerFP& Emex::pollIo() {
  return ZORQ.io();
}

void Emex::run() {
  if (loaded) {
    postLoadProc();
  } else {
    core::AzieleScale::setRate(kRate);
    if (!loadRunning()) loading_ = ZORQ.taskHost().startTask(preLoadProc(shared_from_this()));
  }
  Tree::FrameProceederEx::proceed(*this);
}

Tree::Children Emex::ggetChildren() {
  children_ = {sm.get(), camera_.get(), runningEffectState.get(), &auraManager, &effectStates_};
  return children_;
}

plat::Task<> Emex::preLoadProc(std::shared_ptr<Emex> self) {
  try {
    {
      auto load = self->prepareEffectState();
      co_await load;
    }
    // The state shown before goes first; what it was built from is kept with its era.
    std::shared_ptr<Loaded> shown = std::move(self->current);
    self->current = std::move(self->pending);
    self->planeEffectState = self->planeEffectState->refleshedClone();
    self->runningEffectState = self->planeEffectState;
    if (shown) self->retire(std::move(shown), self->frame);
    self->planeEffectState->previewEra = self->era();
    self->loaded = true;
  } catch (const std::exception& e) {
    core::log::write(std::string("Emex: the load failed: ") + e.what());
  }
}

plat::Task<> Emex::prepareEffectState() {
  auto next = std::make_shared<Loaded>();
  next->effect = std::make_unique<Aura::Effect>(ZORQ.auraContext(), FILE, 100);
  auto read = ZORQ.io().httpReadComfileAsList(FILE);
  const std::vector<std::string> lines = co_await read;
  next->effect->effectArgs = Aura::EffectArgs::parse(ZORQ.auraContext(), lines, 100, FILE);
  next->creator = std::make_unique<Aura::EffectCreator>(
      next->effect.get(), ZORQ.auraContext(), false,
      [](const Aura::EPCDprovider&) { return arithmetic::Dim3(EmexConst::CTR_X, 0.0, EmexConst::CTR_Y); }, 1,
      [](const Aura::OwnerParticleIF&) { return true; }, &Aura::EffectTargetType::HOST_OWNER);
  next->host = std::make_unique<DummyEPCD>();
  planeEffectState = std::make_shared<Aura::EffectState>(*next->creator, camera_.get(), next->host.get(),
                                                         nullptr, &auraManager, moverKeys());
  pending = std::move(next);
}

void Emex::postLoadProc() {
  releaseRetired(frame);
  endCheckAndSwitch();
  pollingComFile();
}

void Emex::endCheckAndSwitch() {
  if (runningEffectState && runningEffectState->deadCheck())
    runningEffectState = runningEffectState->refleshedClone();
}

void Emex::pollingComFile() {
  if (frame % 30 != 0) return;
  ZORQ.taskHost().startTask([](std::shared_ptr<Emex> self) -> plat::Task<> {
    auto read = self->ZORQ.io().httpReadComfile(FILE);
    const std::string text = co_await read;
    PollingCommandEmex::execAll(*self, text);
  }(shared_from_this()));
}

}  // namespace Pages
