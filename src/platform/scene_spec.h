#pragma once
// The scene as data: a screen's objects written as a table (name, parent, tag, widget kind,
// whether it starts active, rectangle, text or picture, colour, font size, and the name of the
// handler a click calls) and built into the scene in table order, parents before children.
//
// Building adds a RectTransform to every object and the widget its kind names:
//
//   NONE       nothing more (a page's root, a group)
//   TEXT       TextWidget of `text`; RICH_TEXT  RichTextWidget of `text`
//   IMAGE      ImageWidget (`text` is its picture's address, "" for a plain rectangle)
//   SLIDER     SliderWidget (maximum 1, value 0)
//   BUTTON     ImageWidget (its face) and ButtonWidget whose clickHandlerName is `onClick`
//   FADE       FadeOverlay (the fade overlay; one per scene)
//
// The handler names are bound by whoever owns the handlers (the page framework binds them
// through each page's handler table); building never calls anything. A table that names an
// object twice, or a parent that is not written above its child, is refused with
// std::invalid_argument before anything is built.
#include <span>
#include <string_view>
#include <vector>

#include "platform/rect_transform.h"
#include "platform/widgets.h"

namespace plat {

class Scene;
class SceneObject;

enum class WidgetKind { NONE, TEXT, RICH_TEXT, IMAGE, SLIDER, BUTTON, FADE };

struct ObjectSpec {
  std::string_view name{};
  std::string_view parent{};  // "" for none
  std::string_view tag{};
  WidgetKind kind = WidgetKind::NONE;
  bool active = true;
  Rect rect{};
  std::string_view text{};
  Color color{};
  float fontSize = 24;
  std::string_view onClick{};
};

class BuiltScene {
 public:
  // The built objects in table order.
  const std::vector<SceneObject*>& objects() const { return objects_; }
  // The object of that name; nullptr if the table had none.
  SceneObject* find(std::string_view name) const;

 private:
  friend BuiltScene buildScene(Scene& scene, std::span<const ObjectSpec> table);
  std::vector<SceneObject*> objects_;
};

BuiltScene buildScene(Scene& scene, std::span<const ObjectSpec> table);

}  // namespace plat
