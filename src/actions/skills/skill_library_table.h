#pragma once
// The skill table's rows: names and descriptions in both languages, the
// only-special flag and the branches in branch-map order. Kept in its own
// table file (skill_library_table.cpp) so the library's logic stays short.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace actions {
class FighterActionAlias;
class SkillLibraryKey;
}  // namespace actions

namespace actions::detail {

struct SkillBranchRow {
  bool primary;
  const FighterActionAlias* alias;
  std::string_view action;  // the fighter action key's member name
  std::int32_t range;
};

struct SkillRow {
  const SkillLibraryKey* key;
  std::string_view nameJa, nameEn, textJa, textEn;
  bool onlySpecial;
  std::vector<SkillBranchRow> branches;
};

// The 63 rows in key order (UNDEFINED has none); built on first use.
const std::vector<SkillRow>& skillRows();

}  // namespace actions::detail
