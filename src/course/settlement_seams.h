// Partly not built yet: the SettlementSaves of net/settlement_save_requests.h only logs the friend-point present, which the web API does not send yet.
#pragma once
// What the end-of-fight settlement asks of the screens and the save manager above it. The fight
// page implements SettlementScreens next to its facilitator page (the settlement finds it on
// the facilitator's page); the save manager implements SettlementSaves. Adverts are reserved on
// the player's hand-over state (player/catalog/hand_over.h).
#include <cstdint>
#include <optional>
#include <vector>

#include "player/catalog/hand_over.h"

namespace player {
class User;
class UserPerson;
}  // namespace player

namespace course {

// The other player whose character joined the quest.
struct SettlementFriend {
  std::int64_t userId = 0;
  // A registered friend rather than a stranger picked for this fight.
  bool isFriend = false;
};

// The pages the settlement moves on to.
enum class ResultPageChange : std::uint8_t {
  // The tutorial demo's end: the first-character selection.
  INITIAL_PERSON_SEL,
  FREE_BATTLE_PREPARE,
  FIGHT_RESULT,
  FIGHT_RESULT_FOR_FREE,
};

class SettlementScreens {
 public:
  virtual ~SettlementScreens() = default;
  // The player picked for the quest (the facilitator page's selected friend, as a player); none
  // without one.
  virtual std::optional<SettlementFriend> selectedFriendPlayer() = 0;
  // Continues used in this fight, and whether one was paid by watching a video.
  virtual std::int32_t continueNum() = 0;
  virtual bool alreadyMovieContinued() = 0;
  // The free-battle preparation slots, in order (the ranking starts from them).
  virtual std::vector<player::FreeBattleResultUnit> freeBattleResultUnits() = 0;
  // The character the challenge unit fielded (the player's own object); null outside a challenge.
  virtual player::UserPerson* challenger() = 0;
  // The page change, with its fade.
  virtual void changePage(ResultPageChange page, double fadeSeconds) = 0;
};

class SettlementSaves {
 public:
  virtual ~SettlementSaves() = default;
  // Sends the other player a present of friend points from `from`, under the screens' loading
  // wrapper; nothing comes back of it.
  virtual void sendFriendPointPresent(const player::User& from, std::int64_t toUserId,
                                      std::int32_t point) = 0;
  // Counts one more remote-and-local save: the save manager starts it on its next frame.
  virtual void requestRemoteAndLocalSave() = 0;
  // Saves the CPU brain's log (only asked while the build constant says so).
  virtual void saveCpuBrainLog() = 0;
};

}  // namespace course
