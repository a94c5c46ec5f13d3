/*
 * Gives a fighter a window after a hit in which a follow-up action can be reserved. create() puts
 * the window on the owner's list, and the later check walks the follow-ups of the start alias,
 * marking the window used on a reservation.
 */
#include "fight/settlement/after_hit_extention.h"

#include "core/exceptions.h"
#include "core/object_pool.h"
#include "fight/hits/away.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/action_map.h"

namespace fight {

AfterHitExtention& AfterHitExtention::create(Owner& owner) {
  if (!owner.isFighter()) throw core::IllegalStateException("");
  // From the fighter's fight's pool, back there once its window list drops it (used, or past
  // its frames) and its frame proceeder has advanced it.
  auto window = core::makeShared(core::poolOf<AfterHitExtention>(owner.am ? &owner.am->pools() : nullptr),
                                 owner, owner.actionAlias());
  // Taken before the move, which leaves the local pointer empty; the list then keeps the window
  // alive.
  AfterHitExtention& made = *window;
  owner.afterHitExtentions.list().push_back(std::move(window));
  return made;
}

Tree::FrameProceeder* AfterHitExtention::ggetFrameProceeder() {
  return fighter->ggetFrameProceeder();
}

void AfterHitExtention::commandCheckAndAliasReservation() {
  if (!startAlias) return;
  OwnerInfo* info = fighter->ggetOwnerInfo();
  const ActionAliasLookup* aliases = info ? info->aliases() : nullptr;
  for (const ActionAlias::AfterHitTo& entry : startAlias->afterHitToMap()) {
    const ActionAlias* alias = aliases ? aliases->aliasOf(entry.aliasName) : nullptr;
    if (!alias || !entry.condition || !*entry.condition) continue;
    // A non-null alias implies that info is non-null, since the lookup came from it.
    const ActionMap* map = info->actionMapOf(fighter->currentActionType(alias));
    if (!map || map->candidatesOf(alias).empty()) continue;
    if (!(*entry.condition)(*fighter)) continue;
    // The loop goes on after a match, so a later entry that passes reserves too.
    reserveOuterAlias(*fighter, entry.aliasName, {});
    alreadyUsed = true;
  }
}

}  // namespace fight
