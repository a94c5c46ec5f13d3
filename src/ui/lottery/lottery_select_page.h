#pragma once
// LotterySelectPage (LOTTERY_SELECT): the day's line-up. Each visit asks the server for its
// weekday (ViewParam::lotteryDayOfTheWeek; when the server gives none, the device's own day
// stands in, said in the log, so that a game without a server still draws) and shows the five
// buttons with their lottery of the day, price and what the wallet holds. The badge ticket button
// says so and draws nothing once every badge is owned (User::badgeCompleted). A button notes its
// lottery (ViewParam::lotteryType) and opens the lottery page.
#include <array>

#include "ui/framework/kelvane_page.h"
#include "ui/lottery/lottery_type.h"
#include "ui/lottery/reward_services.h"

namespace plat {
class Scene;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class LotterySelectPage final : public KelvanePage {
 public:
  using LotteryButtonType = Pages::LotteryButtonType;
  static constexpr int kButtons = 5;
  struct Widgets {
    plat::TextWidget* dayLine = nullptr;
    plat::TextWidget* message = nullptr;
    std::array<plat::TextWidget*, kButtons> labels{};
    std::array<plat::TextWidget*, kButtons> held{};
  };
  static void layout(LayoutTable& t);
  static LotterySelectPage& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  LotterySelectPage(Widgets w, RewardServices s) : w(w), s(s) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickButton(const LotteryButtonType& button);

  Widgets w;
  RewardServices s;

 private:
  static plat::Task<> weekdayTask(LotterySelectPage* page);
  void showLineUp();
  bool asking_ = false;
};

}  // namespace Pages
