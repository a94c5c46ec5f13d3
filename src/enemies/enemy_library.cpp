/*
 * Builds the enemy table in code, turns each row into a stored EnemyPerson and then applies the
 * skill and badge settings. load() sends the rows through tasks and registerRows() through a plain
 * loop, but both end in store(). skillLoad() has to follow the last row, since it looks the
 * enemies up by key and throws if one is absent. The drop-pack function must be set before either
 * of them runs, because store() asks it for the packs as it makes each enemy.
 */
#include "enemies/enemy_library.h"

#include <string>

#include "actions/skills/badge_library.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "actions/skills/skill_library.h"
#include "core/exceptions.h"
#include "enemies/enemy_skill_badge_table.h"
#include "fight/stats/status.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "player/catalog/drop_item_pack_library_key.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "render/fight_material_type.h"
#include "system/tree_loader_ext.h"

namespace enemies {

namespace {

using K = EnemyLibraryKey;
using P = player::PersonLibraryKey;
using D = player::DropItemPackLibraryKey;
using M = render::FightMaterialType;

// The table's key names are put together from strings, so a wrong one shows up only as this
// exception when rows() is first called.
const K& keyOf(const std::string& name) {
  const K* key = K::valueOf(name);
  if (key == nullptr) throw core::IllegalStateException("no enemy key " + name);
  return *key;
}

// DAMAGE_COIN_PACK_LV{rank}, the down drops of a shade of that rank.
const D* damageCoinPack(std::int32_t rank) {
  // The rank is not clamped; one that has no key throws.
  const D* key = D::valueOf("DAMAGE_COIN_PACK_LV" + std::to_string(rank));
  if (key == nullptr) throw core::IllegalStateException("no drop table for shades of rank " + std::to_string(rank));
  return key;
}

const P& personOf(const std::string& name) {
  const P* key = P::valueOf(name);
  if (key == nullptr) throw core::IllegalStateException("no person key " + name);
  return *key;
}

std::vector<EnemyLibrary::Row> buildRows() {
  std::vector<EnemyLibrary::Row> rows;
  // Has to stay the first row: registTutorial() takes rows().front(), and load() starts its own
  // loop at the second.
  rows.push_back({&K::TUTORIAL_NAVY, &M::DEFAULT, &P::NAVY, -1, -1, &D::NO_ITEM, &D::DEAD_TUTORIAL,
                  fight::Plus(&fight::Status::HP, 10000), 1});
  // The bosses in their registration order: within each pair of a level, as the worlds meet
  // them, which is not always the key order.
  struct Boss {
    const char* person;
    std::int32_t level;
  };
  static constexpr Boss kBosses[] = {
      {"AIR", 10},      {"ARIA", 10},     {"WYNTHIA", 20},  {"RIONA", 20},    {"NAVY", 30},    {"EARTH", 30},
      {"FLARE", 45},    {"FLADE", 45},    {"LILY", 55},     {"LIGHTPEL", 55}, {"LAINA", 65},   {"LAIN", 65},
      {"FLARE", 70},    {"FLADE", 70},    {"AIR", 75},      {"ARIA", 75},     {"WYNTHIA", 80}, {"RIONA", 80},
      {"NAVY", 85},     {"EARTH", 85},    {"LILY", 90},     {"LIGHTPEL", 90}, {"LAINA", 95},   {"LAIN", 95},
      {"FLARE", 100},   {"FLADE", 100},   {"AIR", 100},     {"ARIA", 100},    {"WYNTHIA", 100}, {"RIONA", 100},
      {"NAVY", 100},    {"EARTH", 100},   {"LILY", 100},    {"LIGHTPEL", 100}, {"LAINA", 100}, {"LAIN", 100}};
  for (const Boss& b : kBosses) {
    const std::string name = std::string(b.person) + "_" + std::to_string(b.level);
    // The four bosses at levels 10 and 20 step up through 40, 42, 44 and 46, and the rest have 50.
    // The whole name is compared, so AIR_75 and AIR_100 keep 50.
    std::int32_t cpu = 50;
    if (name == "AIR_10") cpu = 40;
    if (name == "ARIA_10") cpu = 42;
    if (name == "WYNTHIA_20") cpu = 44;
    if (name == "RIONA_20") cpu = 46;
    rows.push_back({&keyOf(name), &M::DEFAULT, &personOf(b.person), b.level, cpu, &D::DAMAGE_COIN_PACK_LV9,
                    &D::DEAD_EXP_PACK_LV1, std::nullopt, 1});
  }
  // Differs from kShadeOrder in four pairs (WYNTHIA and RIONA, NAVY and EARTH, LILY and LIGHTPEL,
  // LAINA and LAIN), so sharing one list would change the registration order.
  static constexpr const char* kStrongOrder[] = {"FLADE", "FLARE", "AIR",      "ARIA", "WYNTHIA", "RIONA",
                                                 "NAVY",  "EARTH", "LILY", "LIGHTPEL", "LAINA",   "LAIN"};
  // Read with kStars under the same index: grade 5 has star rank 1 and grade 13 has 300. The grade
  // changes only the key and the star rank; a strong boss is level 100 at any grade. A new grade
  // needs an entry in both arrays and a higher loop bound.
  static constexpr std::int32_t kGrades[] = {5, 7, 9, 11, 13};
  static constexpr std::int32_t kStars[] = {1, 25, 70, 150, 300};
  for (const char* person : kStrongOrder)
    for (std::size_t g = 0; g < 5; ++g)
      rows.push_back({&keyOf("STRONG_" + std::string(person) + "_LV_" + std::to_string(kGrades[g])), &M::DEFAULT,
                      &personOf(person), 100, 50, &D::DAMAGE_COIN_PACK_LV9, &D::DEAD_EXP_PACK_LV1, std::nullopt,
                      kStars[g]});
  static constexpr const char* kShadeOrder[] = {"FLADE", "FLARE", "AIR",      "ARIA", "RIONA", "WYNTHIA",
                                                "EARTH", "NAVY",  "LIGHTPEL", "LILY", "LAIN",  "LAINA"};
  const M* kShadeMaterials[] = {&M::INV_BLUE,   &M::INV_LIGHTBLUE, &M::INV_GREEN,  &M::INV_LIGHTGREEN, &M::INV_YELLOW,
                                &M::INV_ORANGE, &M::INV_RED,       &M::INV_PURPLE, &M::INV_BLACK};
  // The rank g picks the material at g - 1, the coin pack of the same rank, and the level 4 * (g -
  // 3): rank 1 gives -8, rank 3 gives 0 and rank 9 gives 24. The rank is the outer loop, so all
  // twelve persons of one rank are registered before the next rank begins.
  for (std::int32_t g = 1; g <= 9; ++g)
    for (const char* person : kShadeOrder)
      rows.push_back({&keyOf("LV" + std::to_string(g) + "_" + person + "_SHADE"), kShadeMaterials[g - 1],
                      &personOf(person), 4 * (g - 3), 30, damageCoinPack(g), &D::DEAD_EXP_PACK_LV1, std::nullopt,
                      1});
  return rows;
}

}  // namespace

const std::vector<EnemyLibrary::Row>& EnemyLibrary::rows() {
  // Built on the first call and kept for the whole run, so references to rows stay valid.
  static const std::vector<Row> built = buildRows();
  return built;
}

EnemyLibrary::EnemyLibrary(const player::PersonLibrary* persons, const actions::SkillLibrary* skills,
                           const actions::BadgeLibrary* badges, sys::InOutManagerFP* io)
    : persons_(persons), skills_(skills), badges_(badges), io_(io) {}

void EnemyLibrary::store(const Row& row) {
  // A library or drop function that is not there turns into a null argument, and the enemy is
  // still made and stored.
  const player::Person* person = persons_ ? persons_->get(row.personKey) : nullptr;
  const fight::DropItemPack* down = dropPacks_ ? dropPacks_(*row.downDipKey) : nullptr;
  const fight::DropItemPack* dead = dropPacks_ ? dropPacks_(*row.deadDipKey) : nullptr;
  std::unique_ptr<EnemyPerson> enemy =
      EnemyPerson::enemyPerson(*row.key, row.matType, person, row.level, row.cpuLv, down, dead);
  // The plus and the star rank are applied before set(), because set() takes over the enemy and
  // the local pointer must not be used after that.
  if (row.plus) enemy->plusManager.add(*row.plus);
  enemy->starRank = row.starRank;
  set(row.key, std::move(enemy));
}

plat::Task<> EnemyLibrary::regist(const Key& key, const render::FightMaterialType* matType,
                                  const player::PersonLibraryKey& personKey, std::int32_t level, std::int32_t cpuLv,
                                  const player::DropItemPackLibraryKey& downDipKey,
                                  const player::DropItemPackLibraryKey& deadDipKey, std::optional<fight::Plus> plus,
                                  std::int32_t starRank) {
  // The temporary row holds the addresses of the arguments, which is enough for store(). The key's
  // address stays behind as the map key, so key must refer to a lasting key object.
  store(Row{&key, matType, &personKey, level, cpuLv, &downDipKey, &deadDipKey, plus, starRank});
  co_await plat::nextFrame();
}

plat::Task<> EnemyLibrary::registTutorial() {
  const Row& row = rows().front();
  auto step = regist(*row.key, row.matType, *row.personKey, row.level, row.cpuLv, *row.downDipKey,
                     *row.deadDipKey, row.plus, row.starRank);
  co_await step;
}

plat::Task<> EnemyLibrary::registBoss(const Key& key, const player::PersonLibraryKey& personKey, std::int32_t level,
                                      std::int32_t cpuLv, const player::DropItemPackLibraryKey& downDipKey,
                                      const player::DropItemPackLibraryKey& deadDipKey, std::int32_t starRank) {
  // Fixes the material to DEFAULT and leaves out the plus, so a row with another material or a
  // plus would lose it here.
  auto step = regist(key, &render::FightMaterialType::DEFAULT, personKey, level, cpuLv, downDipKey, deadDipKey,
                     std::nullopt, starRank);
  co_await step;
}

plat::Task<> EnemyLibrary::load() {
  std::vector<plat::Task<>> tasks;
  const std::vector<Row>& all = rows();
  tasks.reserve(all.size());
  tasks.push_back(registTutorial());
  for (std::size_t i = 1; i < all.size(); ++i) {
    const Row& r = all[i];
    // Picks the rows registBoss() can carry without loss. The strong bosses take this branch too,
    // while the shades go to regist() because of their INV materials.
    if (r.matType == &render::FightMaterialType::DEFAULT && !r.plus) {
      tasks.push_back(registBoss(*r.key, *r.personKey, r.level, r.cpuLv, *r.downDipKey, *r.deadDipKey, r.starRank));
    } else {
      tasks.push_back(regist(*r.key, r.matType, *r.personKey, r.level, r.cpuLv, *r.downDipKey, *r.deadDipKey, r.plus,
                             r.starRank));
    }
  }
  // Both choices are cast to Component so that the library itself can stand in as host when there
  // is no manager.
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
  skillLoad();
}

void EnemyLibrary::registerRows() {
  for (const Row& row : rows()) store(row);
  skillLoad();
}

void EnemyLibrary::skillLoad() {
  // Both libraries are needed: if either is missing, neither skills nor badges are applied.
  if (skills_ == nullptr || badges_ == nullptr) return;
  const Key* current = nullptr;
  EnemyPerson* person = nullptr;
  for (const EnemySkillBadgeSetting& s : enemySkillBadgeTable()) {
    // The table comes in blocks per enemy, so the lookup is done only when the enemy changes. The
    // order of rows within a block is kept, as each setting is applied in turn.
    if (s.enemy != current) {
      current = s.enemy;
      person = get(*current);
      if (person == nullptr)
        throw core::IllegalStateException("the skill table names an enemy without a row: " +
                                          std::string(current->name()));
    }
    if (s.isBadge()) {
      person->badgeBox().setBadges.regist(*badges_, *s.badge);
    } else {
      person->skillBox().setSkillMap.regist(*skills_, s.actionType, s.slot, s.skill);
    }
  }
}

// The library keeps ownership; the pointers are good only as long as their entries stay in the
// map.
std::vector<EnemyPerson*> EnemyLibrary::providers() const {
  std::vector<EnemyPerson*> all;
  all.reserve(static_cast<std::size_t>(count()));
  for (const auto& entry : map) all.push_back(entry.second.get());
  return all;
}

plat::Task<> EnemyLibrary::autoset(actions::SkillBadgeAutoSetter* setter, std::function<void(const std::string&)> line) {
  // The first pass sets every enemy and the second writes the lines, so no line appears before all
  // the setting is done. Without a setter the first pass only waits its frames and the lines show
  // the current settings. The setter must stay alive through those waits.
  for (const Key* key : Key::values()) {
    EnemyPerson* enemy = get(*key);
    if (enemy && setter) setter->execAutoSet(*enemy);
    co_await plat::nextFrame();
  }
  for (const Key* key : Key::values())
    if (const EnemyPerson* enemy = get(*key)) enemy->outputSkillBadge(line);
}

}  // namespace enemies
