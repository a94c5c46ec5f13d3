#pragma once
// Kelvanes' scene-object and widget helpers: array-wise conveniences over scene objects and
// widgets, for screens that build button grids and animate widgets.
//
// Inputs are spans of pointers; each keeps the order of its input. A null pointer in an input
// throws std::invalid_argument and a list of images shorter than its buttons std::out_of_range,
// in both cases after the earlier items were already set (as the screens were written against:
// nothing is rolled back).
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/widgets.h"

namespace Pages {

struct Kelvanes {
  template <class T>
  static std::vector<T*> AddComponents(std::span<plat::SceneObject* const> objects) {
    std::vector<T*> out;
    out.reserve(objects.size());
    for (plat::SceneObject* o : objects) out.push_back(&need(o).template addComponent<T>());
    return out;
  }
  template <class T>
  static std::vector<std::vector<T*>> AddComponents(std::span<const std::vector<plat::SceneObject*>> rows) {
    std::vector<std::vector<T*>> out;
    for (const auto& row : rows) out.push_back(AddComponents<T>(std::span<plat::SceneObject* const>(row)));
    return out;
  }
  template <class T>
  static std::vector<T*> AddComponentsAsList(std::span<plat::SceneObject* const> objects) {
    return AddComponents<T>(objects);
  }
  template <class T>
  static std::vector<std::vector<T*>> AddComponentsAsList(
      std::span<const std::vector<plat::SceneObject*>> rows) {
    return AddComponents<T>(rows);
  }
  // Null where an object has no component of the kind.
  template <class T>
  static std::vector<T*> GetComponents(std::span<plat::SceneObject* const> objects) {
    std::vector<T*> out;
    out.reserve(objects.size());
    for (plat::SceneObject* o : objects) out.push_back(need(o).template getComponent<T>());
    return out;
  }
  template <class T>
  static std::vector<std::vector<T*>> GetComponents(std::span<const std::vector<plat::SceneObject*>> rows) {
    std::vector<std::vector<T*>> out;
    for (const auto& row : rows) out.push_back(GetComponents<T>(std::span<plat::SceneObject* const>(row)));
    return out;
  }

  // Button i gets image i; further images stay untouched. A button is anything with a field
  // `image` (the touch buttons).
  template <class Button>
  static void bindImage(std::span<Button* const> buttons, std::span<plat::ImageWidget* const> images) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (i >= images.size()) throw std::out_of_range("bindImage: fewer images than buttons");
      need(buttons[i]).image = images[i];
    }
  }
  template <class Button>
  static void bindImage(std::span<const std::vector<Button*>> rows,
                        std::span<const std::vector<plat::ImageWidget*>> images) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (r >= images.size()) throw std::out_of_range("bindImage: fewer rows of images than of buttons");
      bindImage<Button>(std::span<Button* const>(rows[r]), std::span<plat::ImageWidget* const>(images[r]));
    }
  }
  // Button i's relatedImages becomes a new array of image i of every layer, in layer order.
  template <class Button>
  static void bindRelatedImage(std::span<Button* const> buttons,
                               std::span<const std::vector<plat::ImageWidget*>> layers) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      std::vector<plat::ImageWidget*> related;
      related.reserve(layers.size());
      for (const auto& layer : layers) {
        if (i >= layer.size())
          throw std::out_of_range("bindRelatedImage: a layer is shorter than the buttons");
        related.push_back(layer[i]);
      }
      need(buttons[i]).relatedImages = std::move(related);
    }
  }

  // Local scales; (1, 1, 1) for an object without a layout rectangle.
  static std::vector<plat::Scale3> getScales(std::span<plat::SceneObject* const> objects);
  static std::vector<float> getFontSizes(std::span<plat::TextWidget* const> texts);
  static std::vector<float> getValues(std::span<plat::SliderWidget* const> sliders);
  struct Point {
    float x;
    float y;
  };
  // The screen's corners in world units of the screen (the logical screen, the origin at its
  // bottom-left); the flag is not read.
  static Point GetWorldMin(bool ignored);
  static Point GetWorldMax(bool ignored);

  // Destroys the component and then its object (both go at the end of the frame).
  static void destroy(plat::Component* component);
  static plat::Color alphaNew(const plat::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
  }
  static void bindTextAndColor(plat::TextWidget* label, std::string text, const plat::Color& color);
  // A value tween owned by the object (platform/tween.h); returns at once.
  static void ValueTo(plat::SceneObject* go, float from, float to, float time,
                      std::function<void(float)> update, plat::EaseType ease, plat::LoopType loop,
                      plat::TweenKey key = {});

 private:
  template <class T>
  static T& need(T* p) {
    if (!p) throw std::invalid_argument("a null entry where a scene object or widget is needed");
    return *p;
  }
};

}  // namespace Pages
