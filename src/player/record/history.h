#pragma once
// History: the player's counters and records. What is here so far: the ranking totals of
// experience and coins, the tutorial's current phase, and the sort orders chosen for the item and
// friend lists; the rest of the record comes with the saved user document.
#include <cstdint>
#include <string>
#include <vector>

#include "player/catalog/person_library_key.h"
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
  // The first character the player chose (the tutorial's drop follows it), and whether the
  // tutorial stage is cleared.
  const PersonLibraryKey* firstSelectedPersonKey = &PersonLibraryKey::ARIA;
  bool tutorialStageCleared = false;
  const TutorialPhase* currentTutorialPhase = &TutorialPhase::PHASE_00;
  std::int32_t challengeTotal = 0;
  // The challenge prizes received, by their member names, as the prize table names them.
  std::vector<std::string> acquiredPrizes;
  const ItemSortType* itemSortType = &ItemSortType::DATE;
  const FriendSortType* friendSortType = &FriendSortType::DATE;
};

}  // namespace player
