#pragma once
// One named rectangle of a sprite sheet, in sheet pixels: the corner (y counted down from the
// top of the sheet), the size (a negative width draws it mirrored), the centre relative to the
// corner, which is placed at the draw position, and the top-fix point, towards which the
// image's top points from the centre.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/sprite_with_option.h"
#include "platform/texture.h"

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
  // The same from the pieces already split at ",".
  SectionProp(const std::vector<std::string>& splitValue, double secRate);

  // The whole sheet, centred on its top-left corner with its top up.
  SectionProp& setScrCenteredLT(const plat::Texture& sheet);
  // The whole sheet, centred on its middle (halves rounded down) with its top up.
  SectionProp& setScrCenteredMid(const plat::Texture& sheet);

  // wid (hei) times the rate clamped to 0..1, truncated toward zero.
  SectionProp& widthCut(double rate);
  SectionProp& heightCut(double rate);

  // Whether the rectangle (its width's size, mirrored or not) lies on the sheet: a section
  // beyond the sheet's edges names pixels that are not there, which no side file can mean.
  bool liesWithin(const plat::Texture& sheet) const;
  // "x, y, w x h", for the messages that refuse a rectangle.
  std::string rectangleText() const;

  SectionProp clone() const { return *this; }

  // The sprite of this rectangle. The sheet's platform counts rows from the bottom, so the
  // rectangle is found from its lower edge: x = max(0, indX), bottom = max(0, H - indY - hei),
  // the size cut to what is left of the texture. The pivot is (ctrX, hei - 1 - ctrY) from the
  // rectangle's bottom-left: the bottom-left corner of the centre pixel, so (ctrX, ctrY + 1)
  // in the sprite's own top-down pixels. A mirrored section cuts the same pixels as its
  // unmirrored twin and sets the mirror flag. A rectangle that lies wholly outside the texture
  // gives a sprite of no size.
  SpriteWithOption createSprite(std::shared_ptr<const plat::Texture> texture) const;

  bool operator==(const SectionProp&) const = default;
  // indX, then for each further field: times 397, XOR the field (32-bit wrap-around).
  std::int32_t hashCode() const;
};

}  // namespace render
