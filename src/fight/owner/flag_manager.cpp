/*
 * Each step drops the previous switches before the current action's flag states, handed out as the
 * only child, can raise them again.
 */
#include "fight/owner/flag_manager.h"

#include "fight/owner/owner.h"

namespace fight {

Tree::Children FlagManager::ggetChildren() {
  if (!owner || !owner->actionState) return {};
  children_[0] = &owner->actionState->flagStates;
  return children_;
}

void FlagManager::updateParams() {
  oneFrameMuteki = false;
  const ActionAlias* alias = owner ? owner->actionAlias() : nullptr;
  // Aliases compare by address; the first one seen counts as a change because the former starts
  // null.
  aliasIsChanged = alias != formerActionAlias;
  formerActionAlias = alias;
  wingDraw = false;
  // clear() keeps the strings' storage: a steady frame allocates nothing.
  weaponLeftDrawType.clear();
  weaponRightDrawType.clear();
  noLand = false;
  if (owner && owner->spaceState && owner->spaceState->landingZ > 0) wingDraw = true;
}

}  // namespace fight
