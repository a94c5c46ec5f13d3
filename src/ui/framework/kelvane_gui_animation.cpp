/*
 * Runs short value tweens and maps each value onto the alpha, scale, font size or slider value of
 * a list of widgets. The constructors check their lists for nulls, and those that resize or fill
 * also record the current numbers. animeStartCoroutine runs the task from animeIEnumerator, which
 * passes the callback made by anime through tween to Kelvanes::ValueTo. The callback is made
 * together with the task, so a later change to the fields counts only from the next start.
 */
#include "ui/framework/kelvane_gui_animation.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "ui/framework/kelvanes_scene.h"

namespace Pages {

namespace {

// Returns the checked list so that a constructor can use it among its initializers, before a later
// one reads the widgets. An empty list passes.
template <class W>
std::vector<W*> nonNull(std::vector<W*> widgets) {
  for (W* w : widgets)
    if (!w) throw std::invalid_argument("an animation of a null widget");
  return widgets;
}

template <class W>
void setAlpha(const std::vector<W*>& widgets, float a) {
  // The colour is read anew at every step, so red, green and blue set by other code during the
  // tween are kept; only alpha is replaced.
  for (W* w : widgets) w->setColor(Kelvanes::alphaNew(w->color(), a));
}

// sizes[i] belongs to objects[i], and v is a percentage of that recorded scale, not of the current
// one, so repeated steps do not compound: a recorded 2 at v = 105 gives 2.1 each time. An object
// without a RectTransform is skipped, its entry in sizes only keeping the indices aligned.
void scaleAll(const std::vector<plat::SceneObject*>& objects, const std::vector<plat::Scale3>& sizes,
              float v) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (auto* t = objects[i]->getComponent<plat::RectTransform>()) {
      const plat::Scale3& s = sizes[i];
      t->localScale = plat::Scale3{s.x * v / 100, s.y * v / 100, s.z * v / 100};
    }
  }
}

// The key of an animation: its class and its first widget.
template <class W>
plat::TweenKey keyOf(const std::type_info& kind, const std::vector<W*>& widgets) {
  return plat::TweenKey{widgets.empty() ? nullptr : widgets.front(), &kind};
}

}  // namespace

plat::SceneObject* KelvaneGuiAnimation::ownerObject() const {
  return &behaviour->object();
}

void KelvaneGuiAnimation::animeStartCoroutine(float time) {
  // Nothing is queued for an inactive owner: once the object is shown, the caller has to start the
  // animation again.
  if (!behaviour->object().active()) return;
  behaviour->startTask(animeIEnumerator(time));
}

plat::Task<> KelvaneGuiAnimation::tween(plat::SceneObject* owner, float from, float to, float time,
                                        std::function<void(float)> update, plat::EaseType ease,
                                        plat::LoopType loop, plat::TweenKey key) {
  Kelvanes::ValueTo(owner, from, to, time, std::move(update), ease, loop, key);
  // One frame passes here, not the duration, so code that awaits this task may go on while the
  // animation is still running.
  co_await plat::nextFrame();
}

// ---------------------------------------------------------------- TextMeshFadeToggle
TextMeshFadeToggle::TextMeshFadeToggle(plat::Component& owner, plat::TextWidget* from, plat::TextWidget* to)
    : TextMeshFadeToggle(owner, std::vector<plat::TextWidget*>{from}, std::vector<plat::TextWidget*>{to}) {}
TextMeshFadeToggle::TextMeshFadeToggle(plat::Component& owner, std::vector<plat::TextWidget*> froms,
                                       std::vector<plat::TextWidget*> tos)
    : KelvaneGuiAnimation(owner),
      fadeToggleFroms(nonNull(std::move(froms))),
      fadeToggleTos(nonNull(std::move(tos))) {}
TextMeshFadeToggle::TextMeshFadeToggle(plat::Component& owner, plat::TextWidget* from)
    : TextMeshFadeToggle(owner, std::vector<plat::TextWidget*>{from}, {}) {}

std::function<void(float)> TextMeshFadeToggle::anime() const {
  return [froms = fadeToggleFroms, tos = fadeToggleTos](float v) {
    setAlpha(froms, v);
    setAlpha(tos, 1 - v);
  };
}

plat::Task<> TextMeshFadeToggle::animeIEnumerator(float time) {
  // The key takes only the first widget of froms, so a toggle with the same first text replaces
  // the running one even if its tos differ.
  return tween(ownerObject(), 1, 0, time, anime(), plat::EaseType::EASE_IN_OUT_EXPO,
               plat::LoopType::PING_PONG, keyOf(typeid(*this), fadeToggleFroms));
}

// ---------------------------------------------------------------- ImageFadeToggle
ImageFadeToggle::ImageFadeToggle(plat::Component& owner, plat::ImageWidget* from, plat::ImageWidget* to)
    : ImageFadeToggle(owner, std::vector<plat::ImageWidget*>{from}, std::vector<plat::ImageWidget*>{to}) {}
ImageFadeToggle::ImageFadeToggle(plat::Component& owner, std::vector<plat::ImageWidget*> froms,
                                 std::vector<plat::ImageWidget*> tos)
    : KelvaneGuiAnimation(owner),
      fadeToggleFroms(nonNull(std::move(froms))),
      fadeToggleTos(nonNull(std::move(tos))) {}
ImageFadeToggle::ImageFadeToggle(plat::Component& owner, plat::ImageWidget* from)
    : ImageFadeToggle(owner, std::vector<plat::ImageWidget*>{from}, {}) {}

std::function<void(float)> ImageFadeToggle::anime() const {
  return [froms = fadeToggleFroms, tos = fadeToggleTos](float v) {
    setAlpha(froms, v);
    setAlpha(tos, 1 - v);
  };
}

plat::Task<> ImageFadeToggle::animeIEnumerator(float time) {
  return tween(ownerObject(), 1, 0, time, anime(), plat::EaseType::EASE_IN_OUT_EXPO,
               plat::LoopType::PING_PONG, keyOf(typeid(*this), fadeToggleFroms));
}

// ---------------------------------------------------------------- ImageFadeIn
ImageFadeIn::ImageFadeIn(plat::Component& owner, plat::ImageWidget* image, float fromA, float toA)
    : ImageFadeIn(owner, std::vector<plat::ImageWidget*>{image}, fromA, toA) {}
ImageFadeIn::ImageFadeIn(plat::Component& owner, std::vector<plat::ImageWidget*> images, float fromA,
                         float toA)
    : KelvaneGuiAnimation(owner), images(nonNull(std::move(images))), fromA(fromA), toA(toA) {}

std::function<void(float)> ImageFadeIn::anime() const {
  return [images = images](float v) { setAlpha(images, v); };
}

plat::Task<> ImageFadeIn::animeIEnumerator(float time) {
  return tween(ownerObject(), fromA, toA, time, anime(), plat::EaseType::EASE_IN_QUAD, plat::LoopType::ONCE,
               keyOf(typeid(*this), images));
}

// ---------------------------------------------------------------- PopupGo
PopupGo::PopupGo(plat::Component& owner, std::vector<plat::SceneObject*> popGos)
    : KelvaneGuiAnimation(owner),
      popGos(nonNull(std::move(popGos))),
      popGoSizes(Kelvanes::getScales(this->popGos)) {}

// The scales recorded at construction are the 100 percent, so the animation should be built while
// popGos have their normal size.
std::function<void(float)> PopupGo::anime() const {
  return [objects = popGos, sizes = popGoSizes](float v) { scaleAll(objects, sizes, v); };
}

plat::Task<> PopupGo::animeIEnumerator(float time) {
  // easeType and loopType are read when the task is made, so the setters have to be called before
  // the start. With the defaults, a recorded scale of 1 swings between 0.95 and 1.05.
  return tween(ownerObject(), 95, 105, time, anime(), easeType, loopType, keyOf(typeid(*this), popGos));
}

// ---------------------------------------------------------------- PopupText
PopupText::PopupText(plat::Component& owner, std::vector<plat::TextWidget*> popTexts)
    : KelvaneGuiAnimation(owner),
      popTexts(nonNull(std::move(popTexts))),
      popTextSizes(Kelvanes::getFontSizes(this->popTexts)) {}

std::function<void(float)> PopupText::anime() const {
  return [texts = popTexts, sizes = popTextSizes](float v) {
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->setFontSize(sizes[i] * v / 100);
  };
}

plat::Task<> PopupText::animeIEnumerator(float time) {
  return tween(ownerObject(), 95, 105, time, anime(), plat::EaseType::LINEAR, plat::LoopType::PING_PONG,
               keyOf(typeid(*this), popTexts));
}

// ---------------------------------------------------------------- SpotPopup
SpotPopup::SpotPopup(plat::Component& owner, std::vector<plat::SceneObject*> popGos)
    : KelvaneGuiAnimation(owner),
      popGos(nonNull(std::move(popGos))),
      popGoSizes(Kelvanes::getScales(this->popGos)) {}

std::function<void(float)> SpotPopup::anime() const {
  return [objects = popGos, sizes = popGoSizes](float v) { scaleAll(objects, sizes, v); };
}

plat::Task<> SpotPopup::animeIEnumerator(float time) {
  // Counts down to 100 so that the objects end at their recorded scale: a scale of 1 starts at 3
  // and settles at 1.
  return tween(ownerObject(), 300, 100, time, anime(), plat::EaseType::EASE_OUT_BOUNCE, plat::LoopType::ONCE,
               keyOf(typeid(*this), popGos));
}

// ---------------------------------------------------------------- FillSlider
FillSlider::FillSlider(plat::Component& owner, std::vector<plat::SliderWidget*> sliders)
    : KelvaneGuiAnimation(owner),
      sliders(nonNull(std::move(sliders))),
      sliderValues(Kelvanes::getValues(this->sliders)) {}

void FillSlider::refleshStartCoroutine(std::span<const float> values, float time) {
  for (std::size_t i = 0; i < sliders.size(); ++i) {
    if (i >= values.size()) throw std::out_of_range("FillSlider: fewer values than sliders");
    // The target has to be stored before the start below, because anime copies sliderValues.
    // Values beyond the last slider are ignored.
    sliderValues[i] = values[i];
    // Set directly as well, so the slider shows its value even when the owner is inactive and no
    // tween starts.
    sliders[i]->setValue(values[i]);
  }
  animeStartCoroutine(time);
}

std::function<void(float)> FillSlider::anime() const {
  // Every slider rises by the same share of its own maximum and stops at its target. With a
  // maximum of 200 and a target of 50, v = 10 gives 20, v = 25 gives 50, and the value stays at 50
  // from then on.
  return [sliders = sliders, targets = sliderValues](float v) {
    for (std::size_t i = 0; i < sliders.size(); ++i)
      sliders[i]->setValue(std::min(targets[i], sliders[i]->maxValue() * v / 100));
  };
}

plat::Task<> FillSlider::animeIEnumerator(float time) {
  return tween(ownerObject(), 0, 100, time, anime(), plat::EaseType::LINEAR, plat::LoopType::ONCE,
               keyOf(typeid(*this), sliders));
}

}  // namespace Pages
