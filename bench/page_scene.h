/*
 * Sets up a page scene in two stages: the member initialisers create the engine and the shared
 * components, then the constructor creates one object per page id and links the components by
 * pointer. A derived scene can look up page objects in its own constructor, because this base is
 * complete by then.
 */
#pragma once
// The scene the page benchmarks run on: the page framework's shared components and every page
// object on the headless engine, over a system object that is always loaded and has no user.
#include <string>
#include <utility>

#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace bench {

// Answers each query with a constant, so the system side adds no loading or lookup work to a
// measured frame.
class BenchSystem final : public plat::Component, public Pages::PageSystem {
 public:
  player::User* usr() override { return nullptr; }
  bool menuDataLoadComplete() const override { return true; }
  bool frameRateInitialized() const override { return true; }
  Pages::SavedViewParam* savedViewParam() override { return nullptr; }
  const course::Chapter* chapterOf(const std::string&) const override { return nullptr; }
  const course::Course* courseOf(const std::string&) const override { return nullptr; }
};

struct BenchPageScene {
  // Declared first because the initialisers below create their objects in its scene, and members
  // are initialised in declaration order.
  plat::headless::HeadlessEngine engine;
  BenchSystem& system = engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<BenchSystem>();
  Pages::ViewManager& vm =
      engine.scene().create("ViewManager", Pages::ViewManager::kTag).addComponent<Pages::ViewManager>();
  Pages::ViewParam& vp =
      engine.scene().create("ViewParam", Pages::ViewParam::kTag).addComponent<Pages::ViewParam>();
  plat::SceneObject& fadeObject = engine.scene().create("fade");
  plat::FadeOverlay& fade = fadeObject.addComponent<plat::FadeOverlay>();
  Pages::FadeManager& fadeManager = fadeObject.addComponent<Pages::FadeManager>();

  BenchPageScene() {
    // Relies on the ids running from 0 to kPageObjectCount - 1 without a gap.
    for (int i = 0; i < Pages::kPageObjectCount; ++i) {
      const auto id = static_cast<Pages::PageObject>(i);
      plat::SceneObject& o = engine.scene().create(std::string(Pages::nameOf(id)));
      o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 900, 506});
      vm.setObject(id, &o);
    }
    // vm and vp point at each other, so these links wait until both components exist.
    vm.ZORQ = &system;
    vm.viewParam = &vp;
    vm.fadeManager = &fadeManager;
    fadeManager.fade = &fade;
    vp.ZORQ = &system;
    vp.viewManager = &vm;
  }

  // Each text gets the same 900 by 40 rect, whatever its parent.
  plat::TextWidget& text(const std::string& name, plat::RectTransform* parent, std::string value) {
    plat::SceneObject& o = engine.scene().create(name);
    o.addComponent<plat::RectTransform>(plat::Rect{0, 0, 900, 40}, parent);
    return o.addComponent<plat::TextWidget>(std::move(value));
  }
};

}  // namespace bench
