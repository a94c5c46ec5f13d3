#pragma once
// The twelve persons in the order the strong-boss courses and their event-battle groups list
// them, with the names those courses' titles show.
#include <array>
#include <string_view>

namespace course {

struct StrongPerson {
  std::string_view key, ja, en;
};

inline constexpr std::array<StrongPerson, 12> kStrongPersons{{
    {"FLADE", "フレイド", "Flade"},
    {"FLARE", "フレア", "Flare"},
    {"AIR", "エール", "Air"},
    {"ARIA", "アリア", "Aria"},
    {"RIONA", "リオナ", "Riona"},
    {"WYNTHIA", "ウィンシア", "Wynthia"},
    {"EARTH", "アース", "Earth"},
    {"NAVY", "ナヴィ", "Navy"},
    {"LIGHTPEL", "ライトペル", "Lightpel"},
    {"LILY", "リリー", "Lily"},
    {"LAIN", "レイン", "Lain"},
    {"LAINA", "レイナ", "Laina"},
}};

}  // namespace course
