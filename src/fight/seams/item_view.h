#pragma once
// ItemView: what a fight uses of an item that can lie in the field. The items
// subsystem implements it; the fight only shows the item, moves it, and hands
// it over when an ally picks it up.
//
// Who gets a picked-up item: an item that acts on the player's record (coins,
// plates, characters ...) goes to the fight's transaction user whoever touched
// it; any other (a heart) is used on the owner that touched it.
#include "fight/seams/fight_item.h"
#include "motion/mover.h"

namespace render {
class Scr;
}
namespace sys {
class KelvaneSoundFP;
}

namespace fight {

class TransactionUser;

class ItemView : public FightItem {
 public:
  // True when the item acts on the user's record rather than on an owner.
  virtual bool isUserItem() const = 0;
  // Uses the item on the record; true when it was taken.
  virtual bool useBy(TransactionUser& user) = 0;
  using FightItem::useBy;

  // The sound of its pick-up; null for none.
  virtual const sys::KelvaneSoundFP* fieldGetSe() const = 0;
  // Whether it is seen (and can be touched) in the field; an unseen item is
  // only collected when the course moves on or the fight is settled.
  virtual bool isFieldVisible() const = 0;
  // The sprite sheet it shows in the field; null shows nothing.
  virtual const render::Scr* scr() const = 0;
  virtual double fightPublishZoomRate() const { return 1.0; }
  // How it moves once dropped (a shared STAY or BOUND mover).
  virtual const ::SpaceState::Mover& mover() const = 0;
};

}  // namespace fight
