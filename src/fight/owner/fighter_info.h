#pragma once
// FighterInfo: a fighter's owner info. At the fighter's creation the owner makes the fighter's
// in-fight status pack from it, and it builds its action maps from the action table of its person's body, the
// person's set skills and its badges; they are not rebuilt during the fight (skills and badges changed later
// take effect in the next fight).
//
// The general action map, in this order:
//   1 the badge effect is recomputed from the worn badges
//   2 PLANE gets the general action of every alias of the table below (unlimited range); a person
//     marked for boy actions stands, walks, runs and air-dashes with the boy variants
//   3 each weapon action type gets a skill-less copy of PLANE (no such type exists yet)
//   4 the person's set skills (then badge skills) are merged into PLANE, then into SPECIAL
//   5 the air action follows the AIR_SCREW and STAY_WING badges (AIR and RUN_AIR again)
//   6 with JUMP_SKILL_MIRROR the jump and dash-jump attack skills are mirrored both ways
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "fight/base/action_type.h"
#include "fight/seams/fighter_action_map.h"
#include "fight/owner/owner_info.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body

namespace fight {

class Fighter;
class FighterServices;
class UserPerson;

class FighterInfo final : public OwnerInfo {
 public:
  // One row of the general action map: the alias, the action key, and the boy variant's key ("":
  // the same for every person).
  struct GeneralRow {
    std::string_view alias;
    std::string_view key;
    std::string_view boyKey;
  };
  static std::span<const GeneralRow> generalRows();
  // The air action's key for the two badges.
  static std::string_view airActionKey(bool airScrew, bool stayWing);

  FighterInfo(UserPerson* provider, Fighter* owner);

  UserPerson* userPerson() const;
  void createActionMap() override;
  bool showHP() const override { return true; }
  // The game's alias map (the fight's fighter services), by which the status pack finds its
  // command gauges' aliases.
  const ActionAliasLookup* aliases() const override;
  // The person's learned skills; none without a person.
  const SkillLevelMap* skillLevelMap() const override;

  static void generalActionMap(FighterInfo& info, const body::BodyType* bt, const body::BodySize* bodySize);

  FighterActionMap* mapOf(const ActionType& type) const {
    return maps_[static_cast<std::size_t>(type.ordinal())].get();
  }

 private:
  const FighterServices* services() const;
  std::array<std::unique_ptr<FighterActionMap>, ActionType::memberCount()> maps_;
};

}  // namespace fight
