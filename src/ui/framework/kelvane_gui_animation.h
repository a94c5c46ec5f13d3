#pragma once
// KelvaneGuiAnimation: the small fixed animations of the screens. A screen makes one with the
// widgets and its own page component as the owner, and starts it with a duration; it then
// drives one value tween on the owner's object (Kelvanes::ValueTo) and maps every value onto
// the widgets:
//
//   class               start  end  ease               loop       what a value v does
//   TextMeshFadeToggle  1      0    in-out expo        ping-pong  froms' alpha v, tos' 1 - v
//   ImageFadeToggle     1      0    in-out expo        ping-pong  the same on images
//   ImageFadeIn         fromA  toA  in quad            once       alpha v
//   PopupGo             95     105  linear (settable)  ping-pong (settable)  scale x v / 100
//   PopupText           95     105  linear             ping-pong  font size x v / 100
//   SpotPopup           300    100  out bounce         once       scale x v / 100
//   FillSlider          0      100  linear             once       value = min(target, max x v / 100)
//
// Recorded scales, font sizes and slider values are read from the widgets at construction.
// Starting does nothing while the owner's own object is inactive. Starting again (or a new
// animation of the same class on the same first widget) restarts the tween in place of the one
// running, so a refresh that starts a screen's pulse never stacks a second pulse on it.
//
// The callbacks hold their own copies of the widget lists: the animation object itself may go
// as soon as it has been started. The widgets must live as long as the owner's tweens (they are
// the page's own widgets).
#include <functional>
#include <span>
#include <vector>

#include "platform/rect_transform.h"
#include "platform/task.h"
#include "platform/tween.h"

namespace plat {
class Component;
class ImageWidget;
class SceneObject;
class SliderWidget;
class TextWidget;
}  // namespace plat

namespace Pages {

class KelvaneGuiAnimation {
 public:
  explicit KelvaneGuiAnimation(plat::Component& behaviour) : behaviour(&behaviour) {}
  virtual ~KelvaneGuiAnimation() = default;

  plat::Component* behaviour;

  // The task that starts this animation's tween over `time` seconds.
  virtual plat::Task<> animeIEnumerator(float time) = 0;
  // A new callback applying one value of the tween to the widgets.
  virtual std::function<void(float)> anime() const = 0;

  void animeStartCoroutine(float time);

 protected:
  // Starts the tween on the owner's object, then waits a frame and ends.
  static plat::Task<> tween(plat::SceneObject* owner, float from, float to, float time,
                            std::function<void(float)> update, plat::EaseType ease, plat::LoopType loop,
                            plat::TweenKey key);
  plat::SceneObject* ownerObject() const;
};

class TextMeshFadeToggle final : public KelvaneGuiAnimation {
 public:
  TextMeshFadeToggle(plat::Component& owner, plat::TextWidget* fadeToggleFrom,
                     plat::TextWidget* fadeToggleTo);
  TextMeshFadeToggle(plat::Component& owner, std::vector<plat::TextWidget*> froms,
                     std::vector<plat::TextWidget*> tos);
  // One text alone: it blinks.
  TextMeshFadeToggle(plat::Component& owner, plat::TextWidget* fadeToggleFrom);
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::TextWidget*> fadeToggleFroms;
  std::vector<plat::TextWidget*> fadeToggleTos;
};

class ImageFadeToggle final : public KelvaneGuiAnimation {
 public:
  ImageFadeToggle(plat::Component& owner, plat::ImageWidget* fadeToggleFrom, plat::ImageWidget* fadeToggleTo);
  ImageFadeToggle(plat::Component& owner, std::vector<plat::ImageWidget*> froms,
                  std::vector<plat::ImageWidget*> tos);
  ImageFadeToggle(plat::Component& owner, plat::ImageWidget* fadeToggleFrom);
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::ImageWidget*> fadeToggleFroms;
  std::vector<plat::ImageWidget*> fadeToggleTos;
};

class ImageFadeIn final : public KelvaneGuiAnimation {
 public:
  ImageFadeIn(plat::Component& owner, plat::ImageWidget* image, float fromA, float toA);
  ImageFadeIn(plat::Component& owner, std::vector<plat::ImageWidget*> images, float fromA, float toA);
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::ImageWidget*> images;
  float fromA;
  float toA;
};

class PopupGo final : public KelvaneGuiAnimation {
 public:
  PopupGo(plat::Component& owner, std::vector<plat::SceneObject*> popGos);
  PopupGo& setEaseType(plat::EaseType type) {
    easeType = type;
    return *this;
  }
  PopupGo& setLoopType(plat::LoopType type) {
    loopType = type;
    return *this;
  }
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::SceneObject*> popGos;
  std::vector<plat::Scale3> popGoSizes;
  plat::EaseType easeType = plat::EaseType::LINEAR;
  plat::LoopType loopType = plat::LoopType::PING_PONG;
};

class PopupText final : public KelvaneGuiAnimation {
 public:
  PopupText(plat::Component& owner, std::vector<plat::TextWidget*> popTexts);
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::TextWidget*> popTexts;
  std::vector<float> popTextSizes;
};

class SpotPopup final : public KelvaneGuiAnimation {
 public:
  SpotPopup(plat::Component& owner, std::vector<plat::SceneObject*> popGos);
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::SceneObject*> popGos;
  std::vector<plat::Scale3> popGoSizes;
};

class FillSlider final : public KelvaneGuiAnimation {
 public:
  FillSlider(plat::Component& owner, std::vector<plat::SliderWidget*> sliders);
  // Stores each value as its slider's target and sets the slider to it at once, then starts.
  // Fewer values than sliders throws std::out_of_range after the earlier sliders were set.
  void refleshStartCoroutine(std::span<const float> values, float time);
  plat::Task<> animeIEnumerator(float time) override;
  std::function<void(float)> anime() const override;

  std::vector<plat::SliderWidget*> sliders;
  std::vector<float> sliderValues;
};

}  // namespace Pages
