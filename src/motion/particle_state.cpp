#include "motion/particle_state.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/aziele_scale.h"
#include "core/object_pool.h"
#include "core/truncate.h"
#include "media/kelvane_sound_fp.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion/effect_manager.h"
#include "motion/effect_state.h"
#include "render/camera_r.h"
#include "render/particle_image.h"
#include "render/scr_manager_fp.h"
#include "system/const.h"

namespace Aura {

namespace {

SpaceState::MoverState::BaseCoordDecision baseDecisionOf(const EffectCreator* creator) {
  // The mover state asks with the provider it was given, which is the effect's EPCDprovider.
  return [creator](const core::CoordAndDirProvider& provider) {
    const auto& holder = static_cast<const EPCDprovider&>(provider);
    return creator->coordDecision ? creator->coordDecision(holder) : holder.ggetLandFixedCoord();
  };
}

Dim3 rootOffset(const Particle& particle) {
  const ParticleSnap* root = particle.get(Particle::ROOT_LABEL);
  return root ? root->adjXYZ : Dim3::ZERO;
}

}  // namespace

ParticleState::ParticleState(const Particle& particle, EffectState& effectState, EffectManager* auraManager)
    : effectState(&effectState),
      auraManager(auraManager),
      sm_(effectState.sm()),
      shade_(effectState.effectCreator->ZORQ ? effectState.effectCreator->ZORQ->shadeScr() : nullptr),
      // Only the first unit's offset places the particle; later units' offsets are not used.
      moverState(*this, effectState.epcdProvider, baseDecisionOf(effectState.effectCreator),
                 effectState.homing(), rootOffset(particle),
                 effectState.fight ? effectState.fight->moverClamp() : SpaceState::MoverAreaClamp{},
                 *effectState.moverKeys, effectState.sm(),
                 effectState.sm() ? &effectState.sm()->renderKeys() : nullptr),
      feffectorState(render::FEffector{&render::FEffecterType::LEFT_TO_RIGHT}, effectState.sm()),
      children_{&_effectorStates, &feffectorState, &moverState} {
  joinGroup();
  start(particle);
}

void ParticleState::joinGroup() {
  Tree::FrameGroup::join(feffectorState);
  Tree::FrameGroup::join(moverState);
}

void ParticleState::prefetchStep() const {
  // From its own fields to its mover state's last hot one, its screen effector and the first
  // line of its effector list: in a crowd of particles most of them have left the cache since
  // the particle's last step, and asked for at once their loads overlap instead of coming one
  // after another as the step reaches each.
  const char* from = reinterpret_cast<const char*>(this);
  const char* to = reinterpret_cast<const char*>(&moverState.epcdProvider);
  for (const char* line = from + 64; line < to; line += 64) __builtin_prefetch(line, 1);
  __builtin_prefetch(&feffectorState, 1);
  __builtin_prefetch(&_effectorStates);
  // Its unit, whose image, movers and effectors its run compares with the last ones.
  if (const ParticleSnap* u = snap()) {
    __builtin_prefetch(&u->imageName);
    __builtin_prefetch(&u->moverPack);
  }
}

void ParticleState::runAndRunChildren() {
  prefetchStep();
  run();
  using Tree::TreeRunnerEx;
  TreeRunnerEx::runChildOf(&_effectorStates);
  TreeRunnerEx::runChildOf(&feffectorState);
  TreeRunnerEx::runChildOf(&moverState);
  Tree::TreeRunnerWithFrameEx::registFrameProceed(*this);
}

void ParticleState::frameIncrement() {
  Tree::FrameGroup::advance(feffectorState);
  Tree::FrameGroup::advance(moverState);
  ChainScheduler::frameIncrement();
}

void ParticleState::start(const Particle& particle) {
  setOp(&particle);
  Chainable::ChainSchedulerEx::reset(*this);
  vanishedFrame = 0;
  initMover();
  initEffector();
}

void ParticleState::reuse(const Particle& particle, EffectState& es, EffectManager* manager) {
  // Every field as the constructor leaves it, in declaration order.
  endPooledLife();
  effectorParam.reset();
  effectState = &es;
  auraManager = manager;
  imageChanged = false;
  imageOnChainged = {};
  prepreImageName = {};
  previousImageName = {};
  moverChanged = false;
  moverOnChainged = nullptr;
  previousMover = nullptr;
  effectorChanged = false;
  effectorOnChainged = nullptr;
  previousEffector = nullptr;
  moverState.reuse(*this, es.epcdProvider, baseDecisionOf(es.effectCreator), es.homing(),
                   rootOffset(particle), es.fight ? es.fight->moverClamp() : SpaceState::MoverAreaClamp{},
                   *es.moverKeys, es.sm(), es.sm() ? &es.sm()->renderKeys() : nullptr);
  _effectorStates.reflesh(Tree::DeadTiming::RUN_TO_DEAD, nullptr);
  std::destroy_at(&feffectorState);
  std::construct_at(&feffectorState, render::FEffector{&render::FEffecterType::LEFT_TO_RIGHT}, es.sm());
  joinGroup();
  afterHitFrame = -1;
  lastFrame_ = 0;
  sm_ = es.sm();
  shade_ = es.effectCreator->ZORQ ? es.effectCreator->ZORQ->shadeScr() : nullptr;
  lastScr_ = nullptr;
  lastSection_ = nullptr;
  lastFrom_ = {};
  imageKey_ = {};
  shadeKey_ = {};
  imageReady_ = false;
  imageShows_ = false;
  shadeShows_ = false;
  imageRate_ = 0.0;
  imageZoomX_ = 1.0;
  imageZoomY_ = 1.0;
  shadeFrom_ = {};
  children_ = {&_effectorStates, &feffectorState, &moverState};
  start(particle);
}

void ParticleState::poolReturn() {
  endPooledLife();
  moverState.poolReturn();
  _effectorStates.reflesh(Tree::DeadTiming::RUN_TO_DEAD, nullptr);
  // Made again with no proceeder: it leaves the set it waited in, as its destructor would.
  std::destroy_at(&feffectorState);
  std::construct_at(&feffectorState, render::FEffector{}, nullptr);
  effectState = nullptr;
  auraManager = nullptr;
}

void ParticleState::initMover() {
  // The draw keys are interned once: a steady frame draws without touching their text.
  if (sm_) {
    effectState->moverKeys->internAllIn(sm_->renderKeys());
    imageKey_ = sm_->renderKeys().intern(moverState.uniqueKey);
    shadeKey_ = sm_->renderKeys().intern(moverState.uniqueKeyShade);
  }
}

void ParticleState::initEffector() {
  // Only the first unit's effectors start, once: the ME entries on what the effect stands on
  // (its own list and proceeder, when it keeps them: an owner, a sub-owner, a particle), the
  // AURA ones on this particle, the WINDOW ones on the screen. Later units' packs are only
  // recorded (effectorChanged).
  const ParticleSnap* root = snap();
  if (!root || !root->effectorPack) return;
  auto* holder = const_cast<EPCDprovider*>(epcdProvider());
  render::EffectorTarget attached;
  if (holder) {
    const EffectState::Holder& h = effectState->holder();
    attached = render::EffectorTarget{h.effectors, holder, h.node ? h.node->ggetFrameProceeder() : nullptr};
  }
  const render::EffectorTarget self{this, this, sm_};
  root->applyEffectors(holder ? &attached : nullptr, &self, sm_);
}

const render::Zoom& ParticleState::addZoom() const {
  return effectState->effectCreator->addZoom;
}
const render::Flash& ParticleState::addFlash() const {
  return effectState->effectCreator->addFlash;
}
render::CameraR* ParticleState::camera() const {
  return effectState->camera;
}
const EPCDprovider* ParticleState::epcdProvider() const {
  return effectState->epcdProvider;
}

Tree::FrameProceeder* ParticleState::ggetFrameProceeder() {
  return sm_;
}

void ParticleState::run() {
  imageOnChainged = {};
  imageChanged = false;
  moverOnChainged = nullptr;
  moverChanged = false;
  effectorOnChainged = nullptr;
  effectorChanged = false;
  if (const ParticleSnap* u = snap()) {
    if (snapIsChanged()) {
      if (u->moverClear) moverState.clearMovers();
      if (auraManager) auraManager->appendFires(*this, u->effectCreatorPack);
      if (u->kelvaneSoundFp) u->kelvaneSoundFp->playSE();
      if (Const::Const::TOOL_HITSE_ON() && op()->hitSe) op()->hitSe->playSE();
    }
    const std::string_view image = u->imageName;
    // The same unit's name again (the common case) is the same text in the same place.
    imageChanged = !(image.size() == previousImageName.size() &&
                     (image.data() == previousImageName.data() || image == previousImageName));
    imageOnChainged = imageChanged ? image : std::string_view();
    prepreImageName = previousImageName;
    previousImageName = image;

    const SpaceState::MoverPack* movers = u->moverPack ? &*u->moverPack : nullptr;
    moverChanged = movers != previousMover;
    moverOnChainged = moverChanged ? movers : nullptr;
    if (moverChanged && movers) moverState.appendMover(movers->movers);
    previousMover = movers;

    const render::EffectorPack* effectors = u->effectorPack ? &*u->effectorPack : nullptr;
    effectorChanged = effectors != previousEffector;
    effectorOnChainged = effectorChanged ? effectors : nullptr;
    previousEffector = effectors;
  }
  if (afterHitFrame >= 0) afterHitFrame += 1;
}

const render::CommonRenderer::F* ParticleState::currentFrom() const {
  const ParticleSnap* u = snap();
  if (!u || !u->particleImage) return nullptr;
  const render::Scr& scr = u->particleImage->scr;
  if (&scr == lastScr_ && frame == lastFrame_ && lastFrom_.spriteWithOption) return &lastFrom_;
  lastFrame_ = frame;
  const std::string* section = scr.decideSectionKey(frame);
  if (&scr != lastScr_ || section != lastSection_ || !lastFrom_.spriteWithOption) {
    lastFrom_ = render::CommonRenderer::F(scr, static_cast<std::int64_t>(frame));
    lastScr_ = &scr;
    lastSection_ = section;
    imageReady_ = false;
  }
  return &lastFrom_;
}

std::optional<render::CommonRenderer::F> ParticleState::fromInfo() const {
  const render::CommonRenderer::F* from = currentFrom();
  return from ? std::optional(*from) : std::nullopt;
}

double ParticleState::publishZoomRate() const {
  const ParticleSnap* u = snap();
  return u && u->particleImage ? u->particleImage->publishZoomRate() : 1.0;
}

bool ParticleState::drawMoved(const Dim3& mergedCoord, bool left, SpaceState::MovedDraw& drawn) {
  render::CameraR* cam = camera();
  render::ScrManagerFP* sm = sm_;
  if (!cam || !sm) return false;
  // One read of the scale for the frame's two draws and the image's zoom.
  const double rate = core::AzieleScale::rate();
  if (shade_) {
    // Found again until the sheet has loaded.
    if (!shadeFrom_.spriteWithOption) {
      shadeFrom_ = render::CommonRenderer::F(*shade_, "");
      shadeShows_ = render::ScrManagerFP::shows(shadeFrom_, 1.0, 1.0, render::Alpha::ONE);
    }
    const render::CameraR::DrawPoint at = cam->drawPoint(Dim3(mergedCoord.x(), mergedCoord.y(), 0.0), rate);
    sm->enqueueShown(shadeKey_, shadeFrom_, shadeShows_, at.x, at.v, render::CameraR::SHADE_DEFAULT_DEPTH,
                     1.0, 1.0, render::Alpha::ONE, false);
  }
  const render::CommonRenderer::F* from = currentFrom();
  if (!from) return false;
  const bool mirrored = left && !preventInverseX();
  const render::Flash& flash = addFlash();
  if (!_effectorStates.list().empty() || std::bit_cast<std::uint64_t>(flash.power()) != 0 ||
      flash.color() != render::Color::EMPTY) {
    SpaceState::drawMovedImage(*cam, sm, *this,
                               {*from, imageKey_, publishZoomRate(), addZoom(), flash, mirrored}, mergedCoord,
                               drawn);
    return true;
  }
  // Nearly every particle runs no effector and has no flash of its own: its image is a plain
  // draw whose zooms are found again only when its section or the scale changes. What the mover
  // state records of it is all `drawn` is given.
  if (!imageReady_ || imageRate_ != rate) {
    const double zoomRate = publishZoomRate();
    const render::Zoom& zoom = addZoom();
    imageZoomX_ = zoomRate * zoom.zoomX();
    imageZoomY_ = zoomRate * zoom.zoomY();
    imageShows_ = render::ScrManagerFP::shows(*from, imageZoomX_, imageZoomY_, render::Alpha::ONE);
    imageRate_ = rate;
    imageReady_ = true;
  }
  const render::CameraR::DrawPoint at = cam->drawPoint(mergedCoord, rate);
  sm->enqueueShown(imageKey_, *from, imageShows_, at.x, at.v, mergedCoord.y() + 50.0, imageZoomX_,
                   imageZoomY_, render::Alpha::ONE, mirrored);
  render::RenderToInfo& to = drawn.to;
  to.rot = 0.0;
  to.flash = flash;
  to.alpha = render::Alpha::ONE;
  // The two zooms in one store: the record reads them in one load, which a pair of stores just
  // made could not hand on to it.
  static_assert(offsetof(render::RenderToInfo, zoomY) ==
                offsetof(render::RenderToInfo, zoomX) + sizeof(double));
  const double zooms[2] = {imageZoomX_, imageZoomY_};
  std::memcpy(reinterpret_cast<char*>(&to) + offsetof(render::RenderToInfo, zoomX), zooms, sizeof zooms);
  drawn.from = *from;
  return true;
}

void ParticleCreatorState::run() {
  if (alreadyCreated) return;
  EffectState& es = *effectState;
  // From the pool of the effect's fight, back there once the effect state that lists it goes
  // back (its list never drops a particle) and the screen manager has advanced it.
  auto p = core::makeShared(core::poolOf<ParticleState>(es.pools()), *particle, es, es.emForTool);
  es.particleStates.list().push_back(p);
  if (es.fight) {
    if (auto subOwner = es.fight->createParticleSubOwner(*p))
      es.particleSubOwners.list().push_back(std::move(subOwner));
  }
  alreadyCreated = true;
}

}  // namespace Aura
