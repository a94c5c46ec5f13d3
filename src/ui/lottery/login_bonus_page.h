#pragma once
// LoginBonusPage (LOGIN_BONUS): the day's login bonus (login_bonus.h). Each visit first asks the
// server for its date, which turns the game day over when it has moved on (net/save_manager.h);
// when no date comes, the page says so, marks ViewParam::cannotAutoJumpLoginBonus (so the routes
// to the main menu stop leading here) and offers only the way on. Otherwise it shows the seven
// days of the round with today's, the total count, and the receive button; receiving puts the
// bonuses into the inbox, clears the mark and asks for a remote-and-local save. Once today's
// bonus is taken a rewarded video may add the video bonus, twice a day.
#include <array>

#include "ui/framework/kelvane_page.h"
#include "ui/lottery/reward_services.h"

namespace plat {
class ImageWidget;
class Scene;
class SceneObject;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class LoginBonusPage final : public KelvanePage {
 public:
  static constexpr int kDays = 7;
  struct Widgets {
    plat::TextWidget* status = nullptr;
    plat::TextWidget* total = nullptr;
    std::array<plat::ImageWidget*, kDays> dayCells{};
    std::array<plat::TextWidget*, kDays> dayTexts{};
    plat::SceneObject* receive = nullptr;
    plat::SceneObject* movie = nullptr;
    plat::SceneObject* next = nullptr;
  };
  enum class State { ASKING, NO_DATE, OPEN, RECEIVED };
  static void layout(LayoutTable& t);
  static LoginBonusPage& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  LoginBonusPage(Widgets w, RewardServices s) : w(w), s(s) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickReceive();
  void onClickMovie();
  void onClickNext();
  State state() const { return state_; }

  Widgets w;
  RewardServices s;

 protected:
  void onDisable() override { visiting_ = false; }

 private:
  static plat::Task<> serverDateTask(LoginBonusPage* page);
  static plat::Task<> movieTask(LoginBonusPage* page);
  void show();
  State state_ = State::ASKING;
  bool visiting_ = false;
  bool watching_ = false;
};

}  // namespace Pages
