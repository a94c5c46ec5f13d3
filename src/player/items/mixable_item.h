#pragma once
// MixableItem: an item the power-up screen mixes into a character (exp foods, plus jewels, the
// reborn star, skill plates). Only such items count against the item box's capacity and show in
// the power-up and sale lists. `selection` is what the player has already chosen for the same mix.
#include <cstdint>
#include <span>

namespace player {

class Item;
class PersonLibraryKey;

template <class TARGET>
class MixableItem {
 public:
  virtual ~MixableItem() = default;
  // Whether a character of the person could take it at all.
  virtual bool usableByPerson(const PersonLibraryKey* personKey,
                              std::span<const Item* const> selection) const = 0;
  // Whether this character can take one more, counting the selection.
  virtual bool usableBy(TARGET& ups, std::span<const Item* const> selection) const = 0;
  // The coins mixing one costs.
  virtual std::int32_t coinCost(TARGET& ups) const = 0;
  // The coins selling one gives.
  virtual std::int32_t sellingPrice() const = 0;
};

}  // namespace player
