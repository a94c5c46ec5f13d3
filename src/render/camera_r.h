#pragma once
// CameraR: the fight's camera. It turns world points into screen points for
// everything drawn in a fight, follows the positions it is given (the player's
// fighter), keeps its view inside the stage and glides toward its target a
// quarter of the remaining way each frame.
//
// World and screen: a world point is (x along the stage, y depth, z height);
// the screen plane has x to the right and a vertical that grows downward, y - z.
// World units become screen units at the sheet rate, truncated toward zero, so
// the 900 x 500 fight screen spans 7200 x 4000 world units.
//
// The view is kept as roiLT, its top-left corner in world units, as
// (x, 0, vertical). The fight runs the camera once per frame, before the world
// state and the owners; the world state refills catchOwners every frame, so the
// camera follows what was listed in the previous frame.
//
// The fight also lists everybody else on stage (frameOwners): the view keeps them in its frame
// where it can. When every fighter fits between the frame's margins, the followed point slides
// (left or right, no further than needed) until all of them are inside; when they are spread
// wider than the frame, the view moves toward the middle of the crowd as far as the followed
// fighter stays inside the margins; up and down the same, on the lanes the fighters stand on. The
// stage's limits still hold over both.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aziele_scale.h"
#include "core/coord_provider.h"
#include "core/dim3.h"
#include "core/per_boot.h"
#include "core/truncate.h"
#include "render/camera_screen.h"
#include "render/common_renderer.h"
#include "render/render_key.h"
#include "render/render_to_info.h"
#include "system/tree_runner.h"

namespace render {

class Scr;

class CameraR : public Tree::TreeRunner {
 public:
  using Dim3 = arithmetic::Dim3;

  // The centre when there is nothing to follow.
  static constexpr Dim3 DEFAULT_CENTER{0.0, 0.0, 3000.0};
  // The logical screen of fights and editors.
  static constexpr std::int32_t WIDTH = 900;
  static constexpr std::int32_t HEIGHT = 500;
  static constexpr double STAGE_DEFAULT_DEPTH = -10000;
  // Shadows and other flat extras.
  static constexpr double SHADE_DEFAULT_DEPTH = -9999;
  // The smallest depth, the reference of sprite distance.
  static constexpr double CAMERA_MIN_DEPTH = STAGE_DEFAULT_DEPTH;
  // The easing divisor: a quarter of the remaining way per frame.
  static constexpr std::int32_t CAMERA_MOVE_FRAME = 4;

  // The ten render keys "camera0" .. "camera9", handed to cameras in turn.
  static const std::vector<std::string>& uniqueKeyList();
  // The number of cameras made so far in this boot.
  struct Counter {
    std::int32_t count = 0;
  };
  static std::int32_t& count() { return core::PerBoot::current().get<Counter>().count; }

  explicit CameraR(CameraScreen* sm);

  CameraScreen* sm;
  // The view's top-left corner in world units, (x, 0, vertical).
  Dim3 roiLT{0.0, 0.0, 3000.0};
  // The positions followed; not owned. Their owner refills the list.
  std::vector<const core::CoordAndDirProvider*> catchOwners;
  // The others kept in frame where they fit (see the top of this file); not owned, refilled
  // by their owner. Empty: the view follows catchOwners alone.
  std::vector<const core::CoordAndDirProvider*> frameOwners;
  // How far inside the frame's left and right edges the framing keeps a fighter, in world units.
  static constexpr double FRAME_MARGIN = 800;
  // Where on the screen the framing keeps the fighters' feet (screen units): low enough for a
  // standing body to clear the fight screen's heads-up cells in the top corners, high enough to
  // stand above the bottom edge.
  static constexpr double FEET_TOP = 312;
  static constexpr double FEET_BOTTOM = 490;
  // The far limit of the view's bottom-right corner: the stage's size.
  Dim3 limitCoord{10000.0, 0.0, 100000.0};

  void run() override { calcRoiLT(); }

  // One easing step of the view toward the followed point, kept inside
  // (0, -9990) .. limitCoord minus the whole screen; the lower limit wins on a
  // stage smaller than the screen. A view exactly at (0, 0, 0) jumps there.
  void calcRoiLT();
  // DEFAULT_CENTER when nothing is followed, else averageCoord(), slid to frame frameOwners.
  Dim3 calcCenter() const;
  // The mean over the followed positions of 100 units ahead of each (by its
  // facing) and 450 units above its depth lane: (mean x, 0, mean vertical).
  Dim3 averageCoord() const;
  // The view's bottom-right corner: roiLT + coord2DofRB().
  Dim3 roiRB() const;
  // (screen width - 1, 0, screen height - 1) in world units.
  Dim3 coord2DofRB() const;
  void bindLimitCoord(const Dim3& coord) { limitCoord = coord; }

  // The screen point of a world point: ((x, 0, y - z) - roiLT) at the sheet
  // rate, each component truncated toward zero.
  Dim3 getDrawPos(const Dim3& coord) const;
  // getDrawPos's x and vertical, as the whole numbers a draw's position takes: the same
  // operations in the same order, here so that a particle's and a shadow's draw (several a
  // frame each) make no call for them.
  struct DrawPoint {
    std::int32_t x;
    std::int32_t v;
  };
  DrawPoint drawPoint(const Dim3& coord) const { return drawPoint(coord, core::AzieleScale::rate()); }
  // The same at the scale's rate as the caller read it (one read for several draws of a frame).
  DrawPoint drawPoint(const Dim3& coord, double rate) const {
    return {core::truncToInt(rate * (coord.x() - roiLT.x())),
            core::truncToInt(rate * ((coord.y() - coord.z()) - roiLT.z()))};
  }
  // The same for a point already in the screen plane, (x, 0, vertical).
  Dim3 getDrawPosFrom2D(const Dim3& coord2D) const;

  // Where a body standing (or flying) at p + addCoord outside the frame is drawn instead: at the
  // frame's edge, its feet at least EDGE_X inside the left and right edges (room for a body lying
  // along the ground), HEAD_ROOM below the top and FOOT_ROOM above the bottom (screen units), so a
  // fighter far from the others or thrown above the top is still seen. The addCoord that puts it
  // there; addCoord itself when inside.
  static constexpr double EDGE_X = 60;
  static constexpr double HEAD_ROOM = 160;
  static constexpr double FOOT_ROOM = 4;
  Dim3 intoFrame(const Dim3& p, const Dim3& addCoord) const;
  // How much higher than where it stands a body is drawn: its float while it stays in the air over
  // a raised landing height; nothing over the floor. What the body, its shadow and its numbers
  // are framed by.
  static constexpr Dim3 stayAirLift(double landingZ, double stayAirZ) {
    return landingZ > 0 ? Dim3(0.0, 0.0, stayAirZ) : Dim3(0.0, 0.0, 0.0);
  }

  // A draw destination on the screen plane at the provider's land-fixed point
  // plus addCoord: at depth of that point's y, mirrored when the provider faces
  // left, no rotation, no flash, opaque, zoom 1, default material. Returned
  // with the caller's render key.
  std::pair<RenderToInfo, std::string> createRenderToInfoPlane(const core::CoordAndDirProvider& cdProvider,
                                                               std::string rsr, const Dim3& addCoord) const;

  // Queues the main section of shadeScr under srkey at the screen point of p, at the shadows'
  // depth, zoomed by zoomRate on both axes, unflashed and opaque. Fighters' shadows and the
  // player's mark are drawn so.
  void drawAdditional(const Scr& shadeScr, std::string_view srkey, const Dim3& p, double zoomRate) const;
  // The same from a source found beforehand, under a key interned beforehand (render_key.h):
  // no text is looked up or hashed; `alpha` lets a fighter's shadow and marks fade with its body.
  void drawAdditional(const CommonRenderer::F& shade, RenderKey srkey, const Dim3& p, double zoomRate,
                      Alpha alpha = Alpha::one()) const;

  const std::string& uniqueKey() const { return uniqueKey_; }
  void setUniqueKey(std::string key) { uniqueKey_ = std::move(key); }

 private:
  std::string uniqueKey_;
};

}  // namespace render
