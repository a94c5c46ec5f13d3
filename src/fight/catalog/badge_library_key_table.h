#pragma once
// The badges' names and texts, kept in their own table file
// (badge_library_key_table.cpp) so that the key's logic stays short.
#include <array>
#include <string_view>

namespace fight::detail {

struct BadgeTexts {
  std::string_view member;
  std::string_view nameJa, nameEn, textJa, textEn;
};

extern const std::array<BadgeTexts, 27> kBadgeTexts;

}  // namespace fight::detail
