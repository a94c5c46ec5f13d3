#pragma once
// FightContext: the few services a fight takes from the game around it, in
// place of reaching for the whole system object. The boot (or a test) hands
// one to the fight screen, which hands it to its facilitator.
//
// It carries the fight's seeded random source, and what the higher subsystems provide: the event manager,
// each mode's set-up of teams and world, the transaction user, the course rows, the player's badge box and
// the controllers of scripted events.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace sys {
class Graphic;
}
namespace input {
struct ControllerServices;
}

namespace fight {

class DropItem;
class EventControllerSuppliers;
class Facilitator;
class FightEventManager;
class FightMode;
class FighterServices;

// The selected course's row and a chosen friend, as the course and friends
// subsystems define them; the fight loop only passes them on.
class FightCourse;
class FightFriend;

// The fresh user record into which a fight writes what it grants.
// The player subsystem's record implements the grants; this bare record keeps
// nothing (fights that grant nothing).
class TransactionUser {
 public:
  virtual ~TransactionUser() = default;
  // Marks the story flags done.
  virtual void storyFlagsDone(std::span<const std::string> flags) { (void)flags; }
  // Uses the item stored under the person's key on this record (the
  // character joins); nothing when the item library has no such item.
  virtual void usePersonItem(std::string_view personKey) { (void)personKey; }
  // Uses the skill plate of the skill (the item under its sender key).
  virtual void useSkillItem(std::string_view skillKey) { (void)skillKey; }
};

class FightContext {
 public:
  virtual ~FightContext() = default;

  // The fight's random source; seeded, so a fight repeats frame for frame.
  virtual plat::Random& random() = 0;

  // The in-fight event runner of a new facilitator.
  virtual std::unique_ptr<FightEventManager> createEventManager(Facilitator& facilitator) = 0;
  // The mode's set-up: builds the player team states, the player state, the
  // course state and the world state, and hands the world to the fight
  // (Fight::ssetWorldState). It runs before the facilitator has its event
  // manager, transaction parameters and referees, and must not reach for them.
  virtual void teamStatePrepareAction(const FightMode& mode, Facilitator& facilitator,
                                      std::string_view courseKey, const FightFriend* friend_) = 0;
  // A fresh default user record (the transaction user of one fight).
  virtual std::unique_ptr<TransactionUser> fightTxUser() = 0;
  // The course row of a key, or null when the key has no row.
  virtual const FightCourse* courseOf(std::string_view courseKey) = 0;
  // Whether the player's own record (not the transaction user) holds the badge
  // that this drawn item is.
  virtual bool playerHoldsBadge(const DropItem& badgeItem) = 0;
  // Plays a sound effect of the catalogue by its key; nothing when the catalogue lacks it.
  virtual void playSe(std::string_view /*seKey*/) {}
  // The system's suppliers of the controllers scripted events lay over a
  // fighter; null where the game around the fight runs no scripted events (a
  // request that needs them then fails with IllegalStateException).
  virtual EventControllerSuppliers* eventControllerSuppliers() { return nullptr; }
  // The interface graphic of a name (the damage popups' digit sheets), or null when the game
  // has none; none by default.
  virtual const sys::Graphic* graphicOf(std::string_view name) {
    (void)name;
    return nullptr;
  }
  // The system object's controller suppliers and CPU brain log; null where there are none
  // (fights of tests that need no controllers).
  virtual const input::ControllerServices* controllerServices() const { return nullptr; }
  // What the fighters of the fight take from the action tables, statuses and controllers; null
  // where nothing provides them (fights of owners that are no fighters).
  virtual FighterServices* fighterServices() { return nullptr; }
  // Counts one defeat of the boss enemy on the course being fought, in the player's own record.
  virtual void countBossDefeat(std::string_view /*enemyKey*/) {}
};

}  // namespace fight
