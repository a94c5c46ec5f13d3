#include "fight/owner/flag.h"

#include "core/object_pool.h"
#include "fight/gauges/fight_effect.h"
#include "fight/loop/fight.h"
#include "fight/owner/flag_manager.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"

namespace fight {

namespace flag_type_detail {

void muteki(FlagState& s) {
  s.manager->oneFrameMuteki = true;
}
void wingDraw(FlagState& s) {
  s.manager->wingDraw = true;
}
void weaponLeftDraw(FlagState& s) {
  s.manager->weaponLeftDrawType = s.flag->strArg;
}
void weaponRightDraw(FlagState& s) {
  s.manager->weaponRightDrawType = s.flag->strArg;
}
void noLand(FlagState& s) {
  s.manager->noLand = true;
}

// "NAME,frames": the named assist effect is raised by frames x the duration rate of the owner's
// level of the effect's skill. Anything else (no comma, two commas, an unknown name) does nothing.
void fightEffect(FlagState& s) {
  Owner* owner = s.manager->owner;
  if (owner == nullptr || !owner->otherState) return;
  FightEffects::startFromFlagText(*owner, s.flag->strArg);
}

}  // namespace flag_type_detail

Flag::Flag(const FlagType& type, When applyWhen, When deadWhen, std::string strArg, std::int32_t applyNumMax)
    : type(&type),
      strArg(std::move(strArg)),
      applyWhen(std::move(applyWhen)),
      applyNumMax(applyNumMax),
      deadWhen(std::move(deadWhen)) {}

std::shared_ptr<const Flag> Flag::flag(const FlagType& type, When applyWhen, When deadWhen,
                                       std::string strArg, std::int32_t applyNumMax) {
  return std::make_shared<const Flag>(type, std::move(applyWhen), std::move(deadWhen), std::move(strArg),
                                      applyNumMax);
}

std::shared_ptr<const Flag> Flag::oneFrameFlag(const FlagType& type) {
  return flag(type, always(), always(), "", -1);
}

const Flag::When& Flag::always() {
  static const When w = [](const FlagState&) { return true; };
  return w;
}

const Flag::When& Flag::never() {
  static const When w = [](const FlagState&) { return false; };
  return w;
}

Flag::When Flag::atActionFrame(std::int32_t f) {
  return [f](const FlagState& s) {
    const Owner* o = s.manager ? s.manager->owner : nullptr;
    return o && o->isActFrameIs(f);
  };
}

std::shared_ptr<FlagState> Flag::createState(FlagManager* manager) const {
  // From the owner's fight's pool (an action start makes them), back there once the flag list
  // drops the state (dead, or the next action's refresh) and the fight has advanced it.
  Fight* fight = manager && manager->owner ? manager->owner->ggetFight() : nullptr;
  return core::makeShared(core::poolOf<FlagState>(fight ? &fight->pools() : nullptr), manager, this);
}

std::shared_ptr<const OptionPack> OptionPack::options(
    std::initializer_list<std::shared_ptr<const Flag>> flags) {
  return std::make_shared<const OptionPack>(std::vector<std::shared_ptr<const Flag>>(flags));
}

const OptionPack& OptionPack::EMPTY() {
  static const OptionPack empty;
  return empty;
}

void FlagState::run() {
  const bool mayApply = flag->applyNumMax < 1 || applyNum < flag->applyNumMax;
  // The condition is asked in every step, whether or not the flag may still apply.
  const bool holds = flag->applyWhen(*this);
  if (holds && mayApply) {
    ++applyNum;
    flag->type->opt(*this);
  }
}

Tree::FrameProceeder* FlagState::ggetFrameProceeder() {
  return manager && manager->owner ? manager->owner->ggetFight() : nullptr;
}

}  // namespace fight
