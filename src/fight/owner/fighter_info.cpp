/*
 * Builds a fighter's action maps, one slot per action type, from a fixed alias table, the person's
 * own skills and its badges. generalActionMap does the work in a fixed order: table rows go into
 * the PLANE map, weapon maps are derived from it, the person is merged in, and badge-dependent
 * actions follow before the maps are handed to the owner info. Actions and aliases are looked up
 * through the fight's fighter services; without them no map is built.
 */
#include "fight/owner/fighter_info.h"

#include "fight/catalog/badge_library_key.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/owner/fighter.h"
#include "fight/seams/fighter_services.h"
#include "fight/seams/user_person.h"

namespace fight {

namespace {
// Alias -> action key, in registration order; the boy variant where it differs.
constexpr FighterInfo::GeneralRow kGeneralRows[] = {
    {"INITIAL", "STAND", "STAND_BOY"},
    {"STAND", "STAND", "STAND_BOY"},
    {"WALK", "WALK", "WALK_BOY"},
    {"RUN", "RUN", "RUN_BOY"},
    {"AIR_DASH", "AIR_DASH_WING", "AIR_DASH_WING_BOY"},
    {"STOP", "STOP", ""},
    {"AIR", "AIR", ""},
    {"RUN_AIR", "AIR", ""},
    {"AIR_DASH_STOP", "AIR_DASH_STOP_WING", ""},
    {"LAND", "LAND", ""},
    {"DOWN", "DOWN", ""},
    {"DEAD_DOWN", "DEAD_DOWN", ""},
    {"KAGAMI", "KAGAMI", ""},
    {"GUARD", "GUARD", ""},
    {"REVERSE", "REVERSE", ""},
    {"REVERSE_SPIN", "REVERSE_SPIN", ""},
    {"BEND_BACK", "BEND_BACK", ""},
    {"BLOW_OFF", "SPINNABLE_BLOW_OFF", ""},
    {"FINISH_AWAY", "SPINNABLE_BLOW_OFF", ""},
    {"DEAD_AWAY", "BLOW_OFF", ""},
    {"UPPER_SPIN", "UPPER_SPIN", ""},
    {"A", "PUNCH", ""},
    {"DASH_A", "DASH_PUNCH", ""},
    {"JUMP_A", "JUMP_PUNCH", ""},
    {"DJ_A", "DASH_JUMP_PUNCH", ""},
    {"B", "KICK", ""},
    {"DASH_B", "DASH_KICK", ""},
    {"JUMP_B", "JUMP_KICK", ""},
    {"DJ_B", "DASH_JUMP_KICK", ""},
    {"FINISH_A", "FINISH_PUNCH", ""},
    {"FINISH_B", "FINISH_KICK", ""},
    {"DASH_FINISH_A", "FINISH_PUNCH", ""},
    {"DASH_FINISH_B", "FINISH_KICK", ""},
    {"CARTWHEEL_STAND", "CARTWHEEL_LAND", ""},
    {"CARTWHEEL_DASH", "CARTWHEEL_LAND", ""},
    {"CARTWHEEL_JUMP", "CARTWHEEL_AIR", ""},
    {"CARTWHEEL_DJ", "CARTWHEEL_AIR", ""},
};
}  // namespace

std::span<const FighterInfo::GeneralRow> FighterInfo::generalRows() {
  return kGeneralRows;
}

std::string_view FighterInfo::airActionKey(bool airScrew, bool stayWing) {
  // Both badges together have an action of their own, so this case must come first; either single
  // test below would otherwise catch it.
  if (airScrew && stayWing) return "SCREW_TO_HOVER_WING";
  if (airScrew) return "SCREW";
  if (stayWing) return "HOVER_WING";
  return "AIR";
}

FighterInfo::FighterInfo(UserPerson* provider, Fighter* owner) : OwnerInfo(provider, owner) {}

const ActionAliasLookup* FighterInfo::aliases() const {
  // The services object itself serves as the alias lookup, so this is null whenever the fight has
  // no context or services.
  return services();
}

const FighterServices* FighterInfo::services() const {
  const Fight* fight = owner ? owner->ggetFight() : nullptr;
  return fight && fight->context ? fight->context->fighterServices() : nullptr;
}

UserPerson* FighterInfo::userPerson() const {
  return dynamic_cast<UserPerson*>(provider);
}

const SkillLevelMap* FighterInfo::skillLevelMap() const {
  // The person itself is the skill level map; a provider that is no UserPerson gives null.
  return userPerson();
}

void FighterInfo::createActionMap() {
  const UserPerson* p = userPerson();
  generalActionMap(*this, p ? p->bodyType() : nullptr, p ? p->bodySize() : nullptr);
}

void FighterInfo::generalActionMap(FighterInfo& info, const body::BodyType* bt,
                                   const body::BodySize* bodySize) {
  const FighterServices* s = info.services();
  UserPerson* person = info.userPerson();
  if (s == nullptr) return;
  // Must precede the reads of the person below: the boy check, the merge and the badge tests. It
  // is skipped when there are no services.
  if (person) person->applyBadges();

  for (const ActionType* type : {&ActionType::PLANE, &ActionType::SPECIAL}) {
    // Only these two types start from new maps; the weapon types get theirs from PLANE further
    // down.
    info.maps_[static_cast<std::size_t>(type->ordinal())] = s->newActionMap();
  }
  FighterActionMap* plane = info.mapOf(ActionType::PLANE);
  const auto regist = [&](FighterActionMap* map, std::string_view aliasName, std::string_view key) {
    // An alias the services do not know skips the row, just as a missing action does.
    const ActionAlias* alias = s->aliasOf(aliasName);
    const FightAction* action = s->act(bt, bodySize, key);
    // A body without an action of the key (its table not loaded) simply has none.
    if (map && alias && action) map->registAction(alias, action, "", 0);
  };

  const bool boy = person && person->isBoyAction();
  for (const GeneralRow& row : kGeneralRows) {
    // For a boy the WALK row registers WALK_BOY, while STOP has an empty boy key and stays STOP.
    regist(plane, row.alias, boy && !row.boyKey.empty() ? row.boyKey : row.key);
  }
  for (const ActionType* type : ActionType::values()) {
    if (type->isWeaponAction && plane) {
      // Derived while PLANE holds only the table's rows; the merge and the badge changes come
      // later and are not applied to the weapon maps here.
      info.maps_[static_cast<std::size_t>(type->ordinal())] = plane->createWeaponTypeChangedMap(*type);
    }
  }
  if (person) {
    for (const ActionType* type : {&ActionType::PLANE, &ActionType::SPECIAL}) {
      if (FighterActionMap* map = info.mapOf(*type)) map->merge(*person, *type);
    }
  }

  const bool airScrew = person && person->hasBadge(BadgeLibraryKey::AIR_SCREW);
  const bool stayWing = person && person->hasBadge(BadgeLibraryKey::STAY_WING);
  // With neither badge this is AIR, the key the table already gave both aliases; with both badges
  // it is SCREW_TO_HOVER_WING. One key for the two keeps a running jump and a plain one alike in
  // the air.
  const std::string_view air = airActionKey(airScrew, stayWing);
  regist(plane, "AIR", air);
  regist(plane, "RUN_AIR", air);

  if (person && person->hasBadge(BadgeLibraryKey::JUMP_SKILL_MIRROR)) {
    for (const ActionType* type : {&ActionType::PLANE, &ActionType::SPECIAL}) {
      FighterActionMap* map = info.mapOf(*type);
      if (map == nullptr) continue;
      // Comes after the merge, so the person's own skills are already in the maps when the pairs
      // are mirrored.
      map->mirrorSkillBoth(s->aliasOf("JUMP_A"), s->aliasOf("DJ_A"));
      map->mirrorSkillBoth(s->aliasOf("JUMP_B"), s->aliasOf("DJ_B"));
    }
  }

  // Goes last, when the maps have their final contents, and passes on each type's slot even where
  // no map was made for it.
  for (const ActionType* type : ActionType::values()) info.setActionMap(*type, info.mapOf(*type));
}

}  // namespace fight
