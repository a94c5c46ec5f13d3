/*
 * Lays out and runs a grid of twelve character cells, and the selection page built on it. Cell i
 * stands for entry i of PersonLibraryKey::values(), and that index links the layout, the drawing
 * and the presses. build makes the scene objects, gathers their widgets and binds the clicks;
 * pageUpdate then fills the cells from the user's characterBox. Presses pass through ownedAt, so
 * the derived page's hooks receive only keys the user owns. The long presses come from a listener
 * that CharacterScreens adds to the same cells.
 */
#include "ui/character/char_sel12_page.h"

#include <string>

#include "core/composite_format.h"
#include "fight/catalog/star_ranks.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "ui/character/layout_table.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

using namespace character_colors;
using L = sys::Lstring;

namespace {

constexpr plat::Color kSecret{0.15f, 0.15f, 0.2f, 0.95f};

}  // namespace

void AbstractCharSel12::layoutGrid(LayoutTable& t, std::string_view prefix, std::string_view parent) {
  // Two rows of six under the header, leaving a band above the page's buttons where the
  // tutorial's navigator can speak without covering a character.
  for (int i = 0; i < kCells; ++i) {
    // build and CharacterScreens find the cells again by this name, prefix plus index, so a
    // changed prefix must be changed there too.
    const std::string cell = std::string(prefix) + std::to_string(i);
    // The integer division picks the row and the remainder the column: cell 7 has column 1 and row
    // 1, so it sits at x = 18 + 145 = 163 and y = 80 + 116 = 196.
    t.button(
        cell, parent,
        {18.0f + 145.0f * static_cast<float>(i % 6), 80.0f + 116.0f * static_cast<float>(i / 6), 138, 110},
        {}, "", 16, kCell);
    // Two lines, because pageUpdate writes the name, a newline, then level and stars.
    t.labelLines(2, true);
    t.panel(cell + "Picture", cell, {45, 4, 48, 48}, character_colors::kWhite);
  }
}

const player::PersonLibraryKey* AbstractCharSel12::ownedAt(int i) const {
  const auto& keys = player::PersonLibraryKey::values();
  const player::User* u = user();
  // The index is checked for sign first, since a negative one cast to size_t would become a huge
  // value. A key list shorter than twelve leaves the last cells without a character.
  if (!u || i < 0 || static_cast<std::size_t>(i) >= keys.size()) return nullptr;
  return u->havePerson(*keys[static_cast<std::size_t>(i)]) ? keys[static_cast<std::size_t>(i)] : nullptr;
}

void AbstractCharSel12::pageUpdate() {
  const player::User* u = user();
  const auto& keys = player::PersonLibraryKey::values();
  for (int i = 0; i < kCells; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    // Null without a user, past the end of the key list, or when the box has no record for the
    // key; each of these draws the cell as a secret.
    const player::AllyPerson* ups = u && s < keys.size() ? u->characterBox.get(*keys[s]) : nullptr;
    if (w.texts[s]) {
      w.texts[s]->setText(
          ups ? core::format("{0}\nLv.{1}  {2}", ups->person ? ups->person->nameLocalized.loc() : "",
                             ups->_growth.level, fight::StarRanks::toStarRankString(ups->starRank, true))
              : sys::Lstring("？？？", "???").loc());
    }
    if (w.faces[s]) w.faces[s]->setColor(ups ? kCell : kSecret);
    if (plat::ImageWidget* picture = w.pictures[s]) {
      // The record and its catalog person are tested separately: a record without a person still
      // shows its level and stars, with an empty name and no picture.
      picture->object().setActive(ups && ups->person);
      if (ups && ups->person) picture->setSprite(ups->person->faceSprite());
    }
  }
}

void AbstractCharSel12::onClickCell(int i) {
  // The release that ends a long press is not a tap as well.
  if (longPressed_) {
    // Clearing the flag here uses up one click, so the next tap counts again. The flag is shared
    // by all the cells.
    longPressed_ = false;
    return;
  }
  if (const player::PersonLibraryKey* key = ownedAt(i)) onClickPerson(*key);
}

void AbstractCharSel12::onLongTapCell(int i) {
  // Held on, the press repeats: the first one answers.
  if (longPressed_) return;
  if (const player::PersonLibraryKey* key = ownedAt(i)) {
    // Set only for an owned character; a long press on a secret cell leaves the flag alone.
    longPressed_ = true;
    onLongTapPerson(*key);
  }
}

// ---------------------------------------------------------------- the character selection page

const RPT* CharSel12Page::pageType() const {
  return &RPT::CHAR_SEL_12;
}

void CharSel12Page::layout(LayoutTable& t) {
  t.page("characterSel12");
  // The header's page name is the page's title.
  layoutGrid(t, "charSelCell", "characterSel12");
  // The way back is the footer's button, which every page of this footer carries.
  t.button("charSelParty", "characterSel12", {520, 440, 200, 50}, L("パーティ編集", "Party editing"),
           "goPartyEdit", 20);
  t.button("charSelConfig", "characterSel12", {740, 440, 140, 50}, L("設定", "Settings"), "openConfigDialog",
           20);
}

CharSel12Page& CharSel12Page::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  for (int i = 0; i < kCells; ++i) {
    const std::string n = "charSelCell" + std::to_string(i);
    w.faces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.texts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
    w.pictures[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n + "Picture");
  }
  plat::SceneObject* root = built.find("characterSel12");
  auto& page = root->addComponent<CharSel12Page>(w);
  for (int i = 0; i < kCells; ++i) {
    plat::SceneObject* cell = built.find("charSelCell" + std::to_string(i));
    // The index is captured by value, as the loop variable is gone when the click arrives.
    if (auto* b = cell ? cell->getComponent<plat::ButtonWidget>() : nullptr)
      b->addClickListener([p = &page, i] { p->onClickCell(i); });
  }
  bindPageScene(built, vm);
  vm.setObject(PageObject::characterSel12, root);
  return page;
}

void CharSel12Page::onClickPerson(const player::PersonLibraryKey& personKey) {
  // The selection is stored before the page changes, so the status page can show the chosen
  // character.
  if (viewParam) viewParam->setSelectedUps(personKey);
  if (viewManager) viewManager->goStatus();
}

void CharSel12Page::onLongTapPerson(const player::PersonLibraryKey& personKey) {
  const player::User* u = user();
  if (viewManager && u) viewManager->openUpsPortfolioDialog(u->characterBox.get(personKey));
}

}  // namespace Pages
