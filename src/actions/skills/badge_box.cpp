/*
 * Keeps lists of owned and worn badges and carries them through saving. The lists hold pointers to
 * the library's shared badges, which cannot be saved, so key names are written before serialising
 * and looked up again after loading. Comparing pointers is enough to find a badge, and the list
 * order survives a save.
 */
#include "actions/skills/badge_box.h"

#include <algorithm>

#include "actions/skills/badge.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "core/exceptions.h"
#include "core/savable_map.h"

namespace actions {

namespace badge_box_detail {

std::vector<std::string> keyNamesOf(const std::vector<const Badge*>& list) {
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const Badge* b : list)
    if (b) names.emplace_back(b->key().name());
  return names;
}

std::vector<const Badge*> badgesOf(const std::vector<std::string>& names) {
  // With no current library each name resolves to nothing and the result is empty.
  const BadgeLibrary* library = SavedLibraries::current().badgeLibrary;
  std::vector<const Badge*> badges;
  for (const std::string& name : names) {
    const fight::BadgeLibraryKey* key = fight::BadgeLibraryKey::valueOf(name);
    const Badge* badge = key && library ? library->get(key) : nullptr;
    // Names without a key or a badge are left out and the rest close up: if the second of three is
    // unknown, the third moves to position 1.
    if (badge) badges.push_back(badge);
  }
  return badges;
}

bool containsKey(const std::vector<const Badge*>& list, const fight::BadgeLibraryKey& key) {
  // Keys are compared by address, since each is a single shared object.
  return std::any_of(list.begin(), list.end(), [&](const Badge* b) { return b && &b->key() == &key; });
}

void registInto(std::vector<const Badge*>& list, const BadgeLibrary& library,
                const fight::BadgeLibraryKey& key) {
  const Badge* badge = library.get(key);
  if (!badge) return;
  // Registering a badge twice leaves one entry, at its first position.
  if (std::find(list.begin(), list.end(), badge) != list.end()) return;
  list.push_back(badge);
}

}  // namespace badge_box_detail

const Badge* BadgeBox::get(int index) const {
  // The negative test comes before the cast to an unsigned size. Valid positions run from 0 to
  // size - 1, so an empty box refuses every index.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw core::ArgumentOutOfRangeException("badge box position " + std::to_string(index) + " outside its " +
                                            std::to_string(list.size()) + " badges");
  return list[static_cast<std::size_t>(index)];
}

bool BadgeBox::contains(const Badge* badge) const {
  return badge && std::find(list.begin(), list.end(), badge) != list.end();
}

void BadgeBox::merge(const BadgeBox& other) {
  // A copy: merging a box into itself must not walk a list that grows.
  const std::vector<const Badge*> theirs = other.list;
  // New badges are appended in the other box's order and own ones keep their places: A, B merged
  // with B, C gives A, B, C. Because contains looks at the growing list, a badge repeated in the
  // other box is added once.
  for (const Badge* b : theirs)
    if (b && !contains(b)) list.push_back(b);
}

void BadgeBox::OnBeforeSerialize() {
  if (!core::Savables::prepared()) return;
  keyListForSave = badge_box_detail::keyNamesOf(list);
}

void BadgeBox::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  // Replaces the whole list, so whatever it held before loading is gone.
  list = badge_box_detail::badgesOf(keyListForSave);
}

void SetBadgeList::release(const BadgeLibrary& library, const fight::BadgeLibraryKey& badgeKey) {
  const Badge* badge = library.get(badgeKey);
  if (!badge) return;
  // Removes every entry of the badge and keeps the order of the others; a badge that is not worn
  // changes nothing.
  list.erase(std::remove(list.begin(), list.end(), badge), list.end());
}

bool SetBadgeList::contains(const Badge* badge) const {
  return badge && std::find(list.begin(), list.end(), badge) != list.end();
}

void SetBadgeList::OnBeforeSerialize() {
  // Until the savables are prepared, the names from the last save or load are left as they are.
  if (!core::Savables::prepared()) return;
  keyListForSave = badge_box_detail::keyNamesOf(list);
}

void SetBadgeList::OnAfterDeserialize() {
  if (!core::Savables::prepared()) return;
  list = badge_box_detail::badgesOf(keyListForSave);
}

}  // namespace actions
