/*
 * Edits the player's selected party in place: who stands in which slot, its tag count, and which
 * party is selected. The static rules putMember(), removeMember() and changeTagNum() test first,
 * write only when every test passes, and return a Result. The click methods run one rule, give its
 * result to show() for the message, and call refresh() to redraw from the player's data. slot_ is
 * the slot that both putting in and removing act on; roster_ tells which character each roster
 * cell stood for at the last refresh().
 */
#include "ui/character/party_edit_page.h"

#include <algorithm>
#include <string>

#include "core/composite_format.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/user.h"
#include "system/lstring.h"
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
constexpr plat::Color kInParty{0.2f, 0.45f, 0.35f, 0.95f};

std::string nameOf(const player::AllyPerson* ups) {
  if (!ups) return std::string();
  // A character without a catalogue person shows its key in place of a name.
  std::string n = ups->person ? ups->person->nameLocalized.loc() : std::string(ups->personKey());
  return n + core::format("  Lv.{0}", ups->_growth.level);
}

bool contains(const player::Party::Members& members, const player::AllyPerson* ups) {
  // Members are compared by address: only the very same object counts as being in the party, not
  // one with equal data.
  return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.get() == ups; });
}

}  // namespace

const RPT* PartyEditPage::pageType() const {
  return &RPT::PARTY_EDIT;
}

const sys::Lstring& PartyEditPage::costMessage() {
  static const sys::Lstring message("コストが足りません", "Not enough cost");
  return message;
}

void PartyEditPage::layout(LayoutTable& t) {
  t.page("partyEdit");
  // The header (0 to 40) and its page name (to 74 on the left third) lie over the page's top:
  // the party's row stands right of the page name, the members below both.
  t.button("partyPrevious", "partyEdit", {340, 42, 56, 32}, L("◀", "◀"), "previousParty", 20);
  t.text("partyEditName", "partyEdit", {400, 42, 260, 32}, {}, 22, kGold);
  t.button("partyNext", "partyEdit", {664, 42, 56, 32}, L("▶", "▶"), "nextParty", 20);
  // Slots are 217 apart and 210 wide, so slot 3 starts at x 671 and ends at 881.
  for (int i = 0; i < kMaxMembers; ++i)
    t.button("partySlot" + std::to_string(i), "partyEdit",
             {20.0f + 217.0f * static_cast<float>(i), 80, 210, 64}, {}, "", 16, kCell);
  // Each cell's face at its left, the name and level to its right.
  for (int i = 0; i < kMaxMembers; ++i)
    t.panel("partySlot" + std::to_string(i) + "Face", "partySlot" + std::to_string(i), {4, 4, 56, 56},
            kWhite);
  t.text("partyTagTitle", "partyEdit", {20, 152, 160, 36}, L("タッグ数", "Tag count"), 18, kPale);
  t.button("partyTagDown", "partyEdit", {180, 150, 50, 38}, L("－", "-"), "tagDown", 22);
  t.text("partyTagNum", "partyEdit", {235, 152, 50, 36}, {}, 22);
  t.button("partyTagUp", "partyEdit", {290, 150, 50, 38}, L("＋", "+"), "tagUp", 22);
  t.button("partyRemove", "partyEdit", {700, 150, 180, 38}, L("はずす", "Remove"), "removeSelected", 20);
  t.text("partyMessage", "partyEdit", {360, 152, 330, 36}, {}, 18, kRed);
  t.text("partyRosterTitle", "partyEdit", {20, 194, 860, 24},
         L("枠を選んでから、入れるキャラクターを選んでください",
           "Choose a slot, then the character to put in it"),
         16, kPale);
  // Four columns, with rows 66 apart: cell 6 is column 2 of row 1, at x 454, y 288.
  for (int i = 0; i < kRoster; ++i)
    t.button(
        "partyRoster" + std::to_string(i), "partyEdit",
        {20.0f + 217.0f * static_cast<float>(i % 4), 222.0f + 66.0f * static_cast<float>(i / 4), 210, 58}, {},
        "", 16, kCell);
  for (int i = 0; i < kRoster; ++i)
    t.panel("partyRoster" + std::to_string(i) + "Face", "partyRoster" + std::to_string(i), {4, 3, 52, 52},
            kWhite);
  // The way back is the footer's button, which every page of this footer carries.
}

namespace {

// A cell's label moves right of the face at its left.
void besideTheFace(plat::TextWidget* label, float left) {
  auto* r = label ? label->object().getComponent<plat::RectTransform>() : nullptr;
  if (!r) return;
  // Moving the left edge and narrowing by the same amount keeps the right edge in place: a label
  // 210 wide at x 0, moved by 62, becomes 148 wide at x 62. A second call would shift the label
  // again, so build() makes one call for each label.
  r->rect.x += left;
  r->rect.w -= left;
}

void showFace(plat::ImageWidget* picture, const player::AllyPerson* who) {
  if (!picture) return;
  // The sprite comes from the catalogue person, so the picture is hidden both for an empty place
  // and for a character without one. A hidden picture keeps its old sprite.
  picture->object().setActive(who && who->person);
  if (who && who->person) picture->setSprite(who->person->faceSprite());
}

}  // namespace

PartyEditPage& PartyEditPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.partyName = widget<plat::TextWidget>(built, "partyEditName");
  w.tagNum = widget<plat::TextWidget>(built, "partyTagNum");
  w.message = widget<plat::TextWidget>(built, "partyMessage");
  for (int i = 0; i < kMaxMembers; ++i) {
    const std::string n = "partySlot" + std::to_string(i);
    w.slotFaces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.slotTexts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
    w.slotPictures[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n + "Face");
    besideTheFace(w.slotTexts[static_cast<std::size_t>(i)], 62);
  }
  for (int i = 0; i < kRoster; ++i) {
    const std::string n = "partyRoster" + std::to_string(i);
    w.rosterCells[static_cast<std::size_t>(i)] = built.find(n);
    w.rosterFaces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.rosterTexts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
    w.rosterPictures[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n + "Face");
    besideTheFace(w.rosterTexts[static_cast<std::size_t>(i)], 58);
  }
  plat::SceneObject* root = built.find("partyEdit");
  auto& page = root->addComponent<PartyEditPage>(w);
  // Slot and roster buttons have no onClick name in layout(), so they are wired here by index,
  // while the others name an entry of handlers(). The listeners keep the page's address, so this
  // has to follow addComponent().
  for (int i = 0; i < kMaxMembers; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "partySlot" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickSlot(i); });
  for (int i = 0; i < kRoster; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "partyRoster" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickRoster(i); });
  bindPageScene(built, vm);
  vm.setObject(PageObject::partyEdit, root);
  return page;
}

// ---------------------------------------------------------------- the rules

PartyEditPage::Result PartyEditPage::putMember(const player::User& user, player::Party& party, int slot,
                                               std::shared_ptr<player::AllyPerson> ups) {
  if (!ups || slot < 0 || slot >= kMaxMembers) return Result::OUT_OF_RANGE;
  // Tested before the line-up is built, so that one character cannot fill two slots; choosing the
  // member already in the selected slot ends here too.
  if (contains(party.members, ups.get())) return Result::ALREADY_IN;
  // The new line-up is made on the side, because costOk() has to judge the whole party as it would
  // become, and a refusal must leave the present members untouched.
  player::Party::Members next;
  // No gap is left: in a party of two, a character put into slot 3 becomes the third member, at
  // index 2.
  if (static_cast<std::size_t>(slot) >= party.members.size()) {
    // Past the members: appended (slot is below four, so the party stays within four).
    next = party.members;
    next.push_back(ups);
  } else {
    next = player::Parties::swappedMembers(party.members, party.members[static_cast<std::size_t>(slot)].get(),
                                           ups);
  }
  if (!player::Party::costOk(user, next, party.tagNum())) return Result::COST_NG;
  party.members = std::move(next);
  return Result::DONE;
}

PartyEditPage::Result PartyEditPage::removeMember(player::Party& party, int slot) {
  // The slot is tested before the head count: in a party of one, slot 0 gives LAST_MEMBER, but the
  // empty slot 1 gives OUT_OF_RANGE.
  if (slot < 0 || static_cast<std::size_t>(slot) >= party.members.size()) return Result::OUT_OF_RANGE;
  if (party.members.size() <= 1) return Result::LAST_MEMBER;
  // Later members move down by one: taking slot 1 out of four puts the former slots 2 and 3 at 1
  // and 2.
  party.members.erase(party.members.begin() + slot);
  return Result::DONE;
}

PartyEditPage::Result PartyEditPage::changeTagNum(const player::User& user, player::Party& party,
                                                  std::int32_t tagNum) {
  if (tagNum < kMinTagNum || tagNum > kMaxTagNum) return Result::OUT_OF_RANGE;
  // The cost is judged with the new tag count before it is set, so a refused change keeps the old
  // count.
  if (!player::Party::costOk(user, party.members, tagNum)) return Result::COST_NG;
  party.ssetTagNum(tagNum);
  return Result::DONE;
}

// ---------------------------------------------------------------- the page

player::Party* PartyEditPage::party() const {
  // Null without a user; callers test the result before using it.
  player::User* u = user();
  return u ? u->partyBox.selectedParty() : nullptr;
}

void PartyEditPage::pageUpdate() {
  slot_ = 0;
  if (w.message) w.message->setText("");
  refresh();
}

void PartyEditPage::refresh() {
  player::User* u = user();
  player::Party* p = party();
  if (w.partyName) w.partyName->setText(p ? p->name : std::string());
  if (w.tagNum) w.tagNum->setText(p ? std::to_string(p->tagNum()) : std::string());
  for (int i = 0; i < kMaxMembers; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    // A slot past the party's members, like each slot when there is no party, gives null and is
    // drawn as empty.
    const player::AllyPerson* m = p && s < p->members.size() ? p->members[s].get() : nullptr;
    if (w.slotTexts[s]) w.slotTexts[s]->setText(m ? nameOf(m) : L("（空き）", "(empty)").loc());
    if (w.slotFaces[s]) w.slotFaces[s]->setColor(i == slot_ ? kChosen : kCell);
    showFace(w.slotPictures[s], m);
  }
  // Emptied first, as the refill may be shorter than the last one and would leave old characters
  // behind it. Owned characters are then packed from cell 0 without gaps, in the order of
  // PersonLibraryKey::values(), up to kRoster of them.
  roster_.fill(nullptr);
  int n = 0;
  if (u) {
    for (const player::PersonLibraryKey* key : player::PersonLibraryKey::values())
      if (auto owned = u->characterBox.shared(*key); owned && n < kRoster)
        roster_[static_cast<std::size_t>(n++)] = owned;
  }
  for (int i = 0; i < kRoster; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    const player::AllyPerson* c = roster_[s].get();
    // A cell without a character is hidden and then skipped, so its old text and colour stay
    // unseen until the cell is filled again.
    if (w.rosterCells[s]) w.rosterCells[s]->setActive(c != nullptr);
    if (!c) continue;
    if (w.rosterTexts[s]) w.rosterTexts[s]->setText(nameOf(c));
    showFace(w.rosterPictures[s], c);
    if (w.rosterFaces[s]) w.rosterFaces[s]->setColor(p && contains(p->members, c) ? kInParty : kCell);
  }
}

void PartyEditPage::show(Result r) {
  if (!w.message) return;
  switch (r) {
    case Result::COST_NG:
      w.message->setText(costMessage().loc());
      break;
    case Result::OUT_OF_RANGE:
      w.message->setText(L("パーティは4人までです", "A party has at most 4 members").loc());
      break;
    case Result::ALREADY_IN:
      w.message->setText(L("すでにパーティにいます", "Already in the party").loc());
      break;
    case Result::LAST_MEMBER:
      w.message->setText(L("最後の1人ははずせません", "The last member stays").loc());
      break;
    // DONE comes here, so a change that succeeds wipes the message of an earlier refusal.
    default:
      w.message->setText("");
  }
}

std::vector<KelvanePage::Handler> PartyEditPage::handlers() {
  // The keys must match the onClick names written in layout().
  return {{"removeSelected", [this] { removeSelected(); }},
          {"tagUp", [this] { tagUp(); }},
          {"tagDown", [this] { tagDown(); }},
          {"nextParty", [this] { nextParty(); }},
          {"previousParty", [this] { previousParty(); }}};
}

void PartyEditPage::onClickSlot(int i) {
  if (i < 0 || i >= kMaxMembers) return;
  // A tap on a slot only selects it; the party changes when a roster cell or the remove button is
  // pressed next.
  slot_ = i;
  if (w.message) w.message->setText("");
  refresh();
}

void PartyEditPage::onClickRoster(int i) {
  player::User* u = user();
  player::Party* p = party();
  // roster_ is null for each cell the last refresh() left unfilled, and such a cell puts nobody
  // in.
  if (!u || !p || i < 0 || i >= kRoster || !roster_[static_cast<std::size_t>(i)]) return;
  show(putMember(*u, *p, slot_, roster_[static_cast<std::size_t>(i)]));
  refresh();
}

void PartyEditPage::removeSelected() {
  player::Party* p = party();
  if (!p) return;
  show(removeMember(*p, slot_));
  refresh();
}

void PartyEditPage::tagUp() {
  player::User* u = user();
  player::Party* p = party();
  if (!u || !p) return;
  // No limit is needed here: changeTagNum() refuses a step past either end and leaves the count
  // alone.
  show(changeTagNum(*u, *p, p->tagNum() + 1));
  refresh();
}

void PartyEditPage::tagDown() {
  player::User* u = user();
  player::Party* p = party();
  if (!u || !p) return;
  show(changeTagNum(*u, *p, p->tagNum() - 1));
  refresh();
}

void PartyEditPage::nextParty() {
  player::User* u = user();
  if (!u || u->partyBox.parties.empty()) return;
  const int n = static_cast<int>(u->partyBox.parties.size());
  // Wraps at the end: with 3 parties, index 2 goes to (2 + 1) % 3 = 0.
  u->partyBox.selectedIndex = (u->partyBox.selectedIndex + 1) % n;
  // A full page update and not just refresh(), because the selected slot and the message belong to
  // the party just left.
  pageUpdate();
}

void PartyEditPage::previousParty() {
  player::User* u = user();
  if (!u || u->partyBox.parties.empty()) return;
  const int n = static_cast<int>(u->partyBox.parties.size());
  // Adding n first keeps the dividend from going below zero, since % keeps the sign in C++: with 3
  // parties, index 0 goes to (0 + 3 - 1) % 3 = 2.
  u->partyBox.selectedIndex = (u->partyBox.selectedIndex + n - 1) % n;
  pageUpdate();
}

}  // namespace Pages
