#pragma once
// ConfigPage: the settings dialog. Three sliders (music 0 to 10, sound effects 0 to 10, the frame
// rate 30 to 60), each dragged with the pointer or stepped with its − and ＋ buttons. While the
// dialog is open, every frame writes the sliders into the player's settings (targetFps,
// bgmVolume, seVolume) and applies the volumes at once (AudioManager::ChangeBaseVolume(1.0)), so
// the player hears the change while moving a slider. The settings are saved with the record.
#include <array>

#include "platform/component.h"
#include "platform/pointer_events.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class Scene;
class SliderWidget;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

// A slider the pointer moves: its value follows the pointer's x over the slider while pressed.
class SliderDrag final : public plat::Component, public plat::PointerHandler {
 public:
  SliderDrag(plat::SliderWidget* slider, float minValue, float step)
      : slider_(slider), min_(minValue), step_(step) {}
  void onPointerDown(const plat::PointerEventData& e) override { follow(e.x); }
  void onDrag(const plat::PointerEventData& e) override { follow(e.x); }

 private:
  void follow(float x);
  plat::SliderWidget* slider_;
  float min_;
  float step_;
};

class ConfigPage final : public KelvanePage {
 public:
  static constexpr float kMaxVolume = 10;
  static constexpr float kMinFps = 30;
  static constexpr float kMaxFps = 60;
  struct Widgets {
    plat::SliderWidget* bgm = nullptr;
    plat::SliderWidget* se = nullptr;
    plat::SliderWidget* fps = nullptr;
    plat::TextWidget* bgmValue = nullptr;
    plat::TextWidget* seValue = nullptr;
    plat::TextWidget* fpsValue = nullptr;
  };

  static void layout(LayoutTable& t);
  static ConfigPage& build(plat::Scene& scene, ViewManager& vm);

  explicit ConfigPage(Widgets w) : w(w) {}
  // A dialog over any page: it has no page type of its own.
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  void step(plat::SliderWidget* slider, float by, float minValue, float maxValue);

  Widgets w;

 protected:
  void onEnable() override;
  void onUpdate() override;

 private:
  void showValues();
};

}  // namespace Pages
