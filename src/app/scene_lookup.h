#pragma once
// What the window's screens ask of a built scene table: a widget by its object's name, and the
// English of the table's Japanese-only labels, which a window in English shows instead.
#include <span>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/scene_spec.h"

namespace app {

// The widget of that kind on the named object; null when the table has no such object or the
// object no such widget.
template <class W>
W* widget(const plat::BuiltScene& built, std::string_view name) {
  plat::SceneObject* o = built.find(name);
  return o ? o->getComponent<W>() : nullptr;
}

struct EnglishLabel {
  std::string_view name;
  std::string_view en;
};

// In an English window, each named text or rich text shows its English; nothing otherwise.
void labelInEnglish(const plat::BuiltScene& built, std::span<const EnglishLabel> labels);

}  // namespace app
