/*
 * Does the arithmetic on one part's values within a pose: mirroring and blending what the author
 * set, and combining it with what the solve derived. reset() clears the derived angles before a
 * solve; fixAziEle() and fixDrawPos() turn the new results into final angles and a draw position,
 * so they belong after it.
 */
#include "body/parts_property.h"

#include <cstdlib>

#include "body/joint.h"
#include "body/parts.h"
#include "body/parts_library.h"
#include "body/pmex_property.h"
#include "core/angle_ext.h"
#include "core/dim3_ext.h"
#include "core/exceptions.h"
#include "core/truncate.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

PartsProperty PartsProperty::nan(const PartsLibrary& tables) {
  return PartsProperty(tables.get(PartsLibrary::Key::NAN_));
}

PartsProperty& PartsProperty::setExceptParts(const PartsProperty& pp) {
  relazi = pp.relazi;
  azi = pp.azi;
  ele = pp.ele;
  rot = pp.rot;
  vec = pp.vec;
  return *this;
}

void PartsProperty::xrevSet() {
  relazi = relazi.multiple(-1.0);
  azi = azi.multiple(-1.0);
  rot = rot.multiple(-1.0);
}

// finAzi, finEle, drawPos and hidden are not touched, so they keep the previous solve's values
// until something writes them again.
PartsProperty& PartsProperty::reset() {
  calcedAzi = Angle::zero();
  calcedEle = Angle::zero();
  calcedRot = Angle::zero();
  core = Dim3::DUMMY;
  dir = Dim3::DUMMY;
  return *this;
}

void PartsProperty::fixAziEle() {
  finAzi = AngleExt::add(calcedAzi, azi);
  finEle = AngleExt::add(calcedEle, ele);
}

void PartsProperty::fixDrawPos(const PmexProperty& pmex) {
  const Joint* center = parts ? parts->param.drawCenter : nullptr;
  // Returning here leaves drawPos as it was, which is none if it was never set.
  if (!center) return;
  const Dim3 c = pmex.coord(center->key);
  // The offset is added before truncating, so fractions count together: joint x 10.6 with offset
  // 0.5 gives 11, and joint z -20.2 with offset -2 gives 22.
  drawPos =
      std::array<std::int32_t, 2>{core::truncToInt(c.x() + vec.x()), core::truncToInt(-c.z() - vec.z())};
}

std::array<std::int32_t, 2> PartsProperty::fixAngle(std::int32_t a, std::int32_t b) {
  // Whole turns in one step (in 64 bits, so that no difference overflows). The
  // result differs by at most half a turn; the walk of a turn at a time would
  // never end on exactly half a turn.
  std::int64_t a2 = a;
  std::int64_t b2 = b;
  std::int64_t& moving = a >= b ? a2 : b2;
  const std::int64_t diff = a >= b ? a2 - b2 : b2 - a2;
  // Adding 359 rounds the number of turns up. For 350 and 0, (170 + 359) / 360 is 1 and 350
  // becomes -10; for 540 and 0 it is also 1, which leaves exactly 180.
  if (diff > 180) moving -= 360 * ((diff - 180 + 359) / 360);
  return {static_cast<std::int32_t>(a2), static_cast<std::int32_t>(b2)};
}

PartsProperty PartsProperty::midOf(const PartsProperty& oo, double n, double m) const {
  if (oo.parts != parts) throw core::IllegalArgumentException(MID_PARTS_MISMATCH);
  // Only authored values are blended; the derived fields of the result start at their defaults and
  // need a solve.
  return PartsProperty(parts, relazi.midOf(oo.relazi, n, m), azi.midOf(oo.azi, n, m), ele.midOf(oo.ele, n, m),
                       rot.midOf(oo.rot, n, m), Dim3Ext::midOf(vec, oo.vec, n, m));
}

std::string PartsProperty::toString() const {
  const std::string partsText = parts ? parts->param.nname : std::string("null");
  return "PartsProperty{components=" + partsText + ", relazi=" + std::to_string(relazi.radian()) +
         ", drawOrder=" + std::to_string(drawOrder) + "}";
}

}  // namespace body
