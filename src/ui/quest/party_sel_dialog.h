#pragma once
// The party dialog: the selected party's number ("No.01" for the first) and name, and its members
// (a party of two shows two filled cells and two empty). The arrows step through the user's
// parties, wrapping round both ways; OK closes it and opens the friend selection.
//
// The dialog and its arrows need at least one party and a selected index within range: without
// a party, or with the index out of range, they throw IllegalStateException (the first-character
// choice makes the parties and the party editors keep the index in range).
#include <vector>

#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class TextWidget;
}

namespace Pages {

class FightRoutes;

class PartySelDialog final : public KelvanePage {
 public:
  PartySelDialog(FightRoutes& routes, plat::TextWidget* partyNoText, plat::TextWidget* partyNameText,
                 std::vector<UpsOfPartyEditPrefab*> memberPrefabs)
      : partyNoText(partyNoText),
        partyNameText(partyNameText),
        memberPrefabs(std::move(memberPrefabs)),
        routes_(routes) {}

  plat::TextWidget* partyNoText;
  plat::TextWidget* partyNameText;
  std::vector<UpsOfPartyEditPrefab*> memberPrefabs;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { prepareComponents(); }
  std::vector<Handler> handlers() override;
  void prepareComponents();
  void onClickPreviousPartyButton();
  void onClickNextPartyButton();
  void onClickOk();

 private:
  void step(int by);
  FightRoutes& routes_;
};

}  // namespace Pages
