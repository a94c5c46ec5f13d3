#pragma once
// FightPageServices: what the fight page takes from the game around it that lives above the
// screens (the system object and its libraries: boot/). The boot implements it; a test hands a
// small one. Everything else a fight asks of its screen and context the page answers itself.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ui/fight/fighter_drawing.h"

namespace course {
class FightSettlement;
}
namespace body {
class PersonBody;
}
namespace fight {
class EventControllerSuppliers;
class FightEventManager;
class Facilitator;
class FacilitatorManager;
class Fighter;
class FighterServices;
class FreeBattleUpsUnit;
class TeamProvider;
}  // namespace fight
namespace input {
struct ControllerServices;
}
namespace sys {
class Graphic;
class ZorqSystem;
}  // namespace sys

namespace Pages {

// The interface graphics and the fighters' bodies (FighterPictures) are the game's too.
class FightPageServices : public FighterPictures {
 public:
  virtual ~FightPageServices() = default;

  // The system object the facilitator is made over (null in tests that have none).
  virtual sys::ZorqSystem* zorq() = 0;
  // Whether the system object has finished loading: before, the page does nothing.
  virtual bool iisLoaded() const = 0;
  // The system object's running facilitators (emptied by the page at each fight's start).
  virtual fight::FacilitatorManager& facilitatorManager() = 0;
  // The random seed of the next fight.
  virtual std::uint64_t fightSeed() = 0;

  // What fighters take from the action tables, statuses and controllers; null for none.
  virtual fight::FighterServices* fighterServices() = 0;
  virtual const input::ControllerServices* controllerServices() const = 0;
  virtual fight::EventControllerSuppliers* eventControllerSuppliers() = 0;
  // A sound effect of the catalogue; nothing for a key it lacks.
  virtual void playSe(std::string_view seKey) = 0;
  // The address of a person's pin-up (pinup) or icon picture; "" when it has none.
  virtual std::string personPicture(std::string_view personKey, bool pinup) = 0;

  // The preparation screens' units of the free battle, the challenge and the tutorial demo.
  virtual std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() = 0;
  virtual fight::TeamProvider& challengeModeUpsUnit() = 0;
  virtual std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) = 0;

  // The player's consent to tracking, as the adverts service reports it (the rewarded video
  // continue needs it).
  virtual bool checkIDFA() = 0;

  // What a finished fight leaves in the player's record (its gains, the result pages' hand-over,
  // the save); null settles nothing: the fight just ends.
  virtual course::FightSettlement* fightSettlement() = 0;
};

}  // namespace Pages
