/*
 * Keeps the skills set on slots as a two-level map, action kind to alias to shared Skill, and
 * converts it to and from saved names. regist and OnAfterDeserialize both demand that a skill has
 * a branch for its alias before they store it, and toAwsList and skillBranches read the branches
 * on that footing. Loading needs both core::Savables and the skill library bound first, since
 * names become skills again through that library.
 */
#include "actions/skills/set_skill_map.h"

#include <string>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "core/composite_format.h"
#include "core/exceptions.h"

namespace actions {

namespace {
constexpr const char* kPutForbidden = "直接の put は禁止です。";

// Entering both kinds up front fixes their order, PLANE first, for every walk over the map, the
// saved one included.
void enterKinds(core::Map<const fight::ActionType*, SetSkillMap::SlotMap>& map) {
  map.set(&fight::ActionType::PLANE, SetSkillMap::SlotMap{});
  map.set(&fight::ActionType::SPECIAL, SetSkillMap::SlotMap{});
}

// Always gives one piece more than there are colons: "PLANE:DASH_A" gives two, "PLANE" one,
// "A:B:C" three, and an empty text one empty piece. The caller relies on this count to reject
// malformed keys.
std::vector<std::string> splitAtColons(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = text.find(':', start);
    pieces.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) return pieces;
    start = colon + 1;
  }
}
}  // namespace

SetSkillMap::SetSkillMap() {
  enterKinds(map);
}

const Skill* SetSkillMap::regist(const SkillLibrary& skills, const fight::ActionType* actionType,
                                 const fight::ActionAlias* key, const SkillLibraryKey* skillKey) {
  // Every check comes before the first write to map, so a failed call does not even leave an empty
  // kind behind.
  if (!skillKey) throw core::InvalidOperationException(kPutForbidden);
  const Skill* skill = skills.get(skillKey);
  if (!skill)
    throw core::InvalidOperationException("no skill in the table for " + std::string(skillKey->name()));
  // A null alias also ends here, because containsAlias answers false for null; hence the null test
  // when the message is put together.
  if (!actionType || !skill->branchMap.containsAlias(key)) {
    const std::string aliasName = key ? std::string(key->nname()) : std::string("null");
    throw core::InvalidOperationException(skill->name.loc() + " を " + aliasName +
                                          " に Set することはできません");
  }
  if (!map.ContainsKey(actionType)) map.set(actionType, SlotMap{});
  map.find(actionType)->set(key, skill);
  return skill;
}

void SetSkillMap::put(const fight::ActionAlias*, const Skill*) {
  throw core::InvalidOperationException(kPutForbidden);
}

const Skill* SetSkillMap::currentSkill(const fight::ActionType* actionType, const fight::ActionAlias* alias) {
  if (!actionType) return nullptr;
  // This lookup can add a kind to the map, so it is not const and must not be called while walking
  // the map.
  if (!map.ContainsKey(actionType)) map.set(actionType, SlotMap{});
  return map.find(actionType)->get(alias);
}

bool SetSkillMap::contained(const Skill* skill) const {
  if (!skill) return false;
  // Compares addresses, which works because the slots hold the library's shared objects.
  for (const auto& [type, slots] : map)
    for (const auto& [alias, s] : slots)
      if (s == skill) return true;
  return false;
}

std::vector<ActionWithAas::Ptr> SetSkillMap::toAwsList(const FighterActionTable& table,
                                                       const fight::ActionType* actionType) const {
  std::vector<ActionWithAas::Ptr> list;
  const SlotMap* slots = map.find(actionType);
  if (!slots) return list;
  // toAws gives null when the body's table lacks the branch's action, so the list can be shorter
  // than the number of set slots.
  for (const auto& [alias, skill] : *slots)
    if (ActionWithAas::Ptr aws = skill->branchMap.toAws(table, alias)) list.push_back(std::move(aws));
  return list;
}

std::vector<const SkillBranch*> SetSkillMap::skillBranches(const fight::ActionType* actionType) const {
  std::vector<const SkillBranch*> list;
  const SlotMap* slots = map.find(actionType);
  if (!slots) return list;
  // get requires that the branch exists; code that writes to the public map directly must keep to
  // the rule regist enforces.
  for (const auto& [alias, skill] : *slots) list.push_back(&skill->branchMap.get(alias));
  return list;
}

void SetSkillMap::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  core::SavableMap made;
  for (const auto& [type, slots] : map) {
    if (!type) continue;
    for (const auto& [alias, skill] : slots) {
      if (!alias || !skill) continue;
      // The names written here must be ones the valueOf calls in OnAfterDeserialize recognise, or
      // the slot is dropped on loading.
      made.set(core::format("{0}:{1}", type->name(), alias->nname()), std::string(skill->key->name()));
    }
  }
  mapForSave = std::move(made);
}

void SetSkillMap::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  map.Clear();
  // Empty kinds leave no trace in the saved form, so both are entered again after the clear.
  enterKinds(map);
  const SkillLibrary* skills = SavedLibraries::current().skillLibrary;
  for (const auto& [savedKey, savedSkill] : mapForSave) {
    const std::vector<std::string> pieces = splitAtColons(savedKey);
    if (pieces.size() != 2) continue;
    const fight::ActionType* type = fight::ActionType::valueOf(pieces[0]);
    const fight::ActionAlias* alias = FighterActionAlias::valueOf(pieces[1]);
    const SkillLibraryKey* key = SkillLibraryKey::valueOf(savedSkill);
    // With no skill library bound every entry resolves to null and the map ends up with two empty
    // kinds.
    const Skill* skill = key && skills ? skills->get(key) : nullptr;
    if (!type || !alias || !skill) continue;
    // A slot the skill has no branch for could never be played or priced.
    if (!skill->canSetBy(alias)) continue;
    if (!map.ContainsKey(type)) map.set(type, SlotMap{});
    map.find(type)->set(alias, skill);
  }
}

}  // namespace actions
