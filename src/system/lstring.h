#pragma once
// Lstring: one text the player sees, in Japanese and in English. It is turned
// into one version only when shown, by the current locale; every operation
// that combines texts makes a new Lstring. Versions may carry the widgets'
// markup ("<br>", "<color=#FFA>...</color>").
#include <array>
#include <string>
#include <utility>

#include <string_view>

#include "core/composite_format.h"
#include "core/kelvane_enum.h"

namespace sys {

class Locale;

class Lstring {
 public:
  Lstring() = default;
  Lstring(std::string ja, std::string en) : ja(std::move(ja)), en(std::move(en)) {}

  std::string ja;
  std::string en;

  const std::string& localized(const Locale* locale) const;
  // The current locale's version.
  const std::string& loc() const;
  // Wherever an Lstring becomes plain text (a join, a format argument), the
  // current locale's version is used.
  std::string toString() const { return loc(); }

  // Both versions formatted with the same arguments (core::format). An Lstring
  // argument gives its current-locale text to both.
  template <class... A>
  Lstring format(const A&... args) const {
    const std::array<core::FormatArg, sizeof...(A)> packed{core::FormatArg(args)...};
    return Lstring(core::formatArgs(ja, packed), core::formatArgs(en, packed));
  }

  friend Lstring operator+(const Lstring& a, const Lstring& b) { return Lstring(a.ja + b.ja, a.en + b.en); }
  bool operator==(const Lstring&) const = default;
};

#define VOP_LOCALE_MEMBERS(X)     \
  X(JA, &Lstring::ja, "Japanese") \
  X(EN, &Lstring::en, "English")

class Locale final : public core::KelvaneEnum<Locale> {
  KELVANE_ENUM(Locale, VOP_LOCALE_MEMBERS)
 public:
  // Picks this language's version out of a bilingual text.
  std::string Lstring::*valueSupplier;
  // The device language that selects this locale.
  std::string_view systemLanguage;

 private:
  constexpr Locale(core::EnumSeed seed, std::string Lstring::*supplier, std::string_view language)
      : KelvaneEnum(seed), valueSupplier(supplier), systemLanguage(language) {}
};

struct Locales {
  // The first locale whose device language is `systemLanguage`; EN otherwise.
  static const Locale* locale(std::string_view systemLanguage);
};

// The current display language. Unset at start, and read as EN while unset.
struct CurrentLocale {
  static const Locale* get();
  static void set(const Locale* locale);
  // EN when the current locale is JA, JA otherwise.
  static void toggle();
};

#define VOP_LOCALE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(Locale, NAME, __VA_ARGS__)
VOP_LOCALE_MEMBERS(VOP_LOCALE_DEFINE)
#undef VOP_LOCALE_DEFINE

inline const std::string& Lstring::localized(const Locale* locale) const {
  return this->*((locale ? locale : &Locale::EN)->valueSupplier);
}

inline const std::string& Lstring::loc() const {
  return localized(CurrentLocale::get());
}

inline std::string operator+(const std::string& a, const Lstring& b) {
  return a + b.loc();
}
inline std::string operator+(const Lstring& a, const std::string& b) {
  return a.loc() + b;
}

struct Lstrings {
  static Lstring en(std::string ja, std::string en) { return Lstring(std::move(ja), std::move(en)); }
};

}  // namespace sys
