#pragma once
// Dungeon: one step of a course: the stage it is fought on, how many fighters of each of its
// enemy teams stand on the stage at once (passed as the tag count when the step builds its
// teams, in place of the pack's own 1), and up to two enemy team providers: the minor-enemy
// (zako) pack fought first and the boss pack fought after it. The providers and the stage
// belong to their libraries and are shared by every dungeon naming them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dim3.h"

namespace fight {
class FighterTeamProvider;
}

namespace course {

class Stage;

class Dungeon {
 public:
  Dungeon(std::string name, Stage* stage, std::int32_t tagNum, fight::FighterTeamProvider* zakoTeamProvider,
          fight::FighterTeamProvider* bossTeamProvider)
      : name(std::move(name)),
        stage(stage),
        tagNum(tagNum),
        zakoTeamProvider(zakoTeamProvider),
        bossTeamProvider(bossTeamProvider) {}
  Dungeon(const Dungeon&) = delete;
  Dungeon& operator=(const Dungeon&) = delete;

  std::string name;
  Stage* stage;
  std::int32_t tagNum;
  fight::FighterTeamProvider* zakoTeamProvider;
  fight::FighterTeamProvider* bossTeamProvider;
  // Where enemies enter; no dungeon names any.
  std::vector<arithmetic::Dim3> enemyEntranceCoords;

  // The zako provider if there is one, then the boss provider if there is one: the same list
  // on every call, made on the first.
  const std::vector<fight::FighterTeamProvider*>& enemyTeamProviders();

 private:
  std::optional<std::vector<fight::FighterTeamProvider*>> _enemyTeamProviders;
};

}  // namespace course
