#pragma once
// RankingSummaryDialog (the dialog object rankingSummaryDialig): the player's places in the
// server's rankings, opened by the start-up routing once a day and from the other menu. Each
// opening runs winningCheckTask under the loading window: the player's own ranking lines of every
// user and character ranking kind and the rankings' day from the server, then the prize check
// (ranking_prize_check.h); prizes found are listed in ViewParam::newGetRankingPrizeList, a
// remote-and-local save is asked for and the ranking prize dialog opens over the summary. The
// skip button closes the dialog and runs what its opener asked (ViewManager::
// rankingSummarySkipButtonAction: on the way from the title, the start-up routing again).
//
// RankingPrizeGetDialog (persistent): the prizes won, each "「kind」place: prize", and a close that
// empties the list.
#include <vector>

#include "ui/framework/kelvane_page.h"
#include "ui/lottery/ranking_prize_check.h"
#include "ui/lottery/reward_services.h"

namespace plat {
class RichTextWidget;
class Scene;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class RankingSummaryDialog final : public KelvanePage {
 public:
  struct Widgets {
    plat::TextWidget* status = nullptr;
    plat::RichTextWidget* left = nullptr;
    plat::RichTextWidget* right = nullptr;
  };
  static void layout(LayoutTable& t);
  static RankingSummaryDialog& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  RankingSummaryDialog(Widgets w, RewardServices s) : w(w), s(s) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  static plat::Task<> winningCheckTask(RankingSummaryDialog* dialog);
  void onClickSkip();
  bool checked() const { return checked_; }
  // The lines the last check read, for the places shown.
  const std::vector<RankingLine>& lines() const { return lines_; }

  Widgets w;
  RewardServices s;

 protected:
  void onDisable() override { opened_ = false; }

 private:
  void showPlaces();
  std::vector<RankingLine> lines_;
  bool opened_ = false;
  bool checked_ = false;
};

class RankingPrizeGetDialog final : public KelvanePage {
 public:
  static void layout(LayoutTable& t);
  static RankingPrizeGetDialog& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  RankingPrizeGetDialog(plat::RichTextWidget* list, RewardServices s) : list_(list), s_(s) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void onClickClose();

 private:
  plat::RichTextWidget* list_;
  RewardServices s_;
};

}  // namespace Pages
