/*
 * Moves a thing by its movers frame by frame, draws it and remembers what was drawn. A step places
 * the thing at its base plus the movement so far, lets the movers add to that movement for the
 * next placement, then draws through the holder and counts vanished frames. advanceFrame moves the
 * clocks that the next step reads. States are pooled: reuse sets one up for a new holder,
 * poolReturn empties it, and a key pool supplies the draw keys for each life.
 */
#include "motion/mover_state.h"

#include <algorithm>
#include <utility>

#include "core/diag_log.h"
#include "core/dim3_ext.h"
#include "core/exceptions.h"
#include "core/truncate.h"
#include "render/camera_r.h"
#include "render/render_key.h"
#include "render/scr_manager_fp.h"

namespace SpaceState {

void drawMovedImage(render::CameraR& cam, render::ScrManagerFP* sm, render::EffectorStatesProvider& effectors,
                    const MovedImage& image, const Dim3& mergedCoord, MovedDraw& drawn) {
  if (!sm) throw core::IllegalStateException("a draw needs the screen manager it is queued on");
  const render::CameraR::DrawPoint at = cam.drawPoint(mergedCoord);
  // What RenderToInfo::of with these values gives, the holder's running render effectors
  // applied, written once into its place in the queue as CommonRenderer::draw queues it.
  render::RenderToInfo& to = drawn.to;
  to.sm = sm;
  to.posX = at.x;
  to.posY = at.v;
  to.depth = mergedCoord.y() + 50.0;
  to.xrev = image.mirrored;
  to.rot = 0.0;
  to.flash = image.addFlash;
  to.alpha = render::Alpha::ONE;
  to.zoomX = image.zoomRate * image.addZoom.zoomX();
  to.zoomY = image.zoomRate * image.addZoom.zoomY();
  to.matType = &render::FightMaterialType::DEFAULT;
  // Effectors change the values already in to, so they run after the fields are set and before the
  // draw is queued.
  render::EffectorStatesProviderExt::applyEffectorToRenderToInfo(effectors, to);
  drawn.from = image.from;
  sm->enqueueDraw(image.key, image.from, to);
}

using arithmetic::Dim3Ext;

MoverKeyPool::MoverKeyPool() {
  for (std::int32_t i = 0; i < SIZE; ++i) keys_[i] = "motionstate" + std::to_string(i);
}

namespace {
// The tag of the mover keys in a key table (the same texts in every pool).
constexpr char kMoverKeysTag = 0;
}  // namespace

void MoverKeyPool::internAllIn(render::RenderKeys& table) {
  // The table remembers the tag's address, so a later call, even from another pool, does not
  // intern the same texts again.
  if (!table.firstTimeFor(&kMoverKeysTag)) return;
  std::string shade;
  for (const std::string& key : keys_) {
    table.intern(key);
    shade.assign(key).append("shade");
    table.intern(shade);
  }
}

const std::string& MoverKeyPool::next(const render::RenderKeys* shownIn) {
  const auto take = [this]() -> const std::string& {
    const std::string& key = keys_[count_ % SIZE];
    count_ = count_ == INT32_MAX ? 0 : count_ + 1;
    return key;
  };
  if (shownIn) {
    // One round at most, so the search ends even with every key shown; the log then names the same
    // key that the final take hands out.
    for (std::int32_t tried = 0; tried < SIZE; ++tried) {
      const std::string& key = take();
      if (!shownIn->find(key).shown()) return key;
    }
    core::log::write("every mover draw key is on screen: " + keys_[count_ % SIZE] + " is shared");
  }
  return take();
}

MoverState::MoverState(MoverStateHolder& holder, const core::CoordAndDirProvider* provider,
                       BaseCoordDecision baseCoordDecision, bool homing, Dim3 adjXYZ, MoverAreaClamp clamp,
                       MoverKeyPool& keys, Tree::FrameProceeder* proceeder, const render::RenderKeys* shownIn)
    : holder(&holder),
      homing(homing),
      left(provider != nullptr && provider->isLeft()),
      proceeder(proceeder),
      clamp_(std::move(clamp)),
      epcdProvider(provider),
      baseCoordDecision(std::move(baseCoordDecision)),
      adjXYZ(adjXYZ),
      uniqueKey(keys.next(shownIn)) {
  uniqueKeyShade.assign(uniqueKey).append("shade");
}

void MoverState::reuse(MoverStateHolder& newHolder, const core::CoordAndDirProvider* provider,
                       BaseCoordDecision decision, bool isHoming, Dim3 adj, MoverAreaClamp clamp,
                       MoverKeyPool& keys, Tree::FrameProceeder* newProceeder,
                       const render::RenderKeys* shownIn) {
  endPooledLife();
  holder = &newHolder;
  epcdProvider = provider;
  baseCoordDecision = std::move(decision);
  homing = isHoming;
  adjXYZ = adj;
  left = provider != nullptr && provider->isLeft();
  movedCoord = baseCoord = mergedCoord = calcedSpeed = Dim3();
  uniqueKey.assign(keys.next(shownIn));
  uniqueKeyShade.assign(uniqueKey).append("shade");
  visible = true;
  proceeder = newProceeder;
  clamp_ = std::move(clamp);
  moverUnitStates_.clear();
  recordedSprite_ = nullptr;
}

void MoverState::poolReturn() {
  endPooledLife();
  // Emptying the two callables lets go of whatever they captured while the state lies in the pool;
  // reuse assigns new ones.
  baseCoordDecision = nullptr;
  clamp_ = nullptr;
  moverUnitStates_.clear();
}

MoverState& MoverState::appendMover(const std::vector<Mover>& movers) {
  for (const Mover& m : movers) moverUnitStates_.emplace_back(*this, m);
  return *this;
}

MoverState& MoverState::appendMover(const Mover& mover) {
  moverUnitStates_.emplace_back(*this, mover);
  return *this;
}

void MoverState::setBaseCoord() {
  // Without a provider or a decision the base stays as it was, which is the origin after a reuse.
  if (epcdProvider == nullptr || !baseCoordDecision) return;
  const Dim3 base = baseCoordDecision(*epcdProvider);
  // The offset mirrors with the provider's facing now, not the facing the state was made with.
  const Dim3 offset = epcdProvider->isLeft() ? Dim3(-adjXYZ.x(), adjXYZ.y(), adjXYZ.z()) : adjXYZ;
  // With base x 100 and adjXYZ x 10, the result is 110 facing right and 90 facing left.
  baseCoord = Dim3Ext::add(base, offset);
  mergedCoord = baseCoord;
}

void MoverState::calcCoord() {
  if (homing || frame <= 1) setBaseCoord();
  // Read after setBaseCoord, which overwrites mergedCoord. In a frame that sets the base, the
  // speed is therefore measured from the base; otherwise from the last placement: x going from 156
  // to 212 gives 56.
  const Dim3 previous = mergedCoord;
  mergedCoord = Dim3Ext::add(movedCoord, baseCoord);
  if (clamp_) mergedCoord = clamp_(mergedCoord);
  calcedSpeed =
      Dim3(mergedCoord.x() - previous.x(), mergedCoord.y() - previous.y(), mergedCoord.z() - previous.z());
}

void MoverState::step() {
  calcCoord();
  // The movers run after calcCoord, so what they add to movedCoord shows in the next step, and the
  // draw below still uses the point computed above.
  for (MoverUnitState& unit : moverUnitStates_) unit.mover.type->consumer(*this, unit);
  // A unit state whose count has run out made its last step just now.
  std::erase_if(moverUnitStates_, [](const MoverUnitState& u) { return u.deadCheck(); });
  // A state with a negative frame still moves, but is neither drawn nor counted as vanished.
  if (frame < 0) return;
  if (visible) {
    MovedDraw drawn;
    if (holder->drawMoved(mergedCoord, left, drawn)) record(drawn);
  }
  MoverStateHolderExt::vanishCheck(*holder);
}

void MoverState::record(const MovedDraw& drawn) {
  render::EffectorParam& param = holder->effectorParam;
  param.setByRenderToInfo(drawn.to);
  // The source data is copied only when the sprite pointer or the part's scr differs from what is
  // recorded; the render values above change freely and are copied for every draw.
  if (drawn.from.spriteWithOption != recordedSprite_ || drawn.from.partScr != param.scr) {
    param.setByRenderFromInfo(drawn.from);
    recordedSprite_ = drawn.from.spriteWithOption;
  }
}

void MoverState::advanceFrame() {
  // Wraps by hand because signed overflow is undefined. After the wrap the frame is negative, so
  // step stops drawing.
  frame = frame == INT32_MAX ? INT32_MIN : frame + 1;
  for (MoverUnitState& unit : moverUnitStates_) ++unit.t;
}

void MoverState::reset() {
  frame = 0;
  moverUnitStates_.clear();
  // The render effectors running on what the thing belongs to start again with it too.
  if (const auto* withEffectors = dynamic_cast<const render::EffectorStatesProvider*>(epcdProvider)) {
    if (render::EffectorStateList* states =
            const_cast<render::EffectorStatesProvider*>(withEffectors)->effectorStates())
      states->reflesh(states->deadTiming, nullptr);
  }
  movedCoord = baseCoord = mergedCoord = Dim3::ZERO;
  left = epcdProvider != nullptr && epcdProvider->isLeft();
}

void MoverStateHolderExt::vanishCheck(MoverStateHolder& holder) {
  // Zeroed before the increment, so a visible frame leaves 1 and two frames at alpha 0 after it
  // leave 2, then 3.
  if (holder.effectorParam.alpha.value() > 0.0) holder.vanishedFrame = 0;
  holder.vanishedFrame += 1;
}

}  // namespace SpaceState
