/*
 * Puts the English texts on a built scene's plain and rich text widgets, finding each by object
 * name, and does nothing in other locales.
 */
#include "app/scene_lookup.h"

#include <string>

#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "system/lstring.h"

namespace app {

void labelInEnglish(const plat::BuiltScene& built, std::span<const EnglishLabel> labels) {
  if (sys::CurrentLocale::get() != &sys::Locale::EN) return;
  for (const EnglishLabel& label : labels) {
    plat::SceneObject* o = built.find(label.name);
    // A label whose object this scene lacks is skipped, and the rest are still applied.
    if (!o) continue;
    if (auto* text = o->getComponent<plat::TextWidget>()) text->setText(std::string(label.en));
    if (auto* rich = o->getComponent<plat::RichTextWidget>()) rich->setText(std::string(label.en));
  }
}

}  // namespace app
