/*
 * Fills a sheet rectangle from plain numbers, from a comma-separated line or from a whole texture,
 * and turns it into a drawable sprite. Each way of filling it ends in the same eight fields, which
 * createSprite only reads. A negative wid stays in the field as it is and is split into a positive
 * size and a mirror flag only when the sprite is made.
 */
#include "render/section_prop.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"

namespace render {

// The 1 is taken off in double, because the smallest int minus 1 would overflow.
SectionProp::SectionProp(std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei,
                         std::int32_t ctrX, std::int32_t ctrY)
    : SectionProp(indX, indY, wid, hei, ctrX, ctrY, ctrX, core::truncToInt(static_cast<double>(ctrY) - 1)) {}

SectionProp::SectionProp(std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei,
                         std::int32_t ctrX, std::int32_t ctrY, std::int32_t tpfX, std::int32_t tpfY)
    : indX(indX), indY(indY), wid(wid), hei(hei), ctrX(ctrX), ctrY(ctrY), tpfX(tpfX), tpfY(tpfY) {}

SectionProp::SectionProp(std::string_view value, double secRate) {
  const std::vector<std::string> pieces = core::split(value, ",");
  if (pieces.size() < 8) {
    throw core::ArgumentOutOfRangeException("a section needs eight numbers, this one has " +
                                            std::to_string(pieces.size()) + ": \"" + std::string(value) +
                                            "\"");
  }
  std::int32_t* const fields[8] = {&indX, &indY, &wid, &hei, &ctrX, &ctrY, &tpfX, &tpfY};
  // With secRate 0.5 a piece "7" gives 3.5 and is stored as 3, and "-7" is stored as -3.
  for (int i = 0; i < 8; ++i) *fields[i] = core::truncToInt(core::detail::strictInt(pieces[i]) * secRate);
}

void SectionProp::setScrCenteredLT(const plat::Texture& sheet) {
  *this = SectionProp(0, 0, sheet.width, sheet.height, 0, 0, 0, -1);
}

void SectionProp::setScrCenteredMid(const plat::Texture& sheet) {
  const std::int32_t halfW = sheet.width / 2;
  const std::int32_t halfH = sheet.height / 2;
  *this = SectionProp(0, 0, sheet.width, sheet.height, halfW, halfH, halfW, halfH - 1);
}

SpriteWithOption SectionProp::createSprite(std::shared_ptr<const plat::Texture> texture) const {
  SpriteWithOption out;
  plat::Sprite& s = out.sprite;
  s.texture = std::move(texture);
  s.x = indX;
  s.yFromTop = indY;
  // Negating the smallest int would overflow, so that width becomes the largest int instead.
  s.width = wid >= 0
                ? wid
                : (wid == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                                   : -wid);
  s.height = hei;
  s.pivotX = static_cast<float>(ctrX);
  s.pivotY = static_cast<float>(ctrY);
  out.option.mirror = wid < 0;
  // Subtracted in double because the difference of two ints may not fit an int. A centre (16, 32)
  // with the top-fix point (16, 31) gives (0, -1).
  out.option.topFixX = static_cast<float>(static_cast<double>(tpfX) - ctrX);
  out.option.topFixY = static_cast<float>(static_cast<double>(tpfY) - ctrY);
  return out;
}

}  // namespace render
