#pragma once
// RankingPage (the dialog object rankingDialig): one server ranking kind at a time, of the player
// ("USER") or of their characters ("UPS", ViewParam::targetRankingMode); ◀ ▶ page through the
// kinds (ViewParam::rankingPageIndex of the mode). It shows the player's place in the kind, or
// each character's, as the server gives them.
//
// LocalRankingPage (LOCAL_RANKING): the on-device rankings of the player's own characters, one
// kind at a time (ViewParam::localRankingPageIndex), best first with the figure ranked by.
#include <string>
#include <vector>

#include "ui/framework/kelvane_page.h"
#include "ui/lottery/reward_services.h"

namespace net {
class RankingTypeIFIF;
}
namespace plat {
class RichTextWidget;
class Scene;
class TextWidget;
}  // namespace plat

namespace Pages {

class LayoutTable;

class RankingPage final : public KelvanePage {
 public:
  static void layout(LayoutTable& t);
  static RankingPage& build(plat::Scene& scene, ViewManager& vm, const RewardServices& services);

  RankingPage(plat::TextWidget* kind, plat::RichTextWidget* list, RewardServices s)
      : kind_(kind), list_(list), s_(s) {}
  const RPT* pageType() const override { return nullptr; }
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void page(int step);
  // The kinds of the mode, in declaration order.
  std::vector<const net::RankingTypeIFIF*> kinds() const;
  const net::RankingTypeIFIF* currentKind() const;

 private:
  static plat::Task<> loadTask(RankingPage* page, const net::RankingTypeIFIF* kind);
  plat::TextWidget* kind_;
  plat::RichTextWidget* list_;
  RewardServices s_;
  std::vector<std::string> lines_;
  const net::RankingTypeIFIF* loaded_ = nullptr;
};

class LocalRankingPage final : public KelvanePage {
 public:
  static void layout(LayoutTable& t);
  static LocalRankingPage& build(plat::Scene& scene, ViewManager& vm);

  LocalRankingPage(plat::TextWidget* kind, plat::RichTextWidget* list) : kind_(kind), list_(list) {}
  const RPT* pageType() const override;
  void pageUpdate() override;
  std::vector<Handler> handlers() override;
  void page(int step);

 private:
  plat::TextWidget* kind_;
  plat::RichTextWidget* list_;
};

}  // namespace Pages
