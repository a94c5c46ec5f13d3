/*
 * Turns a table of object specs into live scene objects in two passes. The first pass only reads
 * the table and throws on a bad row; the second creates one object per row, gives it a
 * RectTransform and its widget, sets its starting state and records its pointer. The rows recorded
 * so far are what later rows search for their parent.
 */
#include "platform/scene_spec.h"

#include <stdexcept>
#include <string>

#include "platform/fade_overlay.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace plat {

// Reads each name through a pointer the scene owns, so call it only while the built objects still
// exist.
SceneObject* BuiltScene::find(std::string_view name) const {
  for (SceneObject* o : objects_)
    if (o->name() == name) return o;
  return nullptr;
}

BuiltScene buildScene(Scene& scene, std::span<const ObjectSpec> table) {
  // Checked whole first: a refused table leaves the scene as it was.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const ObjectSpec& spec = table[i];
    if (spec.name.empty()) throw std::invalid_argument("a scene object needs a name");
    // Only rows above count, so a row naming itself as parent is refused. With "title" (parent
    // "page") at row 0 and "page" at row 1, row 0 has nothing above it and throws.
    bool parentAbove = spec.parent.empty();
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j].name == spec.name)
        throw std::invalid_argument("the scene names " + std::string(spec.name) + " twice");
      if (table[j].name == spec.parent) parentAbove = true;
    }
    if (!parentAbove)
      throw std::invalid_argument("the parent " + std::string(spec.parent) + " of " + std::string(spec.name) +
                                  " is not written above it");
  }
  BuiltScene built;
  built.objects_.reserve(table.size());
  for (const ObjectSpec& spec : table) {
    SceneObject& o = scene.create(std::string(spec.name), std::string(spec.tag));
    // The first pass proved the parent is already recorded, so a named parent is found here.
    SceneObject* parent = spec.parent.empty() ? nullptr : built.find(spec.parent);
    o.addComponent<RectTransform>(spec.rect, parent ? parent->getComponent<RectTransform>() : nullptr);
    switch (spec.kind) {
      case WidgetKind::NONE:
        break;
      case WidgetKind::TEXT: {
        auto& t = o.addComponent<TextWidget>(std::string(spec.text));
        t.setColor(spec.color);
        t.setFontSize(spec.fontSize);
        break;
      }
      case WidgetKind::RICH_TEXT: {
        auto& t = o.addComponent<RichTextWidget>(std::string(spec.text));
        t.setColor(spec.color);
        t.setFontSize(spec.fontSize);
        break;
      }
      case WidgetKind::IMAGE:
        o.addComponent<ImageWidget>(std::string(spec.text)).setColor(spec.color);
        break;
      case WidgetKind::SLIDER:
        o.addComponent<SliderWidget>().setColor(spec.color);
        break;
      case WidgetKind::BUTTON:
        // The image goes on first, so it exists when the button's onCreate runs. The handler name
        // is set after that hook, which therefore cannot read it.
        o.addComponent<ImageWidget>().setColor(spec.color);
        o.addComponent<ButtonWidget>().clickHandlerName = std::string(spec.onClick);
        break;
      case WidgetKind::FADE:
        o.addComponent<FadeOverlay>();
        break;
    }
    // Last, so that every component sees the object's starting state once, as it will stay.
    o.setActive(spec.active);
    built.objects_.push_back(&o);
  }
  return built;
}

}  // namespace plat
