/*
 * Turns the recent movement of a target into a zoom or an angle and merges it into the render
 * destination. The effector holds the logic function for its type and is shared as const by the
 * states it creates, while the movement itself is kept in each state. A state's run() records a
 * position and refreshes the mean step; its affect() passes the state to the effector, whose logic
 * works from the mean left by the latest run().
 */
#include "render/move_sensitive_effector.h"

#include "core/dim3_ext.h"
#include "core/exceptions.h"
#include "core/object_pool.h"
#include "core/per_boot.h"
#include "render/render_to_info.h"

namespace render {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

std::shared_ptr<const MoveSensitiveEffector> MoveSensitiveEffector::effectorM(
    const MoveSensitiveEffectType* moveSensitiveEffectType, std::int32_t deadFrame) {
  return std::make_shared<const MoveSensitiveEffector>(moveSensitiveEffectType, nullptr, deadAt(deadFrame));
}

std::shared_ptr<const MoveSensitiveEffector> MoveSensitiveEffector::effectorM(
    const MoveSensitiveEffectType* moveSensitiveEffectType, Pred applyWhen, Pred deadWhen) {
  return std::make_shared<const MoveSensitiveEffector>(moveSensitiveEffectType, std::move(applyWhen),
                                                       std::move(deadWhen));
}

MoveSensitiveEffector::MoveSensitiveEffector(const MoveSensitiveEffectType* type, Pred applyWhen,
                                             Pred deadWhen)
    : Effector(std::move(applyWhen), std::move(deadWhen)), type(type) {
  // Only one branch sets its function pointer. The drawing overload of affect() tests zoomLogic_
  // alone and otherwise calls angleLogic_, so zoomLogic_ must stay null for the angle types.
  if (type == &MoveSensitiveEffectType::ZOOM_IF_FAST || type == &MoveSensitiveEffectType::SLIM_IF_FAST) {
    zoomLogic_ = Calculators::zoomLogicOf(type);
  } else {
    angleLogic_ = Calculators::angleLogicOf(type);  // fails for a null type
  }
}

void MoveSensitiveEffector::affect(EffectorState& es, RenderToInfo& renderToInfo) const {
  const auto* state = dynamic_cast<const MoveSensitiveEffectorState*>(&es);
  if (!state)
    throw core::IllegalStateException("a move-sensitive effector acts on its own kind of state only");
  affect(*state, renderToInfo);
}

void MoveSensitiveEffector::affect(const MoveSensitiveEffectorState& es, RenderToInfo& renderToInfo) const {
  if (zoomLogic_) {
    renderToInfo.merge(Calculatable(zoomLogic_(es)));
  } else {
    renderToInfo.merge(Calculatable(angleLogic_(es)));
  }
}

std::shared_ptr<MoveSensitiveEffectorState> MoveSensitiveEffector::createState(
    const core::CoordAndDirProvider* coordAndDirProvider, Tree::FrameProceeder* proceeder) const {
  // From the boot's pool (states run on fighters, particles and screens, in and out of fights),
  // back there once the list that holds the state drops it and its proceeder has advanced it.
  return core::PerBoot::current().get<core::Pool<MoveSensitiveEffectorState>>().make(
      std::static_pointer_cast<const MoveSensitiveEffector>(shared_from_this()), coordAndDirProvider,
      proceeder);
}

MoveSensitiveEffectorState::MoveSensitiveEffectorState(std::shared_ptr<const MoveSensitiveEffector> e,
                                                       const core::CoordAndDirProvider* coordAndDirProvider,
                                                       Tree::FrameProceeder* proceeder)
    : EffectorState(coordAndDirProvider, proceeder), e(std::move(e)) {}

void MoveSensitiveEffectorState::affect(RenderToInfo& toInfo) {
  // The static type of the argument selects the overload for this kind of state, so the
  // dynamic_cast in the general one is not needed here.
  e->affect(*this, toInfo);
  param.setByRenderToInfo(toInfo);
}

void MoveSensitiveEffectorState::reset() {
  EffectorState::reset();
  // Resetting the count is enough to forget the positions: run() writes each element again before
  // it reads it.
  trackCount_ = 0;
  averageDim3_x = averageDim3_y = averageDim3_z = 0.0;
}

void MoveSensitiveEffectorState::run() {
  // At most HOLD_COORD_NUM positions remain from the run before, so the index is 3 at most, the
  // last element of the array.
  tracks_[trackCount_++] = ggetLandFixedCoord();
  Dim3 sum = Dim3::ZERO;
  for (std::size_t i = 1; i < trackCount_; ++i)
    sum = Dim3Ext::add(sum, Dim3Ext::sub(tracks_[i], tracks_[i - 1]));
  const std::size_t steps = trackCount_ - 1;
  // With x positions 0, 2, 6 and 12 the steps are 2, 4 and 6, and the mean is 12 / 3 = 4. The
  // first run has one position and no step, so the division by zero is avoided.
  const Dim3 average = steps > 0 ? Dim3Ext::div(sum, static_cast<double>(steps)) : sum;
  averageDim3_x = average.x();
  averageDim3_y = average.y();
  averageDim3_z = average.z();
  // Trimming after the mean lets the new step count at once; in the example 2, 6 and 12 stay for
  // the next run.
  while (trackCount_ > static_cast<std::size_t>(HOLD_COORD_NUM)) {
    for (std::size_t i = 1; i < trackCount_; ++i) tracks_[i - 1] = tracks_[i];
    --trackCount_;
  }
}

Dim3 MoveSensitiveEffectorState::ggetLandFixedCoord() const {
  return cdProvider ? cdProvider->ggetLandFixedCoord() : Dim3::ZERO;
}

bool MoveSensitiveEffectorState::isLeft() const {
  return cdProvider ? cdProvider->isLeft() : false;
}

}  // namespace render
