/*
 * Fills the slots of a free battle and hands the filled ones over to the fight. The page binds a
 * default to each slot once; after that the dialogs change whichever slot the shared ViewParam
 * notes as edited, found through editedSlot, and close themselves through the routes. goFight then
 * reads the slots back, replaces the unit list in the same ViewParam and moves on to the loading
 * page when enough units came out.
 */
#include "ui/battles/free_battle_prepare.h"

#include "fight/loop/fight_mode.h"
#include "fight/loop/team_state.h"
#include "fight/owner/fighter.h"
#include "input/fight_controller_type.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "player/record/user_views.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_param.h"

namespace Pages {

// The cast is checked at run time: no ViewParam, no noted slot or an object of another class each
// give null, so callers test the result before binding.
UpsOfFreeBattlePreparePrefab* editedSlot(const ViewParam* viewParam) {
  return viewParam
             ? dynamic_cast<UpsOfFreeBattlePreparePrefab*>(viewParam->currentUpsOfFreeBattlePreparePrefab)
             : nullptr;
}

// ---------------------------------------------------------------- FreeBattlePreparePage
const RPT* FreeBattlePreparePage::pageType() const {
  return &RPT::FREE_BATTLE_PREPARE;
}

std::vector<KelvanePage::Handler> FreeBattlePreparePage::handlers() {
  return {{"goFight", [this] { goFight(); }}};
}

void FreeBattlePreparePage::pageUpdate() {
  // Until the menu data is in, nothing is bound and componentLoaded stays as it was, so a later
  // refresh can still do the first set-up.
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  player::User* u = user();
  for (std::size_t i = 0; i < uofbpps.size(); ++i) {
    UpsOfFreeBattlePreparePrefab* slot = uofbpps[i];
    // A slot that was set up once is skipped, which is what keeps the player's choice from being
    // reset on a later refresh.
    if (!slot || slot->initialized()) continue;
    slot->initialize(this, static_cast<std::int32_t>(i) + 1, false);
    if (i == 0 && u) {
      const player::Party* party = u->partyBox.selectedParty();
      if (party && !party->members.empty() && party->members.front()) {
        const player::PersonLibraryKey* key =
            player::PersonLibraryKey::valueOf(party->members.front()->personKey());
        // A first member whose key is not in the library leaves the slot empty, just as a missing
        // party does.
        if (key)
          slot->bindMyChar(*u, *key);
        else
          slot->bindNull();
      } else {
        slot->bindNull();
      }
      slot->onPlayerOrCpuChanged();
    } else {
      slot->bindNull();
    }
  }
  componentLoaded = true;
}

void FreeBattlePreparePage::goFight() {
  if (!viewParam) return;
  const player::User* u = user();
  const input::FightControllerType& configured =
      u && u->config.fightControllerType ? *u->config.fightControllerType : input::FightControllerType::AUTO;
  // Emptied first, or a second start would append to the units of the one before.
  viewParam->freeBattleUpsUnits.clear();
  for (UpsOfFreeBattlePreparePrefab* slot : uofbpps) {
    if (!slot) continue;
    if (std::shared_ptr<FreeBattleUpsUnit> unit = slot->createFreeBattleUpsUnit(configured))
      viewParam->freeBattleUpsUnits.push_back(std::move(unit));
  }
  // Slots that yield no unit are left out, so units and slots need not line up: with only slots 1
  // and 3 filled the list holds two units and the fight starts.
  if (viewParam->freeBattleUpsUnits.size() >= 2) routes_.goLoadingFight(fight::FightMode::FREE_BATTLE);
}

// ---------------------------------------------------------------- FreeBattleUpsSelectDialog
std::vector<KelvanePage::Handler> FreeBattleUpsSelectDialog::handlers() {
  return {{"onClickMyCharSel", [this] { onClickMyCharSel(); }},
          {"onClickFriendSel", [this] { onClickFriendSel(); }},
          {"onClickOfficialSel", [this] { onClickOfficialSel(); }},
          {"onClickNoJoin", [this] { onClickNoJoin(); }}};
}

void FreeBattleUpsSelectDialog::pageUpdate() {
  if (UpsOfFreeBattlePreparePrefab* slot = editedSlot(viewParam); slot && uofbpp) uofbpp->cloneTo(*slot);
  componentLoaded = true;
}

void FreeBattleUpsSelectDialog::onClickMyCharSel() {
  routes_.openFreeBattleMyCharSel12Dialog();
}

void FreeBattleUpsSelectDialog::onClickFriendSel() {
  routes_.openFreeBattleFriendUpsSelDialog();
}

void FreeBattleUpsSelectDialog::onClickNoJoin() {
  if (UpsOfFreeBattlePreparePrefab* slot = editedSlot(viewParam)) slot->bindNull();
  routes_.closeFreeBattleUpsSelectDialog();
}

// ---------------------------------------------------------------- FreeBattleMyCharSelDialog12
void FreeBattleMyCharSelDialog12::onClickPerson(const player::PersonLibraryKey& personKey) {
  player::User* u = user();
  // A person the user does not own returns before the closing calls, so the grid stays open for
  // another tap.
  if (!u || !u->havePerson(personKey)) return;
  if (UpsOfFreeBattlePreparePrefab* slot = editedSlot(viewParam)) slot->bindMyChar(*u, personKey);
  routes_.closeFreeBattleMyCharSel12Dialog();
  routes_.closeFreeBattleUpsSelectDialog();
}

void FreeBattleMyCharSelDialog12::onLongTapPerson(const player::PersonLibraryKey& personKey) {
  player::User* u = user();
  if (const player::AllyPerson* ups = u ? u->characterBox.get(personKey) : nullptr)
    routes_.openUpsPortfolioDialog(*ups);
}

// ---------------------------------------------------------------- FreeBattleFriendUpsSelDialog
void FreeBattleFriendUpsSelDialog::onClickComplete() {
  // The notice or the binding comes first, then both dialogs close in either case, even when no
  // slot is noted as edited.
  if (listed.empty() || !confirmFriend) {
    routes_.openFreeBattleNoFriendDialog();
  } else if (UpsOfFreeBattlePreparePrefab* slot = editedSlot(viewParam)) {
    slot->bindFriend(*confirmFriend);
  }
  routes_.closeFreeBattleFriendUpsSelDialog();
  routes_.closeFreeBattleUpsSelectDialog();
}

}  // namespace Pages
