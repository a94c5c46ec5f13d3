/*
 * Lays out, builds and fills the dialog for one character. The build step turns the layout into
 * scene objects, finds the widgets again by the names the layout gave them, and hands the root
 * object to the view manager. After that the per-frame hook compares the view manager's counter
 * with its own copy and refills the dialog on a difference. The refill reads the character from
 * the shared view param, so that has to hold the new character by the frame in which the counter
 * is seen to move.
 */
#include "ui/character/ups_portfolio.h"

#include <string>

#include "core/composite_format.h"
#include "core/truncate.h"
#include "fight/catalog/star_ranks.h"
#include "fight/gauges/owner_provider_ext.h"
#include "fight/stats/status.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/record/ally_person.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

void UpsPortfolio::layout(LayoutTable& t) {
  t.dialog("upsPortfolio", "", {150, 60, 600, 386});
  t.text("portfolioName", "upsPortfolio", {20, 14, 470, 34}, {}, 26, kGold);
  t.text("portfolioLevel", "upsPortfolio", {20, 54, 470, 28}, {}, 18);
  // The character's face beside its name.
  t.panel("portfolioFace", "upsPortfolio", {500, 10, 80, 70}, kWhite);
  t.panel("portfolioTable", "upsPortfolio", {20, 90, 560, 190});
  // Two columns 272 apart and rows 44 apart: index 5 falls in column 1, row 2, at x 16 + 272 = 288
  // and y 10 + 88 = 98. The index at the end of each name is how build finds the text again, so
  // both loops must form the names alike.
  for (int i = 0; i < kStatuses; ++i)
    t.text("portfolioStatus" + std::to_string(i), "portfolioTable",
           {16.0f + 272.0f * static_cast<float>(i % 2), 10.0f + 44.0f * static_cast<float>(i / 2), 256, 30},
           {}, 18);
  t.text("portfolioEquipment", "upsPortfolio", {20, 286, 560, 28}, {}, 16, kPale);
  t.button("portfolioClose", "upsPortfolio", {225, 322, 150, 50}, L("閉じる", "Close"),
           "closeUpsPortfolioDialog", 22);
}

UpsPortfolio& UpsPortfolio::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "portfolioName");
  w.level = widget<plat::TextWidget>(built, "portfolioLevel");
  w.equipment = widget<plat::TextWidget>(built, "portfolioEquipment");
  w.face = widget<plat::ImageWidget>(built, "portfolioFace");
  for (int i = 0; i < kStatuses; ++i)
    w.statuses[static_cast<std::size_t>(i)] =
        widget<plat::TextWidget>(built, "portfolioStatus" + std::to_string(i));
  plat::SceneObject* root = built.find("upsPortfolio");
  auto& page = root->addComponent<UpsPortfolio>(w);
  bindPageScene(built, vm);
  vm.setObject(PageObject::upsPortfolio, root);
  return page;
}

void UpsPortfolio::onUpdate() {
  // builtFor_ starts at -1, so a count of 0 already differs and the first frame with a view
  // manager fills the dialog.
  if (viewManager && viewManager->upsPortfolioUpdateCount != builtFor_) {
    builtFor_ = viewManager->upsPortfolioUpdateCount;
    rebuild();
  }
}

void UpsPortfolio::rebuild() {
  const player::UserPerson* ups = viewParam ? viewParam->portfolioUps : nullptr;
  if (w.name) w.name->setText(ups && ups->person ? ups->person->nameLocalized.loc() : std::string());
  if (w.face) {
    // The face is hidden, not just left without a new sprite, so that the last character's face
    // does not stay beside an empty name.
    w.face->object().setActive(ups && ups->person);
    if (ups && ups->person) w.face->setSprite(ups->person->faceSprite());
  }
  // Everything below reads through ups, so a missing character ends the refill here.
  if (!ups) return;
  if (w.level)
    w.level->setText(core::format("Lv.{0}  {1}", ups->_growth.level,
                                  fight::StarRanks::toStarRankString(ups->starRank, true)));
  const fight::StatusPack pack = fight::OwnerProviderExt::calcStatus(*ups, true, nullptr);
  const auto& statuses = fight::Status::values();
  // Bounded by both the widgets and the known statuses, since either list may be the shorter.
  for (int i = 0; i < kStatuses && static_cast<std::size_t>(i) < statuses.size(); ++i) {
    const fight::Status* s = statuses[static_cast<std::size_t>(i)];
    if (auto* t = w.statuses[static_cast<std::size_t>(i)])
      t->setText(s->nname().loc() + "  " + std::to_string(core::truncToInt(pack.get(s))));
  }
  int skills = 0;
  // An entry of the map may hold a null skill, so the entries are walked and not just counted:
  // slots of 3 and 2 entries with one null among them give 4.
  for (const auto& [type, slots] : ups->skillBox().setSkillMap.map)
    for (const auto& [alias, skill] : slots)
      if (skill) ++skills;
  if (w.equipment)
    w.equipment->setText(
        L("スキル {0}  バッジ {1}  コスト {2} / {3}", "Skills {0}  Badges {1}  Cost {2} / {3}")
            .format(skills, static_cast<std::int32_t>(ups->badgeBox().setBadges.list.size()),
                    ups->calcUsedCost(), ups->calcMaxCost())
            .loc());
}

}  // namespace Pages
