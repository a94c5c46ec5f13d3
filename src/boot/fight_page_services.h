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
// The fight is what the screens' hand-over state holds (Pages::ViewParam): its mode, the selected
// course (a free battle and a challenge fight on their own courses), the free-battle slots' units
// and the challenger the preparation pages stored there; a tutorial demo fields the demo's person.
// Before each fight the page waits until that course's stages are loaded.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "body/person_body.h"
#include "course/end_of_fight_settlement.h"
#include "net/settlement_save_requests.h"
#include "platform/task_handle.h"
#include "ui/fight/fight_page_services.h"

namespace input {
class FightControllerType;
}
namespace player {
class AllyPerson;
}

namespace plat {
class Adverts;
}
namespace sys {

class ZorqSystem;

// Gives a player without a party Aria and Flade (level 10, their starting skills set) as the
// selected party, as the first-character and party screens would leave a new player; false while
// the player's record or the person catalogue is not loaded yet.
bool giveStarterPartyIfNone(ZorqSystem& zorq);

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
  // The hand-over's free-battle units, in slot order (valid until the next call).
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override;
  // The hand-over's challenger; throws core::IllegalStateException when none was handed over.
  fight::TeamProvider& challengeModeUpsUnit() override;
  // One fighter of the person at the demo's strength, whose person the services keep; throws
  // core::IllegalArgumentException for a key of no person.
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) override;
  // The player's consent to advertising tracking, as the adverts ask for it; none without them.
  bool checkIDFA() override;
  // The adverts (the window's stand-in); none: no consent.
  plat::Adverts* adverts = nullptr;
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

  // For a fight started straight on the fight page, with no preparation page before it: when the
  // hand-over holds no units for its mode, a free battle of the party's first member (player 1, on
  // the player's controller) against its second (player 2, on the CPU brain), and a challenge by
  // the party's first member.
  bool handOverPartyUnits = false;

  // The course the next fight is fought on, as the hand-over state names it: the free battle's
  // and the challenge's own, else the selected course (W_01_01 when none is, as on the page).
  std::string_view handOverCourseKey() const;

  // Why the fight data could not be loaded, or "".
  std::string failure() const;

 private:
  void start() const;
  void givePartyIfNone() const;
  void handOverPartyUnitsIfNone() const;
  // Whether the course's stages are loaded, starting their load (one course at a time) if not.
  bool courseStagesLoaded(std::string_view courseKey) const;

  ZorqSystem& zorq_;
  std::uint64_t seed_;
  bool loadBrain_;
  mutable bool started_ = false;
  mutable bool partyGiven_ = false;
  mutable plat::TaskHandle castLoading_;
  // The stage loads of every course fought so far, by course key.
  mutable std::map<std::string, plat::TaskHandle, std::less<>> courseLoads_;
  std::vector<fight::FreeBattleUpsUnit*> units_;
  mutable plat::TaskHandle brainLoading_;
  mutable plat::TaskHandle fallbackLoading_;
  // Drawn for a fighter whose person has no pictures of its own size.
  mutable body::PersonBody fallback_;
  // Made once for every fight of this boot: the adverts' pacing counts across fights.
  net::SettlementSaveRequests saves_;
  course::EndOfFightSettlement settlement_;
};

}  // namespace sys
