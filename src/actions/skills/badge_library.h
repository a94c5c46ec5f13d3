#pragma once
// BadgeLibrary: the 27 badge objects, one per BadgeLibraryKey, built once at
// boot from the badge table and read-only afterwards; every owned box and worn
// list holds pointers to these. badgeMatrix gives the badge of a board cell.
//
// The load (a loader of the loading tree) builds the badges in key order, hands
// one registration task per badge to the loading throttle at once, waits for
// all of them, then builds the board dictionary.
#include <memory>
#include <vector>

#include "actions/skills/badge.h"
#include "core/map.h"
#include "fight/catalog/badge_library_key.h"
#include "platform/task.h"
#include "system/master_library.h"

namespace sys {
class InOutManagerFP;
}

namespace actions {

class BadgeLibrary : public Library::MasterLibrary<BadgeLibrary, const fight::BadgeLibraryKey*, Badge> {
 public:
  using Key = fight::BadgeLibraryKey;

  // images: the badge image catalogue (loaded before this library); io: the
  // host of the registration tasks. Either may be null (tests, tools).
  BadgeLibrary(const render::BadgeImageAssets* images, sys::InOutManagerFP* io);

  // The boot's load: one registration task per row through the throttle, then the matrix.
  plat::Task<> load() override;

  // Stores the badge under its key (replacing an earlier one), waits a frame.
  plat::Task<> regist(std::unique_ptr<Badge> badge);
  void createMatrix();
  // The badge of the cell; null for a NONE group or part, or before the load ends.
  const Badge* badgeMatrixOf(const fight::BadgeGroup* group, const fight::BadgePart* part) const;

  const Badge* get(const Key* key) const { return Base::get(key); }
  const Badge* get(const Key& key) const { return get(&key); }
  const Badge* operator[](const Key* key) const { return get(key); }
  const Badge* operator[](const Key& key) const { return get(&key); }

  core::Map<fight::BadgeKey, const Badge*> badgeMatrix;

 private:
  // Stores every row at once, then the matrix.
  void registerRows() override;
  using Base = Library::MasterLibrary<BadgeLibrary, const Key*, Badge>;
  // The 27 badges in key order.
  std::vector<std::unique_ptr<Badge>> buildBadges() const;
  void store(std::unique_ptr<Badge> badge);

  const render::BadgeImageAssets* images_;
  sys::InOutManagerFP* io_;
};

}  // namespace actions
