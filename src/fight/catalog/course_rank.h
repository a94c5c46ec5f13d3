#pragma once
// CourseRank: the letter rank of a course score. A negative score has no rank.
#include <cstdint>
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/base/rgba.h"

namespace fight {

// clang-format off
#define VOP_COURSE_RANK_MEMBERS(X) \
  X(S_PLUS, "S+", 128, 1.0f,  0.0f,  0.0f)  \
  X(S,      "S",  118, 1.0f,  0.25f, 0.0f)  \
  X(A_PLUS, "A+", 108, 1.0f,  0.5f,  0.0f)  \
  X(A,      "A",  98,  1.0f,  0.75f, 0.0f)  \
  X(B_PLUS, "B+", 88,  1.0f,  1.0f,  0.0f)  \
  X(B,      "B",  78,  0.75f, 1.0f,  0.0f)  \
  X(C_PLUS, "C+", 68,  0.5f,  1.0f,  0.0f)  \
  X(C,      "C",  58,  0.25f, 1.0f,  0.0f)  \
  X(D_PLUS, "D+", 48,  0.0f,  1.0f,  0.0f)  \
  X(D,      "D",  38,  0.0f,  1.0f,  0.25f) \
  X(E_PLUS, "E+", 28,  0.0f,  1.0f,  0.5f)  \
  X(E,      "E",  18,  0.0f,  1.0f,  0.75f) \
  X(F_PLUS, "F+", 8,   0.0f,  1.0f,  1.0f)  \
  X(F,      "F",  0,   0.0f,  0.75f, 1.0f)
// clang-format on

class CourseRank final : public core::KelvaneEnum<CourseRank> {
  KELVANE_ENUM(CourseRank, VOP_COURSE_RANK_MEMBERS)
 public:
  std::string_view str;
  std::int32_t threshold;
  Rgba color;

  // The rank of the highest threshold not above the score; nullptr below 0.
  static const CourseRank* rank(std::int32_t value);

 private:
  constexpr CourseRank(core::EnumSeed seed, std::string_view str, std::int32_t threshold, float r, float g,
                       float b)
      : KelvaneEnum(seed), str(str), threshold(threshold), color{r, g, b, 1.0f} {}
};

#define VOP_COURSE_RANK_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(CourseRank, NAME, __VA_ARGS__)
VOP_COURSE_RANK_MEMBERS(VOP_COURSE_RANK_DEFINE)
#undef VOP_COURSE_RANK_DEFINE

}  // namespace fight
