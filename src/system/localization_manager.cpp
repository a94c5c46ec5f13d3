/*
 * Keeps a list of non-owning text pointers, paired with a back pointer in each text, so that
 * whichever side goes first can clear the other's link.
 */
#include "system/localization_manager.h"

#include <algorithm>

#include "system/localized_text.h"
#include "system/lstring.h"

namespace sys {

LocalizationManager::~LocalizationManager() {
  releaseTargets();
}

void LocalizationManager::localeChange(const Locale* locale) {
  // Set first, because each localize() reads the current locale.
  CurrentLocale::set(locale);
  localizeAll();
}

void LocalizationManager::localizeAll() {
  // A copy: a text's widget update may create or destroy other texts.
  const std::vector<LocalizedText*> targets = localizeTargets_;
  // The membership test compares addresses before text is used, since one destroyed mid-walk
  // dangles in the copy.
  for (LocalizedText* text : targets) {
    // Skip any that left the list during this walk.
    if (std::find(localizeTargets_.begin(), localizeTargets_.end(), text) == localizeTargets_.end()) continue;
    if (!text->destroyed()) text->localize();
  }
}

void LocalizationManager::regist(LocalizedText* text) {
  if (!text) return;
  if (std::find(localizeTargets_.begin(), localizeTargets_.end(), text) != localizeTargets_.end()) return;
  localizeTargets_.push_back(text);
  text->manager_ = this;
}

void LocalizationManager::unregist(LocalizedText* text) {
  std::erase(localizeTargets_, text);
  // A text now held by another manager keeps its link.
  if (text && text->manager_ == this) text->manager_ = nullptr;
}

void LocalizationManager::releaseTargets() {
  for (LocalizedText* text : localizeTargets_) text->manager_ = nullptr;
  localizeTargets_.clear();
}

}  // namespace sys
