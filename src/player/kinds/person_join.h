#pragma once
// PersonJoin: the character capsule of one person, applied the moment it is received (a lottery,
// the inbox, a field pick-up handed to the transaction user):
//
//   the person not owned yet   a new owned character: star rank 1, 1000 exp (level 10), the
//                              person's starting skills as plates, one random R+ or SR skill, no
//                              skill-learnt notice of its own, skills and badges set automatically
//   the person owned already   its star rank +1 (no upper bound) and one random R+ or SR skill
//                              level; level and experience stay
//
// Named like the person, shown as SR+ with the person's elements, pictured by the person's icon.
// It never lies visibly in the field: dropped, only the course's step change and the settlement
// collect it.
#include "player/items/item_hub.h"

namespace player {

class Person;

class PersonJoin final : public FreeItem<User> {
 public:
  static constexpr double FIRST_EXP = 1000.0;

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }
  std::vector<const fight::Element*> elements() const override;
  const fight::Rarity* rarity() const override;

  // The person table's person of the key; null when the table has none (the capsule then does
  // nothing).
  const Person* const person;

 private:
  friend class Item;
  PersonJoin(const ItemContext& ctx, const PersonLibraryKey& personKey);
  static void join(User& user, const Person* person);
};

}  // namespace player
