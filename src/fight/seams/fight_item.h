#pragma once
// FightItem: an item as an owner uses it in a fight (a recovery item picked
// up, a skill plate ...). The items subsystem implements it.
namespace fight {

class Owner;

class FightItem {
 public:
  virtual ~FightItem() = default;
  // Uses the item on the owner; true when it was used.
  virtual bool useBy(Owner& owner) = 0;
};

}  // namespace fight
