/*
 * Matches a device language to a locale and keeps the display language in one shared pointer.
 */
#include "system/lstring.h"

namespace sys {

namespace {
const Locale* current = nullptr;
}

const Locale* Locales::locale(std::string_view systemLanguage) {
  for (const Locale* l : Locale::values()) {
    if (l->systemLanguage == systemLanguage) return l;
  }
  return &Locale::EN;
}

const Locale* CurrentLocale::get() {
  if (!current) current = &Locale::EN;
  return current;
}

void CurrentLocale::set(const Locale* locale) {
  current = locale;
}

void CurrentLocale::toggle() {
  // Reading through get() makes an unset locale count as EN, so a first toggle gives JA.
  current = get() == &Locale::JA ? &Locale::EN : &Locale::JA;
}

}  // namespace sys
