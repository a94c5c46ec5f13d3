#pragma once
// LotteryPage (LOTTERY): the lottery the selection chose (ViewParam::lotteryType): its price, what
// the wallet holds, its rates by kind, and the draw. A draw is paid through the wallet's
// try-spends (nothing taken when short, and the page says what is missing); the drawn item is
// revealed with its rarity, a new character with its picture, and where it went (used at once,
// or into the item box). After each draw the header is refreshed (ViewParam::commonUpdates), a
// remote-and-local save is asked for, and, once the tutorial has ended, an advert is reserved
// when the item's lottery group is worth one: the routine one after the friend lottery, the
// positive one after the rare lottery.
#include "ui/framework/kelvane_page.h"
#include "ui/lottery/item_lot_manager.h"
#include "ui/lottery/reward_services.h"

namespace plat {
class ImageWidget;
class RichTextWidget;
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class LotteryPage final : public KelvanePage {
 public:
  struct Widgets {
    plat::TextWidget* title = nullptr;
    plat::TextWidget* price = nullptr;
    plat::RichTextWidget* rates = nullptr;
    plat::TextWidget* message = nullptr;
    plat::SceneObject* result = nullptr;
    plat::TextWidget* resultName = nullptr;
    plat::TextWidget* resultRarity = nullptr;
    plat::TextWidget* resultWhere = nullptr;
    plat::ImageWidget* resultPinup = nullptr;
  };
  static void layout(LayoutTable& t);
  static LotteryPage& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  LotteryPage(Widgets w, RewardServices s) : w(w), s(s) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickDraw();
  const LotteryType* lotteryType() const;

  Widgets w;
  RewardServices s;
  // The last draw's outcome, for what the page shows.
  LotteryResult last;
};

}  // namespace Pages
