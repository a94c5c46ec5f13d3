#pragma once
// What the fight needs of drops: a pack that draws an item for a knocked-down
// or defeated owner, and the drawn item that can lie in the field. The items
// subsystem implements both.
//
// A drop becomes a field item (field_item_sub_owner.h) through
// createFieldItemState, which the items subsystem answers with
// FieldItemSubOwner::create; the field item then asks its drop for the item it
// gives and for the marker state that makes its single pick-up spot.
#include <memory>

#include "system/tree_runner.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class Attacker;
class ItemView;
class Owner;

class DropItem {
 public:
  virtual ~DropItem() = default;
  // True for a badge (the fight never drops a badge the player already owns).
  virtual bool isBadge() const = 0;
  // The item lying in the field, dropped by dropOwner.
  virtual std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner& dropOwner) const = 0;

  // The item given when the drop is picked up; null gives nothing.
  virtual ItemView* item() const { return nullptr; }
  // Whether the field item keeps following its dropper (no drop does).
  virtual bool homing() const { return false; }
  // The field item's marker state: the drop's pick-up supplier run with no
  // judge owner and the field item's attacker. Null makes no pick-up spot.
  virtual std::unique_ptr<Tree::TreeRunner> createMarkingerState(const Attacker& attacker) const {
    (void)attacker;
    return nullptr;
  }
  // A field item kept by the fight's pool keeps its marker state from its last life: the drop
  // aims it anew at attacker, as createMarkingerState would have made it, and answers true; false
  // (a state of some other drop's making) has the field item ask createMarkingerState instead.
  virtual bool refleshMarkingerState(Tree::TreeRunner& kept, const Attacker& attacker) const {
    (void)kept;
    (void)attacker;
    return false;
  }
};

class DropItemPack {
 public:
  virtual ~DropItemPack() = default;
  // The item drawn for dropOwner, or null when the draw gives nothing.
  virtual const DropItem* lot(bool isDeadLot, Owner& dropOwner) const = 0;
};

}  // namespace fight
