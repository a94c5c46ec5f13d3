#pragma once
// EnemyPerson: the person behind an opponent that quest, challenge and tutorial fights field: a
// character of the catalogue seen as a user person with a level of its own (zero and negative
// levels occur and are kept as they are), a CPU level, a material and its down and dead drop
// packs. The enemy library makes each one once at boot and owns it; the packs list the same
// objects, and every fight that fields the enemy makes a new fighter of it (createOwner).
//
// An enemy never gains experience, belongs to no user and never powers up. Its set skills and
// badges are written once, by the enemy library's skillLoad, and never change afterwards.
//
// Skill propagation (propagateSkill), when a fighter of this person falls:
//   1 nothing before the current user's tutorial has ended;
//   2 nothing unless the last attacker is one of the player's own characters (AllyPerson) on
//     the quest or challenge team (a friend's character and the free battle learn nothing);
//   3 every distinct set skill, in slot order (PLANE, then SPECIAL), draws once from the fight's
//     seeded source: learnt when rarity's skillPropagatePercent x SKILL_PROPAGATE_RATE x 0.01 x M
//     (M 1.0 for the DEFAULT material, 0.3 for a shade) is greater than the draw (0 to 100).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "enemies/enemy_library_key.h"
#include "player/drops/boss_drop_enemy.h"
#include "player/record/user_person.h"

namespace input {
class FightControllerType;
}
namespace player {
class RuleRandom;
}
namespace sys {
class InOutManagerFP;
}

namespace enemies {

class EnemyPerson final : public player::UserPerson, public player::BossDropEnemy {
 public:
  // The only way enemy persons are made: the user person of `person`, then the key, material,
  // CPU level and drop packs, then a fresh growth (experience 0) at `level`.
  static std::unique_ptr<EnemyPerson> enemyPerson(const EnemyLibraryKey& enemyKey,
                                                  const render::FightMaterialType* matType,
                                                  const player::Person* person, std::int32_t level,
                                                  std::int32_t cpuLv, const fight::DropItemPack* downDropItemPack,
                                                  const fight::DropItemPack* deadDropItemPack);

  // ------------------------------------------------------------ what the fight reads
  // A fighter named "enemy", starting in INITIAL, steered by EnemyPersons::toControllerType(cpuLv).
  std::unique_ptr<fight::Owner> createOwner(fight::Fight* fight, const fight::TeamType& teamType) override;
  const fight::DropItemPack* ggetDownDropItemPack() const override { return downDropItemPack; }
  const fight::DropItemPack* ggetDeadDropItemPack() const override { return deadDropItemPack; }
  bool isEnemyPerson() const override { return true; }
  std::string_view enemyKey() const override { return key->name(); }
  std::int32_t cpuLevel() const override { return cpuLv; }
  std::optional<std::int32_t> cpuBrainLevel() const override { return cpuLv; }
  void propagateSkill(fight::Owner& fromFighter, fight::Owner& toFighter) override;
  // The same with the draws given (the fight's seeded source in a fight, the services' outside).
  void propagateSkill(fight::Owner& fromFighter, fight::Owner& toFighter, player::RuleRandom& draws);

  // No user's record and no owned character answers for an enemy. The person views (the
  // fight's, the equipment's and this one) do answer: the fighter's action map reads the set
  // skills through them.
  core::ClassAnswer asClassOf(const std::type_info& targetClass) override;
  player::User* getUser() override { return nullptr; }
  using player::UserPerson::expGetAndLevelUp;
  // No level is ever gained.
  std::int32_t expGetAndLevelUp(player::PlayerServices&, double, fight::Owner*) override { return 0; }
  void usePowerUpStar() override {}

  // What a boss's extra drops read of it.
  std::optional<std::int32_t> bossDropLevel() const override { return _growth.level; }
  std::int32_t bossDropStarRank() const override { return starRank; }
  const player::PersonLibraryKey* bossDropPersonKey() const override;
  bool bossDropHasSetSkill(const actions::SkillLibraryKey& skillKey) const override;

  // The set skills and badges as the lines of the enemy skill table's source, one call per line
  // (the generator script prints the frozen table in the same form):
  //   map = ZORQ.enemyLibrary[Key.AIR_10].skillBox.setSkillMap;
  //   actionType = PLANE;            then one "map.regist(ZORQ, actionType, SLOT, SKILL);" a slot
  //   actionType = SPECIAL;          ...
  //   bmap = ZORQ.enemyLibrary[Key.AIR_10].badgeBox.setBadges;   then "bmap.regist(ZORQ, BADGE);"
  void outputSkillBadge(const std::function<void(const std::string&)>& line) const;
  // The same lines into the asset IO's log ("/log.txt", without date and time).
  void outputSkillBadge(const sys::InOutManagerFP& io) const;

  // ------------------------------------------------------------ fields, in declaration order
  const EnemyLibraryKey* key;
  std::int32_t cpuLv = 0;
  const fight::DropItemPack* downDropItemPack = nullptr;
  const fight::DropItemPack* deadDropItemPack = nullptr;

 private:
  EnemyPerson(const EnemyLibraryKey& enemyKey, const player::Person* person);
};

struct EnemyPersons {
  // The tutorial's walk below CPU level 1, the CPU brain from 1 on.
  static const input::FightControllerType& toControllerType(std::int32_t cpuLv);
};

}  // namespace enemies
