#include "render/camera_r.h"

#include "core/dim3_ext.h"
#include "core/truncate.h"
#include "render/common_renderer.h"

namespace render {

using arithmetic::Dim3Ext;

const std::vector<std::string>& CameraR::uniqueKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int i = 0; i < 10; ++i) k.push_back("camera" + std::to_string(i));
    return k;
  }();
  return keys;
}

CameraR::CameraR(CameraScreen* sm) : sm(sm) {
  std::int32_t& made = count();
  uniqueKey_ = uniqueKeyList()[static_cast<std::size_t>(made % 10)];
  ++made;
}

void CameraR::calcRoiLT() {
  const Dim3 c = calcCenter();
  const Dim3 h = sm->azieleMaximizeCenter();
  const Dim3 target = Dim3Ext::sub(c, h);
  const Dim3 lo(0.0, 0.0, -9990.0);
  const Dim3 hi = Dim3Ext::sub(Dim3Ext::sub(limitCoord, h), h);
  const Dim3 clamped = Dim3Ext::areaCoerceInNew(target, lo, hi);
  if (roiLT == Dim3::ZERO) {
    roiLT = clamped;
    return;
  }
  roiLT = Dim3Ext::add(roiLT, Dim3Ext::multiple(Dim3Ext::sub(clamped, roiLT), 1.0 / CAMERA_MOVE_FRAME));
}

CameraR::Dim3 CameraR::calcCenter() const {
  return catchOwners.empty() ? DEFAULT_CENTER : averageCoord();
}

CameraR::Dim3 CameraR::averageCoord() const {
  double x = 0.0;
  double v = 0.0;
  for (const core::CoordAndDirProvider* owner : catchOwners) {
    const Dim3 c = owner->ggetLandFixedCoord();
    x += owner->isLeft() ? c.x() - 100 : c.x() + 100;
    v += c.y() - 450;
  }
  const double n = static_cast<double>(catchOwners.size());
  return Dim3(x / n, 0.0, v / n);
}

CameraR::Dim3 CameraR::roiRB() const {
  return Dim3Ext::add(roiLT, coord2DofRB());
}

CameraR::Dim3 CameraR::coord2DofRB() const {
  return Dim3(sm->azieleMaximizedWidth() - 1, 0.0, sm->azieleMaximizedHeight() - 1);
}

CameraR::Dim3 CameraR::getDrawPos(const Dim3& coord) const {
  return getDrawPosFrom2D(Dim3Ext::gget2D(coord));
}

CameraR::Dim3 CameraR::getDrawPosFrom2D(const Dim3& coord2D) const {
  return Dim3Ext::azieleMinimize(Dim3Ext::sub(coord2D, roiLT));
}

std::pair<RenderToInfo, std::string> CameraR::createRenderToInfoPlane(
    const core::CoordAndDirProvider& cdProvider, std::string rsr, const Dim3& addCoord) const {
  const Dim3 p = Dim3Ext::add(cdProvider.ggetLandFixedCoord(), addCoord);
  const Dim3 d = getDrawPos(p);
  RenderToInfo toInfo = RenderToInfo::of(sm->scrManager(), d.x(), d.z(), p.y(), cdProvider.isLeft(), nullptr);
  return {toInfo, std::move(rsr)};
}

void CameraR::drawAdditional(const Scr& shadeScr, std::string_view srkey, const Dim3& p,
                             double zoomRate) const {
  const Dim3 d = getDrawPos(p);
  CommonRenderer(srkey)
      .from(shadeScr, "")
      .to(sm->scrManager(), core::truncToInt(d.x()), core::truncToInt(d.z()), SHADE_DEFAULT_DEPTH, zoomRate,
          zoomRate)
      .draw(false);
}

void CameraR::drawAdditional(const CommonRenderer::F& shade, RenderKey srkey, const Dim3& p,
                             double zoomRate) const {
  const Dim3 d = getDrawPos(p);
  // The source and the key are ready: queued without a builder.
  CommonRenderer::draw(srkey, shade,
                       CommonRenderer::T(sm->scrManager(), core::truncToInt(d.x()), core::truncToInt(d.z()),
                                         SHADE_DEFAULT_DEPTH, false, 0.0, Flash::ZERO, Alpha::ONE, zoomRate,
                                         zoomRate, &FightMaterialType::DEFAULT),
                       false);
}

}  // namespace render
