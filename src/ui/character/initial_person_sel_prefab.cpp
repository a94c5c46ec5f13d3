/*
 * Fills a character's card from its library key: pin-up, name, up to two elements, a description
 * and the star ratings. bindPerson looks the person up and writes each widget that exists, using
 * starsText for the ratings block.
 */
#include "ui/character/initial_person_sel_prefab.h"

#include <algorithm>

#include "core/composite_format.h"
#include "fight/catalog/element.h"
#include "platform/rect_transform.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/player_services.h"
#include "system/lstring.h"
#include "ui/framework/text_wrap.h"

namespace Pages {

std::string InitialPersonSelPrefab::starsText(const player::PersonLibraryKey& key) {
  // The template is made once, but loc() is called each time the text is needed. Both languages
  // must keep the placeholders in the order of the arguments below.
  static const sys::Lstring ratings(
      "　攻撃力: <color=#FFA>{0}</color><br>　防御力: <color=#FFA>{1}</color><br>魔法攻撃: "
      "<color=#FFA>{2}</color><br>魔法防御: <color=#FFA>{3}</color><br>スピード: <color=#FFA>{4}</color>",
      "　Attack: <color=#FFA>{0}</color><br>　Defence: <color=#FFA>{1}</color><br>Magic: "
      "<color=#FFA>{2}</color><br>M-DEF: <color=#FFA>{3}</color><br>Speed: <color=#FFA>{4}</color>");
  return core::format(ratings.loc(), key.AstarString(), key.DstarString(), key.EAstarString(),
                      key.EDstarString(), key.SstarString());
}

void InitialPersonSelPrefab::bindPerson(const player::PersonLibraryKey& key,
                                        const player::PersonLibrary* persons) {
  if (!persons) persons = player::PlayerServices::current().persons;
  const player::Person* person = persons ? persons->get(key) : nullptr;
  // An unknown key leaves the card, and person_, as they were.
  if (!person) return;
  // Keeps the key's address and not a copy, so the key must live as long as the card uses it.
  person_ = &key;
  if (w.pinup) w.pinup->setSprite(person->pinupSprite());
  if (w.name) w.name->setText(person->nameLocalized.loc());
  const auto elements = person->elements();
  for (std::size_t i = 0; i < 2; ++i) {
    // Null for an unused slot, which hides its icon and empties its name, so a one-element
    // character shows nothing left from an earlier two-element one. Elements past the second are
    // not shown.
    const fight::Element* e = i < elements.size() ? elements[i] : nullptr;
    if (plat::ImageWidget* icon = w.elementIcons[i]) {
      icon->object().setActive(e != nullptr);
      if (e)
        icon->setColor(plat::Color{static_cast<float>(std::clamp(e->color.r(), 0, 255)) / 255.0f,
                                   static_cast<float>(std::clamp(e->color.g(), 0, 255)) / 255.0f,
                                   static_cast<float>(std::clamp(e->color.b(), 0, 255)) / 255.0f, 1});
    }
    if (plat::TextGraphic* name = w.elementNames[i]) name->setText(e ? e->lname().loc() : std::string());
  }
  if (w.dispText) {
    // Broken into the card's lines.
    const auto* rect = w.dispText->object().getComponent<plat::RectTransform>();
    const std::string text = key.dispText().loc();
    // The wrapping needs the text's own width and font size; without a rectangle the text is set
    // unbroken.
    w.dispText->setText(rect ? wrapRichText(text, rect->rect.w, w.dispText->fontSize()) : text);
  }
  if (w.stars) w.stars->setText(starsText(key));
}

}  // namespace Pages
