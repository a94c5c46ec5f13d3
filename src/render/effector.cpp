/*
 * Turns the entries of a pack into running states in their targets' lists. applyEffectorTo picks
 * the list and the target type, appendStates walks the lazy sequence from createStates, and each
 * step of that walk calls Effectors::createState, which chooses by the effector's class. The
 * predicates set at construction decide when a state applies and when it is dead.
 */
#include "render/effector.h"

#include "core/exceptions.h"
#include "render/effector_pack.h"
#include "render/move_sensitive_effector.h"
#include "render/scr_manager_fp.h"
#include "render/simple_effector.h"

namespace render {

// An empty predicate is replaced here because applies and dead call theirs unchecked, and calling
// an empty std::function throws.
Effector::Effector(Pred applyWhen, Pred deadWhen)
    : applyWhen(applyWhen ? std::move(applyWhen) : Pred([](const EffectorState&) { return true; })),
      deadWhen(deadWhen ? std::move(deadWhen) : Pred([](const EffectorState&) { return false; })) {}

Effector::Pred Effector::deadAt(std::int32_t deadFrame) {
  // With deadFrame 3 a state lives through frames 0, 1 and 2 and is dead from 3 on.
  if (deadFrame <= 0) return [](const EffectorState&) { return false; };
  return [deadFrame](const EffectorState& es) { return es.frame >= deadFrame; };
}

void Effector::applyEffectorTo(const EffectorPack& effectorPack, const EffectorTarget* epcd,
                               const EffectorTarget* holder, ScrManagerFP* window) {
  using Type = EffectorPack::EffectTargetType;
  if (epcd && epcd->provider) {
    if (EffectorStateList* list = epcd->provider->effectorStates())
      effectorPack.appendStates(*list, epcd->cdProvider, epcd->proceeder, Type::ME);
  }
  if (holder && holder->provider) {
    if (EffectorStateList* list = holder->provider->effectorStates())
      effectorPack.appendStates(*list, holder->cdProvider, holder->proceeder, Type::AURA);
  }
  if (window) effectorPack.appendStates(window->_effectorStates, nullptr, window, Type::WINDOW);
}

std::shared_ptr<EffectorState> Effectors::createState(const Effector* effector,
                                                      const core::CoordAndDirProvider* coordAndDirProvider,
                                                      Tree::FrameProceeder* proceeder) {
  // A dynamic_cast of null gives null, so a missing effector falls through both tests to the
  // throw.
  if (const auto* simple = dynamic_cast<const SimpleEffector*>(effector))
    return simple->createState(coordAndDirProvider, proceeder);
  if (const auto* moveSensitive = dynamic_cast<const MoveSensitiveEffector*>(effector))
    return moveSensitive->createState(coordAndDirProvider, proceeder);
  throw core::IllegalStateException();
}

std::int32_t EffectorPack::EffectorAndTarget::hashCode() const {
  const auto target = static_cast<std::int32_t>(targetType);
  if (!effector) return target;
  const auto h = static_cast<std::uint32_t>(std::hash<const Effector*>{}(effector.get()));
  // The product is unsigned so that it may wrap: a hash of 2 with WINDOW gives 794 ^ 1 = 795.
  return static_cast<std::int32_t>((h * 397u) ^ static_cast<std::uint32_t>(target));
}

std::int32_t EffectorPack::appendStates(EffectorStateList& list,
                                        const core::CoordAndDirProvider* coordAndDirProvider,
                                        Tree::FrameProceeder* frameProceeder,
                                        EffectTargetType targetType) const {
  std::int32_t appended = 0;
  // Each state is appended before the next is made, so when createState throws, those already
  // appended stay in the list.
  for (std::shared_ptr<EffectorState> state : createStates(coordAndDirProvider, frameProceeder, targetType)) {
    list.list().push_back(std::move(state));
    ++appended;
  }
  return appended;
}

}  // namespace render
