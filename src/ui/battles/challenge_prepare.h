#pragma once
// Challenge preparation (kumite): the best record with the character holding it, the total of
// every challenge fight, and the 29 prizes with their conditions, rebuilt at every refresh.
// Its start control shows the character grid; an owned character becomes the challenger
// (ChallengeModeUpsUnit of ui/fight/team_units.h in the hand-over state) and the challenge starts through the
// loading page.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/fight/selection_cells.h"
#include "ui/fight/team_units.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class SceneObject;
class TextWidget;
}  // namespace plat
namespace player {
class ItemLibrary;
class PersonLibraryKey;
class UserPerson;
}  // namespace player

namespace Pages {

class FightRoutes;

class ChallengeCharSelDialog12 final : public KelvanePage {
 public:
  explicit ChallengeCharSelDialog12(FightRoutes& routes) : routes_(routes) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { componentLoaded = true; }
  // An owned character: stores its unit, starts the challenge and hides the dialog.
  void onClickPerson(const player::PersonLibraryKey& personKey);
  void onLongTapPerson(const player::PersonLibraryKey& personKey);
  void goFight();
  void close();

 private:
  FightRoutes& routes_;
};

class ChallengeModePrepare final : public KelvanePage {
 public:
  // y upward as the list's layout was drawn; on the screen (y downward) a cell stands at
  // y = -(ITEM_LT_Y - ITEM_INTERVAL x i).
  static constexpr float ITEM_LT_X = 213;
  static constexpr float ITEM_LT_Y = -15;
  static constexpr float ITEM_INTERVAL = 112;

  struct Widgets {
    plat::TextWidget* bestRecordText = nullptr;
    UpsPrefab* bestRecordUps = nullptr;
    plat::TextWidget* totalRecordText = nullptr;
    plat::SceneObject* itemListGo = nullptr;
    plat::SceneObject* itemListScalerGo = nullptr;
    ChallengeCharSelDialog12* charSelDialog = nullptr;
  };
  ChallengeModePrepare(const player::ItemLibrary* items, Widgets widgets) : w(widgets), items_(items) {}
  // Opens a prize's item detail on a long tap; none: a long tap does nothing.
  FightRoutes* routes = nullptr;

  Widgets w;
  std::vector<ChallengePrizePrefab*> itemPrefabs;

  const RPT* pageType() const override;
  void pageUpdate() override { prepareComponent(); }
  std::vector<Handler> handlers() override;
  void prepareComponent();
  void openCharSel();

 private:
  const player::ItemLibrary* items_;
};

}  // namespace Pages
