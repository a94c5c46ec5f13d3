#include "render/camera_r.h"

#include <algorithm>

#include "core/aziele_scale.h"
#include "core/dim3_ext.h"
#include "core/exceptions.h"
#include "core/truncate.h"
#include "render/common_renderer.h"
#include "render/scr_manager_fp.h"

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
  // Room for the biggest crowds the fights field (24 a side with their helpers), so that a
  // fighter coming on stage in the middle of a fight grows no list.
  catchOwners.reserve(4);
  frameOwners.reserve(64);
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
  if (catchOwners.empty()) return DEFAULT_CENTER;
  const Dim3 c = averageCoord();
  if (frameOwners.empty()) return c;
  double lowest = 1e300, highest = -1e300, followed = 0.0;
  for (const core::CoordAndDirProvider* owner : catchOwners) {
    const double x = owner->ggetLandFixedCoord().x();
    followed += x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  followed /= static_cast<double>(catchOwners.size());
  for (const core::CoordAndDirProvider* owner : frameOwners) {
    const double x = owner->ggetLandFixedCoord().x();
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  const double half = sm->azieleMaximizeCenter().x() - FRAME_MARGIN;
  double x = c.x();
  if (highest - lowest <= 2 * half) {
    x = std::clamp(x, highest - half, lowest + half);
  } else {
    x = std::clamp((lowest + highest) / 2, followed - half, followed + half);
  }
  // Vertically the same, on the lanes: every fighter's feet between FEET_TOP and FEET_BOTTOM of
  // the screen where the lanes they stand on allow, else as the followed fighter has them.
  double farLane = 1e300, nearLane = -1e300;
  for (const auto* list : {&catchOwners, &frameOwners}) {
    for (const core::CoordAndDirProvider* owner : *list) {
      const double lane = owner->ggetLandFixedCoord().y();
      farLane = std::min(farLane, lane);
      nearLane = std::max(nearLane, lane);
    }
  }
  const double rate = core::AzieleScale::rate();
  const double middle = sm->azieleMaximizeCenter().z();
  // A lane's feet stand at (lane - centre + middle) x rate on the screen.
  const double lowestCentre = nearLane + middle - FEET_BOTTOM / rate;
  const double highestCentre = farLane + middle - FEET_TOP / rate;
  double v = c.z();
  if (lowestCentre <= highestCentre) v = std::clamp(v, lowestCentre, highestCentre);
  return Dim3(x, c.y(), v);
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

CameraR::Dim3 CameraR::intoFrame(const Dim3& p, const Dim3& addCoord) const {
  const Dim3 d = getDrawPos(Dim3Ext::add(p, addCoord));
  const double w = WIDTH, h = HEIGHT;
  double dx = 0, dz = 0;
  if (d.x() < EDGE_X) dx = EDGE_X - d.x();
  if (d.x() > w - EDGE_X) dx = w - EDGE_X - d.x();
  // Up the screen is up in height.
  if (d.z() < HEAD_ROOM) dz = d.z() - HEAD_ROOM;
  if (d.z() > h - FOOT_ROOM) dz = d.z() - (h - FOOT_ROOM);
  if (dx == 0 && dz == 0) return addCoord;
  const double rate = core::AzieleScale::rate();
  return Dim3(addCoord.x() + dx / rate, addCoord.y(), addCoord.z() + dz / rate);
}

CameraR::Dim3 CameraR::roiRB() const {
  return Dim3Ext::add(roiLT, coord2DofRB());
}

CameraR::Dim3 CameraR::coord2DofRB() const {
  return Dim3(sm->azieleMaximizedWidth() - 1, 0.0, sm->azieleMaximizedHeight() - 1);
}

CameraR::Dim3 CameraR::getDrawPos(const Dim3& coord) const {
  // getDrawPosFrom2D(gget2D(coord)) in one place, the same operations in the same order: every
  // particle and shadow comes here several times a frame.
  const double rate = core::AzieleScale::rate();
  return Dim3(core::truncToInt(rate * (coord.x() - roiLT.x())), core::truncToInt(rate * (0.0 - roiLT.y())),
              core::truncToInt(rate * ((coord.y() - coord.z()) - roiLT.z())));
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

void CameraR::drawAdditional(const CommonRenderer::F& shade, RenderKey srkey, const Dim3& p, double zoomRate,
                             Alpha alpha) const {
  const DrawPoint d = drawPoint(p);
  ScrManagerFP* screen = sm->scrManager();
  if (!screen) throw core::IllegalStateException("a draw needs the screen manager it is queued on");
  // The source and the key are ready: written once into its place in the queue, without a builder
  // (what to(screen, x, v, SHADE_DEFAULT_DEPTH, Flash::ZERO, alpha, zoomRate, zoomRate) makes).
  screen->enqueuePlain(srkey, shade, d.x, d.v, SHADE_DEFAULT_DEPTH, zoomRate, zoomRate, alpha);
}

}  // namespace render
