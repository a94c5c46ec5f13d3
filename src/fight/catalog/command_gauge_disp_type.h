#pragma once
// CommandGaugeDispType: the display level of a command-gauge icon, judged from
// a change of a charge (0 to 100). The status pack and the hit rules report a
// charge's change only when it crosses a level, so the fight screen redraws an
// icon only then. The icon colours belong to the fight screen; this keeps what
// the fight itself needs: the levels, their alpha and their crossing tests.
#include <array>
#include <cstddef>

#include "core/kelvane_enum.h"

namespace fight {

namespace gauge_detail {
constexpr bool cross100(double f, double t) {
  return f < 100 && t >= 100;
}
constexpr bool cross75(double f, double t) {
  return f < 75 && t >= 75;
}
constexpr bool cross50(double f, double t) {
  return f < 50 && t >= 50;
}
constexpr bool cross25(double f, double t) {
  return f < 25 && t >= 25;
}
constexpr bool fallTo0(double f, double t) {
  return t <= 25 && (f <= 0.1 || f > 25);
}
}  // namespace gauge_detail

#define VOP_COMMAND_GAUGE_DISP_TYPE_MEMBERS(X) \
  X(CHARGE_100, 1.0f, &gauge_detail::cross100) \
  X(CHARGE_75, 0.85f, &gauge_detail::cross75)  \
  X(CHARGE_50, 0.6f, &gauge_detail::cross50)   \
  X(CHARGE_25, 0.35f, &gauge_detail::cross25)  \
  X(CHARGE_0, 0.1f, &gauge_detail::fallTo0)

class CommandGaugeDispType final : public core::KelvaneEnum<CommandGaugeDispType> {
  KELVANE_ENUM(CommandGaugeDispType, VOP_COMMAND_GAUGE_DISP_TYPE_MEMBERS)
 public:
  using Judge = bool (*)(double fromValue, double toValue);
  float alpha;
  Judge typeChangeJudgeFunc;

  // The first level whose crossing test holds for the change, or null: a
  // charge rising across 25, 50, 75 or 100 gives that level, one falling from
  // above 25 to 25 or below gives CHARGE_0, anything else nothing to redraw.
  static const CommandGaugeDispType* changedTypeJudge(double fromValue, double toValue) {
    for (const CommandGaugeDispType* t : values()) {
      if (t->typeChangeJudgeFunc(fromValue, toValue)) return t;
    }
    return nullptr;
  }
  // Never null.
  static const CommandGaugeDispType& typeJudge(double toValue) { return *changedTypeJudge(0, toValue); }

 private:
  constexpr CommandGaugeDispType(core::EnumSeed seed, float alpha, Judge judge)
      : KelvaneEnum(seed), alpha(alpha), typeChangeJudgeFunc(judge) {}
};
#define VOP_COMMAND_GAUGE_DISP_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(CommandGaugeDispType, NAME, __VA_ARGS__)
VOP_COMMAND_GAUGE_DISP_TYPE_MEMBERS(VOP_COMMAND_GAUGE_DISP_TYPE_DEFINE)
#undef VOP_COMMAND_GAUGE_DISP_TYPE_DEFINE

// The display changes of one owner's command gauges, by the ordinal of the
// gauge's sub-status (which follows the selectable commands' order); null
// where nothing changed. A fixed array, so a gauge step allocates nothing.
struct CommandGaugeChanges {
  static constexpr std::size_t COUNT = 16;
  std::array<const CommandGaugeDispType*, COUNT> byCommand{};
  bool empty() const {
    for (const CommandGaugeDispType* t : byCommand)
      if (t) return false;
    return true;
  }
};

}  // namespace fight
