#pragma once
// EndOfFightSettlement: what a finished fight leaves in the player's record. Until now the fight
// wrote its gains (coins, rank exp, items, characters, flags) into its own transaction user;
// here the player's history records the fight, the gains merge into the player's record, the
// challenge prizes go to the inbox, the result pages get what they show, and the screens move
// on, the save manager is asked to save and an advert may be reserved.
//
// The order matters where one step reads another's result:
//   - the items still lying on any step are collected by the main owner first, so they count as
//     gains of this fight;
//   - the first clear marks the course done on the transaction user, which reaches the player at
//     the merge (its notice is queued there, once; not when the transaction user takes it);
//   - the challenge's best record is taken over every character before the challenger's own
//     record moves, so only a strictly better run is a new record; the challenger is the
//     character the challenge unit fielded, whatever the defeat left on stage;
//   - the ranks before and after frame the merge; the gained items and characters are listed
//     before the merge moves them into the player's boxes.
// A fight is settled once: a second fight end of the same fight (a win and an exit in one
// fight) changes nothing.
//
// The tutorial demo only hands its outcome to the tutorial and moves to the first-character
// selection: no record, no merge, no save.
//
// Routine adverts are paced by one counter per boot (count()): the 2nd, 6th, 10th ... counted
// settlement reserves one; tutorial-demo ends and fights of more than 900 steps won or left
// without a video continue are counted.
#include <cstdint>
#include <functional>
#include <utility>

#include "course/fight_settlement.h"

namespace player {
struct PlayerServices;
}

namespace course {

class SettlementSaves;
class SettlementScreens;

struct ResultAdvertCounter {
  std::int32_t count = 0;
};

class EndOfFightSettlement final : public FightSettlement {
 public:
  // A fight counts for adverts only past this many steps (30 to the second).
  static constexpr std::int32_t ADVERT_MIN_FRAME = 900;
  static constexpr double PAGE_FADE_SECONDS = 0.25;
  static constexpr std::int32_t FRIEND_POINT_OF_FRIEND = 20;
  static constexpr std::int32_t FRIEND_POINT_OF_STRANGER = 10;

  // The screens of a fight; null where there are none (then no friend, no continue, no
  // challenger and no page change).
  using ScreensOf = std::function<SettlementScreens*(fight::Facilitator&)>;

  // The player's services (record, item catalogue, hand-over) and the save manager's side; the
  // screens are the fight page's (the facilitator's page, when it is one) unless `screensOf`
  // finds them elsewhere.
  EndOfFightSettlement(player::PlayerServices& services, SettlementSaves* saves, ScreensOf screensOf = {})
      : services_(&services), saves_(saves), screensOf_(std::move(screensOf)) {}

  void settle(fight::Facilitator& facilitator, const fight::WinOrLose& winOrLose) override;

  static std::int32_t& count();

 private:
  player::PlayerServices* services_;
  SettlementSaves* saves_;
  ScreensOf screensOf_;
};

}  // namespace course
