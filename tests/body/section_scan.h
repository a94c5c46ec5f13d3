#pragma once
// The nearest section of a part as the section format defines it, found by a scan of every
// section: what the view index must agree with.
#include <cstdint>
#include <string_view>

#include "body/ppi.h"
#include "media/aziele_section_prop.h"

namespace pose_test {

inline const body::AzieleSectionProp* nearestByScan(const body::Ppi& ppi, std::int32_t az, std::int32_t el,
                                                    std::string_view type) {
  const body::AzieleSectionProp* best = nullptr;
  std::int64_t bestDistance = 999999;
  for (const body::AzieleSectionProp& sp : ppi.sepaProps) {
    if (sp.type != type) continue;
    const std::int64_t d = sp.azieleDist(az, el);
    if (d < bestDistance) {
      best = &sp;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace pose_test
