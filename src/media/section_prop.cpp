/*
 * Describes one rectangle of a sheet with its centre and top-fix point, and turns it into a
 * drawable sprite. The numbers come from text, from direct values or from the whole texture; cuts
 * may then shrink the size before createSprite fits the rectangle to the texture. Section rows
 * count down from the top of the sheet, and the centre is relative to the section's own corner.
 */
#include "media/section_prop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/dim3_ext.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"

namespace render {

// Without a top-fix point, it is put one pixel above the centre: ctrY 40 gives tpfY 39.
SectionProp::SectionProp(std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei,
                         std::int32_t ctrX, std::int32_t ctrY)
    : SectionProp(indX, indY, wid, hei, ctrX, ctrY, ctrX, core::truncToInt(static_cast<double>(ctrY) - 1)) {}

SectionProp::SectionProp(std::int32_t indX, std::int32_t indY, std::int32_t wid, std::int32_t hei,
                         std::int32_t ctrX, std::int32_t ctrY, std::int32_t tpfX, std::int32_t tpfY)
    : indX(indX), indY(indY), wid(wid), hei(hei), ctrX(ctrX), ctrY(ctrY), tpfX(tpfX), tpfY(tpfY) {}

SectionProp::SectionProp(std::string_view value, double secRate)
    : SectionProp(core::split(value, ","), secRate) {}

SectionProp::SectionProp(const std::vector<std::string>& pieces, double secRate) {
  // Pieces after the eighth are ignored.
  if (pieces.size() < 8) {
    throw core::ArgumentOutOfRangeException("a section needs eight numbers, this one has " +
                                            std::to_string(pieces.size()) + ": \"" +
                                            core::Kelvanes::joining(pieces, ",") + "\"");
  }
  // The order of the pieces in the text; changing it changes the meaning of every section line.
  std::int32_t* const fields[8] = {&indX, &indY, &wid, &hei, &ctrX, &ctrY, &tpfX, &tpfY};
  // Each number is scaled and truncated by itself: 15 at a rate of 0.5 becomes 7.
  for (int i = 0; i < 8; ++i) *fields[i] = core::truncToInt(core::detail::strictInt(pieces[i]) * secRate);
  // A negative width mirrors the picture; a negative height means nothing and is refused.
  if (hei < 0) throw core::FormatException("a section's height cannot be negative: \"" + pieces[3] + "\"");
}

SectionProp& SectionProp::setScrCenteredLT(const plat::Texture& sheet) {
  *this = SectionProp(0, 0, sheet.width, sheet.height, 0, 0, 0, -1);
  return *this;
}

SectionProp& SectionProp::setScrCenteredMid(const plat::Texture& sheet) {
  // Whole-number halves: a 65 pixel wide sheet has its centre at 32.
  const std::int32_t halfW = sheet.width / 2;
  const std::int32_t halfH = sheet.height / 2;
  *this = SectionProp(0, 0, sheet.width, sheet.height, halfW, halfH, halfW, halfH - 1);
  return *this;
}

SectionProp& SectionProp::widthCut(double rate) {
  wid = core::truncToInt(std::clamp(rate, 0.0, 1.0) * wid);
  return *this;
}

SectionProp& SectionProp::heightCut(double rate) {
  hei = core::truncToInt(std::clamp(rate, 0.0, 1.0) * hei);
  return *this;
}

bool SectionProp::liesWithin(const plat::Texture& sheet) const {
  // 64 bits: the sums of two 32-bit section numbers cannot overflow.
  const std::int64_t absWid = wid < 0 ? -static_cast<std::int64_t>(wid) : wid;
  // Touching the far edge still counts as inside: indX 80 with width -20 fits a sheet 100 wide.
  return indX >= 0 && indY >= 0 && static_cast<std::int64_t>(indX) + absWid <= sheet.width &&
         static_cast<std::int64_t>(indY) + hei <= sheet.height;
}

std::string SectionProp::rectangleText() const {
  return std::to_string(indX) + ", " + std::to_string(indY) + ", " + std::to_string(wid) + " x " +
         std::to_string(hei);
}

SpriteWithOption SectionProp::createSprite(std::shared_ptr<const plat::Texture> texture) const {
  SpriteWithOption out;
  // A missing texture counts as 0 by 0 and so ends in the empty branch below.
  const std::int64_t W = texture ? texture->width : 0;
  const std::int64_t H = texture ? texture->height : 0;
  out.width = static_cast<int>(W);
  out.height = static_cast<int>(H);
  // 64 bits: no sum or absolute value of two 32-bit section numbers can overflow.
  const std::int64_t absWid = wid < 0 ? -static_cast<std::int64_t>(wid) : wid;
  const std::int64_t x = std::max<std::int64_t>(0, indX);
  // The space left under the section: height 100, indY 10 and hei 30 give 60, and yFromTop comes
  // back as 100 - 60 - 30 = 10. A section reaching past the lower edge gets 0 and is moved up to
  // fit: indY 80 with hei 30 starts at row 70.
  const std::int64_t bottom = std::max<std::int64_t>(0, H - indY - hei);
  const float w0 = static_cast<float>(std::min(W - x, absWid));
  const float h0 = static_cast<float>(std::min(H - bottom, static_cast<std::int64_t>(hei)));
  const float rectW = std::min(std::fabs(w0), static_cast<float>(W - x));
  const float rectH = std::min(std::fabs(h0), static_cast<float>(H - bottom));

  plat::Sprite& s = out.sprite;
  s.texture = std::move(texture);
  // A positive rectangle also means w0 and h0 are above zero, so the pivot divisions are defined.
  if (rectW > 0.0f && rectH > 0.0f) {
    s.x = static_cast<int>(x);
    s.width = static_cast<int>(rectW);
    s.height = static_cast<int>(rectH);
    s.yFromTop = static_cast<int>(H - bottom - s.height);
    // The pivot as fractions of the rectangle from its bottom-left, then back to pixels from
    // its top-left, the way the sprites are kept.
    const float fx = static_cast<float>(ctrX) / w0;
    // Counted from the bottom row: hei 30 and ctrY 9 give 20/30, and pivotY becomes 30 - 20 = 10,
    // the lower edge of row 9.
    const float fy = static_cast<float>(static_cast<std::int64_t>(hei) - 1 - ctrY) / h0;
    s.pivotX = fx * rectW;
    s.pivotY = rectH - fy * rectH;
  } else {
    // Outside the texture: nothing to show, and no pivot to divide out.
    s.x = static_cast<int>(std::min(x, W));
    s.yFromTop = 0;
  }
  // Mirroring is only a flag here; the rectangle itself was built from the absolute width.
  out.option.mirror = wid < 0;
  out.option.topFixX = static_cast<float>(static_cast<double>(tpfX) - ctrX);
  out.option.topFixY = static_cast<float>(static_cast<double>(tpfY) - ctrY);
  // Has to follow the two offsets above, which it reads.
  out.option.lean = RenderOption::leanOf(out.option);
  return out;
}

// The angle is taken against (0, -1), the offset that a top-fix point one pixel above the centre
// gives.
double RenderOption::leanOf(const RenderOption& option) {
  // A top-fix point on the centre has no direction (NaN): it counts as upright.
  const double lean = arithmetic::Dim3Ext::angleWith(arithmetic::Dim3(0.0, -1.0, 0.0), option.topFixDim3());
  return std::isnan(lean) ? 0.0 : lean;
}

std::int32_t SectionProp::hashCode() const {
  // Unsigned, so that overflow in the multiplications wraps instead of being undefined.
  std::uint32_t h = static_cast<std::uint32_t>(indX);
  for (std::int32_t f : {indY, wid, hei, ctrX, ctrY, tpfX, tpfY}) {
    h = (h * 397u) ^ static_cast<std::uint32_t>(f);
  }
  return static_cast<std::int32_t>(h);
}

}  // namespace render
