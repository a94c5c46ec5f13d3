#pragma once
// BadgePart: the nine cells of a badge board, S1 to S9 read row by row from
// the top left, and NONE for "no cell".
#include <array>

#include "core/kelvane_enum.h"

namespace fight {

#define VOP_BADGE_PART_MEMBERS(X) \
  X(S1)                           \
  X(S2)                           \
  X(S3)                           \
  X(S4)                           \
  X(S5)                           \
  X(S6)                           \
  X(S7)                           \
  X(S8)                           \
  X(S9)                           \
  X(NONE)

class BadgePart final : public core::KelvaneEnum<BadgePart> {
  KELVANE_ENUM(BadgePart, VOP_BADGE_PART_MEMBERS)
 public:
  using Row = std::array<const BadgePart*, 3>;
  // Three rows of three cells, top row first; the same array on every call.
  static const std::array<Row, 3>& matrix_3_3() {
    static constexpr std::array<Row, 3> board{{{&S1, &S2, &S3}, {&S4, &S5, &S6}, {&S7, &S8, &S9}}};
    return board;
  }

 private:
  constexpr explicit BadgePart(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

#define VOP_BADGE_PART_DEFINE(NAME) KELVANE_ENUM_MEMBER(BadgePart, NAME)
VOP_BADGE_PART_MEMBERS(VOP_BADGE_PART_DEFINE)
#undef VOP_BADGE_PART_DEFINE

}  // namespace fight
