#pragma once
// UserPerson: a character built from a person of the catalogue: the player's owned character
// (AllyPerson, ally_person.h) or an enemy's person (with the enemies). It carries the growth
// (level 1 to 100), the star rank, the plus counts, the learnt and set skills, the worn badges
// with what they add, the cost budget for skills and badges, and the ranking counters.
//
// It is what the fight and the equipment see of a character: the person behind a fighter
// (fight::UserPerson: statuses, skill levels, worn badges, elements), a member of a team that
// makes its fighter, and the person skills, badges, plates and the automatic setter act on
// (actions::UserPersonIF). A fighter's action map takes the set skills, then the skills worn
// badges set, from it.
//
// Sections: the fight's view | the equipment's view | skills and badges | the cost budget |
// plus counts | items | saving.
//
// Saved (inside the user record's character box) as:
//   {"personKeyForSave":"FLADE","skillBox":{...},"badgeBox":{...},"plusManager":{...},
//    "_growth":{"exp":300,"level":1},"starRank":1,"challengeBestRecord":0,"r_addDamage":0,
//    "r_overcomeBossLevel":0,"r_getExp":0}
// Reading back finds the person again by its key name (none for a name that matches nothing),
// starts a fresh badge effect and builds it from the worn badges.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "actions/skills/badge_box.h"
#include "actions/skills/ups_badge_effect.h"
#include "actions/skills/ups_skill_box.h"
#include "actions/skills/user_person_if.h"
#include "fight/loop/team.h"
#include "fight/seams/user_person.h"
#include "player/record/ups_growth.h"
#include "player/record/ups_plus_manager.h"

namespace actions {
class Badge;
class Skill;
class SkillLibraryKey;
}  // namespace actions
namespace render {
class FightMaterialType;
}

namespace player {

class ItemInstance;
class Person;
class PlusUpJewel;
class SkillPlateItem;
class User;
struct PlayerServices;

class UserPerson : public fight::UserPerson, public fight::TeamMember, public actions::UserPersonIF {
 public:
  // The cost of one member in the party cost test.
  static constexpr std::int32_t cost = 1234;

  explicit UserPerson(const Person* person);
  ~UserPerson() override = default;
  UserPerson(const UserPerson&) = delete;
  UserPerson& operator=(const UserPerson&) = delete;

  // ------------------------------------------------------------ the fight's view
  // A fighter named "player", starting in INITIAL, on the CPU brain until the fight screen sets
  // the player's controller.
  std::unique_ptr<fight::Owner> createOwner(fight::Fight* fight, const fight::TeamType& teamType) override;
  std::string_view personKey() const override { return personKeyForSave; }
  const body::BodyType* bodyType() const override;
  const body::BodySize* bodySize() const override;
  const render::FightMaterialType* matType() const override { return matType_; }
  bool isBoyAction() const override;
  std::int32_t levelOf(std::string_view skillKeyName) const override {
    return skillBox_.levelOf(skillKeyName);
  }
  bool hasBadge(const fight::BadgeLibraryKey& key) const override;
  void applyBadges() override;
  const fight::DropItemPack* ggetDownDropItemPack() const override { return nullptr; }
  const fight::DropItemPack* ggetDeadDropItemPack() const override { return nullptr; }
  const fight::StatusPack& ggetBaseStatus() const override;
  std::int32_t growthLevel() const override { return _growth.level; }
  std::optional<std::int32_t> userPersonStarRank() const override { return starRank; }
  fight::StatusPack additionalStatusPack() const override {
    return additionalStatusPackOfPlusMapOf(plusManager.map);
  }
  // A BLANK10 pack plus the counts' values plus what the worn badges add.
  fight::StatusPack additionalStatusPackOfPlusMapOf(const fight::PlusMap& plusMap) const override;
  // In a fight: the fight's draws; outside: the player's services' (PlayerServices::current()).
  std::int32_t expGetAndLevelUp(double exp, fight::Owner* owner) override;
  virtual std::int32_t expGetAndLevelUp(PlayerServices& ZORQ, double exp, fight::Owner* owner) = 0;
  bool allyPersonWearsBadge(const fight::BadgeLibraryKey&) const override { return false; }
  void r_addDamage(double damage) override { rAddDamage += damage; }
  const fight::PersonElements* personElements() const override;
  bool clearPlusValues() override;
  core::ClassAnswer asClassOf(const std::type_info& targetClass) override = 0;
  virtual User* getUser() = 0;

  // ------------------------------------------------------------ the equipment's view
  actions::UpsBadgeBox& badgeBox() override { return badgeBox_; }
  actions::UpsBadgeEffect& badgeEffect() override { return badgeEffect_; }
  actions::UpsSkillBox& skillBox() override { return skillBox_; }
  const actions::UpsSkillBox& skillBox() const { return skillBox_; }
  const actions::UpsBadgeBox& badgeBox() const { return badgeBox_; }
  bool canUse(const actions::Skill* skill) const override;
  std::int32_t calcMaxCost() const override;
  bool isEnemyPerson() const override { return false; }
  // A plate's learning (plateLearn 1) through the player's services.
  void learnSkill(const actions::Skill& skill, std::int32_t plateLearn) override;
  std::string personName() const override;

  // ------------------------------------------------------------ master record and growth
  const Person* master() const { return person; }
  UpsGrowth& growth() { return _growth; }
  const UpsGrowth& growth() const { return _growth; }
  UpsGrowth& upsGrowth() { return _growth; }
  // Reborn (the reborn star's effect).
  virtual void usePowerUpStar() = 0;

  // ------------------------------------------------------------ skills and badges
  std::int32_t currentSkillLevelOf(const actions::SkillLibraryKey* skillKey) const {
    return skillBox_.currentSkillLevelOf(skillKey);
  }
  const actions::Skill* currentSkill(const fight::ActionType* actionType, const fight::ActionAlias* alias);
  const actions::Skill* currentSkillOf(const fight::ActionType* actionType, const fight::ActionAlias* alias) {
    return currentSkill(actionType, alias);
  }
  bool hasBadge(const actions::Badge* badge) const;
  // Learns a skill; the owned character's rule (AllyPerson); others learn nothing.
  virtual void learnSkill(PlayerServices& ZORQ, const actions::Skill* skill, bool plateLearn,
                          fight::Owner* fighter);
  // Draws an index among the usable R+ and SR skills (before anything else is tested) and, for an
  // owned character, learns that skill (not as a plate, no fighter).
  void skillLearnRandomRPorSR(PlayerServices& ZORQ);
  // The starting skills, learnt as plates in order.
  void skillInit(PlayerServices& ZORQ);
  // Rebuilds the badge effect from the worn badges.
  UserPerson& badgeBoxInit();
  UserPerson& skillBoxInit() { return *this; }
  UserPerson& plusInit() { return *this; }

  // ------------------------------------------------------------ the cost budget
  std::int32_t calcUsedCost() const;
  std::int32_t calcRestCost() const { return calcMaxCost() - calcUsedCost(); }
  // A badge of cost below 1 always fits; otherwise the rest covers it.
  bool costOk(const actions::Badge& badge) const;
  // Taking off a badge of negative cost must leave the budget covered.
  bool costOkOnRelease(const actions::Badge& badge) const;
  // The new skill in the slot, counting back the cost of the one set there now.
  bool costOk(const fight::ActionType* actionType, const fight::ActionAlias* alias,
              const actions::Skill& skill);

  // ------------------------------------------------------------ plus counts
  std::int32_t plusSum() const { return plusManager.sum(); }
  std::int32_t currentPlusNumOf(const fight::Status* status) const { return plusManager.get(status).num; }
  std::int32_t currentPlusNumSum() const;
  std::int32_t expectedPlusNumOf(const fight::Status* status,
                                 std::span<const PlusUpJewel* const> jewels) const;
  // A BLANK10 pack plus the values (raw counts) of the map; the character's own for null.
  fight::StatusPack plusMapOf(const fight::PlusMap* map) const;
  fight::StatusPack plusNumMapOf(const fight::PlusMap* map) const;

  // ------------------------------------------------------------ items and previews
  // Applies an owned item to this character and takes it out of the user's item box; nothing
  // without a bound user. An instance that is not in that box is a misuse
  // (IllegalStateException, nothing applied).
  void useItemThenRemove(ItemInstance& itemInstance);
  // The experience and level after the given exp foods (their exp values) and reborn stars (any
  // number takes 30000 off once).
  struct ExpAndLevel {
    double exp;
    std::int32_t level;
  };
  ExpAndLevel calcExpectedExpLv(std::span<const double> expFoodExps, std::int32_t rebornStars) const;
  std::int32_t expectedSkillLevelOf(const actions::SkillLibraryKey* skillKey,
                                    std::span<const SkillPlateItem* const> skillPlates) const;

  // ------------------------------------------------------------ saving
  template <class F>
  void saveFields(F& f) {
    f("personKeyForSave", personKeyForSave);
    f("skillBox", skillBox_);
    f("badgeBox", badgeBox_);
    f("plusManager", plusManager);
    f("_growth", _growth);
    f("starRank", starRank);
    f("challengeBestRecord", challengeBestRecord);
    f("r_addDamage", rAddDamage);
    f("r_overcomeBossLevel", r_overcomeBossLevel);
    f("r_getExp", r_getExp);
  }
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  // ------------------------------------------------------------ fields, in declaration order
  const Person* person;
  const render::FightMaterialType* matType_;
  std::string personKeyForSave;
  actions::UpsSkillBox skillBox_;
  actions::UpsBadgeBox badgeBox_;
  UpsPlusManager plusManager;
  UpsGrowth _growth;
  std::int32_t starRank = 1;
  std::int32_t challengeBestRecord = 0;
  double rAddDamage = 0.0;
  double r_getExp = 0.0;
  actions::UpsBadgeEffect badgeEffect_;
};

}  // namespace player
