#pragma once
// AzieleSectionProp: one view of a body-part image, a sheet section drawn when the part is seen
// from its view (azimuth and elevation in whole degrees), optionally for one image variant (""
// for the plain images). The sheet keys the section by its sprite key, "azi:ele:type"
// ("-45:30:T2", "30:0:").
//
// Its text form, as the part editors save it, is ten fields joined by ",":
//
//   azi, ele#type, indX, indY, wid, hei, ctrX, ctrY, tpfX, tpfY      ("30,0#T2,0,0,64,...")
//
// the numbers unscaled, the type after "#" (empty when none).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/aziele.h"
#include "media/section_prop.h"

namespace body {

class AzieleSectionProp : public render::SectionProp {
 public:
  // Top-fix point straight above the centre.
  AzieleSectionProp(Aziele aziele, std::string type, std::int32_t indX, std::int32_t indY, std::int32_t wid,
                    std::int32_t hei, std::int32_t centerX, std::int32_t centerY);
  AzieleSectionProp(Aziele aziele, std::string type, std::int32_t indX, std::int32_t indY, std::int32_t wid,
                    std::int32_t hei, std::int32_t centerX, std::int32_t centerY, std::int32_t topFixX,
                    std::int32_t topFixY);
  // The same view, type and section; the sprite key is made afresh when asked for.
  AzieleSectionProp(const AzieleSectionProp& o);
  AzieleSectionProp& operator=(const AzieleSectionProp& o);
  // The text form above. Fewer than ten fields throws core::ArgumentOutOfRangeException, a
  // number that is not a whole 32-bit one core::FormatException (core::OverflowException).
  explicit AzieleSectionProp(std::string_view dataLine);

  std::string saveString() const;

  // Made on first call and kept: the view and type do not change once the section is in its
  // image set (a copy or a mirror makes its own).
  const std::string& toSpriteKey() const;

  // The squared distance from a target view in whole degrees, with no wrap-around at 180.
  std::int64_t azieleDist(std::int32_t targetAz, std::int32_t targetEl) const;

  // da * da + de * de, sticking at the 64-bit maximum: two views near the opposite 32-bit
  // limits are 2^32 apart, whose square does not fit.
  static constexpr std::int64_t squaredDistance(std::int64_t da, std::int64_t de) {
    const std::int64_t a = square(da);
    const std::int64_t e = square(de);
    return a > kFarthest - e ? kFarthest : a + e;
  }
  static constexpr std::int64_t square(std::int64_t d) {
    // 3037000499 is the largest whole number whose square fits in 63 bits.
    return d > 3037000499 || d < -3037000499 ? kFarthest : d * d;
  }
  static constexpr std::int64_t kFarthest = std::numeric_limits<std::int64_t>::max();

  // Negate the azimuth and the width in place (the view of the other side, drawn mirrored).
  AzieleSectionProp& aziMirrorSet();
  AzieleSectionProp& toR() { return aziMirrorSet(); }
  // The same on a copy.
  AzieleSectionProp aziMirror() const;
  AzieleSectionProp ggetR() const { return aziMirror(); }
  // This section and, unless it looks straight ahead (azimuth 0), its mirrored copy.
  std::vector<AzieleSectionProp> mirrorAddedList() const;
  std::vector<AzieleSectionProp> mirrorAddeds() const { return mirrorAddedList(); }

  Aziele aziele;
  std::string type;

 private:
  mutable std::string spriteKey_;
};

}  // namespace body
