#pragma once
// PlayerFightSide: what a fight takes of the player's data, for the fight context of the game
// around it (fight/seams/fight_context.h, fight/loop/fight_mode_services.h): a fresh transaction
// user per fight, the player's record as the quest side (its selected party), whether the player
// already owns a dropped badge, and the count of a boss defeated on the course being fought.
// It reads the player's record through the player's services at each call, so it follows an
// account transfer; where there is no record yet it answers as a player who owns nothing.
#include <memory>
#include <string_view>

#include "fight/catalog/badge_library_key.h"
#include "fight/seams/fight_context.h"
#include "player/record/user.h"

namespace player {

struct PlayerServices;

class PlayerFightSide {
 public:
  explicit PlayerFightSide(PlayerServices& services) : services_(&services) {}

  // A new empty record, into which the fight puts what it grants.
  std::unique_ptr<fight::TransactionUser> fightTxUser() const { return User::fightTxUser(); }
  // The player's own record; null before one has loaded.
  User* user() const;
  // Whether the player's record (not a transaction user) holds the badge (a drawn badge item's).
  bool playerHoldsBadge(const fight::BadgeLibraryKey& badgeKey) const;
  // One more defeat of the boss enemy on the course, in the player's history; nothing for a
  // name that is no course.
  void countBossDefeat(std::string_view courseKey, std::string_view enemyKey) const;

 private:
  PlayerServices* services_;
};

}  // namespace player
