#pragma once
// AzieleSectionProp: one view of a body-part image, a sheet section drawn when
// the part is seen from its view (azimuth and elevation in whole degrees),
// optionally for one image variant ("" for the plain images). The sheet keys
// the section by its sprite key, "azi:ele:type" ("30:0:T2", "30:0:").
#include <cstdint>
#include <string>
#include <utility>

#include "core/aziele.h"
#include "media/section_prop.h"

namespace body {

class AzieleSectionProp : public render::SectionProp {
 public:
  AzieleSectionProp(Aziele aziele, std::string type, std::int32_t indX, std::int32_t indY, std::int32_t wid,
                    std::int32_t hei, std::int32_t ctrX, std::int32_t ctrY)
      : SectionProp(indX, indY, wid, hei, ctrX, ctrY), aziele(aziele), type(std::move(type)) {}
  AzieleSectionProp(Aziele aziele, std::string type, std::int32_t indX, std::int32_t indY, std::int32_t wid,
                    std::int32_t hei, std::int32_t ctrX, std::int32_t ctrY, std::int32_t tpfX,
                    std::int32_t tpfY)
      : SectionProp(indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY), aziele(aziele), type(std::move(type)) {}

  Aziele aziele;
  std::string type;

  // Made on first use and kept: the view and type do not change once the
  // section is in its image set.
  const std::string& toSpriteKey() const {
    if (spriteKey_.empty()) {
      spriteKey_ = std::to_string(aziele.azi) + ":" + std::to_string(aziele.ele) + ":" + type;
    }
    return spriteKey_;
  }

  // The squared distance of the view from a target view, in whole degrees,
  // with no wrap-around at +-180.
  std::int64_t azieleDist(std::int32_t targetAz, std::int32_t targetEl) const {
    const std::int64_t da = static_cast<std::int64_t>(targetAz) - aziele.azi;
    const std::int64_t de = static_cast<std::int64_t>(targetEl) - aziele.ele;
    return da * da + de * de;
  }

 private:
  mutable std::string spriteKey_;
};

}  // namespace body
