/*
 * Shows the user's selected party and lets the arrows change which one that is. The selection is
 * the index in the user's own party box, not a copy, so a step takes effect at once and stays
 * after the dialog closes by any button. Both drawing and stepping go through partiesOf, which
 * throws before a bad index can be used.
 */
#include "ui/quest/party_sel_dialog.h"

#include <string>

#include "core/composite_format.h"
#include "core/exceptions.h"
#include "platform/widgets.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/user.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_manager.h"

namespace Pages {

namespace {
// The user's parties with the selected index checked against them.
player::PartyBox& partiesOf(player::User* u) {
  // The empty case is tested first, as the range message below takes 1 from the size.
  if (!u || u->partyBox.parties.empty()) throw core::IllegalStateException("the party dialog needs a party");
  player::PartyBox& box = u->partyBox;
  if (box.selectedIndex < 0 || box.selectedIndex >= static_cast<std::int32_t>(box.parties.size()))
    throw core::IllegalStateException("partyNo " + std::to_string(box.selectedIndex) + " out of range 0.." +
                                      std::to_string(box.parties.size() - 1));
  return box;
}
}  // namespace

std::vector<KelvanePage::Handler> PartySelDialog::handlers() {
  return {{"onClickPreviousPartyButton", [this] { onClickPreviousPartyButton(); }},
          {"onClickNextPartyButton", [this] { onClickNextPartyButton(); }},
          {"onClickOk", [this] { onClickOk(); }}};
}

void PartySelDialog::prepareComponents() {
  if (!ZORQ || !ZORQ->menuDataLoadComplete()) return;
  player::User* u = user();
  // Comes after the check that the data is loaded, so a refresh that is too early returns quietly
  // and does not throw. Since partiesOf throws on a null user, `u` can be dereferenced further
  // down.
  player::PartyBox& box = partiesOf(u);
  const player::Party& party = box.parties[static_cast<std::size_t>(box.selectedIndex)];
  if (partyNoText) partyNoText->setText(core::format("No.{0:00}", box.selectedIndex + 1));
  if (partyNameText) partyNameText->setText(party.name);
  for (std::size_t i = 0; i < memberPrefabs.size(); ++i) {
    UpsOfPartyEditPrefab* cell = memberPrefabs[i];
    if (!cell) continue;
    // A cell past the party's end and an empty place within it both give a null key, which is
    // still bound so that the last party's member goes.
    const player::PersonLibraryKey* key =
        i < party.members.size() && party.members[i]
            ? player::PersonLibraryKey::valueOf(party.members[i]->personKey())
            : nullptr;
    cell->bindPersonKey(key, &routes_);
    cell->secretCheck(*u);
  }
  componentLoaded = true;
}

void PartySelDialog::step(int by) {
  player::PartyBox& box = partiesOf(user());
  const std::int32_t n = static_cast<std::int32_t>(box.parties.size());
  // Adding n first keeps the sum from going negative, as % would keep the sign: of three parties,
  // a step back from 0 gives (0 + 3 - 1) % 3 = 2, and a step on from 2 gives 0.
  box.selectedIndex = (box.selectedIndex + n + by) % n;
  // Nothing is drawn here; the raised count tells the page manager of the change, and
  // prepareComponents shows the new party at the next refresh.
  if (viewManager) viewManager->pageUpdateCount += 1;
}

void PartySelDialog::onClickPreviousPartyButton() {
  step(-1);
}

void PartySelDialog::onClickNextPartyButton() {
  step(1);
}

void PartySelDialog::onClickOk() {
  routes_.closePartySelDialog();
  routes_.openFriendSelDialog();
}

}  // namespace Pages
