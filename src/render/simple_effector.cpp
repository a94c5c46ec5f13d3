/*
 * Moves one angle, zoom, alpha or flash from a start to a goal and merges the value of the current
 * frame into a render destination. An effector is the constant definition: the two ends, the
 * target kind that reads them, the curve and the reach time. A state made from it by createState
 * carries the running frame. On a draw, the state's affect calls the effector's, which asks the
 * state back for its value through calc and merges that into the destination. One definition can
 * therefore serve many states at different frames.
 */
#include "render/simple_effector.h"

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "core/per_boot.h"
#include "render/calc_list.h"
#include "render/render_to_info.h"

namespace render {

namespace {
// The overloads are chosen by the type of the values, and each fills just its own pair. The other
// pairs keep the defaults of TweenEnds, so the result is meaningful only together with the
// matching target kind.
TweenEnds endsOf(body::Angle start, body::Angle goal) {
  TweenEnds t;
  t.startAngle = start;
  t.goalAngle = goal;
  return t;
}
TweenEnds endsOf(Zoom start, Zoom goal) {
  TweenEnds t;
  t.startZoom = start;
  t.goalZoom = goal;
  return t;
}
TweenEnds endsOf(Alpha start, Alpha goal) {
  TweenEnds t;
  t.startAlpha = start;
  t.goalAlpha = goal;
  return t;
}
TweenEnds endsOf(Flash start, Flash goal) {
  TweenEnds t;
  t.startFlash = start;
  t.goalFlash = goal;
  return t;
}
}  // namespace

// The other constructors delegate here. The predicates go to the Effector base and the ends to the
// TweenEnds base, which is why calc can hand the whole effector to the target kind as its source
// of start and goal.
SimpleEffector::SimpleEffector(TweenEnds ends, const CalculateTargetType* target, const CalcurateType* type,
                               std::int32_t reachTime, Pred applyWhen, Pred deadWhen)
    : Effector(std::move(applyWhen), std::move(deadWhen)),
      TweenEnds(std::move(ends)),
      reachTime(reachTime),
      calcurateTargetType(target),
      calcurateType(type) {}

// The pair filled by endsOf and the target constant must name the same kind. With a mismatch, calc
// would read a pair that was left at its defaults and the given start and goal would have no
// effect.
SimpleEffector::SimpleEffector(body::Angle start, body::Angle goal, const CalcurateType* type,
                               std::int32_t reachTime, Pred applyWhen, Pred deadWhen)
    : SimpleEffector(endsOf(start, goal), &CalculateTargetType::ANGLE, type, reachTime, std::move(applyWhen),
                     std::move(deadWhen)) {}
SimpleEffector::SimpleEffector(Zoom start, Zoom goal, const CalcurateType* type, std::int32_t reachTime,
                               Pred applyWhen, Pred deadWhen)
    : SimpleEffector(endsOf(start, goal), &CalculateTargetType::ZOOM, type, reachTime, std::move(applyWhen),
                     std::move(deadWhen)) {}
SimpleEffector::SimpleEffector(Alpha start, Alpha goal, const CalcurateType* type, std::int32_t reachTime,
                               Pred applyWhen, Pred deadWhen)
    : SimpleEffector(endsOf(start, goal), &CalculateTargetType::ALPHA, type, reachTime, std::move(applyWhen),
                     std::move(deadWhen)) {}
SimpleEffector::SimpleEffector(Flash start, Flash goal, const CalcurateType* type, std::int32_t reachTime,
                               Pred applyWhen, Pred deadWhen)
    : SimpleEffector(endsOf(start, goal), &CalculateTargetType::FLASH, type, reachTime, std::move(applyWhen),
                     std::move(deadWhen)) {}

// reachTime shapes the curve and deadFrame ends the effect, and neither limits the other: with
// reachTime 10 and deadFrame 5 the tween dies halfway to its goal. The null predicate is
// applyWhen, so nothing holds the effect back before then.
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(body::Angle start, body::Angle goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime,
                                                               std::int32_t deadFrame) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, nullptr,
                                                deadAt(deadFrame));
}
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(Zoom start, Zoom goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime,
                                                               std::int32_t deadFrame) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, nullptr,
                                                deadAt(deadFrame));
}
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(Alpha start, Alpha goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime,
                                                               std::int32_t deadFrame) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, nullptr,
                                                deadAt(deadFrame));
}
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(Flash start, Flash goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime,
                                                               std::int32_t deadFrame) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, nullptr,
                                                deadAt(deadFrame));
}
// Here the end of the effect depends on deadWhen alone; reaching the goal at reachTime does not
// finish it.
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(body::Angle start, body::Angle goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime, Pred applyWhen,
                                                               Pred deadWhen) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, std::move(applyWhen),
                                                std::move(deadWhen));
}
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(Alpha start, Alpha goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime, Pred applyWhen,
                                                               Pred deadWhen) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, std::move(applyWhen),
                                                std::move(deadWhen));
}
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(Zoom start, Zoom goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime, Pred applyWhen,
                                                               Pred deadWhen) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, std::move(applyWhen),
                                                std::move(deadWhen));
}
std::shared_ptr<const SimpleEffector> SimpleEffector::effector(Flash start, Flash goal,
                                                               const CalcurateType* transitionType,
                                                               std::int32_t reachTime, Pred applyWhen,
                                                               Pred deadWhen) {
  return std::make_shared<const SimpleEffector>(start, goal, transitionType, reachTime, std::move(applyWhen),
                                                std::move(deadWhen));
}

// The cast gives null for any other kind of state, which is reported before the destination is
// touched. The pointer is to a const state, so the call below can only bind to the const overload
// and does not come back here.
void SimpleEffector::affect(EffectorState& es, RenderToInfo& renderToInfo) const {
  const auto* state = dynamic_cast<const SimpleEffectorState*>(&es);
  if (!state) throw core::IllegalStateException("a tween acts on its own kind of state only");
  affect(*state, renderToInfo);
}

// The curve comes from this effector, but calc takes the ends, the target kind and the reach time
// from the effector the state holds. They agree when the call comes through the state's own
// affect, which passes itself to the effector it holds.
void SimpleEffector::affect(const SimpleEffectorState& es, RenderToInfo& renderToInfo) const {
  renderToInfo.merge(es.calc(calcurateType));
}

// shared_from_this needs this effector to be owned by a std::shared_ptr already, as the builders
// ensure; on one that is not, it throws std::bad_weak_ptr. The cast back to SimpleEffector is
// static because the object is known to be one.
std::shared_ptr<SimpleEffectorState> SimpleEffector::createState(
    const core::CoordAndDirProvider* coordAndDirProvider, Tree::FrameProceeder* proceeder) const {
  // From the boot's pool (states run on fighters, particles and screens, in and out of fights),
  // back there once the list that holds the state drops it and its proceeder has advanced it.
  return core::PerBoot::current().get<core::Pool<SimpleEffectorState>>().make(
      std::static_pointer_cast<const SimpleEffector>(shared_from_this()), coordAndDirProvider, proceeder);
}

// The state shares ownership of its effector, so the definition outlives whoever built it for as
// long as a state still runs on it.
SimpleEffectorState::SimpleEffectorState(std::shared_ptr<const SimpleEffector> e,
                                         const core::CoordAndDirProvider* coordAndDirProvider,
                                         Tree::FrameProceeder* proceeder)
    : EffectorState(coordAndDirProvider, proceeder), e(std::move(e)) {}

// The target kind turns both ends into lists of doubles, the curve runs on each pair of entries,
// and the target kind packs the results into a value again. Nothing is stored, so repeated calls
// within a frame agree. A LINEAR alpha from 1.0 to 0.0 with reachTime 10 gives 0.5 at frame 5.
Calculatable SimpleEffectorState::calc(const CalcurateType* type) const {
  const CalcList start = e->calcurateTargetType->startListGet(*e);
  const CalcList goal = e->calcurateTargetType->goalListGet(*e);
  const Calculators::Curve curve = Calculators::logicOf(type);
  CalcList out;
  // The length of the start list drives the loop, so the goal list must have at least as many
  // entries, in the same order.
  for (std::size_t i = 0; i < start.size(); ++i) out.push_back(curve(start[i], goal[i], e->reachTime, frame));
  return e->calcurateTargetType->outputGet(out);
}

// The merge has to come first: param is set from the destination, so it records what was already
// there combined with this tween, not the tween's value alone.
void SimpleEffectorState::affect(RenderToInfo& toInfo) {
  e->affect(*this, toInfo);
  param.setByRenderToInfo(toInfo);
}

}  // namespace render
