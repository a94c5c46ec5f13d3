#pragma once
// What the fight needs of drops: a pack that draws an item for a knocked-down
// or defeated owner, and the drawn item that can lie in the field. The items
// subsystem implements both.
#include <memory>

#include "system/tree_runner_with_frame.h"

namespace fight {

class Owner;

class DropItem {
 public:
  virtual ~DropItem() = default;
  // True for a badge (the fight never drops a badge the player already owns).
  virtual bool isBadge() const = 0;
  // The item lying in the field, dropped by dropOwner.
  virtual std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner& dropOwner) const = 0;
};

class DropItemPack {
 public:
  virtual ~DropItemPack() = default;
  // The item drawn for dropOwner, or null when the draw gives nothing.
  virtual const DropItem* lot(bool isDeadLot, Owner& dropOwner) const = 0;
};

}  // namespace fight
