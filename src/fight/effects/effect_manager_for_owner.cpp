#include "fight/effects/effect_manager_for_owner.h"

#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace fight {

EffectManagerForOwner::EffectManagerForOwner(Owner& owner, const Aura::EffectCreatorPack& effectCreatorPack)
    : owner(&owner) {
  appendFires(effectCreatorPack);
}

void EffectManagerForOwner::reflesh(Owner& newOwner, const Aura::EffectCreatorPack& effectCreatorPack) {
  owner = &newOwner;
  effectCreatorFires.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  appendFires(effectCreatorPack);
  frame = 0;
}

void EffectManagerForOwner::appendFires(const Aura::EffectCreatorPack& pack) {
  for (const Aura::EffectCreator& creator : pack.effectCreators)
    effectCreatorFires.list().push_back(std::make_shared<EffectCreatorFireOwner>(*owner, creator));
}

const motion::MotionOwner* EffectManagerForOwner::motionOwner() const {
  return owner;
}

Tree::FrameProceeder* EffectManagerForOwner::ggetFrameProceeder() {
  return owner->am;
}

}  // namespace fight
