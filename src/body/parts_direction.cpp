// What a solved pose decides for drawing: the draw order, the bounding box,
// the image variants and their own directions, and each part's draw request.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "body/joint.h"
#include "body/parts.h"
#include "body/parts_with_draw_order.h"
#include "body/pmex_property.h"
#include "core/angle_ext.h"
#include "core/truncate.h"
#include "system/const.h"

namespace body {

using arithmetic::Dim3;
using arithmetic::Dim3Ext;

double PmexProperty::ggetDrawPriority(const PartsProperty& p) const {
  // The wings are always at the back, the left one first.
  if (p.parts->key == &PK::WING_L) return -1000000;
  if (p.parts->key == &PK::WING_R) return -999999;
  const PartsParam& param = p.parts->param;
  const double fromY = param.from ? coord(param.from->key).y() : 0.0;
  const double toY = param.to ? coord(param.to->key).y() : 0.0;
  return param.drawPriority - fromY - toY + (param.lr == PartsParam::LR::R ? 0.1 : 0.0);
}

void PmexProperty::drawOrderDecision() {
  // A stable insertion sort on the stack, the priorities computed once each:
  // at most one entry per part, entries arrive in key order, and the library's
  // stable sort would allocate its buffer on every solve. An entry moves in
  // front of an earlier one only when its priority compares below it
  // (PartsWithDrawOrder::compareTo), so equal priorities keep key order.
  std::array<const PK*, PK::memberCount()> keys{};
  std::array<double, PK::memberCount()> priorities{};
  std::size_t n = 0;
  for (auto [key, pp] : pMap) {
    const double priority = ggetDrawPriority(pp);
    const PK* const partKey = pp.parts->key;
    std::size_t at = n++;
    while (at > 0 && PartsWithDrawOrder::below(priority, priorities[at - 1])) {
      keys[at] = keys[at - 1];
      priorities[at] = priorities[at - 1];
      --at;
    }
    keys[at] = partKey;
    priorities[at] = priority;
  }
  drawPartsOrder.clear();
  for (std::size_t i = 0; i < n; ++i) drawPartsOrder.push_back(keys[i]);
  drawPartsOrderManual = drawPartsOrder;
  isManualDrawOrder = true;
}

void PmexProperty::areaDecision() {
  double minX = 9999999;
  double maxX = -9999999;
  double minZ = 9999999;
  double maxZ = -9999999;
  for (const JK* j : areaBaseJoints) {
    const Dim3 c = coord(j);
    minX = std::min(minX, c.x());
    maxX = std::max(maxX, c.x());
    minZ = std::min(minZ, c.z());
    maxZ = std::max(maxZ, c.z());
  }
  existsArea = PoseArea{Dim3(minX, -200, maxZ), Dim3(maxX, 200, minZ)};
  existsAreaXrev = PoseArea{Dim3(-maxX, -200, maxZ), Dim3(-minX, 200, minZ)};
}

TypeAndDir PmexProperty::calcSkirtTypeAndDir() const {
  const Dim3 c = Dim3Ext::ycut(coord(&JK::CROTCH));
  const Dim3 vL = Dim3Ext::sub(Dim3Ext::ycut(coord(&JK::KNEE_L)), c);
  const Dim3 vR = Dim3Ext::sub(Dim3Ext::ycut(coord(&JK::KNEE_R)), c);
  const Dim3 dir = Dim3Ext::add(Dim3Ext::setLength(vL, 1), Dim3Ext::setLength(vR, 1));
  // A thigh without x or z extent has no spread (NaN counts as 0 degrees).
  const std::int32_t a = AngleExt::absDeg(Angle(Dim3Ext::angleWith(vL, vR)));
  const std::string_view type = a < 60 ? "" : a < 120 ? "5" : "10";
  return TypeAndDir::fixed(type, dir);
}

TypeAndDir PmexProperty::calcLongSkirtTypeAndDir() const {
  const LongSkirtC11 one = judgeNumberOneJoints();
  const auto [two1, two2] = judgeNumberTwoJoints(one);
  const std::string type = one.type()->typeStr(two1, two2);
  const Dim3 c = propXZ(&JK::CROTCH);
  const Dim3 vL = Dim3Ext::sub(propXZ(one.numberOneLeftJoint), c);
  const Dim3 vR = Dim3Ext::sub(propXZ(one.numberOneRightJoint), c);
  const Dim3 dir = Dim3Ext::add(Dim3Ext::setLength(vL, 1), Dim3Ext::setLength(vR, 1));
  return TypeAndDir::fixed(type, dir);
}

void PmexProperty::typeAndDirDecision() {
  // Both skirts' variants depend on these joints alone: when they stand bit
  // for bit where they stood at a solve before, so do the variants.
  std::array<Dim3, longSkirtBase5joints.size()> at;
  for (std::size_t i = 0; i < at.size(); ++i) at[i] = coord(longSkirtBase5joints[i]);
  const auto sameBits = [](const Dim3& a, const Dim3& b) {
    return std::bit_cast<std::uint64_t>(a.x()) == std::bit_cast<std::uint64_t>(b.x()) &&
           std::bit_cast<std::uint64_t>(a.y()) == std::bit_cast<std::uint64_t>(b.y()) &&
           std::bit_cast<std::uint64_t>(a.z()) == std::bit_cast<std::uint64_t>(b.z());
  };
  bool known = skirtVariants_.known;
  for (std::size_t i = 0; known && i < at.size(); ++i) known = sameBits(at[i], skirtVariants_.joints[i]);
  if (!known) skirtVariants_ = SkirtVariants{at, calcLongSkirtTypeAndDir(), calcSkirtTypeAndDir(), true};
  LONGSKIRT().typeAndDir = skirtVariants_.longSkirt;
  SKIRT().typeAndDir = skirtVariants_.skirt;
  WING_L().typeAndDir = TypeAndDir::wing();
  WING_R().typeAndDir = WING_L().typeAndDir;
  WEAPON_L().typeAndDir = TypeAndDir::weaponLeft();
  WEAPON_R().typeAndDir = TypeAndDir::weaponRight();
}

render::RenderToInfo PmexProperty::toArgConvert(const PartsProperty& pp, const TypeAndDir& typeAndDir,
                                                const render::RenderToInfo& toInfo, double publishZoomX,
                                                double publishZoomY) const {
  return toArgConvert(pp, typeAndDir, toInfo, publishZoomX, publishZoomY, std::sin(toInfo.rot),
                      std::cos(toInfo.rot), Const::Const::azieleMinimizeRatee());
}

render::RenderToInfo PmexProperty::toArgConvert(const PartsProperty& pp, const TypeAndDir& typeAndDir,
                                                const render::RenderToInfo& toInfo, double publishZoomX,
                                                double publishZoomY, double sinRot, double cosRot,
                                                double minimizeRate) const {
  return toArgConvert(pp.parts->key, pp.drawPos.value_or(std::array<std::int32_t, 2>{0, 0}),
                      pp.finRotDouble(), typeAndDir, toInfo, publishZoomX, publishZoomY, sinRot, cosRot,
                      minimizeRate);
}

render::RenderToInfo PmexProperty::toArgConvert(const PK* key, const std::array<std::int32_t, 2>& drawPos,
                                                double finRot, const TypeAndDir& typeAndDir,
                                                const render::RenderToInfo& toInfo, double publishZoomX,
                                                double publishZoomY, double s, double c,
                                                double minimizeRate) {
  // Const::azieleMinimize, with the rate read once per pose.
  const std::int32_t a = core::truncToInt(minimizeRate * drawPos[0]);
  const std::int32_t b = core::truncToInt(minimizeRate * drawPos[1]);
  const double e = toInfo.xrev ? -(toInfo.zoomX * a) : toInfo.zoomX * a;
  const std::int32_t x = core::truncToInt(toInfo.posX + e * c + toInfo.zoomY * b * s);
  const std::int32_t y = core::truncToInt(toInfo.posY + toInfo.zoomY * b * c - e * s);
  double rotation;
  if (typeAndDir.dirChangeFlg()) {
    // The picture follows its own direction on screen, whatever the fighter's
    // turn and facing. A direction of no length (legs spread exactly opposite)
    // has no angle: drawn upright.
    rotation = Dim3Ext::angleWith(typeAndDir.dir, vertical);
    if (std::isnan(rotation)) rotation = 0.0;
  } else {
    rotation = toInfo.xrev ? finRot - toInfo.rot : finRot + toInfo.rot;
  }
  const render::Alpha alpha = key == &PK::LONGSKIRT ? toInfo.alpha.multiple(0.7) : toInfo.alpha;
  return render::RenderToInfo::of(toInfo.sm, x, y, toInfo.depth, toInfo.xrev, rotation, toInfo.flash, alpha,
                                  toInfo.zoomX * publishZoomX, toInfo.zoomY * publishZoomY, toInfo.matType);
}

}  // namespace body
