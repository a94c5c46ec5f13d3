#pragma once
// At which moment of a key's hold an editor command fires. The count c is the number of
// consecutive frames the deciding key has been held, 1 in the first (command_checker.h):
//
//   PUSH        "単押し"     c = 1
//   PUSH_FIRE   "連射可"     c = 1, then every fourth frame from the 16th: 16, 20, 24, ...
//   CHARGE10    "長押し10"   c = 10
//   CHARGE50    "長押し50"   c = 50
//   CHARGE100   "長押し100"  c = 60: the editors have always fired it at 60, and their users'
//                            hands know it
//
// Each test is an equality or a divisibility, so a long press fires once per hold.
#include <cstdint>
#include <string_view>

#include "core/kelvane_enum.h"

namespace Pages {

#define VOP_KEY_CHECK_TYPE_MEMBERS(X) \
  X(PUSH, "単押し")                   \
  X(PUSH_FIRE, "連射可")              \
  X(CHARGE10, "長押し10")             \
  X(CHARGE50, "長押し50")             \
  X(CHARGE100, "長押し100")

class KeyCheckType final : public core::KelvaneEnum<KeyCheckType> {
  KELVANE_ENUM(KeyCheckType, VOP_KEY_CHECK_TYPE_MEMBERS)
 public:
  // The label of the help lines.
  std::string_view nname;

  // Whether a command of this type fires at hold count `count`.
  bool fires(std::int32_t count) const;

 private:
  constexpr KeyCheckType(core::EnumSeed seed, std::string_view nname) : KelvaneEnum(seed), nname(nname) {}
};
#define VOP_KEY_CHECK_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(KeyCheckType, NAME, __VA_ARGS__)
VOP_KEY_CHECK_TYPE_MEMBERS(VOP_KEY_CHECK_TYPE_DEFINE)
#undef VOP_KEY_CHECK_TYPE_DEFINE

}  // namespace Pages
