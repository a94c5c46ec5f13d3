#pragma once
// Status: the eight fighting values of a character. HP and MP are kept ten
// times larger than the others; `scale` brings any of them back to the common
// scale that ranks, experience and the screen bars use.
//
// A Status is also an item key (plus items and drops are keyed by it): it
// answers itemUniqueName(), ordinalSupplier() and itemLotRateGroupName(); the
// item layer wraps those in its own key interface. The lottery group is given
// by its member name because the lottery groups live above the fight.
#include <string>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/stats/status_or_substatus.h"
#include "system/lstring.h"

namespace fight {

class StatusPack;

namespace detail {
constexpr double plusTenfold(int n) {
  return 10.0 * n;
}
constexpr double plusOnefold(int n) {
  return static_cast<double>(n);
}
}  // namespace detail

// member, Japanese name, English name, scale, value a plus count adds
// clang-format off
#define VOP_STATUS_MEMBERS(X) \
  X(HP,  "HP",       "HP",    0.1, detail::plusTenfold) \
  X(MP,  "MP",       "MP",    0.1, detail::plusTenfold) \
  X(PP,  "パンチ",   "Punch", 1.0, detail::plusOnefold) \
  X(KP,  "キック",   "Kick",  1.0, detail::plusOnefold) \
  X(EP,  "魔法",     "Magic", 1.0, detail::plusOnefold) \
  X(DP,  "防御",     "DEF",   1.0, detail::plusOnefold) \
  X(EDP, "魔法防御", "M-DEF", 1.0, detail::plusOnefold) \
  X(SP,  "スピード", "Speed", 1.0, detail::plusOnefold)
// clang-format on

class Status final : public core::KelvaneEnum<Status>, public StatusOrSubstatus {
  KELVANE_ENUM(Status, VOP_STATUS_MEMBERS)
 public:
  std::string_view ja;
  std::string_view en;
  // Counts in status sums (the experience a defeated fighter gives).
  bool isPrimary10;
  double scale;
  double (*plusToValue)(int num);

  // The name shown to the player; the same object on every call.
  const sys::Lstring& nname() const;

  // The value of a status at a level: base / 112 x (level + 12), so the base
  // itself at level 100.
  static double statusOfLevelOf(double baseStatus, double level) {
    return baseStatus / 112.0 * (level + 12.0);
  }

  // "{name} : {value of this status in the pack}".
  std::string ggetUnitString(const StatusPack& pack) const;

  std::string itemUniqueName() const;
  int ordinalSupplier() const { return ordinal(); }
  // Every status is a plus item of the lottery group PLUS_1.
  std::string_view itemLotRateGroupName() const { return "PLUS_1"; }

  static const std::vector<const Status*>& physicalPowers();  // PP, KP
  static const std::vector<const Status*>& magicalPowers();   // EP
  static const std::vector<const Status*>& primary10s();      // all eight

 private:
  constexpr Status(core::EnumSeed seed, std::string_view ja, std::string_view en, double scale,
                   double (*plusToValue)(int))
      : KelvaneEnum(seed), ja(ja), en(en), isPrimary10(true), scale(scale), plusToValue(plusToValue) {}
};

#define VOP_STATUS_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Status, NAME, __VA_ARGS__)
VOP_STATUS_MEMBERS(VOP_STATUS_DEFINE)
#undef VOP_STATUS_DEFINE

}  // namespace fight
