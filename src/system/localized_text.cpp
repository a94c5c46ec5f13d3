/*
 * Ties widgets to a text table row: creation registers with the manager and shows the row, later
 * locale switches call localize() again, and destruction unregisters through leave().
 */
#include "system/localized_text.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/widgets.h"
#include "system/localization_manager.h"
#include "system/lstring.h"
#include "system/lstring_lib.h"

namespace sys {

LocalizedText::~LocalizedText() {
  leave();
}

void LocalizedText::onCreate() {
  viewManager = engine().scene().findByTag(LocalizationManager::kViewManagerTag);
  LocalizationManager* registry = viewManager ? viewManager->getComponent<LocalizationManager>() : nullptr;
  if (registry) {
    // Also sets manager_, which leave() relies on.
    registry->regist(this);
  } else {
    engine().log().write(
        "LocalizedText \"" + key + "\" on \"" + object().name() +
        "\": no LocalizationManager on the object tagged \"ViewManager\"; it will not follow "
        "locale switches");
  }
  // Must precede localize(), which overwrites the rich widget's text.
  if (const auto* rich = object().getComponent<plat::RichTextWidget>()) baseText = rich->text();
  localize();
}

const Lstring* LocalizedText::lstring() const {
  const LstringLib* row = LstringLib::valueOf(key);
  return row ? &row->lstring() : nullptr;
}

std::string LocalizedText::localized() const {
  const Lstring* text = lstring();
  return text ? text->localized(CurrentLocale::get()) : std::string("missing");
}

void LocalizedText::localize() {
  // Without this return, an unknown key would put localized()'s fallback "missing" over the
  // authored text.
  if (!lstring()) return;
  const std::string text = localized();
  if (auto* plain = object().getComponent<plat::TextWidget>()) plain->setText(text);
  if (auto* rich = object().getComponent<plat::RichTextWidget>()) rich->setText(text);
}

void LocalizedText::leave() {
  // Reached from both onDestroy() and the destructor; manager_ is null after the first run, so the
  // second does nothing.
  if (manager_) manager_->unregist(this);
  manager_ = nullptr;
}

}  // namespace sys
