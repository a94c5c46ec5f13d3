#pragma once
// History: the player's counters and records. What is here so far: the ranking totals of
// experience and coins, the tutorial's current phase, and the sort orders chosen for the item and
// friend lists; the rest of the record comes with the saved user document.
#include "player/catalog/tutorial_phase.h"
#include "player/items/item_sort_type.h"

namespace player {

class History {
 public:
  // r_getExp and r_getCoin summed.
  void merge(const History& o) {
    r_getExp += o.r_getExp;
    r_getCoin += o.r_getCoin;
  }

  double r_getExp = 0.0;
  double r_getCoin = 0.0;
  const TutorialPhase* currentTutorialPhase = &TutorialPhase::PHASE_00;
  const ItemSortType* itemSortType = &ItemSortType::DATE;
  const FriendSortType* friendSortType = &FriendSortType::DATE;
};

}  // namespace player
