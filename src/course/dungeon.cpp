/*
 * Builds a dungeon's provider list once, on the first request; a provider changed afterwards does
 * not show up in it.
 */
#include "course/dungeon.h"

namespace course {

const std::vector<fight::FighterTeamProvider*>& Dungeon::enemyTeamProviders() {
  if (!_enemyTeamProviders) {
    std::vector<fight::FighterTeamProvider*>& list = _enemyTeamProviders.emplace();
    if (zakoTeamProvider) list.push_back(zakoTeamProvider);
    if (bossTeamProvider) list.push_back(bossTeamProvider);
  }
  return *_enemyTeamProviders;
}

}  // namespace course
