/*
 * Works out each key's title and pin-up persons from the key's name and serves them by ordinal.
 * The first call of bossTitle() or personKeys() makes entries() run entryOf() over all keys; later
 * calls are plain lookups into that table. This holds only while values() lists the keys in
 * ordinal order.
 */
#include "enemies/boss_pack_library_key.h"

#include <string>
#include <vector>

#include "player/catalog/person_library_key.h"

namespace enemies {

namespace {

struct Names {
  const char* key;
  const char* ja;
  const char* en;
};
constexpr Names kNames[] = {{"AIR", "エール", "Air"},         {"ARIA", "アリア", "Aria"},
                            {"WYNTHIA", "ウィンシア", "Wynthia"}, {"RIONA", "リオナ", "Riona"},
                            {"NAVY", "ナヴィ", "Navy"},         {"EARTH", "アース", "Earth"},
                            {"FLADE", "フレイド", "Flade"},      {"FLARE", "フレア", "Flare"},
                            {"LIGHTPEL", "ライトペル", "Lightpel"}, {"LILY", "リリー", "Lily"},
                            {"LAIN", "レイン", "Lain"},         {"LAINA", "レイナ", "Laina"}};

// The pairs: the person a pair's key names first, its title and its pin-up order.
struct Pair {
  const char* first;
  const char* ja;
  const char* en;
  const char* pinups[2];
};
// Matched by the first name alone, so P2_NAVY_30_EARTH_30 finds the NAVY row. Title and pin-ups
// are ordered separately: that row's title starts with Earth, its pin-ups with NAVY. A pair led by
// a person without a row would get an empty title and no pin-ups.
constexpr Pair kPairs[] = {
    {"AIR", "エールとアリア", "Air and Aria", {"AIR", "ARIA"}},
    {"WYNTHIA", "リオナとウィンシア", "Riona and Wynthia", {"RIONA", "WYNTHIA"}},
    {"NAVY", "アースとナヴィ", "Earth and Navy", {"NAVY", "EARTH"}},
    {"FLADE", "フレイドとフレア", "Flade and Flare", {"FLADE", "FLARE"}},
    {"LIGHTPEL", "ライトペルとリリー", "Lightpel and Lily", {"LIGHTPEL", "LILY"}},
    {"LAIN", "レインとレイナ", "Lain and Laina", {"LAIN", "LAINA"}},
};

struct Entry {
  sys::Lstring title;
  std::vector<const player::PersonLibraryKey*> persons;
};

// The person whose name follows `prefix` up to the next "_" ("" when the name has no such part).
std::string personAfter(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return {};
  std::string_view rest = name.substr(prefix.size());
  // When no "_" follows, find gives npos and substr takes the whole rest.
  return std::string(rest.substr(0, rest.find('_')));
}

Entry entryOf(const BossPackLibraryKey& key) {
  const std::string_view name = key.name();
  Entry e;
  // Handled first because the general path would read "TUTORIAL" as the person and match no row.
  if (name == "P1_TUTORIAL_NAVY") {
    e.title = sys::Lstring("チュートリアルナヴィ", "Tutorial Navy");
    e.persons = {&player::PersonLibraryKey::NAVY};
    return e;
  }
  const bool pair = name.substr(0, 3) == "P2_";
  const bool strong = name.find("_STRONG_") != std::string_view::npos;
  // The strong prefix has to be cut off whole: with "P1_" alone, P1_STRONG_AIR_LV_5 would give
  // STRONG instead of AIR.
  const std::string person = personAfter(name, strong ? (pair ? "P2_STRONG_" : "P1_STRONG_") : (pair ? "P2_" : "P1_"));
  if (pair) {
    for (const Pair& p : kPairs) {
      if (person != p.first) continue;
      e.title = sys::Lstring(p.ja, p.en);
      for (const char* pin : p.pinups) e.persons.push_back(player::PersonLibraryKey::valueOf(pin));
    }
    return e;
  }
  for (const Names& n : kNames) {
    if (person != n.key) continue;
    // A strong AIR becomes "つよいエール" / "Strong Air". Pairs have returned by now, so a strong pair
    // shows the same title as an ordinary one.
    e.title = strong ? sys::Lstring(std::string("つよい") + n.ja, std::string("Strong ") + n.en) : sys::Lstring(n.ja, n.en);
    e.persons = {player::PersonLibraryKey::valueOf(n.key)};
  }
  return e;
}

const std::vector<Entry>& entries() {
  // Built once and never changed afterwards, so the title reference and the span handed out below
  // stay valid.
  static const std::vector<Entry> built = [] {
    std::vector<Entry> all;
    for (const BossPackLibraryKey* key : BossPackLibraryKey::values()) all.push_back(entryOf(*key));
    return all;
  }();
  return built;
}

}  // namespace

const sys::Lstring& BossPackLibraryKey::bossTitle() const {
  return entries()[static_cast<std::size_t>(ordinal())].title;
}

std::span<const player::PersonLibraryKey* const> BossPackLibraryKey::personKeys() const {
  return entries()[static_cast<std::size_t>(ordinal())].persons;
}

}  // namespace enemies
