/*
 * Lays out and runs a board of nine badges, one of three groups at a time, on which the
 * character's badges are worn or taken off. build makes the objects, hands the page its widget
 * pointers and ties the tabs and cells to it by index. A tap changes group_ or badge_, and refresh
 * then redraws from those two and the live player data. wear and release are static rules that
 * change the character and return a Result, which show turns into a message. Group and badge are
 * chosen before each redraw, since refresh works out no selection of its own.
 */
#include "ui/character/badge_edit_page.h"

#include <string>

#include "actions/skills/badge.h"
#include "actions/skills/badge_box.h"
#include "actions/skills/badge_library.h"
#include "core/composite_format.h"
#include "fight/catalog/badge_group.h"
#include "fight/catalog/badge_key.h"
#include "fight/catalog/badge_part.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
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

namespace {

constexpr plat::Color kChosen{0.75f, 0.55f, 0.2f, 1};
constexpr plat::Color kWorn{0.2f, 0.5f, 0.35f, 0.95f};
// Also the face of a cell that has no badge, since such a cell counts as not owned in refresh.
constexpr plat::Color kNotOwned{0.15f, 0.15f, 0.2f, 0.95f};

// Read anew at each use and not kept by the page. The result may be null, so the callers test it
// before looking up a badge.
const actions::BadgeLibrary* library() {
  return player::PlayerServices::current().badges;
}

// The index is the tab's, 0 to 2, and is not checked here. The same index picks the group from
// BadgeGroup::as4() in refresh and onClickGroup, so the names have to stay in the order of that
// list. The strings are built once, on the first call.
const sys::Lstring& groupName(int i) {
  static const sys::Lstring names[3] = {L("パワーアップ", "Power up"), L("パワーセーブ", "Power save"),
                                        L("その他", "Other")};
  return names[i];
}

}  // namespace

const RPT* BadgeEditPage::pageType() const {
  return &RPT::BADGE_EDIT;
}

// The object names given here are the ones build looks up, so a rename has to be made in both.
// Cell 5, for example, is column 5 % 3 = 2 and row 5 / 3 = 1, so it sits at x 20 + 290 = 310 and y
// 96 + 110 = 206. The third column ends at 448, clear of the detail panel at 480.
void BadgeEditPage::layout(LayoutTable& t) {
  t.page("badgeEdit");
  t.text("badgeEditName", "badgeEdit", {20, 8, 420, 30}, {}, 22, kGold);
  t.text("badgeEditCost", "badgeEdit", {450, 8, 430, 30}, {}, 18, kPale);
  for (int i = 0; i < 3; ++i)
    t.button("badgeGroup" + std::to_string(i), "badgeEdit",
             {20.0f + 150.0f * static_cast<float>(i), 48, 140, 36}, groupName(i), "", 16, kCell);
  // The board: cell S1 at the top left, read row by row.
  for (int i = 0; i < 9; ++i)
    t.button(
        "badgeCell" + std::to_string(i), "badgeEdit",
        {20.0f + 145.0f * static_cast<float>(i % 3), 96.0f + 110.0f * static_cast<float>(i / 3), 138, 100},
        {}, "", 12, kCell);
  // Each note is a child of its cell, so its place is counted from the cell's corner. It ends at
  // 66 + 22 = 88, inside the cell's height of 100.
  for (int i = 0; i < 9; ++i)
    t.text("badgeCell" + std::to_string(i) + "Note", "badgeCell" + std::to_string(i), {0, 66, 138, 22}, {},
           12, kPale);
  t.panel("badgeDetail", "badgeEdit", {480, 96, 400, 320});
  t.text("badgeDetailName", "badgeDetail", {12, 10, 376, 30}, {}, 22, kGold);
  t.richText("badgeDetailText", "badgeDetail", {12, 50, 376, 170}, 16);
  t.text("badgeDetailCost", "badgeDetail", {12, 230, 376, 26}, {}, 18, kPale);
  t.text("badgeDetailMessage", "badgeDetail", {12, 270, 376, 40}, {}, 16, kRed);
  t.button("badgeEditBack", "badgeEdit", {20, 440, 140, 50}, L("戻る", "Back"), "goPreviousPage", 22);
  // The action strings of this button and the next have to match the names in handlers(). The tabs
  // and cells leave theirs empty because their taps need an index, which build binds.
  t.button("badgeEditRelease", "badgeEdit", {540, 440, 160, 50}, L("はずす", "Take off"), "releaseSelected",
           22);
  t.button("badgeEditWear", "badgeEdit", {720, 440, 160, 50}, L("つける", "Wear"), "wearSelected", 22);
}

// The widgets are collected before the page component is made, because its constructor copies them
// in. A widget pointer may be null, and refresh and show test each one before use, but the root
// object badgeEdit has to exist because the page is added to it.
BadgeEditPage& BadgeEditPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "badgeEditName");
  w.cost = widget<plat::TextWidget>(built, "badgeEditCost");
  for (int i = 0; i < 3; ++i)
    w.tabFaces[static_cast<std::size_t>(i)] =
        widget<plat::ImageWidget>(built, "badgeGroup" + std::to_string(i));
  for (int i = 0; i < 9; ++i) {
    const std::string n = "badgeCell" + std::to_string(i);
    w.cellFaces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    // layout names no object with this ending itself; it is looked up as the label that goes with
    // the button. The note below is the page's own addition.
    w.cellTexts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
    w.cellNotes[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Note");
  }
  w.badgeName = widget<plat::TextWidget>(built, "badgeDetailName");
  w.badgeText = widget<plat::RichTextWidget>(built, "badgeDetailText");
  w.badgeCost = widget<plat::TextWidget>(built, "badgeDetailCost");
  w.message = widget<plat::TextWidget>(built, "badgeDetailMessage");
  plat::SceneObject* root = built.find("badgeEdit");
  auto& page = root->addComponent<BadgeEditPage>(w);
  // The listeners hold a plain pointer to the page and a copy of i, so the page has to live as
  // long as its buttons can be tapped.
  for (int i = 0; i < 3; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "badgeGroup" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickGroup(i); });
  for (int i = 0; i < 9; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "badgeCell" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickCell(i); });
  bindPageScene(built, vm);
  vm.setObject(PageObject::badgeEdit, root);
  return page;
}

// ---------------------------------------------------------------- the rules

BadgeEditPage::Result BadgeEditPage::wear(const actions::BadgeBox& owned, player::UserPerson& ups,
                                          const actions::BadgeLibrary& library, const actions::Badge& badge) {
  // Tested first, so that a badge already on is neither refused for its cost nor registered a
  // second time.
  if (ups.hasBadge(&badge)) return Result::NOTHING_TO_DO;
  // Wearing a badge the player does not own would hand out its effect for nothing.
  if (!owned.contains(&badge)) return Result::NOT_OWNED;
  if (!ups.costOk(badge)) return Result::COST_NG;
  // The set is changed first and applyBadges called after it, because the effects are rebuilt from
  // the badges now worn. The two refusals above return before anything has changed.
  ups.badgeBox().setBadges.regist(library, badge.key());
  ups.applyBadges();
  return Result::DONE;
}

// The mirror of wear, but without an ownership test: a badge that is worn can come off even if the
// player's box does not hold it.
BadgeEditPage::Result BadgeEditPage::release(player::UserPerson& ups, const actions::BadgeLibrary& library,
                                             const actions::Badge& badge) {
  if (!ups.hasBadge(&badge)) return Result::NOTHING_TO_DO;
  if (!ups.costOkOnRelease(badge)) return Result::COST_NG;
  ups.badgeBox().setBadges.release(library, badge.key());
  ups.applyBadges();
  return Result::DONE;
}

// ---------------------------------------------------------------- the page

void BadgeEditPage::pageUpdate() {
  const actions::BadgeLibrary* lib = library();
  // Each visit starts on the first board's S1.
  group_ = fight::BadgeGroup::as4()[0];
  // Without a library there is no selection, and the wear and take off taps then do nothing.
  badge_ = lib ? actions::Badge::key_to_badge(fight::BadgeKey(group_, &fight::BadgePart::S1), *lib) : nullptr;
  if (w.message) w.message->setText("");
  refresh();
}

// Redraws everything except the message. That lets a refusal set by show stay on screen through
// the refresh that follows it; a new visit, tab or cell clears it.
void BadgeEditPage::refresh() {
  player::AllyPerson* person = ups();
  const player::User* u = user();
  const actions::BadgeLibrary* lib = library();
  if (w.name) w.name->setText(person && person->person ? person->person->nameLocalized.loc() : std::string());
  if (w.cost && person)
    w.cost->setText(
        L("コスト {0} / {1}", "Cost {0} / {1}").format(person->calcUsedCost(), person->calcMaxCost()).loc());
  const auto& groups = fight::BadgeGroup::as4();
  for (int i = 0; i < 3; ++i)
    if (auto* f = w.tabFaces[static_cast<std::size_t>(i)])
      f->setColor(groups[static_cast<std::size_t>(i)] == group_ ? kChosen : kCell);
  // The name, cost and tabs above need no library. From here on the cells and details keep what
  // they last showed when there is none.
  if (!lib || !group_) return;
  const actions::Badge::Array9& cells = actions::Badge::array_9(group_, *lib);
  for (int i = 0; i < 9; ++i) {
    const actions::Badge* b = cells[static_cast<std::size_t>(i)];
    const bool owned = b && u && u->badgeBox.contains(b);
    if (auto* t = w.cellTexts[static_cast<std::size_t>(i)]) t->setText(b ? b->name().loc() : std::string());
    if (auto* t = w.cellNotes[static_cast<std::size_t>(i)]) {
      // Worn goes before not owned, so a badge that is both reads as worn. A badge owned but not
      // worn leaves the note empty.
      std::string note;
      if (b && person && person->hasBadge(b))
        note = L("装備中", "worn").loc();
      else if (b && !owned)
        note = L("未所持", "not owned").loc();
      t->setText(note);
    }
    // The first match wins: chosen, worn, owned, then the rest. A worn badge that is also chosen
    // loses its worn colour, and the note is what still tells the player that it is on.
    if (auto* f = w.cellFaces[static_cast<std::size_t>(i)])
      f->setColor(b == badge_                          ? kChosen
                  : person && b && person->hasBadge(b) ? kWorn
                  : owned                              ? kCell
                                                       : kNotOwned);
  }
  if (w.badgeName) w.badgeName->setText(badge_ ? badge_->name().loc() : std::string());
  if (w.badgeText) w.badgeText->setText(badge_ ? badge_->text().loc() : std::string());
  if (w.badgeCost) {
    std::string c;
    if (badge_) {
      c = L("コスト {0}", "Cost {0}").format(badge_->cost()).loc();
      if (person && person->hasBadge(badge_)) c += L("  (装備中)", "  (worn)").loc();
    }
    w.badgeCost->setText(c);
  }
}

std::vector<KelvanePage::Handler> BadgeEditPage::handlers() {
  return {{"wearSelected", [this] { wearSelected(); }}, {"releaseSelected", [this] { releaseSelected(); }}};
}

void BadgeEditPage::onClickGroup(int i) {
  const auto& groups = fight::BadgeGroup::as4();
  if (i < 0 || i >= static_cast<int>(groups.size())) return;
  group_ = groups[static_cast<std::size_t>(i)];
  const actions::BadgeLibrary* lib = library();
  // The old badge belongs to the group just left, so the selection moves to S1 of the new one
  // before the redraw.
  badge_ = lib ? actions::Badge::key_to_badge(fight::BadgeKey(group_, &fight::BadgePart::S1), *lib) : nullptr;
  if (w.message) w.message->setText("");
  refresh();
}

void BadgeEditPage::onClickCell(int i) {
  const actions::BadgeLibrary* lib = library();
  if (!lib || !group_ || i < 0 || i >= 9) return;
  // A board place may hold no badge. The selection is then null, which empties the details and
  // makes both buttons do nothing.
  badge_ = actions::Badge::array_9(group_, *lib)[static_cast<std::size_t>(i)];
  if (w.message) w.message->setText("");
  refresh();
}

void BadgeEditPage::show(Result r) {
  if (!w.message) return;
  switch (r) {
    case Result::NOT_OWNED:
      w.message->setText(L("このバッジを持っていません", "You do not own this badge").loc());
      break;
    case Result::COST_NG:
      w.message->setText(L("コストが足りません", "Not enough cost").loc());
      break;
    // DONE and NOTHING_TO_DO both end here: they clear an earlier refusal and say nothing more.
    default:
      w.message->setText("");
  }
}

void BadgeEditPage::wearSelected() {
  player::AllyPerson* person = ups();
  const player::User* u = user();
  const actions::BadgeLibrary* lib = library();
  if (!person || !u || !lib || !badge_) return;
  // Two boxes are in play: the user's says what is owned, while the character's own box says what
  // is worn. The redraw comes after the rule because the cost, notes and colours all read the
  // changed character.
  show(wear(u->badgeBox, *person, *lib, *badge_));
  refresh();
}

void BadgeEditPage::releaseSelected() {
  player::AllyPerson* person = ups();
  const actions::BadgeLibrary* lib = library();
  if (!person || !lib || !badge_) return;
  show(release(*person, *lib, *badge_));
  refresh();
}

}  // namespace Pages
