/*
 * Makes the badges, picks their icons, and lays them out as boards for display or lookup. Boards
 * and the key dictionary are built on first request and then answered from the per-boot cache, so
 * the library should hold its badges before anything asks. Using a badge first asks the target for
 * the class the badge acts on, then runs the badge's action on the answer.
 */
#include "actions/skills/badge.h"

#include <utility>

#include "actions/skills/badge_library.h"
#include "actions/skills/ups_badge_effect.h"
#include "actions/skills/user_person_if.h"
#include "core/kelvanes_text.h"
#include "core/map.h"
#include "core/per_boot.h"
#include "fight/owner/owner.h"
#include "render/image_assets.h"

namespace actions {

namespace {

// The boards and key_to_badge of one boot.
struct BadgeCaches {
  core::Map<const fight::BadgeGroup*, Badge::Board> matrix_3_3;
  core::Map<const fight::BadgeGroup*, Badge::Array9> array_9;
  // Kept apart from the dictionary so that a fill that found no badges still counts as done.
  bool keyToBadgeMade = false;
  core::Map<fight::BadgeKey, const Badge*> matrix_key_to_badge;
};

BadgeCaches& caches() {
  return core::PerBoot::current().get<BadgeCaches>();
}

const render::Scr* iconOf(const render::BadgeImageAssets* images, const std::string& own,
                          const std::string& group) {
  // The badge's own picture wins, then its group's, then the shared fallback. A badge keyed hp_up
  // in the group power_up thus tries hp_up, power_up and empty in that order.
  if (!images) return nullptr;
  if (const render::Scr* s = images->get(own)) return s;
  if (const render::Scr* s = images->get(group)) return s;
  return images->get(std::string("empty"));
}

}  // namespace

Badge::Badge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key, sys::Lstring name,
             sys::Lstring text, std::int32_t cost)
    : key_(&key), name_(std::move(name)), text_(std::move(text)), cost_(cost) {
  // Runs in the body because both icon names are read through key_, which must be set by then.
  scr_ = iconOf(images, iconNameOfBadge(), iconNameOfBadgeGroup());
}

std::string Badge::iconNameOfBadge() const {
  return core::toLowerCase(key_->name());
}

std::string Badge::iconNameOfBadgeGroup() const {
  const fight::BadgeGroup* group = key_->badgeKey.badgeGroup;
  return group ? core::toLowerCase(group->name()) : std::string();
}

const Badge* Badge::key_to_badge(const fight::BadgeKey& badgeKey, const BadgeLibrary& library) {
  BadgeCaches& c = caches();
  if (!c.keyToBadgeMade) {
    c.keyToBadgeMade = true;
    // Keys without a badge in the library are skipped, so no null is stored for them.
    for (const fight::BadgeLibraryKey* k : fight::BadgeLibraryKey::values())
      if (const Badge* b = library.get(k)) c.matrix_key_to_badge.set(k->badgeKey, b);
  }
  return c.matrix_key_to_badge.get(badgeKey);
}

const Badge::Board& Badge::matrix_3_3(const fight::BadgeGroup* group, const BadgeLibrary& library) {
  BadgeCaches& c = caches();
  if (const Board* made = c.matrix_3_3.find(group)) return *made;
  // The board is filled completely before it is stored, and cells the library has no badge for are
  // cached just as it answered them.
  Board board{};
  const auto& parts = fight::BadgePart::matrix_3_3();
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) board[i][j] = library.badgeMatrixOf(group, parts[i][j]);
  c.matrix_3_3.set(group, board);
  return *c.matrix_3_3.find(group);
}

const Badge::Array9& Badge::array_9(const fight::BadgeGroup* group, const BadgeLibrary& library) {
  BadgeCaches& c = caches();
  if (const Array9* made = c.array_9.find(group)) return *made;
  Array9 nine{};
  const auto& parts = fight::BadgePart::matrix_3_3();
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) nine[i * 3 + j] = library.badgeMatrixOf(group, parts[i][j]);
  c.array_9.set(group, nine);
  return *c.array_9.find(group);
}

template <class TARGET>
core::ClassAnswer BadgeHub<TARGET>::askPerson(UserPersonIF& person) const {
  return person.asClassOf(*targetClass);
}

template <class TARGET>
core::ClassAnswer BadgeHub<TARGET>::askOwner(fight::Owner& owner) const {
  return owner.asClassOf(*targetClass);
}

// The two ask methods are defined in this source and not in the header, so a badge for another
// target class needs its own instantiation line here.
template class BadgeHub<UserPersonIF>;

StatusUpBadge::StatusUpBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key,
                             sys::Lstring name, sys::Lstring text, fight::StatusPack adds, std::int32_t cost)
    : BadgeForUserPerson(
          images, key, std::move(name), std::move(text),
          [this](UserPersonIF& person) { person.badgeEffect().powerUp(statusAdds); }, cost),
      statusAdds(std::move(adds)) {}

StatusUpBadge::StatusUpBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key,
                             sys::Lstring name, sys::Lstring text, std::int32_t cost,
                             std::span<const fight::StatusAndValue> pairs)
    : StatusUpBadge(images, key, std::move(name), std::move(text), fight::StatusPack::pack(pairs), cost) {}

namespace {
// The one do-nothing action all flag badges share.
void flagAffection(UserPersonIF&) {}
}  // namespace

FlagBadge::FlagBadge(const render::BadgeImageAssets* images, const fight::BadgeLibraryKey& key,
                     sys::Lstring name, sys::Lstring text, std::int32_t cost)
    : BadgeForUserPerson(images, key, std::move(name), std::move(text), &flagAffection, cost) {}

}  // namespace actions
