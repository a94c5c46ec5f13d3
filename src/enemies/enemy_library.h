#pragma once
// EnemyLibrary: the 205 enemies, one EnemyPerson per EnemyLibraryKey: the tutorial enemy, 36
// bosses, 60 strong bosses and 108 shades. It loads in the boot's last phase after the drop
// tables and before the enemy and boss packs, which list its persons.
//
// Load, in this order:
//   1 one registration task per row (rows(): the tutorial enemy, the bosses, the strong bosses
//     person by person, the shades), all through the shared throttle, each one step: the row's
//     person and drop packs looked up, the enemy made, its plus values added, its star rank set,
//     the enemy stored under its key, a frame waited;
//   2 skillLoad(), once, in the same frame: every enemy's set skills and badges from the table
//     (enemy_skill_badge_table.h), block by block in key order and within a block its PLANE
//     skills, its SPECIAL skills, then its badges, each through the same setting operations as
//     the player's screens (SetSkillMap::regist, SetBadgeList::regist). No wait, no learnt skill,
//     and nothing changes an enemy's settings afterwards.
//
// The drop packs are looked up through a function the boot hands over (none until the drop
// tables exist: every pack is then null and the enemy drops nothing).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "enemies/enemy_library_key.h"
#include "enemies/enemy_person.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace actions {
class BadgeLibrary;
class SkillBadgeAutoSetter;
class SkillLibrary;
}  // namespace actions
namespace player {
class DropItemPackLibraryKey;
class PersonLibrary;
class PersonLibraryKey;
}  // namespace player

namespace enemies {

class EnemyLibrary final : public Library::MasterLibrary<EnemyLibrary, const EnemyLibraryKey*, EnemyPerson> {
 public:
  using Key = EnemyLibraryKey;
  using DropPacks = std::function<const fight::DropItemPack*(const player::DropItemPackLibraryKey&)>;

  // One row of the enemy table.
  struct Row {
    const Key* key;
    const render::FightMaterialType* matType;
    const player::PersonLibraryKey* personKey;
    std::int32_t level;
    std::int32_t cpuLv;
    const player::DropItemPackLibraryKey* downDipKey;
    const player::DropItemPackLibraryKey* deadDipKey;
    // Only the tutorial enemy has one: HP +10000.
    std::optional<fight::Plus> plus;
    std::int32_t starRank;
  };
  // The 205 rows in registration order (FLARE_70 before FLADE_70, unlike the key order).
  static const std::vector<Row>& rows();

  // Any library may be null (tests): a missing person makes an enemy without one, missing
  // skill or badge tables leave the settings out. io hosts the registration tasks (null: the
  // library itself).
  EnemyLibrary(const player::PersonLibrary* persons, const actions::SkillLibrary* skills,
               const actions::BadgeLibrary* badges, sys::InOutManagerFP* io);
  void setDropPacks(DropPacks dropPacks) { dropPacks_ = std::move(dropPacks); }

  plat::Task<> load() override;
  plat::Task<> registTutorial();
  plat::Task<> registBoss(const Key& key, const player::PersonLibraryKey& personKey, std::int32_t level,
                          std::int32_t cpuLv, const player::DropItemPackLibraryKey& downDipKey, const player::DropItemPackLibraryKey& deadDipKey,
                          std::int32_t starRank);
  plat::Task<> regist(const Key& key, const render::FightMaterialType* matType,
                      const player::PersonLibraryKey& personKey, std::int32_t level, std::int32_t cpuLv,
                      const player::DropItemPackLibraryKey& downDipKey, const player::DropItemPackLibraryKey& deadDipKey,
                      std::optional<fight::Plus> plus, std::int32_t starRank);
  // Applies the whole skill and badge table. A setting the skill table refuses (a slot the
  // skill has no branch for) throws, leaving the settings before it applied.
  void skillLoad();

  // Every enemy person in registration order.
  std::vector<EnemyPerson*> providers() const;
  const EnemyPerson* get(const Key& key) const { return Base::get(&key); }
  EnemyPerson* get(const Key& key) { return Base::get(&key); }
  const EnemyPerson* operator[](const Key& key) const { return get(key); }

  // Development only: the automatic setter on every enemy, then each enemy's lines
  // (EnemyPerson::outputSkillBadge) in key order; nothing in the game calls it.
  plat::Task<> autoset(actions::SkillBadgeAutoSetter* setter, std::function<void(const std::string&)> line);

  std::string toString() const override { return "EnemyLibrary"; }

 protected:
  void registerRows() override;

 private:
  using Base = Library::MasterLibrary<EnemyLibrary, const EnemyLibraryKey*, EnemyPerson>;
  void store(const Row& row);

  const player::PersonLibrary* persons_;
  const actions::SkillLibrary* skills_;
  const actions::BadgeLibrary* badges_;
  sys::InOutManagerFP* io_;
  DropPacks dropPacks_;
};

}  // namespace enemies
