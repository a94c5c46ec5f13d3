#include "body/body_size.h"

#include <vector>

namespace body {

const core::Map<const PartsLibrary::Key*, std::int32_t>& BodySize::partsLengthMap() const {
  // Built on first use: a Map is no constant. The order is the one the lengths
  // are given in: left limbs, then their right twins, then weapons and wings.
  static const std::vector<core::Map<const PK*, std::int32_t>> maps = [] {
    static constexpr const PK* order[] = {
        &PK::HEAD,   &PK::UPPER,    &PK::ARM1_L,   &PK::ARM2_L, &PK::HAND_L, &PK::LOWER,  &PK::LEG1_L,
        &PK::LEG2_L, &PK::FOOT_L,   &PK::ARM1_R,   &PK::ARM2_R, &PK::HAND_R, &PK::LEG1_R, &PK::LEG2_R,
        &PK::FOOT_R, &PK::WEAPON_L, &PK::WEAPON_R, &PK::WING_L, &PK::WING_R,
    };
    std::vector<core::Map<const PK*, std::int32_t>> all;
    for (const BodySize* size : values()) {
      auto& m = all.emplace_back();
      for (const PK* key : order) m.set(key, size->len(key));
    }
    return all;
  }();
  return maps[static_cast<std::size_t>(ordinal())];
}

double BodySize::defaultAdjY() const {
  if (defaultAdjZ_ == -1) defaultAdjZ_ = len(PK::LOWER) + len(PK::LEG1_L) + len(PK::LEG2_L);
  return defaultAdjZ_;
}

}  // namespace body
