#pragma once
// SimpleEffector: a tween of one visual value from a start to a goal along a curve
// (Calculators::logicOf), in reachTime frames, evaluated on the running state's own frame:
//
//   auto fade = SimpleEffector::effector(Alpha(1.0), Alpha(0.0), &CalcurateType::LINEAR, 10, 0);
//
// CONSTANT always gives the goal; the others start at the start value and pass the goal at
// frame == reachTime (LINEAR_SATURATE stays there, LINEAR goes on, COS swings back, SIN returns).
// The value merges into a destination as RenderToInfo::merge does: an angle adds to the turn, an
// alpha multiplies the opacity, a zoom multiplies both zooms, a flash merges into the flash.
//
// Only the start and goal pair of the effector's kind is set (TweenEnds); calcurateTargetType
// says which pair is read and how the list of doubles becomes a value again.
#include <cstdint>
#include <memory>

#include "core/angle.h"
#include "render/alpha.h"
#include "render/calculate_target_type.h"
#include "render/calculators.h"
#include "render/effector.h"
#include "render/effector_state.h"
#include "render/flash.h"
#include "render/zoom.h"

namespace render {

class SimpleEffectorState;

class SimpleEffector final : public Effector, public TweenEnds {
 public:
  // Dead once the state's frame reaches deadFrame when deadFrame > 0, else never; always applies.
  static std::shared_ptr<const SimpleEffector> effector(body::Angle start, body::Angle goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, std::int32_t deadFrame);
  static std::shared_ptr<const SimpleEffector> effector(Zoom start, Zoom goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, std::int32_t deadFrame);
  static std::shared_ptr<const SimpleEffector> effector(Alpha start, Alpha goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, std::int32_t deadFrame);
  static std::shared_ptr<const SimpleEffector> effector(Flash start, Flash goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, std::int32_t deadFrame);
  // With the caller's predicates: a null applyWhen always applies, a null deadWhen never dies.
  static std::shared_ptr<const SimpleEffector> effector(body::Angle start, body::Angle goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, Pred applyWhen,
                                                        Pred deadWhen);
  static std::shared_ptr<const SimpleEffector> effector(Alpha start, Alpha goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, Pred applyWhen,
                                                        Pred deadWhen);
  static std::shared_ptr<const SimpleEffector> effector(Zoom start, Zoom goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, Pred applyWhen,
                                                        Pred deadWhen);
  static std::shared_ptr<const SimpleEffector> effector(Flash start, Flash goal,
                                                        const CalcurateType* transitionType,
                                                        std::int32_t reachTime, Pred applyWhen,
                                                        Pred deadWhen);

  // Made through the builders: a definition is always held by a std::shared_ptr.
  SimpleEffector(body::Angle start, body::Angle goal, const CalcurateType* calcurateType,
                 std::int32_t reachTime, Pred applyWhen, Pred deadWhen);
  SimpleEffector(Zoom start, Zoom goal, const CalcurateType* calcurateType, std::int32_t reachTime,
                 Pred applyWhen, Pred deadWhen);
  SimpleEffector(Alpha start, Alpha goal, const CalcurateType* calcurateType, std::int32_t reachTime,
                 Pred applyWhen, Pred deadWhen);
  SimpleEffector(Flash start, Flash goal, const CalcurateType* calcurateType, std::int32_t reachTime,
                 Pred applyWhen, Pred deadWhen);

  // Acts on a SimpleEffectorState only; another state is a misuse (IllegalStateException).
  void affect(EffectorState& es, RenderToInfo& renderToInfo) const override;
  void affect(const SimpleEffectorState& es, RenderToInfo& renderToInfo) const;
  std::shared_ptr<SimpleEffectorState> createState(const core::CoordAndDirProvider* coordAndDirProvider,
                                                   Tree::FrameProceeder* proceeder) const;

  // The curve's time, in frames.
  const std::int32_t reachTime;
  // Which of the four value kinds this effector moves.
  const CalculateTargetType* const calcurateTargetType;
  const CalcurateType* const calcurateType;

 private:
  SimpleEffector(TweenEnds ends, const CalculateTargetType* target, const CalcurateType* calcurateType,
                 std::int32_t reachTime, Pred applyWhen, Pred deadWhen);
};

class SimpleEffectorState final : public EffectorState {
 public:
  SimpleEffectorState(std::shared_ptr<const SimpleEffector> e,
                      const core::CoordAndDirProvider* coordAndDirProvider, Tree::FrameProceeder* proceeder);

  // The tween's value at this state's frame along the curve of the given kind.
  Calculatable calc(const CalcurateType* type) const;

  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  const Effector* effector() const override { return e.get(); }
  void setEffector(std::shared_ptr<const SimpleEffector> effector) { e = std::move(effector); }
  bool appliable() override { return e->applies(*this); }
  bool deadCheck() override { return e->dead(*this); }
  // The effector's value merged in, then the destination recorded in param.
  void affect(RenderToInfo& toInfo) override;
  // run() does nothing: the state's only work per frame is counting it.

  std::shared_ptr<const SimpleEffector> e;
};

}  // namespace render
