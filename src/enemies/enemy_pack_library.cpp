/*
 * Builds each pack by rule: the key's number gives a rank and two counts, these give enemy keys,
 * and the keys are looked up in the enemy library. load and registerRows both go through membersOf
 * and store, so they produce the same packs; load only spreads the work over tasks. The enemy
 * library has to hold its persons before either runs, because store fetches the pointers at once.
 */
#include "enemies/enemy_pack_library.h"

#include <array>

#include "core/exceptions.h"
#include "enemies/enemy_library.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace enemies {

namespace {

// The position decides who joins a mixed pack: the lower rank takes persons from the front, the
// higher rank from the back.
constexpr std::array<const char*, 12> kShadeOrder = {"FLADE", "FLARE", "AIR",      "ARIA", "RIONA", "WYNTHIA",
                                                     "EARTH", "NAVY",  "LIGHTPEL", "LILY", "LAIN",  "LAINA"};

// Rank 3 and person 2 give the name "LV3_AIR_SHADE". An unknown name throws, so no key list holds
// a null.
const EnemyLibraryKey* shade(std::int32_t rank, std::size_t person) {
  const EnemyLibraryKey* key =
      EnemyLibraryKey::valueOf("LV" + std::to_string(rank) + "_" + kShadeOrder[person] + "_SHADE");
  if (key == nullptr) throw core::IllegalStateException("no shade of rank " + std::to_string(rank));
  return key;
}

struct Grade {
  std::int32_t rank;  // X
  std::int32_t p;     // at rank X
  std::int32_t q;     // at rank X + 1
};

// The 33 graded packs by value: four of rank A, four of B, then four per rank C to H and I12.
Grade gradeOf(std::int32_t value) {
  static constexpr Grade kA[] = {{1, 6, 0}, {1, 5, 1}, {1, 3, 3}, {1, 1, 5}};
  static constexpr Grade kB[] = {{2, 9, 0}, {2, 7, 2}, {2, 4, 5}, {2, 2, 7}};
  static constexpr std::int32_t kPq[][2] = {{12, 0}, {9, 3}, {6, 6}, {3, 9}};
  if (value < 4) return kA[value];
  if (value < 8) return kB[value - 4];
  // Value 13 (ZAKO_D9E3) gives rank 3 + 5 / 4 = 4 and row 5 % 4 = 1, so nine persons at rank 4 and
  // three at rank 5.
  const std::int32_t rank = 3 + (value - 8) / 4;
  const auto* pq = kPq[(value - 8) % 4];
  return {rank, pq[0], pq[1]};
}

}  // namespace

std::vector<const EnemyLibraryKey*> EnemyPackLibrary::challengeModeEnemyKeys() {
  std::vector<const EnemyLibraryKey*> keys;
  keys.reserve(540);
  for (int round = 0; round < 5; ++round)
    for (std::int32_t rank = 1; rank <= 9; ++rank)
      for (std::size_t person = 0; person < kShadeOrder.size(); ++person) keys.push_back(shade(rank, person));
  return keys;
}

std::vector<const EnemyLibraryKey*> EnemyPackLibrary::membersOf(Key key) {
  // Has to come before gradeOf: value 33 would read as rank 9 with {9, 3} and ask for a shade of
  // rank 10.
  if (key == Key::CHALLENGE_MODE_ZAKO) return challengeModeEnemyKeys();
  const Grade g = gradeOf(static_cast<std::int32_t>(key));
  std::vector<const EnemyLibraryKey*> keys;
  for (std::int32_t i = 0; i < g.p; ++i) keys.push_back(shade(g.rank, static_cast<std::size_t>(i)));
  // With q = 3 this takes persons 9 to 11. With q = 0 it does not run, so ZAKO_I12 never asks for
  // rank 10.
  for (std::int32_t i = 12 - g.q; i < 12; ++i) keys.push_back(shade(g.rank + 1, static_cast<std::size_t>(i)));
  return keys;
}

void EnemyPackLibrary::store(Key key, const std::vector<const EnemyLibraryKey*>& enemyKeys) {
  std::vector<player::UserPerson*> members;
  members.reserve(enemyKeys.size());
  // Without an enemy library the pack still gets its full size, with null members.
  for (const EnemyLibraryKey* k : enemyKeys) members.push_back(enemies_ ? enemies_->get(*k) : nullptr);
  set(key, std::make_unique<EnemyPack>(key, std::move(members)));
}

plat::Task<> EnemyPackLibrary::regist(Key key, std::vector<const EnemyLibraryKey*> enemyKeys) {
  store(key, enemyKeys);
  co_await plat::nextFrame();
}

plat::Task<> EnemyPackLibrary::load() {
  std::vector<plat::Task<>> tasks;
  for (std::int32_t i = 0; i < EnemyPackLibraryKeys::kCount; ++i) {
    const Key key = static_cast<Key>(i);
    tasks.push_back(regist(key, membersOf(key)));
  }
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
}

void EnemyPackLibrary::registerRows() {
  for (std::int32_t i = 0; i < EnemyPackLibraryKeys::kCount; ++i) store(static_cast<Key>(i), membersOf(static_cast<Key>(i)));
}

}  // namespace enemies
