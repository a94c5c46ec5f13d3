#pragma once
// Stage: the arena of one course step, a background picture whose size gives the area the
// fighters may move in. It is built from one or more stage images (render/stage_image.h), each
// drawn as a StageComponent; the stage library gives every stage exactly one, its main image,
// bottom-aligned and setting the walkable ranges.
//
// World units: x along the stage, y the depth lane, z the height; a picture covers
// worldWidth() x worldHeight() of them. The walkable depth range lies BOTTOM_SPACE_HEIGHT (550)
// below the picture's vertical range:
//
//   xRealm = [0, image world width - 1]
//   yRealm = [height - 550 - image world height, height - 550 - 1]   ([-550, height - 551])
//
// unless the main image's side file narrowed them (xRealm from its corners' x, yRealm from
// their y minus 550). The world keeps fighters within [xRealm[0] + 200, xRealm[1] - 200] and
// yRealm.
//
// Drawing, each frame, every component in order, with L the camera's top-left corner (x, 0,
// vertical) and S the screen's width in world units:
//   x: calcIndX = (image width - S) / (stage width - S) x L.x, drawn at -calcIndX: an image as
//      wide as the stage scrolls with the camera, a narrower or wider one proportionally slower
//      or faster (parallax), its right edge reaching the screen's when the camera reaches the
//      stage's end. A stage exactly one screen wide cannot scroll: it is drawn unscrolled (and
//      that is logged once) rather than dividing by zero.
//   y: max(L.z - shiftH, 0) above the screen's top, or pushed down by -(L.z - shiftH) when the
//      camera looks above the image.
// The picture is queued whole at the stage's depth, zoomed by its publishZoomRate, as a target
// of window effects. A steady frame allocates nothing.
//
// Loading reads only the main image (with its side file); a stage loads once. A stage whose
// main image the catalogue lacks is logged and has no picture and a zero size.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kelvane_enum.h"
#include "core/per_boot.h"
#include "platform/task.h"
#include "render/render_key.h"
#include "render/stage_image.h"

namespace render {
class CameraR;
class StageImageAssets;
}  // namespace render
namespace sys {
class InOutManagerFP;
}

namespace course {

class Stage;
class StageComponent;

#define VOP_PASTING_TYPE_MEMBERS(X)    \
  X(TOP_ALIGN, &PastingType::topAlign) \
  X(BOTTOM_ALIGN, &PastingType::bottomAlign)

// How a component's image is placed vertically: the shift of its top from the stage's.
class PastingType final : public core::KelvaneEnum<PastingType> {
  KELVANE_ENUM(PastingType, VOP_PASTING_TYPE_MEMBERS)
 public:
  using ShiftFunction = double (*)(const StageComponent& component);
  ShiftFunction calcShiftH;

 private:
  // 0.
  static double topAlign(const StageComponent& component);
  // The stage's bottomY() minus the image's world height: -550 for the main image.
  static double bottomAlign(const StageComponent& component);
  constexpr PastingType(core::EnumSeed seed, ShiftFunction calcShiftH)
      : KelvaneEnum(seed), calcShiftH(calcShiftH) {}
};

#define VOP_PASTING_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(PastingType, NAME, __VA_ARGS__)
VOP_PASTING_TYPE_MEMBERS(VOP_PASTING_TYPE_DEFINE)
#undef VOP_PASTING_TYPE_DEFINE

class Stage;

// The render keys of a stage's components interned in one screen's key table. The stage outlives
// the screens it is drawn on, so what draws it on a screen (a fight's course state) keeps them.
struct StageRenderKeys {
  const Stage* stage = nullptr;
  const render::RenderKeys* table = nullptr;
  std::vector<render::RenderKey> components;
};

class StageComponent {
 public:
  // The three render keys "stage0", "stage1", "stage2", taken by the components in turn.
  static const std::vector<std::string>& uniqueKeyList();
  // How many components this boot has made (core/per_boot.h).
  struct Counter {
    std::int32_t count = 0;
  };
  static std::int32_t& count() { return core::PerBoot::current().get<Counter>().count; }

  StageComponent(Stage* stage, StageImage* stageImage, const PastingType& pastingType);

  std::string uniqueKey;
  Stage* stage;
  StageImage* stageImage;
  double shiftH;
  bool forYrealm = false;

  // The terms of drawing (see the top of stage.h).
  double calcIndX(const render::CameraR& camera, double x);
  static double calcIndY(double stageIndY, double shiftH);
  static double calcPosY(double stageIndY, double shiftH);
  double calcIndY(double stageIndY) const { return calcIndY(stageIndY, shiftH); }
  double calcPosY(double stageIndY) const { return calcPosY(stageIndY, shiftH); }

  // Queues the image on the camera's screen at depth y, under key when it is one (interned in
  // that screen's table), else under uniqueKey by its text.
  void draw(const render::CameraR& camera, double y, render::RenderKey key = {});

 private:
  bool noScrollLogged_ = false;
};

class Stage {
 public:
  static constexpr std::int32_t BOTTOM_SPACE_HEIGHT = 550;

  struct ImageKeyAndPastingType {
    std::string imageKey;
    const PastingType* pastingType;
    bool forYrealm;
    static ImageKeyAndPastingType ip(std::string imageKey, const PastingType& pastingType,
                                     bool setForYrealm) {
      return {std::move(imageKey), &pastingType, setForYrealm};
    }
    // The component of the catalogue's image of that name; null when the catalogue lacks it.
    std::unique_ptr<StageComponent> toComponent(render::StageImageAssets& images, Stage* stage) const;
  };

  Stage(std::string name, std::vector<ImageKeyAndPastingType> ips)
      : name(std::move(name)), ips(std::move(ips)) {}
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  std::string name;
  double width = 0.0;
  double height = 0.0;
  std::vector<ImageKeyAndPastingType> ips;
  bool loaded = false;
  std::vector<std::unique_ptr<StageComponent>> components;
  std::array<double, 2> xRealm{0.0, 0.0};
  std::array<double, 2> yRealm{0.0, 0.0};
  double xMid = 0.0;
  double yMid = 0.0;

  double bottomY() const { return height - BOTTOM_SPACE_HEIGHT; }

  // Reads the main image and builds the stage; nothing once loaded.
  plat::Task<> load(render::StageImageAssets* images, sys::InOutManagerFP* io);
  // Every component in order, at depth y.
  void draw(const render::CameraR& camera, double y);
  // The same under the components' keys interned in the camera's screen's table, kept in keys by
  // the caller (made there on the first draw, and again once the stage or the table changes).
  void draw(const render::CameraR& camera, double y, StageRenderKeys& keys);
  // The walkable ranges from the components (see the top of stage.h).
  void build(std::vector<std::unique_ptr<StageComponent>> made);
};

}  // namespace course
