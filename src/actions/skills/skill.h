#pragma once
// Skill: one of the 63 skills as the game uses it: its key, bilingual name and
// description, whether it may only be set as a special skill, its icon, and
// its branches. A branch says what the skill does when set on one attack slot:
// which fighter action the slot then performs, and within what reach (0: no
// limit). A slot the skill has no branch for cannot take it.
//
// The skill table builds every skill once at boot; nothing changes a skill
// afterwards except the branches' parentSkillKey, bound right after the skill
// is registered.
//
// Fighter actions are named by their key's member name (the fighter action
// table resolves the name per body type and size through FighterActionTable).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/skills/action_with_aas.h"
#include "actions/skills/skill_library_key.h"
#include "core/linked_hash_map.h"
#include "fight/seams/action_alias.h"
#include "fight/base/action_type.h"
#include "system/lstring.h"

namespace fight {
class PersonElements;
}
namespace plat {
struct Sprite;
}
namespace render {
class Scr;
class SkillImageAssets;
}  // namespace render

namespace actions {

class ActionR;

// A body's fighter action table, as skills need it: the action of a key name,
// null when the table has none.
class FighterActionTable {
 public:
  virtual ~FighterActionTable() = default;
  virtual const ActionR* fighterActionOf(std::string_view actionKeyName) const = 0;
};

class SkillBranch {
 public:
  SkillBranch(std::string_view actionKey, std::int32_t range) : actionKey(actionKey), range(range) {}
  static SkillBranch branch(std::string_view actionKey, std::int32_t range = 0) {
    return SkillBranch(actionKey, range);
  }
  void bindParentSkillKey(const SkillLibraryKey* key) { parentSkillKey = key; }

  const SkillLibraryKey* parentSkillKey = nullptr;
  // The fighter action key's member name (MACH_PUNCH).
  std::string_view actionKey;
  // 0: no reach limit; the table also uses 1000.
  std::int32_t range;
  bool primary = false;
};

class SkillBranchMap {
 public:
  bool containsAlias(const fight::ActionAlias* alias) const { return alias && map.ContainsKey(alias); }
  // Only for an alias the map holds (callers test containsAlias first).
  const SkillBranch& get(const fight::ActionAlias* alias) const { return *map.at(alias); }
  const SkillBranch& operator[](const fight::ActionAlias* alias) const { return get(alias); }
  // The map's own alias object equal to the argument; null when it has none.
  const fight::ActionAlias* searchAasFrom(const fight::ActionAlias* alias) const;
  // The candidate of the alias's branch for a body's action table; null when
  // the skill has no branch for the alias or the table no such action.
  ActionWithAas::Ptr toAws(const FighterActionTable& table, const fight::ActionAlias* alias) const;

  core::LinkedHashMap<const fight::ActionAlias*, const SkillBranch*> map;
};

class Skill {
 public:
  static constexpr std::int32_t MAX_SKILL_LEVEL = 10;

  struct AasAndSkillBranch {
    AasAndSkillBranch(bool primary, const fight::ActionAlias* alias, SkillBranch branch)
        : alias(alias), skillBranch(branch) {
      skillBranch.primary = primary;
    }
    static AasAndSkillBranch aliasAndBranch(bool primary, const fight::ActionAlias* alias,
                                            SkillBranch branch) {
      return AasAndSkillBranch(primary, alias, branch);
    }
    static AasAndSkillBranch aliasAndBranch(const fight::ActionAlias* alias, SkillBranch branch) {
      return AasAndSkillBranch(false, alias, branch);
    }
    static AasAndSkillBranch primaryBrnch(const fight::ActionAlias* alias, SkillBranch branch) {
      return AasAndSkillBranch(true, alias, branch);
    }
    const fight::ActionAlias* alias;
    SkillBranch skillBranch;
  };

  // images: the skill image catalogue (loaded before the skill table); null
  // leaves the skill without an icon.
  Skill(const render::SkillImageAssets* images, const SkillLibraryKey& key, sys::Lstring name,
        sys::Lstring text, bool onlySpecial, std::vector<AasAndSkillBranch> aliasAndSkillBranches);
  static std::unique_ptr<Skill> skill(const render::SkillImageAssets* images, const SkillLibraryKey& key,
                                      sys::Lstring name, sys::Lstring text, bool onlySpecial,
                                      std::vector<AasAndSkillBranch> aliasAndSkillBranches) {
    return std::make_unique<Skill>(images, key, std::move(name), std::move(text), onlySpecial,
                                   std::move(aliasAndSkillBranches));
  }
  Skill(const Skill&) = delete;
  Skill& operator=(const Skill&) = delete;

  std::string iconNameOfSkill() const { return key->itemUniqueName(); }
  // The icon's sprite; null without an icon.
  const plat::Sprite* imageSprite() const;
  // The key's group in lower case ("shine").
  std::string iconNameOfSkillGroup() const;
  bool canSetBy(const fight::ActionAlias* alias) const { return branchMap.containsAlias(alias); }
  const fight::ActionAlias* searchAasFrom(const fight::ActionAlias* alias) const {
    return branchMap.searchAasFrom(alias);
  }
  // The slot kind's cost rule over the base cost (SPECIAL halves, rounding
  // down); the alias does not change it.
  std::int32_t cost(const fight::ActionType* actionType, const fight::ActionAlias* alias) const;
  // The shown power on a slot at a level for a person's elements, "{0:F0}".
  std::string powerText(const fight::ActionAlias* alias, std::int32_t skillLevel,
                        const fight::PersonElements& person) const;
  // Binds every branch to this skill's key (the table does it on registration).
  void bindBranchesToKey();

  const SkillLibraryKey* key;
  sys::Lstring name;
  sys::Lstring text;
  bool onlySpecial;
  std::vector<AasAndSkillBranch> aliasAndSkillBranches;
  SkillBranchMap branchMap;
  const render::Scr* scr = nullptr;
};

}  // namespace actions
