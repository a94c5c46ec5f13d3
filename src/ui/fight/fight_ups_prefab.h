#pragma once
// FightUpsPrefab: the small character cell the fight page shows (a face icon, the level, the plus
// values, the star rank, the player number and, in free battle, the placing). The character
// screens own the full cell; the fight page needs only these two operations, and a cell whose
// character is null shows nothing.
#include <cstdint>

namespace fight {
class UserPerson;
}

namespace Pages {

class FightPage;

class FightUpsPrefab {
 public:
  virtual ~FightUpsPrefab() = default;
  // Shows the character (null: an empty cell) as player `playerNo` (0 for none).
  virtual void bindUps(FightPage* page, const fight::UserPerson* ups, std::int32_t playerNo) = 0;
  // Shows the placing of a fallen free-battle fighter (0 when none was given).
  virtual void winOrLose(std::int32_t placing) = 0;
};

}  // namespace Pages
