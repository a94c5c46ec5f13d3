/*
 * Sets learned skills on a character's command slots. A tap on the left picks a slot (slot_), a
 * tap on the right picks a skill (skill_), and "Use" or "Take off" applies that choice through the
 * static rules setSkill() and takeOff(). Everything visible is redrawn by refresh(), which also
 * rebuilds listed_, the table that turns a tapped cell into a skill. The automatic setting runs
 * behind a confirmation and asks the view manager for an update and a local save.
 */
#include "ui/character/skill_edit_page.h"

#include <string>

#include "actions/skills/skill.h"
#include "actions/skills/skill_badge_auto_set_group.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "actions/skills/skill_library.h"
#include "actions/skills/skill_library_key.h"
#include "actions/skills/skill_set_disable_type.h"
#include "core/composite_format.h"
#include "fight/seams/person_elements.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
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
// Marks a skill that can be set by the chosen slot's alias, whether or not it is set there now.
// refresh() gives kChosen precedence over it.
constexpr plat::Color kSetHere{0.2f, 0.45f, 0.35f, 0.95f};

// Twelve slots to a column: slot 13 is column 1, row 1, so x = 10 + 215 = 225 and y = 76 + 28 =
// 104.
constexpr plat::Rect slotRect(int i) {
  // Normal moves on the left column, specials on the right; A side above B side.
  return {10.0f + 215.0f * static_cast<float>(i / 12), 76.0f + 28.0f * static_cast<float>(i % 12), 210, 26};
}
// Three cells to a row: cell 7 is column 1, row 2, so x = 597 and y = 136. Six rows end at y =
// 253, just above the detail panel at 262; a seventh would run into it.
constexpr plat::Rect skillRect(int i) {
  return {450.0f + 147.0f * static_cast<float>(i % 3), 76.0f + 30.0f * static_cast<float>(i / 3), 142, 27};
}

// Looked up at each use instead of being kept, so the page follows whatever services are current.
player::PlayerServices& services() {
  return player::PlayerServices::current();
}

}  // namespace

// The index into this table is the slot number used everywhere on the page: slot_, the "skillSlot"
// ids and slotRect() all depend on the same order.
const std::array<SkillEditPage::Slot, SkillEditPage::kSlots>& SkillEditPage::slots() {
  using G = actions::SkillBadgeAutoSetGroup;
  // Built once, on the first call, and shared from then on, so references into it stay valid.
  static const std::array<Slot, kSlots> table = [] {
    static constexpr const char* kLabels[12] = {"A", "DA", "JA", "DJA", "LA", "FA",
                                                "B", "DB", "JB", "DJB", "LB", "FB"};
    std::array<Slot, kSlots> s{};
    // The automatic setter's first 24 slots are the skill slots in this very order.
    for (int i = 0; i < kSlots; ++i) {
      // There is no bounds test here: G::values() must hold at least kSlots entries.
      const G* g = G::values()[static_cast<std::size_t>(i)];
      // The labels repeat for the second column, so slot 15 takes label 3, "DJA", just as slot 3
      // does. What tells the two apart is the type and alias, not the label.
      s[static_cast<std::size_t>(i)] = Slot{g->actionType, g->alias, kLabels[i % 12]};
    }
    return s;
  }();
  return table;
}

const RPT* SkillEditPage::pageType() const {
  return &RPT::SKILL_EDIT;
}

// ---------------------------------------------------------------- layout

void SkillEditPage::layout(LayoutTable& t) {
  t.page("skillEdit");
  t.text("skillEditName", "skillEdit", {20, 8, 420, 30}, {}, 22, kGold);
  t.text("skillEditCost", "skillEdit", {450, 8, 430, 30}, {}, 18, kPale);
  t.text("skillEditPlaneTitle", "skillEdit", {10, 46, 210, 26}, L("通常技", "Normal moves"), 16, kPale);
  t.text("skillEditSpecialTitle", "skillEdit", {225, 46, 210, 26}, L("必殺技", "Special moves"), 16, kPale);
  t.text("skillEditListTitle", "skillEdit", {450, 46, 440, 26}, L("覚えているスキル", "Learned skills"), 16,
         kPale);
  // Slots and skill cells get no handler name because a tap has to carry its index; build()
  // attaches those listeners.
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = "skillSlot" + std::to_string(i);
    t.button(n, "skillEdit", slotRect(i), {}, "", 13, kCell);
  }
  for (int i = 0; i < kSkillCells; ++i) {
    const std::string n = "skillCell" + std::to_string(i);
    t.button(n, "skillEdit", skillRect(i), {}, "", 13, kCell);
  }
  t.panel("skillDetail", "skillEdit", {450, 262, 440, 160});
  t.text("skillDetailName", "skillDetail", {10, 6, 420, 26}, {}, 18, kGold);
  t.richText("skillDetailText", "skillDetail", {10, 34, 420, 90}, 14);
  t.text("skillDetailReason", "skillDetail", {10, 126, 420, 26}, {}, 14, kRed);
  t.button("skillEditBack", "skillEdit", {10, 440, 140, 50}, L("戻る", "Back"), "goPreviousPage", 22);
  t.button("skillEditAuto", "skillEdit", {230, 440, 190, 50}, L("おまかせ設定", "Auto set"), "openAutoSet",
           20);
  t.button("skillEditTakeOff", "skillEdit", {540, 440, 160, 50}, L("はずす", "Take off"), "takeOffSelected",
           22);
  t.button("skillEditUse", "skillEdit", {720, 440, 160, 50}, L("つかう", "Use"), "use", 22);
  t.dialog("skillAutoSetConfirm", "skillEdit", {250, 150, 400, 190});
  t.text("skillAutoSetConfirmText", "skillAutoSetConfirm", {10, 20, 380, 70},
         L("おまかせでスキルとバッジを設定しますか？", "Set skills and badges automatically?"), 20);
  t.button("skillAutoSetYes", "skillAutoSetConfirm", {30, 115, 150, 50}, L("はい", "Yes"), "execAutoSet", 22);
  t.button("skillAutoSetNo", "skillAutoSetConfirm", {220, 115, 150, 50}, L("いいえ", "No"), "closeAutoSet",
           22);
}

SkillEditPage& SkillEditPage::build(plat::Scene& scene, ViewManager& vm) {
  LayoutTable t;
  layout(t);
  const plat::BuiltScene built = plat::buildScene(scene, t.specs());
  Widgets w;
  w.name = widget<plat::TextWidget>(built, "skillEditName");
  w.cost = widget<plat::TextWidget>(built, "skillEditCost");
  // The caption is looked up under the button's id with "Text" added, an id that layout() does not
  // name itself.
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = "skillSlot" + std::to_string(i);
    w.slotFaces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.slotTexts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
  }
  for (int i = 0; i < kSkillCells; ++i) {
    const std::string n = "skillCell" + std::to_string(i);
    w.skillCells[static_cast<std::size_t>(i)] = built.find(n);
    w.skillFaces[static_cast<std::size_t>(i)] = widget<plat::ImageWidget>(built, n);
    w.skillTexts[static_cast<std::size_t>(i)] = widget<plat::TextWidget>(built, n + "Text");
  }
  w.skillName = widget<plat::TextWidget>(built, "skillDetailName");
  w.skillText = widget<plat::RichTextWidget>(built, "skillDetailText");
  w.reason = widget<plat::TextWidget>(built, "skillDetailReason");
  // This dialog is kept as a plain object and switched with setActive() by the page itself; it is
  // not registered with the view manager as the page root is.
  w.autoSetConfirm = built.find("skillAutoSetConfirm");
  plat::SceneObject* root = built.find("skillEdit");
  auto& page = root->addComponent<SkillEditPage>(w);
  // Listeners hold the page's address, so the component has to be added first, and i is copied so
  // that each button keeps its own index.
  for (int i = 0; i < kSlots; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "skillSlot" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickSlot(i); });
  for (int i = 0; i < kSkillCells; ++i)
    if (auto* b = widget<plat::ButtonWidget>(built, "skillCell" + std::to_string(i)))
      b->addClickListener([p = &page, i] { p->onClickSkill(i); });
  bindPageScene(built, vm);
  vm.setObject(PageObject::skillEdit, root);
  return page;
}

// ---------------------------------------------------------------- the rules

const actions::SkillSetDisableType& SkillEditPage::setSkill(player::UserPerson& ups,
                                                            const actions::SkillLibrary& skills,
                                                            const Slot& slot, const actions::Skill& skill) {
  // The types are single shared objects, so they are compared by address and returned by
  // reference. The skill is registered only when the judgement is all OK and the skill can also be
  // set by this alias; otherwise the character's map stays untouched.
  const actions::SkillSetDisableType& type =
      actions::SkillSetDisableType::judgeType(ups, skill, slot.type, slot.alias);
  if (&type == &actions::SkillSetDisableType::TTTT_ALL_OK && skill.canSetBy(slot.alias))
    ups.skillBox().setSkillMap.regist(skills, slot.type, slot.alias, skill.key);
  return type;
}

// The map has two levels, type and then alias. The null test guards a type that has no entry, for
// which the answer is false and nothing changes.
bool SkillEditPage::takeOff(player::UserPerson& ups, const Slot& slot) {
  auto* slotsOfType = ups.skillBox().setSkillMap.map.find(slot.type);
  return slotsOfType && slotsOfType->Remove(slot.alias);
}

void SkillEditPage::autoSet(player::UserPerson& ups, actions::SkillBadgeAutoSetter& setter) {
  setter.execAutoSet(ups);
}

// The first case that applies wins. A text that depends on the skill level replaces all else; the
// skill's fixed text serves when there are no elements to calculate with or the slot cannot take
// the skill; otherwise the power is shown. As the power depends on the alias, the same skill can
// read differently after another slot is tapped.
std::string SkillEditPage::skillText(player::UserPerson& ups, const actions::Skill& skill, const Slot& slot) {
  const std::int32_t level = ups.currentSkillLevelOf(skill.key);
  if (skill.key->assistSkillTextBySkillLevel) return skill.key->assistSkillTextBySkillLevel(level);
  // The null test has to come before the last line, which dereferences the pointer.
  const fight::PersonElements* elements = ups.personElements();
  if (!elements || !skill.canSetBy(slot.alias)) return skill.text.loc();
  return L("威力 {0}", "Power {0}").format(skill.powerText(slot.alias, level, *elements)).loc();
}

// Compares by address, as setSkill() does. The all OK type and any type not listed give an empty
// text, which blanks the reason line, so a new refusal type needs its own branch to be seen.
std::string SkillEditPage::reasonText(const actions::SkillSetDisableType& type) {
  using T = actions::SkillSetDisableType;
  if (&type == &T::F_PERSON_NG)
    return L("このキャラクターは使えません", "This character cannot use it").loc();
  if (&type == &T::TF_LEARN_NG) return L("まだ覚えていません", "Not learned yet").loc();
  if (&type == &T::TTF_COMMAND_NG)
    return L("このコマンドには設定できません", "Cannot be set on this command").loc();
  if (&type == &T::TTTF_ONLYSP_NG) return L("必殺技にのみ設定できます", "Special moves only").loc();
  if (&type == &T::TTTF_COST_NG) return L("コストが足りません", "Not enough cost").loc();
  return std::string();
}

// ---------------------------------------------------------------- the page

void SkillEditPage::pageUpdate() {
  refresh();
}

// The order matters: listed_ must be rebuilt before the cells are drawn from it, and the detail
// panel comes last. It changes no record, so it may be called after any action.
void SkillEditPage::refresh() {
  player::AllyPerson* person = ups();
  // Without a character the question has nothing to act on, so it is closed.
  if (w.autoSetConfirm && !person) w.autoSetConfirm->setActive(false);
  if (w.name) w.name->setText(person && person->person ? person->person->nameLocalized.loc() : std::string());
  if (w.cost && person)
    w.cost->setText(
        L("コスト {0} / {1}", "Cost {0} / {1}").format(person->calcUsedCost(), person->calcMaxCost()).loc());
  const auto& all = slots();
  for (int i = 0; i < kSlots; ++i) {
    const Slot& s = all[static_cast<std::size_t>(i)];
    const actions::Skill* set = nullptr;
    if (person) {
      // A type without an entry leaves set at null, and the slot then shows "-".
      if (const auto* m = person->skillBox().setSkillMap.map.find(s.type)) set = m->get(s.alias);
    }
    if (auto* t = w.slotTexts[static_cast<std::size_t>(i)])
      t->setText(std::string(s.label) + "  " + (set ? set->name.loc() : std::string("-")));
    if (auto* f = w.slotFaces[static_cast<std::size_t>(i)]) f->setColor(i == slot_ ? kChosen : kCell);
  }
  // The learned skills in the table's order.
  listed_.fill(nullptr);
  const actions::SkillLibrary* skills = services().skills;
  int n = 0;
  if (person && skills) {
    // Walking the full key table instead of the learned set keeps the cells in a fixed order. n
    // grows only when a skill is placed, so keys that are not learned or not in the library leave
    // no gap: if only the first and third keys qualify, they fill cells 0 and 1. Once kSkillCells
    // are filled, the rest are not shown.
    for (const actions::SkillLibraryKey* key : actions::SkillLibraryKey::values()) {
      if (n >= kSkillCells) break;
      if (!person->skillBox().learnedSkills.ContainsKey(key)) continue;
      if (const actions::Skill* skill = skills->get(key)) listed_[static_cast<std::size_t>(n++)] = skill;
    }
  }
  // Read without a range test, which holds because onClickSlot() refuses any index outside the
  // table.
  const Slot& chosen = all[static_cast<std::size_t>(slot_)];
  for (int i = 0; i < kSkillCells; ++i) {
    const actions::Skill* skill = listed_[static_cast<std::size_t>(i)];
    // Unused cells are hidden, and the rest of the loop is skipped since there is no skill to
    // read.
    if (auto* o = w.skillCells[static_cast<std::size_t>(i)]) o->setActive(skill != nullptr);
    if (!skill) continue;
    if (auto* t = w.skillTexts[static_cast<std::size_t>(i)])
      t->setText(core::format("{0} Lv{1}", skill->name.loc(), person->currentSkillLevelOf(skill->key)));
    // The colours are tried in order: the chosen skill first, then one the chosen slot's alias can
    // take, then the plain cell. Picking another slot therefore recolours the list.
    if (auto* f = w.skillFaces[static_cast<std::size_t>(i)])
      f->setColor(skill == skill_ ? kChosen : skill->canSetBy(chosen.alias) ? kSetHere : kCell);
  }
  // The reason is judged afresh at each redraw for the chosen pair, so it appears as soon as both
  // are picked, before "Use" is pressed. Without a skill or a character the panel shows the
  // instruction instead.
  if (skill_ && person) {
    if (w.skillName) w.skillName->setText(skill_->name.loc());
    if (w.skillText) w.skillText->setText(skillText(*person, *skill_, chosen));
    if (w.reason)
      w.reason->setText(
          reasonText(actions::SkillSetDisableType::judgeType(*person, *skill_, chosen.type, chosen.alias)));
  } else {
    if (w.skillName) w.skillName->setText("");
    if (w.skillText)
      w.skillText->setText(L("左でコマンド、右でスキルを選んでください",
                             "Choose a command on the left and a skill on the right")
                               .loc());
    if (w.reason) w.reason->setText("");
  }
}

// The keys must match the handler names given to the buttons in layout().
std::vector<KelvanePage::Handler> SkillEditPage::handlers() {
  return {{"use", [this] { use(); }},
          {"takeOffSelected", [this] { takeOffSelected(); }},
          {"openAutoSet", [this] { openAutoSet(); }},
          {"execAutoSet", [this] { execAutoSet(); }},
          {"closeAutoSet", [this] { closeAutoSet(); }}};
}

void SkillEditPage::onClickSlot(int i) {
  if (i < 0 || i >= kSlots) return;
  slot_ = i;
  refresh();
}

void SkillEditPage::onClickSkill(int i) {
  // A tap on an empty cell is ignored and the earlier choice stays.
  if (i < 0 || i >= kSkillCells || !listed_[static_cast<std::size_t>(i)]) return;
  skill_ = listed_[static_cast<std::size_t>(i)];
  refresh();
}

void SkillEditPage::use() {
  player::AllyPerson* person = ups();
  const actions::SkillLibrary* skills = services().skills;
  if (!person || !skill_ || !skills) return;
  // The returned type is not needed here: refresh() judges the same pair again and shows the
  // reason for a refusal.
  setSkill(*person, *skills, slots()[static_cast<std::size_t>(slot_)], *skill_);
  refresh();
}

void SkillEditPage::takeOffSelected() {
  player::AllyPerson* person = ups();
  if (!person) return;
  // Taking off from an empty slot simply returns false, and the redraw shows the slot unchanged.
  takeOff(*person, slots()[static_cast<std::size_t>(slot_)]);
  refresh();
}

void SkillEditPage::openAutoSet() {
  if (w.autoSetConfirm) w.autoSetConfirm->setActive(true);
}

void SkillEditPage::closeAutoSet() {
  if (w.autoSetConfirm) w.autoSetConfirm->setActive(false);
}

// The question closes before the tests, so it goes away even when there is no character or no
// setter to run.
void SkillEditPage::execAutoSet() {
  closeAutoSet();
  player::AllyPerson* person = ups();
  actions::SkillBadgeAutoSetter* setter = services().autoSetter;
  if (!person || !setter) return;
  autoSet(*person, *setter);
  if (viewManager) {
    // This method does not call refresh() itself; the new slots are drawn by the page update
    // requested here.
    viewManager->pageUpdateCount += 1;
    viewManager->localSaveCount += 1;
  }
}

}  // namespace Pages
