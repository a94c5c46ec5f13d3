#pragma once
// BadgeEditPage: the badge board of the selected character. One of the three boards at a time
// (the group tabs), nine badges laid out 3 by 3 as the board's cells; the page starts on the
// badge of cell S1 of the first board. The chosen badge's name, text and cost show beside it.
//
//   wear      puts the chosen badge on, only when the player owns it and the character's cost
//             budget takes it (UserPerson::costOk); then the badge effect is rebuilt
//   take off  only when the budget allows the release (a badge of negative cost gives budget
//             back while worn: UserPerson::costOkOnRelease); then the badge effect is rebuilt
#include <array>
#include <cstdint>

#include "ui/framework/kelvane_page.h"

namespace actions {
class Badge;
class BadgeBox;
class BadgeLibrary;
}  // namespace actions
namespace fight {
class BadgeGroup;
}
namespace plat {
class ImageWidget;
class Scene;
class SceneObject;
class TextGraphic;
class TextWidget;
}  // namespace plat
namespace player {
class UserPerson;
}

namespace Pages {

class LayoutTable;

class BadgeEditPage final : public KelvanePage {
 public:
  enum class Result { DONE, NOT_OWNED, COST_NG, NOTHING_TO_DO };

  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* cost = nullptr;
    std::array<plat::ImageWidget*, 3> tabFaces{};
    std::array<plat::ImageWidget*, 9> cellFaces{};
    std::array<plat::TextWidget*, 9> cellTexts{};
    std::array<plat::TextWidget*, 9> cellNotes{};
    plat::TextWidget* badgeName = nullptr;
    plat::TextGraphic* badgeText = nullptr;
    plat::TextWidget* badgeCost = nullptr;
    plat::TextWidget* message = nullptr;
  };

  static void layout(LayoutTable& t);
  static BadgeEditPage& build(plat::Scene& scene, ViewManager& vm);

  explicit BadgeEditPage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;

  // ------------------------------------------------------------ the rules
  static Result wear(const actions::BadgeBox& owned, player::UserPerson& ups,
                     const actions::BadgeLibrary& library, const actions::Badge& badge);
  static Result release(player::UserPerson& ups, const actions::BadgeLibrary& library,
                        const actions::Badge& badge);

  // ------------------------------------------------------------ the player's taps
  void onClickGroup(int i);
  void onClickCell(int i);
  void wearSelected();
  void releaseSelected();

  const fight::BadgeGroup* group() const { return group_; }
  const actions::Badge* selected() const { return badge_; }

  Widgets w;

 private:
  void refresh();
  void show(Result r);
  const fight::BadgeGroup* group_ = nullptr;
  const actions::Badge* badge_ = nullptr;
};

}  // namespace Pages
