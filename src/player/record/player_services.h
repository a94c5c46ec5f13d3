#pragma once
// PlayerServices: what the player's data reaches of the game around it, in place of the whole
// system object: the tables, the hand-over state the screens read, the current user, the draws of
// the rules outside fights and the device clock. One boot's worth (core/per_boot.h): the system
// object fills it when it has made its libraries; a test fills its own. Any member may be null
// (or, for currentUser, empty), and what needs it then does nothing.
#include <functional>

#include "core/per_boot.h"

namespace actions {
class BadgeLibrary;
class SkillLibrary;
class SkillBadgeAutoSetter;
}  // namespace actions

namespace player {

class ItemLibrary;
class LocalClock;
class PersonLibrary;
class PlayerHandOver;
class RuleRandom;
class User;

struct PlayerServices {
  const actions::SkillLibrary* skills = nullptr;
  const actions::BadgeLibrary* badges = nullptr;
  const PersonLibrary* persons = nullptr;
  ItemLibrary* items = nullptr;
  actions::SkillBadgeAutoSetter* autoSetter = nullptr;
  PlayerHandOver* handOver = nullptr;
  // The player's own record (the save's), not a fight's transaction user.
  std::function<User*()> currentUser;
  // Draws outside fights.
  RuleRandom* random = nullptr;
  const LocalClock* clock = nullptr;

  User* usr() const { return currentUser ? currentUser() : nullptr; }

  static PlayerServices& current() { return core::PerBoot::current().get<PlayerServices>(); }
};

}  // namespace player
