#pragma once
// SkillGroup and SkillPart: where a skill sits. Each group is one element's
// board of skills (NONE: no board); each part is a cell of the 4x4 board, S1
// to S16 (NONE: no cell). Skills fill S1 to S9 of the seven real groups.
#include <array>

#include "core/kelvane_enum.h"
#include "fight/catalog/element.h"

namespace actions {

#define VOP_SKILL_GROUP_MEMBERS(X) \
  X(NORMAL, NORMAL)                \
  X(FIRE, FIRE)                    \
  X(WATER, WATER)                  \
  X(NATURE, NATURE)                \
  X(THUNDER, THUNDER)              \
  X(SHINE, SHINE)                  \
  X(DARK, DARK)                    \
  X(NONE, NORMAL)

class SkillGroup final : public core::KelvaneEnum<SkillGroup> {
  KELVANE_ENUM(SkillGroup, VOP_SKILL_GROUP_MEMBERS)
 public:
  // The element of the same name; NONE carries NORMAL.
  const fight::Element* element;

  // The seven real groups, NONE left out; the same array on every call.
  static const std::array<const SkillGroup*, 7>& as7() {
    static constexpr std::array<const SkillGroup*, 7> groups{&NORMAL,  &FIRE,  &WATER, &NATURE,
                                                             &THUNDER, &SHINE, &DARK};
    return groups;
  }

 private:
  constexpr SkillGroup(core::EnumSeed seed, const fight::Element* element)
      : KelvaneEnum(seed), element(element) {}
};

#define VOP_SKILL_GROUP_DEFINE(NAME, ELEMENT) KELVANE_ENUM_MEMBER(SkillGroup, NAME, &fight::Element::ELEMENT)
VOP_SKILL_GROUP_MEMBERS(VOP_SKILL_GROUP_DEFINE)
#undef VOP_SKILL_GROUP_DEFINE

// clang-format off
#define VOP_SKILL_PART_MEMBERS(X) \
  X(S1, "01") X(S2, "02") X(S3, "03") X(S4, "04") X(S5, "05") X(S6, "06") X(S7, "07") X(S8, "08") \
  X(S9, "09") X(S10, "10") X(S11, "11") X(S12, "12") X(S13, "13") X(S14, "14") X(S15, "15")       \
  X(S16, "16") X(NONE, "none")
// clang-format on

class SkillPart final : public core::KelvaneEnum<SkillPart> {
  KELVANE_ENUM(SkillPart, VOP_SKILL_PART_MEMBERS)
 public:
  using Board = std::array<std::array<const SkillPart*, 4>, 4>;

  // "01" to "16"; "none" for NONE. Names the skill's icon with the group.
  std::string_view num;

  // The cells as the skill screens lay them out: S1..S9 fill the top-left
  // 3x3, S10..S12 the right column, S13..S16 the bottom row. The same board
  // on every call.
  static const Board& matrix_4_4() {
    static constexpr Board board{
        {{&S1, &S2, &S3, &S10}, {&S4, &S5, &S6, &S11}, {&S7, &S8, &S9, &S12}, {&S13, &S14, &S15, &S16}}};
    return board;
  }

 private:
  constexpr SkillPart(core::EnumSeed seed, std::string_view num) : KelvaneEnum(seed), num(num) {}
};

#define VOP_SKILL_PART_DEFINE(NAME, NUM) KELVANE_ENUM_MEMBER(SkillPart, NAME, NUM)
VOP_SKILL_PART_MEMBERS(VOP_SKILL_PART_DEFINE)
#undef VOP_SKILL_PART_DEFINE

}  // namespace actions
