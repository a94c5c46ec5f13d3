#pragma once
// GameFightPageServices: the fight page's view of the system object (ui/fight/
// fight_page_services.h): its facilitator manager, fighter and controller services, interface
// graphics, sound effects and the persons' bodies, and the fight data of a course fight.
//
// Before the first fight it loads what a course fight needs beyond the boot (the fighter action
// libraries of the persons' sizes, the course's stages, and, for fights steered by the CPU
// brain, the brain's recorded log), and, standing in for the first-character and party screens
// of a player who has none yet, gives the player Aria and Flade (level 10, their starting skills
// set) as the selected party. The page waits (iisLoaded) until all of it is there. A fight's end
// is settled into the player's record with the save manager's side over the system object.
//
// The preparation screens' units of free battle and challenge are not built on the page yet: a
// fight of those modes on the page fights the player's selected party alone. The tutorial demo
// fights the level-100 copy of the starter the introduction hands over.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "body/person_body.h"
#include "boot/boot_settlement.h"
#include "course/end_of_fight_settlement.h"
#include "platform/task_handle.h"
#include "ui/fight/fight_page_services.h"

namespace input {
class FightControllerType;
}
namespace player {
class AllyPerson;
}

namespace sys {

class ZorqSystem;

class GameFightPageServices final : public Pages::FightPageServices {
 public:
  // seed: the first fight's random seed (each later fight takes the next).
  GameFightPageServices(ZorqSystem& zorq, std::uint64_t seed, bool loadBrain);
  ~GameFightPageServices() override;

  sys::ZorqSystem* zorq() override { return &zorq_; }
  bool iisLoaded() const override;
  fight::FacilitatorManager& facilitatorManager() override;
  std::uint64_t fightSeed() override { return seed_++; }
  fight::FighterServices* fighterServices() override;
  const input::ControllerServices* controllerServices() const override;
  fight::EventControllerSuppliers* eventControllerSuppliers() override;
  const sys::Graphic* graphicOf(std::string_view name) override;
  void playSe(std::string_view seKey) override;
  std::string personPicture(std::string_view personKey, bool pinup) override;
  body::PersonBody* bodyOf(const fight::Fighter& fighter) override;
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override { return {}; }
  fight::TeamProvider& challengeModeUpsUnit() override;
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) override;
  // The desktop has no adverts service, hence no tracking consent to ask for.
  bool checkIDFA() override { return false; }
  course::FightSettlement* fightSettlement() override { return &settlement_; }

  // The controller the player's first fighter is put on when the fight data is ready (the
  // launch mode's stand-in for the fight's controller switch); null leaves the player's setting.
  const input::FightControllerType* playerControllerType = nullptr;
  // The course selected for the player when the fight data is ready (the course selection's
  // stand-in); "" leaves the selection.
  std::string courseToSelect;
  // Whether a player without a party is given Aria and Flade (the launch modes' stand-in for the
  // first character choice); the game's own start leaves the party to that choice.
  bool giveStandInParty = true;

  // Why the fight data could not be loaded, or "".
  std::string failure() const;

 private:
  void start() const;
  void givePartyIfNone() const;

  ZorqSystem& zorq_;
  std::uint64_t seed_;
  bool loadBrain_;
  mutable bool started_ = false;
  mutable bool partyGiven_ = false;
  mutable plat::TaskHandle castLoading_;
  mutable plat::TaskHandle courseLoading_;
  mutable plat::TaskHandle brainLoading_;
  mutable plat::TaskHandle fallbackLoading_;
  // The character of the latest tutorial demo, for as long as its fight may run.
  std::shared_ptr<player::AllyPerson> demoUps_;
  // Drawn for a fighter whose person has no pictures of its own size.
  mutable body::PersonBody fallback_;
  // Made once for every fight of this boot: the adverts' pacing counts across fights.
  BootSettlementSaves saves_;
  course::EndOfFightSettlement settlement_;
};

}  // namespace sys
