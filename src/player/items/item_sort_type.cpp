/*
 * Orders box entries, item keys and friends through comparisons that return a negative, zero or
 * positive number. Each sort works on a copy, leaving the caller's list as it was, and is stable,
 * so ties keep their incoming order. nextType steps through the settings in a ring.
 */
#include "player/items/item_sort_type.h"

#include <algorithm>
#include <limits>

#include "player/catalog/item_lot_rate_group.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/record/ally_person.h"

namespace player {

namespace sort_detail {

namespace {
// Compares instead of subtracting, because a difference can overflow or change sign when narrowed
// to int: the largest 64-bit value minus 3 would become -4.
int compare(std::int64_t a, std::int64_t b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}
// Unknown items after known ones.
bool unknownOrder(const Item* a, const Item* b, int& out) {
  if (a && b) return false;
  // A known a against a null b compares 0 with 1 and gives -1, so a comes first; two nulls are
  // equal. The callers may read through both pointers only after a false result.
  out = compare(a ? 0 : 1, b ? 0 : 1);
  return true;
}
const ItemLotRateGroup& groupOf(const Item* item) {
  const ItemLotRateGroup* g = item->key().itemLotRateGroup();
  return g ? *g : ItemLotRateGroup::DUMMY;
}
std::int64_t personOrdinal(const Friend& f) {
  const AllyPerson* ups = f.ups();
  // A friend without a known person gets the largest ordinal and so goes last in person order.
  return ups && ups->person ? ups->person->key->ordinal() : std::numeric_limits<std::int64_t>::max();
}
}  // namespace

int typeOrder(const Item* a, const Item* b) {
  int out = 0;
  if (unknownOrder(a, b, out)) return out;
  if (const int c = compare(groupOf(a).typeSortValue, groupOf(b).typeSortValue)) return c;
  return compare(a->key().ordinalSupplier(), b->key().ordinalSupplier());
}

int rarityOrder(const Item* a, const Item* b) {
  int out = 0;
  if (unknownOrder(a, b, out)) return out;
  // The arguments are swapped to put the higher value first: 5 against 3 compares 3 with 5 and
  // gives -1. The ordinal below stays ascending.
  if (const int c = compare(groupOf(b).raritySortValue, groupOf(a).raritySortValue)) return c;
  return compare(a->key().ordinalSupplier(), b->key().ordinalSupplier());
}

int rankOrder(const Friend& a, const Friend& b) {
  if (const int c = compare(b.rank(), a.rank())) return c;
  return compare(personOrdinal(a), personOrdinal(b));
}

int personOrder(const Friend& a, const Friend& b) {
  if (const int c = compare(personOrdinal(a), personOrdinal(b))) return c;
  return compare(b.rank(), a.rank());
}

int loginOrder(const Friend& a, const Friend& b) {
  const std::string la = a.lastLogin();
  const std::string lb = b.lastLogin();
  if (la.empty() != lb.empty()) return la.empty() ? 1 : -1;
  // Logins are compared as text, the greater first, so this is newest first only for strings whose
  // text order follows time. Empty ones were already put last above.
  return lb.compare(la) < 0 ? -1 : (lb.compare(la) > 0 ? 1 : 0);
}

}  // namespace sort_detail

const ItemSortType& ItemSortType::nextType() const {
  if (this == &DATE) return NEW;
  if (this == &NEW) return TYPE;
  if (this == &TYPE) return RARE;
  return DATE;
}

std::vector<std::shared_ptr<ItemInstance>> ItemSortType::sortAndGetNewList(
    const std::vector<std::shared_ptr<ItemInstance>>& entries) const {
  std::vector<std::shared_ptr<ItemInstance>> copy = entries;
  if (comparison) {
    std::stable_sort(copy.begin(), copy.end(), [this](const auto& a, const auto& b) {
      return comparison(a ? a->item : nullptr, b ? b->item : nullptr) < 0;
    });
  }
  // Reversing also flips ties, and it brings unknown items to the front when the comparison had
  // put them last. Without a comparison it simply turns the incoming order round.
  if (reverse) std::reverse(copy.begin(), copy.end());
  return copy;
}

std::vector<ItemKey> ItemSortType::sortAndGetNewList(const ItemLibrary& library,
                                                     const std::vector<ItemKey>& keys) const {
  std::vector<ItemKey> copy = keys;
  if (comparison) {
    std::stable_sort(copy.begin(), copy.end(), [&](const ItemKey& a, const ItemKey& b) {
      // A key the catalogue has no item for gives null here and is ordered as an unknown item.
      return comparison(library.get(a), library.get(b)) < 0;
    });
  }
  if (reverse) std::reverse(copy.begin(), copy.end());
  return copy;
}

const FriendSortType& FriendSortType::nextType() const {
  if (this == &DATE) return RANK;
  if (this == &RANK) return PERSON;
  if (this == &PERSON) return LAST_LOGIN;
  return DATE;
}

std::vector<const Friend*> FriendSortType::sortAndGetNewList(
    const std::vector<const Friend*>& friends) const {
  std::vector<const Friend*> copy = friends;
  // This return comes before the nulls are erased, so an unsorted list keeps them; the comparisons
  // below read through each pointer and need them gone.
  if (comparison == nullptr) return copy;
  std::erase(copy, nullptr);
  const auto by = [](sort_detail::FriendComparison c) {
    return [c](const Friend* a, const Friend* b) { return c(*a, *b) < 0; };
  };
  // The later sort decides the order and this one settles its ties: of two friends with equal last
  // logins, rank 5 is put before rank 3 here, and the stable second pass leaves them so. Swapping
  // the two lines would make rank the main order.
  std::stable_sort(copy.begin(), copy.end(), by(&sort_detail::rankOrder));
  std::stable_sort(copy.begin(), copy.end(), by(comparison));
  return copy;
}

}  // namespace player
