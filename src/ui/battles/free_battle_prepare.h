#pragma once
// Free battle preparation: one slot per player (player 1 is the player, every other slot is
// steered by the CPU brain), each holding one of the user's own characters, a friend's leading
// character or nothing.
//
//   FreeBattlePreparePage         the slots; its first refresh gives slot 1 the current party's
//                                 first member (an empty party leaves slot 1 empty) and empties
//                                 the rest; later visits keep the choices; goFight starts only
//                                 with at least two filled slots
//   FreeBattleUpsSelectDialog     the source of the slot being edited: own character, friend's,
//                                 (official: nothing) or empty
//   FreeBattleMyCharSelDialog12   the own-character grid: an owned key fills the slot
//   FreeBattleFriendUpsSelDialog  the friend list's completion: the confirmed player's leader, or
//                                 the no-friend notice
//
// A filled slot becomes a FreeBattleUpsUnit (ui/fight/team_units.h) in the hand-over state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/fight/selection_cells.h"
#include "ui/fight/team_units.h"
#include "ui/framework/kelvane_page.h"

namespace input {
class FightControllerType;
}
namespace player {
class PersonLibraryKey;
class UserPerson;
struct FriendData;
}  // namespace player

namespace Pages {

class FightRoutes;

class FreeBattlePreparePage final : public KelvanePage {
 public:
  // The slots, in player order (slot i is player i + 1).
  FreeBattlePreparePage(FightRoutes& routes, std::vector<UpsOfFreeBattlePreparePrefab*> slots)
      : uofbpps(std::move(slots)), routes_(routes) {}

  std::vector<UpsOfFreeBattlePreparePrefab*> uofbpps;

  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void goFight();

 private:
  FightRoutes& routes_;
};

class FreeBattleUpsSelectDialog final : public KelvanePage {
 public:
  FreeBattleUpsSelectDialog(FightRoutes& routes, UpsOfFreeBattlePreparePrefab* copy)
      : uofbpp(copy), routes_(routes) {}
  UpsOfFreeBattlePreparePrefab* uofbpp;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickMyCharSel();
  void onClickFriendSel();
  void onClickOfficialSel() {}
  void onClickNoJoin();

 private:
  FightRoutes& routes_;
};

class FreeBattleMyCharSelDialog12 final : public KelvanePage {
 public:
  explicit FreeBattleMyCharSelDialog12(FightRoutes& routes) : routes_(routes) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { componentLoaded = true; }
  void onClickPerson(const player::PersonLibraryKey& personKey);
  void onLongTapPerson(const player::PersonLibraryKey& personKey);

 private:
  FightRoutes& routes_;
};

class FreeBattleFriendUpsSelDialog final : public KelvanePage {
 public:
  explicit FreeBattleFriendUpsSelDialog(FightRoutes& routes) : routes_(routes) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { componentLoaded = true; }
  static constexpr FriendDetailPrefab::TextType friendDetailTextType =
      FriendDetailPrefab::TextType::LAST_LOGIN;
  // The players listed, and the one confirmed (none: the dialog completed by itself).
  std::vector<const player::FriendData*> listed;
  const player::FriendData* confirmFriend = nullptr;
  void onClickComplete();

 private:
  FightRoutes& routes_;
};

// The slot being edited, as the page manager's route noted it; null when none is.
UpsOfFreeBattlePreparePrefab* editedSlot(const ViewParam* viewParam);

}  // namespace Pages
