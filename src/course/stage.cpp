/*
 * Builds a stage from its catalogue images and queues them on a screen as the camera moves.
 * Stage::load reads the main image, takes the stage's size from it, makes a component for each
 * listed image it finds and hands them to build, which derives the walkable ranges and their
 * midpoints. The size has to come first, because a component computes its vertical shift from the
 * stage's height once, in its constructor. Drawing then turns the camera's corner into an offset
 * per component, using that shift and the image, stage and screen widths.
 */
#include "course/stage.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "core/diag_log.h"
#include "render/camera_r.h"
#include "render/common_renderer.h"
#include "render/image_assets.h"
#include "render/scr_manager_fp.h"
#include "system/const.h"

namespace course {

// ---------------------------------------------------------------- pasting types

double PastingType::topAlign(const StageComponent&) {
  return 0.0;
}

// In a stage 1600 high, an image 1000 high gets 1600 - 550 - 1000 = 50, which puts its bottom edge
// level with the main image's (-550 + 1600 = 50 + 1000).
double PastingType::bottomAlign(const StageComponent& component) {
  return component.stage->bottomY() - component.stageImage->worldHeight();
}

// ---------------------------------------------------------------- components

const std::vector<std::string>& StageComponent::uniqueKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> list;
    for (int i = 0; i < 3; ++i) list.push_back(core::format("stage{0}", i));
    return list;
  }();
  return keys;
}

StageComponent::StageComponent(Stage* stage, StageImage* stageImage, const PastingType& pastingType)
    : stage(stage), stageImage(stageImage) {
  // The count runs across all stages of the boot, so a key depends on creation order: the fourth
  // component made gets "stage0" again.
  std::int32_t& made = count();
  uniqueKey = uniqueKeyList()[static_cast<std::size_t>(made % 3)];
  ++made;
  // The align function reads stage and stageImage through this component, so both must be set by
  // now.
  shiftH = pastingType.calcShiftH(*this);
}

double StageComponent::calcIndX(const render::CameraR& camera, double x) {
  const double screenWidth = camera.sm ? camera.sm->azieleMaximizedWidth() : 0;
  const double scrollable = stage->width - screenWidth;
  if (scrollable == 0.0) {
    // A stage exactly one screen wide has nothing to scroll over.
    if (!noScrollLogged_) {
      core::log::write("stage " + stage->name + " is exactly one screen wide (" +
                       std::to_string(screenWidth) + "): drawn without scrolling");
      noScrollLogged_ = true;
    }
    return 0.0;
  }
  // Image 3000, stage 2000 and screen 1000 wide give a factor of 2, so a camera at x 500 shifts
  // the image by 1000.
  return (stageImage->worldWidth() - screenWidth) / scrollable * x;
}

double StageComponent::calcIndY(double stageIndY, double shiftH) {
  return std::max(stageIndY - shiftH, 0.0);
}

double StageComponent::calcPosY(double stageIndY, double shiftH) {
  return stageIndY - shiftH >= 0 ? 0.0 : -(stageIndY - shiftH);
}

void StageComponent::draw(const render::CameraR& camera, double y, render::RenderKey key) {
  if (!camera.sm) return;
  render::ScrManagerFP* sm = camera.sm->scrManager();
  if (!sm) return;
  const arithmetic::Dim3& lt = camera.roiLT;
  const std::int32_t posX = -Const::Const::azieleMinimize(calcIndX(camera, lt.x()));
  // At most one of the two terms is non-zero. Before scaling, with shiftH -550, a camera at z -100
  // gives 0 - 450 and z -600 gives 50 - 0.
  const std::int32_t posY =
      Const::Const::azieleMinimize(calcPosY(lt.z())) - Const::Const::azieleMinimize(calcIndY(lt.z()));
  const double zoom = stageImage->publishZoomRate();
  // The stage outlives the screens of the fights it is drawn in, so it keeps no key of any one
  // screen's table: the caller brings the key, or the text is interned on the way.
  (key ? render::CommonRenderer(key) : render::CommonRenderer(uniqueKey))
      .from(stageImage->scr, "")
      .to(sm, posX, posY, y, false, 0.0, render::Flash::ZERO, render::Alpha::ONE, zoom, zoom)
      .draw(true);
}

// ---------------------------------------------------------------- stages

std::unique_ptr<StageComponent> Stage::ImageKeyAndPastingType::toComponent(render::StageImageAssets& images,
                                                                           Stage* stage) const {
  StageImage* image = images.get(imageKey);
  // load skips a null, so a stage can end up with fewer components than ips.
  if (!image) return nullptr;
  auto component = std::make_unique<StageComponent>(stage, image, *pastingType);
  component->forYrealm = forYrealm;
  return component;
}

plat::Task<> Stage::load(render::StageImageAssets* images, sys::InOutManagerFP* io) {
  if (loaded) co_return;
  StageImage* main = images ? images->get(name) : nullptr;
  if (!main) {
    core::log::write("stage " + name + ": the stage image catalogue has no picture \"" + name +
                     "\"; the stage has no picture");
  } else {
    co_await main->load(io);
    width = main->worldWidth();
    height = main->worldHeight();
  }
  std::vector<std::unique_ptr<StageComponent>> made;
  for (const ImageKeyAndPastingType& ip : ips) {
    if (!images) break;
    if (auto component = ip.toComponent(*images, this)) made.push_back(std::move(component));
  }
  build(std::move(made));
  // Set even when the picture was missing, so later calls neither retry nor log it again.
  loaded = true;
}

void Stage::build(std::vector<std::unique_ptr<StageComponent>> made) {
  components = std::move(made);
  // The first flagged component sets the ranges and later flagged ones are ignored. A 2000 x 1600
  // main image gives x 0 to 1999 and y -550 to 1049, with midpoints 999.5 and 249.5.
  const auto ranged = std::find_if(components.begin(), components.end(),
                                   [](const std::unique_ptr<StageComponent>& c) { return c->forYrealm; });
  const double imageWidth = ranged != components.end() ? (*ranged)->stageImage->worldWidth() : 0.0;
  const double imageHeight = ranged != components.end() ? (*ranged)->stageImage->worldHeight() : 0.0;
  xRealm = {0.0, imageWidth - 1};
  yRealm = {height - BOTTOM_SPACE_HEIGHT - imageHeight, height - BOTTOM_SPACE_HEIGHT - 1};
  // This looks at the first component whether or not it is the flagged one, and its corners
  // replace both ranges.
  if (!components.empty() && components.front()->stageImage->worldLTRBchanged) {
    const StageImage& main = *components.front()->stageImage;
    xRealm = {main.worldLT[0], main.worldRB[0]};
    yRealm = {main.worldLT[1] - BOTTOM_SPACE_HEIGHT, main.worldRB[1] - BOTTOM_SPACE_HEIGHT};
  }
  xMid = xRealm[0] + (xRealm[1] - xRealm[0]) * 0.5;
  yMid = yRealm[0] + (yRealm[1] - yRealm[0]) * 0.5;
}

void Stage::draw(const render::CameraR& camera, double y) {
  for (const std::unique_ptr<StageComponent>& component : components) component->draw(camera, y);
}

void Stage::draw(const render::CameraR& camera, double y, StageRenderKeys& keys) {
  render::ScrManagerFP* sm = camera.sm ? camera.sm->scrManager() : nullptr;
  if (!sm) return;
  render::RenderKeys& table = sm->renderKeys();
  // The count is compared too because load fills components after the stage exists: keys cached
  // from a draw before loading would be empty, and the loop below would index past them.
  if (keys.stage != this || keys.table != &table || keys.components.size() != components.size()) {
    keys.stage = this;
    keys.table = &table;
    keys.components.clear();
    for (const std::unique_ptr<StageComponent>& component : components)
      keys.components.push_back(table.intern(component->uniqueKey));
  }
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->draw(camera, y, keys.components[i]);
}

}  // namespace course
