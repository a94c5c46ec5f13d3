#pragma once
// DropItem: the droppable form of one item, what drop tables hold and a field item lies as. It
// carries the item's pick-up marker: one pick-up supplier over this drop (a seen item's 600 x
// 1000 x 1000 box, an unseen one's untouchable token box), judged always, sounding the item's
// pick-up sound, at most one spot. Drops never follow their dropper and carry no render effects.
//
// Made by the drop library for every droppable item when the item is made (a priced item's drop
// is its sender's); a drop lives as long as the drop library, and its item as long as the
// catalogue, which outlives it.
#include <memory>

#include "actions/pieces/markinger.h"
#include "fight/seams/drop_item.h"
#include "motion/mover.h"

namespace player {

class Item;

class DropItem final : public fight::DropItem {
 public:
  explicit DropItem(Item& item);
  ~DropItem() override;

  // The catalogue's badge items (never their senders, which is how badges drop).
  bool isBadge() const override;
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(
      fight::Owner& dropOwner) const override;
  fight::ItemView* item() const override;
  bool homing() const override { return false; }
  std::unique_ptr<Tree::TreeRunner> createMarkingerState(const fight::Attacker& attacker) const override;
  bool refleshMarkingerState(Tree::TreeRunner& kept, const fight::Attacker& attacker) const override;

  Item& dropped() const { return *item_; }
  const OwnerState::Markinger& markinger() const { return *markinger_; }
  const ::SpaceState::Mover& mover() const;

 private:
  Item* item_;
  std::unique_ptr<OwnerState::Markinger> markinger_;
};

}  // namespace player
