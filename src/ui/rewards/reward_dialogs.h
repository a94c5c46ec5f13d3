#pragma once
// The three reward notices, each run as a queue of the hand-over state: it shows the first entry,
// drops it when the player closes the dialog, shows the next, and closes when the queue is empty.
//
//   PersonGetDialog     a character joined or rose in star rank (personGetList; or, opened
//                       outside the result chain, the single personGetDialogPerson). Closing it
//                       while skill notices wait opens the skill dialog over it, which keeps it
//                       open on the same character
//   SkillLearnDialog    a skill learned or raised (skillLearnDialogDataQueue); after the last it
//                       hands back to the result page's next step
//   PrizeGetDialog      a challenge prize (newGetChallengePrizeList); after the last it hands back
//                       to the result page's next step
//
// A key of personGetList or personGetDialogPerson must name a character the user owns: one that
// does not is a caller's error (IllegalStateException).
#include <string>

#include "player/catalog/hand_over.h"
#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class ImageWidget;
class TextWidget;
}  // namespace plat
namespace player {
class ItemLibrary;
}

namespace Pages {

class FightResultPage;
class FightRoutes;

// The texts of one learned-skill notice, in the current locale.
struct SkillLearnTexts {
  static std::string title(const player::SkillLearnDialogData& d);
  static std::string titleForTweet(const player::SkillLearnDialogData& d);
  static std::string skillLevel(const player::SkillLearnDialogData& d);
  static std::string skillPower(const player::SkillLearnDialogData& d);
};

class PersonGetDialog final : public KelvanePage {
 public:
  PersonGetDialog(FightRoutes& routes, plat::TextWidget* personName, plat::TextWidget* personGetText,
                  plat::ImageWidget* personImage)
      : personName(personName), personGetText(personGetText), personImage(personImage), routes_(routes) {}
  plat::TextWidget* personName;
  plat::TextWidget* personGetText;
  plat::ImageWidget* personImage;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClose();

 private:
  FightRoutes& routes_;
};

class SkillLearnDialog final : public KelvanePage {
 public:
  struct Widgets {
    UpsPrefab* upsPrefab = nullptr;
    plat::TextWidget* title = nullptr;
    plat::TextWidget* rarityText = nullptr;
    plat::TextWidget* skillLevel = nullptr;
    plat::TextWidget* skillPower = nullptr;
  };
  SkillLearnDialog(FightRoutes& routes, Widgets widgets, FightResultPage* fightResultPage)
      : w(widgets), fightResultPage(fightResultPage), routes_(routes) {}
  Widgets w;
  FightResultPage* fightResultPage;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClose();

 private:
  FightRoutes& routes_;
};

class PrizeGetDialog final : public KelvanePage {
 public:
  PrizeGetDialog(FightRoutes& routes, const player::ItemLibrary* items, ChallengePrizePrefab* prizePrefab,
                 FightResultPage* fightResultPage)
      : prizePrefab(prizePrefab), fightResultPage(fightResultPage), routes_(routes), items_(items) {}
  ChallengePrizePrefab* prizePrefab;
  FightResultPage* fightResultPage;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClose();

 private:
  FightRoutes& routes_;
  const player::ItemLibrary* items_;
};

}  // namespace Pages
