#pragma once
// One named rectangle of a sprite sheet, in sheet pixels: the corner (y counted down from the
// top of the sheet), the size (a negative width draws it mirrored), the centre relative to the
// corner, which is placed at the draw position, and the top-fix point, towards which the
// image's top points from the centre.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/texture.h"
#include "render/sprite_with_option.h"

namespace render {

class SectionProp {
 public:
  std::int32_t indX = 0;
  std::int32_t indY = 0;
  std::int32_t wid = 0;
  std::int32_t hei = 0;
  std::int32_t ctrX = 0;
  std::int32_t ctrY = 0;
  std::int32_t tpfX = 0;
  std::int32_t tpfY = 0;

  SectionProp() = default;
  // The top-fix point straight above the centre: (ctrX, ctrY - 1).
  SectionProp(std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei, std::int32_t ctrX,
              std::int32_t ctrY);
  SectionProp(std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei, std::int32_t ctrX,
              std::int32_t ctrY, std::int32_t tpfX, std::int32_t tpfY);
  // The value of a section line, "indX,indY,wid,hei,ctrX,ctrY,tpfX,tpfY" (more numbers are
  // ignored), each number scaled by secRate and truncated toward zero. A piece that is not a
  // whole number throws core::FormatException (core::OverflowException beyond 32 bits), fewer
  // than eight pieces core::ArgumentOutOfRangeException.
  SectionProp(std::string_view value, double secRate);

  // The whole sheet, centred on its top-left corner with its top up.
  void setScrCenteredLT(const plat::Texture& sheet);
  // The whole sheet, centred on its middle (halves rounded down) with its top up.
  void setScrCenteredMid(const plat::Texture& sheet);

  // The sprite of this rectangle: the same pixels whatever the sign of the width (a negative
  // one sets the mirror flag), pivot at the centre.
  SpriteWithOption createSprite(std::shared_ptr<const plat::Texture> texture) const;

  bool operator==(const SectionProp&) const = default;
};

}  // namespace render
