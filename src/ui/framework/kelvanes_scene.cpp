/*
 * Reads and sets properties of scene objects and widgets for the screens and their animations. The
 * three list readers return one entry per input, so callers can pair results with widgets by
 * index; a null pointer throws before anything is returned. ValueTo hands its tween to the
 * engine's tweens, reached through the object's scene.
 */
#include "ui/framework/kelvanes_scene.h"

#include "platform/engine.h"

namespace Pages {

namespace {
// The logical screen the layout rectangles are written in.
constexpr float kScreenWidth = 900;
constexpr float kScreenHeight = 506;
}  // namespace

std::vector<plat::Scale3> Kelvanes::getScales(std::span<plat::SceneObject* const> objects) {
  std::vector<plat::Scale3> out;
  out.reserve(objects.size());
  for (plat::SceneObject* o : objects) {
    const plat::RectTransform* t = need(o).getComponent<plat::RectTransform>();
    // The default Scale3 fills the place of an object without a RectTransform, as skipping it
    // would shift every later index.
    out.push_back(t ? t->localScale : plat::Scale3{});
  }
  return out;
}

std::vector<float> Kelvanes::getFontSizes(std::span<plat::TextWidget* const> texts) {
  std::vector<float> out;
  out.reserve(texts.size());
  for (plat::TextWidget* t : texts) out.push_back(need(t).fontSize());
  return out;
}

std::vector<float> Kelvanes::getValues(std::span<plat::SliderWidget* const> sliders) {
  std::vector<float> out;
  out.reserve(sliders.size());
  for (plat::SliderWidget* s : sliders) out.push_back(need(s).value());
  return out;
}

Kelvanes::Point Kelvanes::GetWorldMin(bool) {
  return {0, 0};
}

Kelvanes::Point Kelvanes::GetWorldMax(bool) {
  return {kScreenWidth, kScreenHeight};
}

void Kelvanes::destroy(plat::Component* component) {
  need(component).destroy();
  // The object can still be reached here because the component goes only at the end of the frame.
  component->object().destroy();
}

void Kelvanes::bindTextAndColor(plat::TextWidget* label, std::string text, const plat::Color& color) {
  need(label).setText(std::move(text));
  label->setColor(color);
}

void Kelvanes::ValueTo(plat::SceneObject* go, float from, float to, float time,
                       std::function<void(float)> update, plat::EaseType ease, plat::LoopType loop,
                       plat::TweenKey key) {
  plat::SceneObject& owner = need(go);
  plat::Tweens::of(owner.scene().engine()).valueTo(owner, from, to, time, std::move(update), ease, loop, key);
}

}  // namespace Pages
