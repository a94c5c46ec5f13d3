#pragma once
// CharacterScreens: the character screens of the window, each page built from the layout table
// beside it and handed to the page manager: the character selection (the main menu's character
// entry), the status page, the power-up mix, the skill edit, the badge board, the party edit,
// the plus recombination, the item sale, the profile, the settings dialog, the character portfolio,
// the item detail and the box-expansion notice. The window's scene makes one of
// these before its own table, so that the dialogs, the navigator and the fade built after are drawn over the
// pages.
#include <vector>

namespace plat {
class Scene;
class SceneObject;
}  // namespace plat

namespace Pages {

class BadgeEditPage;
class CharPowerUp;
class CharSel12Page;
class CharStatusPage;
class ConfigPage;
class ExpanCompleteDialog;
class ItemDetailDialog;
class ItemSellPage;
class PartyEditPage;
class PlusEditPage;
class ProfilePage;
class SkillEditPage;
class UpsPortfolio;
class ViewManager;

class CharacterScreens {
 public:
  // The pages; their dialogs come with buildDialogs, once the window's other pages are made, so
  // that they lie over every page that opens them (the settings over the main menu's other menu).
  CharacterScreens(plat::Scene& scene, ViewManager& vm);
  void buildDialogs(plat::Scene& scene, ViewManager& vm);

  // Every object the pages' tables made, each page's root first.
  const std::vector<plat::SceneObject*>& objects() const { return objects_; }

  CharSel12Page* charSel = nullptr;
  CharStatusPage* status = nullptr;
  CharPowerUp* powerUp = nullptr;
  SkillEditPage* skillEdit = nullptr;
  BadgeEditPage* badgeEdit = nullptr;
  PartyEditPage* partyEdit = nullptr;
  ConfigPage* config = nullptr;
  UpsPortfolio* portfolio = nullptr;
  PlusEditPage* plusEdit = nullptr;
  ItemSellPage* itemSell = nullptr;
  ProfilePage* profile = nullptr;
  ItemDetailDialog* itemDetail = nullptr;
  ExpanCompleteDialog* expanComplete = nullptr;

 private:
  std::vector<plat::SceneObject*> objects_;
};

}  // namespace Pages
