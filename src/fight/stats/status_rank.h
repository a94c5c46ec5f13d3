#pragma once
// StatusRank: the letter rank of a status value on the common scale (HP and
// MP at a tenth). Thresholds are 32-bit floats and the comparison is made in
// float, so a value is ranked exactly as the screens have always ranked it.
// The six lowest ranks show no letter.
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/base/rgba.h"

namespace fight {

class Status;

// clang-format off
#define VOP_STATUS_RANK_MEMBERS(X) \
  X(SSS,     "SSS", 200.0f, 0.7f,  0.0f,  0.0f)  \
  X(SS_PLUS, "SS+", 175.0f, 0.8f,  0.0f,  0.0f)  \
  X(SS,      "SS",  150.0f, 0.9f,  0.0f,  0.0f)  \
  X(S_PLUS,  "S+",  128.0f, 1.0f,  0.0f,  0.0f)  \
  X(S,       "S",   118.0f, 1.0f,  0.25f, 0.0f)  \
  X(A_PLUS,  "A+",  108.0f, 1.0f,  0.5f,  0.0f)  \
  X(A,       "A",   98.0f,  1.0f,  0.75f, 0.0f)  \
  X(B_PLUS,  "B+",  88.0f,  1.0f,  1.0f,  0.0f)  \
  X(B,       "B",   78.0f,  0.75f, 1.0f,  0.0f)  \
  X(C_PLUS,  "C+",  68.0f,  0.5f,  1.0f,  0.0f)  \
  X(C,       "C",   58.0f,  0.25f, 1.0f,  0.0f)  \
  X(D_PLUS,  "",    48.0f,  0.0f,  1.0f,  0.0f)  \
  X(D,       "",    38.0f,  0.0f,  1.0f,  0.25f) \
  X(E_PLUS,  "",    28.0f,  0.0f,  1.0f,  0.5f)  \
  X(E,       "",    18.0f,  0.0f,  1.0f,  0.75f) \
  X(F_PLUS,  "",    8.0f,   0.0f,  1.0f,  1.0f)  \
  X(F,       "",    0.0f,   0.0f,  0.75f, 1.0f)
// clang-format on

class StatusRank final : public core::KelvaneEnum<StatusRank> {
  KELVANE_ENUM(StatusRank, VOP_STATUS_RANK_MEMBERS)
 public:
  std::string_view str;
  float threshold;
  Rgba color;

  // The rank of the highest threshold not above the value; F below 0.
  static const StatusRank* rank(float value);
  // rank(status.scale x value), the product rounded to float.
  static const StatusRank* resolveStatus(const Status* status, float value);

 private:
  constexpr StatusRank(core::EnumSeed seed, std::string_view str, float threshold, float r, float g, float b)
      : KelvaneEnum(seed), str(str), threshold(threshold), color{r, g, b, 1.0f} {}
};

#define VOP_STATUS_RANK_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(StatusRank, NAME, __VA_ARGS__)
VOP_STATUS_RANK_MEMBERS(VOP_STATUS_RANK_DEFINE)
#undef VOP_STATUS_RANK_DEFINE

}  // namespace fight
