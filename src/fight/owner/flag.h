#pragma once
// Option flags: short per-frame switches an action carries while it runs (invincibility, wings,
// a weapon drawn in either hand, not landing, starting a timed fight effect).
//
//   Flag         immutable master data: a type, a text argument, when it applies, how often at
//                most per action, and when its state is dropped
//   OptionPack   an action's flags, in order (EMPTY for actions without any)
//   FlagState    one flag's per-owner runner, made afresh at every action change; it sets its
//                switch on the owner's flag manager in every step its condition holds
//
// The flag manager clears every switch in its own step and then runs the flag states, so a switch
// holds from one manager step to the next; see flag_manager.h for who sees which frame's value.
//
// Built once, e.g. for a fight-effect skill that starts its buff in action frame 6, once:
//     OptionPack::options({Flag::flag(FlagType::FIGHT_EFFECT, Flag::atActionFrame(6), Flag::never(),
//                                     "DOPING,600", 1)});
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/kelvane_enum.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class FlagManager;
class FlagState;

namespace flag_type_detail {
void muteki(FlagState& s);
void wingDraw(FlagState& s);
void weaponLeftDraw(FlagState& s);
void weaponRightDraw(FlagState& s);
void noLand(FlagState& s);
void fightEffect(FlagState& s);
}  // namespace flag_type_detail

#define VOP_FLAG_TYPE_MEMBERS(X)                       \
  X(MUTEKI, &flag_type_detail::muteki)                 \
  X(WINGDRAW, &flag_type_detail::wingDraw)             \
  X(WEAPON_L_DRAW, &flag_type_detail::weaponLeftDraw)  \
  X(WEAPON_R_DRAW, &flag_type_detail::weaponRightDraw) \
  X(NO_LAND, &flag_type_detail::noLand)                \
  X(FIGHT_EFFECT, &flag_type_detail::fightEffect)

// What a flag switches when it applies.
class FlagType final : public core::KelvaneEnum<FlagType> {
  KELVANE_ENUM(FlagType, VOP_FLAG_TYPE_MEMBERS)
 public:
  using Opt = void (*)(FlagState&);
  Opt opt;

 private:
  constexpr FlagType(core::EnumSeed seed, Opt opt) : KelvaneEnum(seed), opt(opt) {}
};
#define VOP_FLAG_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FlagType, NAME, __VA_ARGS__)
VOP_FLAG_TYPE_MEMBERS(VOP_FLAG_TYPE_DEFINE)
#undef VOP_FLAG_TYPE_DEFINE

class Flag {
 public:
  using When = std::function<bool(const FlagState&)>;

  // applyNumMax below 1: no limit.
  Flag(const FlagType& type, When applyWhen, When deadWhen, std::string strArg, std::int32_t applyNumMax);
  static std::shared_ptr<const Flag> flag(const FlagType& type, When applyWhen, When deadWhen,
                                          std::string strArg = "", std::int32_t applyNumMax = -1);
  // A flag that applies and dies at once: its state is dropped before its first step, so it never
  // applies (what the action table builds it for is left as it is).
  static std::shared_ptr<const Flag> oneFrameFlag(const FlagType& type);

  // Conditions the action table writes flags with.
  static const When& always();
  static const When& never();
  // The owner's action frame is exactly f.
  static When atActionFrame(std::int32_t f);

  std::shared_ptr<FlagState> createState(FlagManager* manager) const;

  const FlagType* type;
  std::string strArg;
  When applyWhen;
  std::int32_t applyNumMax;
  When deadWhen;
};

class OptionPack {
 public:
  OptionPack() = default;
  explicit OptionPack(std::vector<std::shared_ptr<const Flag>> flags) : flags(std::move(flags)) {}
  static std::shared_ptr<const OptionPack> options(std::initializer_list<std::shared_ptr<const Flag>> flags);
  static const OptionPack& EMPTY();

  // One new state per flag, in order, appended to `into`.
  template <class List>
  void createStates(FlagManager* manager, List& into) const {
    for (const auto& f : flags)
      if (f) into.push_back(f->createState(manager));
  }

  std::vector<std::shared_ptr<const Flag>> flags;
};

class FlagState final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  FlagState(FlagManager* manager, const Flag* flag) : manager(manager), flag(flag) {}

  void run() override;
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  bool deadCheck() override { return flag->deadWhen(*this); }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  FlagManager* manager;
  // The master flag; it lives in the action tables for the whole run.
  const Flag* flag;
  std::int32_t applyNum = 0;
};

}  // namespace fight
