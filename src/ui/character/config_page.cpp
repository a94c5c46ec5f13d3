/*
 * Runs the settings dialog, with the sliders as the working copy of the player's settings.
 * onEnable loads the settings into the sliders; dragging and the step buttons then change only the
 * sliders, and onUpdate copies them back into the user's config and refreshes the audio volume.
 * The loading has to come first, or onUpdate would overwrite the settings with whatever the
 * sliders held. The names made in layout tie together the widgets found in build and the actions
 * listed in handlers.
 */
#include "ui/character/config_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

void SliderDrag::follow(float x) {
  const auto* rect = object().getComponent<plat::RectTransform>();
  if (!slider_ || !rect) return;
  const plat::Rect r = rect->screenRect();
  // A slider with no width would make the division below meaningless.
  if (r.w <= 0) return;
  const float f = std::clamp((x - r.x) / r.w, 0.0f, 1.0f);
  float v = f * slider_->maxValue();
  // Snaps to the nearest step, then the minimum is applied. For the frame rate, a pointer at 80%
  // gives 48, then 48 / 30 = 1.6, which rounds to 2 and sets 60; at 20% it gives 12, which rounds
  // to 0 and is raised to 30.
  if (step_ > 0) v = std::round(v / step_) * step_;
  slider_->setValue(std::max(v, min_));
}

void ConfigPage::layout(LayoutTable& t) {
  // The dialog lies over whatever page opened it.
  t.dialog("configDialog", "", {200, 90, 500, 330});
  t.text("configTitle", "configDialog", {0, 14, 500, 34}, L("設定", "Settings"), 26, kGold);
  const char* rows[3] = {"configBgm", "configSe", "configFps"};
  const sys::Lstring labels[3] = {L("BGM", "Music"), L("効果音", "Sound"), L("フレームレート", "Frame rate")};
  for (int i = 0; i < 3; ++i) {
    const std::string n = rows[i];
    const float y = 70.0f + 70.0f * static_cast<float>(i);
    t.text(n + "Label", "configDialog", {20, y, 130, 30}, labels[i], 18, kPale);
    // The same string names the button and its action, so it has to agree with the entries in
    // handlers.
    t.button(n + "Down", "configDialog", {150, y, 36, 30}, L("－", "-"), n + "Down", 18);
    // Eight down and 14 high puts the slider's middle at y + 15, level with the middle of the
    // 30-high buttons.
    t.slider(n, "configDialog", {196, y + 8, 200, 14});
    t.button(n + "Up", "configDialog", {406, y, 36, 30}, L("＋", "+"), n + "Up", 18);
    t.text(n + "Value", "configDialog", {446, y, 50, 30}, {}, 18);
  }
  t.button("configClose", "configDialog", {175, 270, 150, 46}, L("閉じる", "Close"), "closeConfigDialog", 22);
}

ConfigPage& ConfigPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.bgm = widget<plat::SliderWidget>(built, "configBgm");
  w.se = widget<plat::SliderWidget>(built, "configSe");
  w.fps = widget<plat::SliderWidget>(built, "configFps");
  w.bgmValue = widget<plat::TextWidget>(built, "configBgmValue");
  w.seValue = widget<plat::TextWidget>(built, "configSeValue");
  w.fpsValue = widget<plat::TextWidget>(built, "configFpsValue");
  // follow scales the pointer's position by the maximum, so these ranges decide what a drag can
  // reach.
  if (w.bgm) w.bgm->setMaxValue(kMaxVolume);
  if (w.se) w.se->setMaxValue(kMaxVolume);
  if (w.fps) w.fps->setMaxValue(kMaxFps);
  built.find("configBgm")->addComponent<SliderDrag>(w.bgm, 0.0f, 1.0f);
  built.find("configSe")->addComponent<SliderDrag>(w.se, 0.0f, 1.0f);
  // The track runs from 0 to 60, not from 30, so its whole left half gives the minimum.
  built.find("configFps")->addComponent<SliderDrag>(w.fps, kMinFps, 30.0f);
  plat::SceneObject* root = built.find("configDialog");
  auto& page = root->addComponent<ConfigPage>(w);
  bindPageScene(built, vm);
  vm.setObject(PageObject::configDialog, root);
  return page;
}

std::vector<KelvanePage::Handler> ConfigPage::handlers() {
  return {{"configBgmDown", [this] { step(w.bgm, -1, 0, kMaxVolume); }},
          {"configBgmUp", [this] { step(w.bgm, 1, 0, kMaxVolume); }},
          {"configSeDown", [this] { step(w.se, -1, 0, kMaxVolume); }},
          {"configSeUp", [this] { step(w.se, 1, 0, kMaxVolume); }},
          {"configFpsDown", [this] { step(w.fps, -30, kMinFps, kMaxFps); }},
          {"configFpsUp", [this] { step(w.fps, 30, kMinFps, kMaxFps); }}};
}

void ConfigPage::step(plat::SliderWidget* slider, float by, float minValue, float maxValue) {
  // Clamped after the addition, so a step past an end stops at the end: a frame rate of 45 stepped
  // up by 30 gives 75 and becomes 60.
  if (slider) slider->setValue(std::clamp(slider->value() + by, minValue, maxValue));
}

void ConfigPage::onEnable() {
  // Opened: the sliders start from the settings.
  player::User* u = user();
  if (!u) return;
  if (w.bgm) w.bgm->setValue(u->config.bgmVolume);
  if (w.se) w.se->setValue(u->config.seVolume);
  // A stored frame rate outside 30 to 60 is brought into range before it is shown, and onUpdate
  // then writes the corrected value back.
  if (w.fps) w.fps->setValue(std::clamp(u->config.targetFps, kMinFps, kMaxFps));
  showValues();
}

void ConfigPage::pageUpdate() {
  showValues();
}

void ConfigPage::onUpdate() {
  player::User* u = user();
  if (!u) return;
  if (w.fps) u->config.targetFps = w.fps->value();
  if (w.bgm) u->config.bgmVolume = w.bgm->value();
  if (w.se) u->config.seVolume = w.se->value();
  // Called after the volumes are written, so that it works with this frame's values.
  if (viewManager && viewManager->audioManager) viewManager->audioManager->ChangeBaseVolume(1.0f);
  showValues();
}

void ConfigPage::showValues() {
  // Integers only: the texts stay short enough to be kept without allocating.
  const auto show = [](plat::TextWidget* t, plat::SliderWidget* s) {
    if (!t || !s) return;
    char buf[16];
    // Rounded, not cut off, so 7.6 shows as 8. Sixteen characters hold any 32-bit integer with its
    // sign and the end mark.
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(std::lround(s->value())));
    t->assignText(buf);
  };
  show(w.bgmValue, w.bgm);
  show(w.seValue, w.se);
  show(w.fpsValue, w.fps);
}

}  // namespace Pages
