#include "fight/effects/effect_manager_for_owner.h"

#include "core/object_pool.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace fight {

EffectManagerForOwner::EffectManagerForOwner(Owner& owner, const Aura::EffectCreatorPack& effectCreatorPack)
    : owner(&owner) {
  // Room for the firings of a busy action from the start: a fighter's manager lives the whole
  // fight, and its list would otherwise grow in a fight frame.
  effectCreatorFires.reserve(16);
  appendFires(effectCreatorPack);
}

void EffectManagerForOwner::reflesh(Owner& newOwner, const Aura::EffectCreatorPack& effectCreatorPack) {
  owner = &newOwner;
  effectCreatorFires.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  appendFires(effectCreatorPack);
  frame = 0;
}

void EffectManagerForOwner::appendFires(const Aura::EffectCreatorPack& pack) {
  // From the owner's fight's pool, back there once this manager's list drops the firing (its
  // count fired, or the next action's refresh) and the fight has advanced it.
  core::Pool<EffectCreatorFireOwner>* pool =
      core::poolOf<EffectCreatorFireOwner>(owner->am ? &owner->am->pools() : nullptr);
  for (const Aura::EffectCreator& creator : pack.effectCreators)
    effectCreatorFires.list().push_back(core::makeShared(pool, *owner, creator));
}

const motion::MotionOwner* EffectManagerForOwner::motionOwner() const {
  return owner;
}

Tree::FrameProceeder* EffectManagerForOwner::ggetFrameProceeder() {
  return owner->am;
}

}  // namespace fight
