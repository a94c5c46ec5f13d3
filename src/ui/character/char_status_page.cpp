/*
 * Builds the status page of one character and refreshes it from the player's record. layout names
 * the objects, build looks the same names up and keeps the widgets, and pageUpdate writes the
 * current values into them, so the page holds no copy of the character's data. The plus
 * recombination depends on a story flag that is read both when the page is drawn and when its
 * button is pressed. Widgets are tested before they are written, and a missing character ends the
 * refresh early.
 */
#include "ui/character/char_status_page.h"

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
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

const RPT* CharStatusPage::pageType() const {
  return &RPT::CHAR_STATUS;
}

void CharStatusPage::layout(LayoutTable& t) {
  t.page("characterStatus");
  t.panel("statusPicture", "characterStatus", {30, 30, 300, 380}, kCell);
  // The pin-up keeps its 4:5 shape above the name.
  t.panel("statusPinup", "statusPicture", {14, 6, 272, 340}, kWhite);
  t.text("statusPictureName", "statusPicture", {0, 340, 300, 30}, {}, 20, kGold);
  t.text("statusName", "characterStatus", {360, 24, 520, 36}, {}, 28, kGold);
  t.text("statusLevel", "characterStatus", {360, 66, 250, 28}, {}, 20);
  t.text("statusStarRank", "characterStatus", {620, 66, 260, 28}, {}, 20, kGold);
  t.text("statusExp", "characterStatus", {360, 98, 520, 26}, {}, 16, kPale);
  t.text("statusCost", "characterStatus", {360, 126, 520, 26}, {}, 16, kPale);
  t.panel("statusTable", "characterStatus", {360, 160, 520, 200});
  for (int i = 0; i < kStatuses; ++i) {
    // Two columns of four rows: status 5 has column 1 and row 2, which gives x = 16 + 256 = 272
    // and y = 12 + 2 * 46 = 104 inside the table panel.
    const float x = 16.0f + 256.0f * static_cast<float>(i % 2);
    const float y = 12.0f + 46.0f * static_cast<float>(i / 2);
    // These names differ from the character's own "statusName" text only by the index, so the
    // number must stay on the end for build to tell them apart.
    t.text("statusName" + std::to_string(i), "statusTable", {x, y, 120, 30}, {}, 18, kPale);
    t.text("statusValue" + std::to_string(i), "statusTable", {x + 120, y, 110, 30}, {}, 20);
  }
  // The way back is the footer's button, which every page of this footer carries.
  t.button("statusPowerUp", "characterStatus", {360, 380, 250, 50}, L("パワーアップ合成", "Power-up Mix"),
           "goPowerUp", 20);
  t.button("statusSkillEdit", "characterStatus", {630, 380, 250, 50}, L("スキル編集", "Skill Editing"),
           "goSkillEdit", 20);
  // Open once the seventh world's eighth course is cleared; before, it shows half faded and does nothing.
  t.button("statusPlusEdit", "characterStatus", {360, 440, 250, 50},
           L("プラス組み替え", "Plus Recombination"), "plusEdit", 20);
  t.button("statusBadgeEdit", "characterStatus", {630, 440, 250, 50}, L("バッジ編集", "Badge Editing"),
           "goBadgeEdit", 20);
}

CharStatusPage& CharStatusPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.picture = widget<plat::ImageWidget>(built, "statusPicture");
  w.pictureName = widget<plat::TextWidget>(built, "statusPictureName");
  w.pinup = widget<plat::ImageWidget>(built, "statusPinup");
  w.name = widget<plat::TextWidget>(built, "statusName");
  w.level = widget<plat::TextWidget>(built, "statusLevel");
  w.exp = widget<plat::TextWidget>(built, "statusExp");
  w.starRank = widget<plat::TextWidget>(built, "statusStarRank");
  w.cost = widget<plat::TextWidget>(built, "statusCost");
  // This is the one button label kept, because pageUpdate fades it while the plus recombination is
  // closed.
  w.plusEditText = widget<plat::TextWidget>(built, "statusPlusEditText");
  for (int i = 0; i < kStatuses; ++i) {
    w.statusNames[static_cast<std::size_t>(i)] =
        widget<plat::TextWidget>(built, "statusName" + std::to_string(i));
    w.statusValues[static_cast<std::size_t>(i)] =
        widget<plat::TextWidget>(built, "statusValue" + std::to_string(i));
  }
  plat::SceneObject* root = built.find("characterStatus");
  auto& page = root->addComponent<CharStatusPage>(w);
  bindPageScene(built, vm);
  vm.setObject(PageObject::characterStatus, root);
  return page;
}

std::vector<KelvanePage::Handler> CharStatusPage::handlers() {
  // The key must match the action name given to statusPlusEdit in layout. The flag is tested again
  // here because the fading changes only the label's colour and does not stop the button from
  // being pressed.
  return {{"plusEdit", [this] {
             if (plusEditAvailable() && viewManager) viewManager->goPlusEdit();
           }}};
}

bool CharStatusPage::plusEditAvailable() const {
  const player::User* u = user();
  // Without a user the answer is no, so the button stays faded.
  return u && u->storyFlagBox.plusEditAvailable();
}

void CharStatusPage::pageUpdate() {
  if (w.plusEditText) {
    // The colour is read back and only its alpha replaced, which keeps the label's own red, green
    // and blue.
    plat::Color c = w.plusEditText->color();
    c.a = plusEditAvailable() ? 1.0f : 0.5f;
    w.plusEditText->setColor(c);
  }
  player::AllyPerson* person = ups();
  // An empty name stands for no selection and for a record without a catalog person alike, so the
  // name of an earlier character does not stay on the page.
  const std::string name = person && person->person ? person->person->nameLocalized.loc() : std::string();
  if (w.name) w.name->setText(name);
  if (w.pictureName) w.pictureName->setText(name);
  if (w.pinup) {
    const bool has = person && person->person;
    // The pin-up is hidden, not just left without a new sprite, so that an earlier character's
    // picture does not remain under an empty name.
    w.pinup->object().setActive(has);
    if (has) w.pinup->setSprite(person->person->pinupSprite());
  }
  // Everything below reads the character itself. With none selected the refresh ends here, after
  // the names are emptied and the pin-up is hidden.
  if (!person) return;
  if (w.level) w.level->setText(core::format("Lv.{0}", person->_growth.level));
  if (w.starRank) w.starRank->setText(fight::StarRanks::toStarRankString(person->starRank, true));
  if (w.exp)
    w.exp->setText(L("経験値 {0}", "Exp {0}").format(static_cast<std::int64_t>(person->_growth.exp)).loc());
  if (w.cost)
    w.cost->setText(L("スキル・バッジのコスト {0} / {1}", "Skill and badge cost {0} / {1}")
                        .format(person->calcUsedCost(), person->calcMaxCost())
                        .loc());
  // Computed once for the whole table; the loop below only picks its eight values out of the pack.
  const fight::StatusPack pack = fight::OwnerProviderExt::calcStatus(*person, true, nullptr);
  const auto& statuses = fight::Status::values();
  // Both bounds are needed: the first keeps the index inside the widget arrays, the second inside
  // the status list, whichever is shorter. Row i shows entry i of Status::values(), so the order
  // of that list is the order on the page.
  for (int i = 0; i < kStatuses && static_cast<std::size_t>(i) < statuses.size(); ++i) {
    const fight::Status* s = statuses[static_cast<std::size_t>(i)];
    if (auto* n = w.statusNames[static_cast<std::size_t>(i)]) n->setText(s->nname().loc());
    // The value is turned into an integer before the text is made, since std::to_string on a
    // floating-point number would print six decimals.
    if (auto* v = w.statusValues[static_cast<std::size_t>(i)])
      v->setText(std::to_string(core::truncToInt(pack.get(s))));
  }
}

}  // namespace Pages
