#include "player/drops/drop_item.h"

#include "actions/pieces/drop_item_markinger.h"
#include "actions/pieces/markinger_state.h"
#include "fight/items/field_item_sub_owner.h"
#include "player/items/item.h"
#include "player/kinds/badge_item.h"

namespace player {

DropItem::DropItem(Item& item) : item_(&item), markinger_(OwnerState::DropItemMarkinger::of(*this, item)) {}

DropItem::~DropItem() = default;

bool DropItem::isBadge() const {
  return dynamic_cast<const BadgeItem*>(item_) != nullptr;
}

std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> DropItem::createFieldItemState(
    fight::Owner& dropOwner) const {
  return fight::FieldItemSubOwner::create(*this, dropOwner);
}

fight::ItemView* DropItem::item() const {
  return item_;
}

std::unique_ptr<Tree::TreeRunner> DropItem::createMarkingerState(const fight::Attacker& attacker) const {
  // A field item has no owner to judge by; its marker's judge always holds.
  return std::make_unique<OwnerState::MarkingerState>(OwnerState::JudgeObject{},
                                                      markinger_->spotSupplierWithJudges, attacker);
}

bool DropItem::refleshMarkingerState(Tree::TreeRunner& kept, const fight::Attacker& attacker) const {
  auto* state = dynamic_cast<OwnerState::MarkingerState*>(&kept);
  if (!state) return false;
  // The same judge as a new state's: a field item has no owner to judge by.
  state->reflesh(OwnerState::JudgeObject{}, markinger_->spotSupplierWithJudges, attacker);
  return true;
}

const ::SpaceState::Mover& DropItem::mover() const {
  return item_->mover();
}

}  // namespace player
