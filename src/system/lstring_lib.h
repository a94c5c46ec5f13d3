#pragma once
// LstringLib: the bilingual texts that authored screens show (button captions,
// headings, dialog messages, help panels, tutorial pop-ups). A screen names a
// row only by its member name, through the LocalizedText beside a text widget,
// so no game code refers to a row directly; a key that names no row leaves the
// widget's authored text in place.
//
// Every row is a constant, so the table exists before any code runs and
// valueOf() over all of it is a binary search of the enumeration's name index.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "system/lstring.h"
#include "system/lstring_lib_table.h"

namespace sys {

class LstringLib final : public core::KelvaneEnum<LstringLib> {
  KELVANE_ENUM(LstringLib, VOP_LSTRING_LIB_MEMBERS)
 public:
  std::string_view ja;
  std::string_view en;

  // The row's text as an Lstring; the same object on every call.
  const Lstring& lstring() const;

 private:
  constexpr LstringLib(core::EnumSeed seed, std::string_view ja, std::string_view en)
      : KelvaneEnum(seed), ja(ja), en(en) {}
};

#define VOP_LSTRING_LIB_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(LstringLib, NAME, __VA_ARGS__)
VOP_LSTRING_LIB_MEMBERS(VOP_LSTRING_LIB_DEFINE)
#undef VOP_LSTRING_LIB_DEFINE

// An Lstring owns its texts and so cannot be a constant; the rows' Lstrings
// are built together the first time any of them is asked for.
inline const Lstring& LstringLib::lstring() const {
  static const std::vector<Lstring> table = [] {
    std::vector<Lstring> built;
    built.reserve(values().size());
    for (const LstringLib* row : values()) built.emplace_back(std::string(row->ja), std::string(row->en));
    return built;
  }();
  return table[static_cast<std::size_t>(ordinal())];
}

}  // namespace sys
