#pragma once
// The course dialog: the selected course's number and name, whether the user has cleared it
// (green) or not (red), its five expected bosses (each a secret until defeated there), the items
// found there (by rarity, first ones only, those found at least once), and the user's records of
// it ("-" for a course never played). Its go button closes it and opens the party dialog.
#include <vector>

#include "ui/fight/selection_cells.h"
#include "ui/framework/kelvane_page.h"

namespace plat {
class ButtonWidget;
class TextWidget;
}  // namespace plat

namespace Pages {

class FightRoutes;
class FightScreenData;

class CourseSelDialog final : public KelvanePage {
 public:
  static constexpr plat::Color kClearedColor{0.7f, 1.0f, 0.7f, 1.0f};
  static constexpr plat::Color kUnclearedColor{1.0f, 0.7f, 0.7f, 1.0f};

  struct Widgets {
    plat::TextWidget* worldCouseIntText = nullptr;
    plat::TextWidget* courseNameText = nullptr;
    plat::TextWidget* clearedText = nullptr;
    CourseCheckboxPrefab* checkboxPrefab = nullptr;
    std::vector<BossOfCourseSelPrefab*> bossOfCourseSelPrefabs;
    std::vector<ItemOfCourseSelPrefab*> itemOfCourseSelPrefabs;
    plat::TextWidget* expText = nullptr;
    plat::TextWidget* coinText = nullptr;
    plat::TextWidget* bestTime = nullptr;
    plat::TextWidget* clearCount = nullptr;
    plat::TextWidget* clearContinueCount = nullptr;
    plat::TextWidget* goButtonText = nullptr;
  };
  CourseSelDialog(FightScreenData& data, FightRoutes& routes, Widgets widgets)
      : w(std::move(widgets)), data_(data), routes_(routes) {}

  Widgets w;
  bool goButtonEnabled = false;

  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override { prepareComponent(); }
  std::vector<Handler> handlers() override;
  void prepareComponent();
  void onClickOk();

 private:
  FightScreenData& data_;
  FightRoutes& routes_;
};

}  // namespace Pages
