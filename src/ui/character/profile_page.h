#pragma once
// ProfilePage (PROFILE): what other players see of this one and what the player has gathered:
// name, user id, comment, rank, the wallet (coins, elements, friend points), the characters owned
// and the items in the box.
#include "ui/framework/kelvane_page.h"

namespace plat {
class Scene;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class ProfilePage final : public KelvanePage {
 public:
  struct Widgets {
    plat::TextWidget* name = nullptr;
    plat::TextWidget* userId = nullptr;
    plat::TextWidget* comment = nullptr;
    plat::TextWidget* rank = nullptr;
    plat::TextWidget* coins = nullptr;
    plat::TextWidget* elements = nullptr;
    plat::TextWidget* friendPoints = nullptr;
    plat::TextWidget* characters = nullptr;
    plat::TextWidget* items = nullptr;
  };
  static void layout(LayoutTable& t);
  static ProfilePage& build(plat::Scene& scene, ViewManager& vm);

  explicit ProfilePage(Widgets w) : w(w) {}
  const RPT* pageType() const override;
  void pageUpdate() override;

  Widgets w;
};

}  // namespace Pages
