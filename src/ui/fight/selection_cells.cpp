/*
 * Fills the cells of the course, party, free-battle, result and friend screens from player, course
 * and item records. The cells draw through CellBase, which makes a named child object the first
 * time it is asked for and hands the same one back afterwards, so a cell can be bound again and a
 * later bind has to overwrite or hide what the earlier one showed. Whether a child is active
 * doubles as stored state: mark sets it, while marked and textOf read it. Taps and long taps act
 * on what the last bind stored or captured and lead out through FightRoutes, with ViewParam
 * carrying the chosen course.
 */
#include "ui/fight/selection_cells.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "course/course.h"
#include "course/dungeon.h"
#include "course/event_battle_group.h"
#include "fight/catalog/rarity.h"
#include "fight/catalog/star_ranks.h"
#include "fight/loop/team.h"
#include "input/fight_controller_type.h"
#include "platform/pointer_events.h"
#include "platform/sprite_renderer.h"
#include "platform/widgets.h"
#include "player/catalog/item_key.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/drops/boss_drop_enemy.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/kinds/person_join.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "player/record/user_person.h"
#include "player/record/user_views.h"
#include "render/fight_material_type.h"
#include "system/lstring.h"
#include "system/time_texts.h"
#include "ui/fight/selection_seams.h"
#include "ui/fight/team_units.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/view_param.h"
#include "ui/news/inbox_page.h"

namespace Pages {

namespace {
plat::Color colorOf(const fight::Rarity& r) {
  return plat::Color{r.color.r, r.color.g, r.color.b, r.color.a};
}

std::string ordinalEn(std::int32_t n) {
  // The last two digits are tested before the last one, because 11 to 13 take "th": 112 leaves 12
  // here and gives "112th", while 22 goes on to its last digit and gives "22nd".
  const std::int32_t tens = n % 100;
  const char* suffix = "th";
  if (tens < 11 || tens > 13) {
    if (n % 10 == 1)
      suffix = "st";
    else if (n % 10 == 2)
      suffix = "nd";
    else if (n % 10 == 3)
      suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

// The face of a character in its material's colours; a character without a person has none.
void showFace(CellBase& cell, plat::Rect rect, const player::UserPerson* ups) {
  const bool shown = ups && ups->person;
  if (!shown) {
    // A cell bound to another character earlier still holds that face, so it has to be hidden; on
    // a cell that never had one this makes no object.
    cell.mark("icon", false);
    return;
  }
  plat::ImageWidget& face = cell.picture("icon", rect);
  // picture() hands back an existing child without activating it, so a face hidden by an earlier
  // bind has to be switched on again here.
  face.object().setActive(true);
  face.setSprite(ups->person->faceSprite());
  face.setColor(CellBase::materialTint(ups->matType()));
}
}  // namespace

// ---------------------------------------------------------------- LongTap
void LongTap::onPointerDown(const plat::PointerEventData&) {
  downAt_ = engine().clock().realTime();
  armed_ = true;
}

void LongTap::onUpdate() {
  // The hold is measured against the clock on each update, so the action fires while the pointer
  // is still down, once kHoldSeconds have passed since onPointerDown.
  if (!armed_ || engine().clock().realTime() - downAt_ < kHoldSeconds) return;
  // Disarmed before the action runs: one press fires at most once, however long it is held, and
  // the next onPointerDown arms it again.
  armed_ = false;
  if (action) action();
}

// ---------------------------------------------------------------- CellBase
CellBase::Child* CellBase::find(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name == name) return c.get();
  return nullptr;
}

// Finds the child by name or makes it. The rect counts only when the child is made, and the font
// size only when its text widget is added, so later calls may leave them out but cannot move or
// resize anything.
CellBase::Child& CellBase::child(std::string_view name, plat::Rect rect, bool withText, float fontSize) {
  if (Child* c = find(name)) {
    // A child first made by mark() or picture() has no text widget, so the first call that wants
    // text adds one to the same object.
    if (withText && !c->text) {
      c->text = &c->object->addComponent<plat::TextWidget>();
      c->text->setFontSize(fontSize);
    }
    return *c;
  }
  plat::SceneObject& o = object().scene().create(object().name() + "." + std::string(name));
  // The cell's own transform is the parent, so the rects passed in are relative to the cell.
  o.addComponent<plat::RectTransform>(rect, object().getComponent<plat::RectTransform>());
  auto c = std::make_unique<Child>(Child{std::string(name), &o, nullptr});
  if (withText) {
    c->text = &o.addComponent<plat::TextWidget>();
    c->text->setFontSize(fontSize);
    c->text->setColor(plat::Color{1, 1, 1, 1});
  }
  // Each child sits behind its own pointer, so references handed out earlier stay valid when this
  // list grows.
  children_.push_back(std::move(c));
  return *children_.back();
}

plat::TextWidget& CellBase::text(std::string_view name, plat::Rect rect, float fontSize) {
  // Both paths through child() leave the text widget set when text is asked for, so the
  // dereference needs no test.
  return *child(name, rect, true, fontSize).text;
}

plat::RichTextWidget& CellBase::richText(std::string_view name, plat::Rect rect, float fontSize) {
  // Asked for without plain text, so that a rich child does not get a TextWidget as well; the rich
  // widget is added below on first use.
  Child& c = child(name, rect, false, 0);
  if (!c.rich) {
    c.rich = &c.object->addComponent<plat::RichTextWidget>();
    c.rich->setFontSize(fontSize);
    c.rich->setColor(plat::Color{1, 1, 1, 1});
  }
  return *c.rich;
}

std::string CellBase::textOf(std::string_view name) const {
  const Child* c = find(name);
  // A hidden child reads as empty although its widget still holds the text, so callers get what
  // the cell shows and not what it last stored.
  if (!c || !c->object->active()) return std::string();
  return c->text ? c->text->text() : c->rich ? c->rich->text() : std::string();
}

void CellBase::mark(std::string_view name, bool shown) {
  // Hiding something that was never made is already true, so no object is created for it.
  if (!shown && !find(name)) return;
  // A child made here gets an empty rect, which it keeps. One that is to draw text or a picture
  // must therefore be requested through text() or picture() before it is first marked as shown.
  child(name, {0, 0, 0, 0}, false, 0).object->setActive(shown);
}

bool CellBase::marked(std::string_view name) const {
  // A child that was never made counts as not shown.
  const Child* c = find(name);
  return c && c->object->active();
}

plat::ImageWidget& CellBase::picture(std::string_view name, plat::Rect rect) {
  Child& c = child(name, rect, false, 0);
  // Only the widget is made here; sprite, colour and visibility are left to the caller.
  if (!c.image) c.image = &c.object->addComponent<plat::ImageWidget>();
  return *c.image;
}

void CellBase::onLongTap(std::function<void()> onLongTap) {
  auto* press = object().getComponent<LongTap>();
  // A cell that never had a long tap stays out of the pointer's way.
  if (!press && !onLongTap) return;
  if (!press) press = &object().addComponent<LongTap>();
  // An empty function turns the long tap off without removing the component, since
  // LongTap::onUpdate tests the action before calling it. Without this a cell bound anew would go
  // on opening its former item.
  press->action = std::move(onLongTap);
}

// An empty result means that the item has no picture, and itemIconColor relies on that to choose
// its colour. The PersonJoin test comes before the key families, so such an item shows its
// person's face whatever family its key has.
std::string CellBase::itemIconSprite(const player::Item& item) {
  if (const auto* join = dynamic_cast<const player::PersonJoin*>(&item))
    return join->person ? join->person->faceSprite() : std::string();
  // Skill plates have no picture of their own, the catalogue's placeholder plate among them.
  if (item.key().family() == player::ItemKey::Family::SKILL) return std::string();
  if (item.key().family() == player::ItemKey::Family::BADGE) return "badge/" + item.iconPngName() + ".png";
  return "item/" + item.iconPngName() + ".png";
}

plat::Color CellBase::itemIconColor(const player::Item& item) {
  // White leaves the picture's own colours unchanged. An item without a picture shows as a plain
  // patch instead: its rarity's colour at 0.7 opacity, or a bluish grey when it has no rarity.
  if (!itemIconSprite(item).empty()) return plat::Color{1, 1, 1, 1};
  const fight::Rarity* r = item.rarity();
  return r ? plat::Color{r->color.r, r->color.g, r->color.b, 0.7f} : plat::Color{0.4f, 0.4f, 0.5f, 0.7f};
}

plat::Color CellBase::materialTint(const render::FightMaterialType* material) {
  const plat::SpriteMaterial* m =
      material ? material->matForFightSupplier(render::RenderMaterials::builtin()) : nullptr;
  // The material holds its tint as 0 to 255 and the widgets take 0 to 1, so 51 becomes 0.2.
  // Without a material the tint is white and the sprite keeps its own colours.
  return m ? plat::Color{m->tintR / 255.0f, m->tintG / 255.0f, m->tintB / 255.0f, 1}
           : plat::Color{1, 1, 1, 1};
}

// ---------------------------------------------------------------- CourseIconPrefab
void CourseIconPrefab::bindCourse(std::int32_t worldInt, std::int32_t stepInt, const course::Course* course,
                                  const player::User* user, ViewParam* viewParam, FightRoutes* routes) {
  // Kept for onClick, which runs long after the bind, so the course, the view parameters and the
  // routes must live as long as the icon can be tapped.
  course_ = course;
  viewParam_ = viewParam;
  routes_ = routes;
  text("label", {0, 0, 60, 24}, 16).setText(core::format("{0}-{1}", worldInt, stepInt));
  // True only when both the course and the user are given, which is why the marks below may
  // dereference them after testing shown_ alone.
  shown_ = course && user && course->availableBy(*user);
  mark("hiddenCourseEffect", !shown_);
  // The connecting lines of a hidden course are faint.
  text("label").setColor(plat::Color{1, 1, 1, shown_ ? 1.0f : 0.2f});
  // The boss flags are single objects compared by address, so at most one of the two boss effects
  // is on.
  mark("halfBossEffect", shown_ && course->bossFlag == &course::BossFlag::HALF_BOSS);
  mark("bossEffect", shown_ && course->bossFlag == &course::BossFlag::BOSS);
  mark("clearedEffect", shown_ && user->cleared(*course->key));
}

void CourseIconPrefab::onClick() {
  // course_ needs no test of its own, because shown_ cannot be true without it.
  if (!shown_ || !viewParam_ || !routes_) return;
  // The dialog's route takes no course, so the choice has to be in the view parameters before the
  // dialog is opened.
  viewParam_->setSelectedCourse(std::string(course_->key->name()));
  routes_->openCourseSelDialog();
}

// ---------------------------------------------------------------- BossOfCourseSelPrefab
void BossOfCourseSelPrefab::bindCourseAndBoss(const player::User* user, const course::Course& course,
                                              const fight::UserPerson* boss) {
  mark("shown", boss != nullptr);
  if (!boss) {
    text("level").setText("");
    text("count").setText("");
    mark("icon", false);
    mark("secretEffect", false);
    mark("face", false);
    return;
  }
  const auto* enemy = dynamic_cast<const player::BossDropEnemy*>(boss);
  // A boss that is not a BossDropEnemy, or has no drop level, is shown as level 0.
  const std::int32_t level = enemy && enemy->bossDropLevel() ? *enemy->bossDropLevel() : 0;
  const std::int32_t count = user ? const_cast<player::User*>(user)->history.overcomeEnemyCountsOf(
                                        *course.key, std::string(boss->enemyKey()))
                                  : 0;
  text("level", {0, 44, 90, 18}).setText(core::format("Lv.{0}", level));
  text("count", {0, 62, 90, 18}).setText(core::format("×{0}", count));
  mark("icon", count > 0);
  mark("secretEffect", count <= 0);
  // The boss's face in its own colours once defeated here; before, only its dark outline.
  const auto* person = dynamic_cast<const player::UserPerson*>(boss);
  plat::ImageWidget& face = picture("face", {20, 0, 50, 44});
  // A boss that is no player character, or has no person, keeps its level and count on show and
  // hides only the face; this also brings back a face that an earlier bind hid.
  face.object().setActive(person && person->person);
  if (person && person->person) {
    face.setSprite(person->person->faceSprite());
    face.setColor(count <= 0 ? plat::Color{0.06f, 0.06f, 0.09f, 0.9f} : materialTint(person->matType()));
  }
}

// ---------------------------------------------------------------- ItemOfCourseSelPrefab
void ItemOfCourseSelPrefab::bindCourseAndItem(const player::User* user, const course::Course& course,
                                              const player::ItemLibrary* items,
                                              const player::ItemKey* itemKey, FightRoutes* routes) {
  // A missing key, a missing library and a key the library does not know all end in null and take
  // the same empty path below.
  const player::Item* item = itemKey && items ? items->get(*itemKey) : nullptr;
  mark("shown", item != nullptr);
  if (!item) {
    text("rarity").setText("");
    text("name").setText("");
    text("count").setText("");
    mark("secretEffect", false);
    mark("icon", false);
    // The long tap of an item bound earlier holds that item's pointer, so it is dropped together
    // with the texts.
    onLongTap(nullptr);
    return;
  }
  const std::int32_t count =
      user ? const_cast<player::User*>(user)->history.acquiredItemCountsOf(*course.key, *itemKey) : 0;
  if (const fight::Rarity* r = item->rarity()) {
    text("rarity", {0, 0, 60, 20}).setText(std::string(r->text));
    // The child already exists here, so the call without a rect just fetches it to set the colour.
    text("rarity").setColor(colorOf(*r));
  } else {
    text("rarity", {0, 0, 60, 20}).setText("");
  }
  text("name", {0, 20, 160, 20}).setText(item->name().loc());
  text("count", {0, 40, 60, 20}).setText(core::format("×{0}", count));
  mark("secretEffect", count == 0);
  // Not yet found here: the icon is the item's dark outline.
  plat::ImageWidget& icon = picture("icon", {52, 40, 36, 36});
  icon.object().setActive(true);
  icon.setSprite(itemIconSprite(*item));
  icon.setColor(count == 0 ? plat::Color{0.06f, 0.06f, 0.09f, 0.9f} : itemIconColor(*item));
  // The item is captured as a plain pointer into the library, so the library must outlive this
  // binding.
  onLongTap(routes ? std::function<void()>([routes, item] { routes->openItemDetailDialog(*item); })
                   : nullptr);
}

// ---------------------------------------------------------------- ItemOfFightResultPrefab
void ItemOfFightResultPrefab::bindItem(const player::ItemInstance& instance, FightRoutes* routes) {
  // The cell stands in the grid's own units (480 a cell), which the scene scales down.
  const player::Item* item = instance.item;
  if (item) {
    plat::ImageWidget& icon = picture("icon", {150, 0, 160, 160});
    icon.setSprite(itemIconSprite(*item));
    icon.setColor(itemIconColor(*item));
  }
  // Needed in both directions: it hides the icon of an earlier item, and it shows one that was
  // hidden, which picture() alone does not do.
  mark("icon", item != nullptr);
  text("name", {0, 166, 460, 90}, 60).setText(item ? item->name().loc() : std::string());
  const fight::Rarity* r = item ? item->rarity() : nullptr;
  text("rarity", {0, 256, 460, 90}, 60).setText(r ? std::string(r->text) : std::string());
  // Without a rarity the former colour stays on the child, which does not show because its text
  // has just been emptied.
  if (r) text("rarity").setColor(colorOf(*r));
  onLongTap(routes && item ? std::function<void()>([routes, item] { routes->openItemDetailDialog(*item); })
                           : nullptr);
}

// ---------------------------------------------------------------- UpsPrefab
void UpsPrefab::bindUps(const player::UserPerson* ups) {
  if (!ups || ups->personKey().empty()) return;
  const Layout& l = layout;
  showFace(*this, l.icon, ups);
  // A zero width in the layout means that the cell leaves this part out. The star below follows
  // the same rule, and the free-battle cell uses it for both.
  if (l.name.w > 0)
    text("name", l.name, l.fontSize)
        .setText(ups->person ? ups->person->nameLocalized.loc() : std::string(ups->personKey()));
  const std::int32_t level = ups->_growth.level;
  // A level below 1 is treated as none and leaves the text empty.
  text("level", l.level, l.fontSize).setText(level < 1 ? std::string() : core::format("Lv.{0}", level));
  // The plus total takes the level's place in turns.
  const std::int32_t plus = ups->plusManager.sum();
  // Placed in the same rect as the level, so the two must never be visible together; the marks
  // below and onUpdate see to that.
  text("plus", l.level, l.fontSize).setText(plus > 0 ? core::format("+{0}", plus) : std::string());
  if (l.star.w > 0)
    text("star", l.star, l.fontSize).setText(fight::StarRanks::toStarRankString(ups->starRank, false));
  // The turns are taken only when there is a plus total to show. Each bind starts afresh with the
  // level visible and a full turn ahead, whatever the last character's turn had reached.
  alternating_ = plus > 0;
  turnTime_ = 0;
  mark("level", true);
  mark("plus", false);
}

void UpsPrefab::onUpdate() {
  if (!alternating_) return;
  turnTime_ += engine().clock().deltaTime();
  if (turnTime_ < kTurnSeconds) return;
  // The time beyond kTurnSeconds is dropped and not carried over, so a long frame causes one
  // change and never several in a row.
  turnTime_ = 0;
  // What is visible now serves as the state of the turn: both marks are set from it, which leaves
  // exactly one of the two showing.
  const bool plusNow = !marked("plus");
  mark("plus", plusNow);
  mark("level", !plusNow);
}

// ---------------------------------------------------------------- UpsForFreeBattlePrefab
UpsForFreeBattlePrefab::UpsForFreeBattlePrefab() {
  // Beside the fight's bars: the face with the level under it, the player number over its corner.
  layout = Layout{.icon = {4, 4, 40, 36}, .name = {}, .level = {0, 42, 50, 16}, .star = {}, .fontSize = 12};
}

void UpsForFreeBattlePrefab::bindUps(FightPage*, const fight::UserPerson* ups, std::int32_t playerNo) {
  const auto* u = dynamic_cast<const player::UserPerson*>(ups);
  if (!u || u->personKey().empty()) return;
  // The base fills the face, the level and the plus total with the layout set in the constructor.
  // That layout gives the star no width, so the star is written here at its own place and in a
  // smaller size.
  UpsPrefab::bindUps(u);
  // The star rank sits on the face's lower edge, the player number on its upper one.
  text("star", {0, 28, 48, 14}, 10).setText(fight::StarRanks::toStarRankString(u->starRank, false));
  text("playerNo", {0, 0, 30, 14}, 11).setText(playerNo > 0 ? core::format("{0}P", playerNo) : std::string());
  mark("playerNo", playerNo > 0);
  // A placing left from an earlier fight is hidden until winOrLose gives a new one.
  mark("placingEffect", false);
}

std::string UpsForFreeBattlePrefab::placingText(std::int32_t placing) {
  // Both languages are built and loc() picks one: placing 2 gives "2位" or "2nd".
  return sys::Lstring(core::format("{0}位", placing), ordinalEn(placing)).loc();
}

void UpsForFreeBattlePrefab::winOrLose(std::int32_t placing) {
  text("placingEffect", {0, 10, 50, 24}, 16).setText(placingText(placing));
  text("placingEffect").setColor(plat::Color{1, 0.85f, 0.4f, 1});
  // text() does not activate an existing child, so the placing that bindUps hid has to be shown
  // explicitly.
  mark("placingEffect", true);
}

// ---------------------------------------------------------------- UpsOfPartyEditPrefab
void UpsOfPartyEditPrefab::bindPersonKey(const player::PersonLibraryKey* personKey, FightRoutes* routes) {
  // Only the key and the routes are stored here. The texts, the face and the long tap change in
  // secretCheck, which has to follow once the user is known.
  personKey_ = personKey;
  routes_ = routes;
  // The character found for the former key is forgotten at once, so a long tap before the next
  // secretCheck opens nothing.
  owned_ = nullptr;
}

void UpsOfPartyEditPrefab::secretCheck(const player::User& user) {
  const player::AllyPerson* ups = personKey_ ? user.characterBox.get(*personKey_) : nullptr;
  owned_ = ups;
  // Set only for a named character the user does not own; an empty slot has no key and shows no
  // secret.
  mark("secretEffect", personKey_ && !ups);
  text("level", {0, 20, 70, 20}).setText(ups ? core::format("Lv.{0}", ups->_growth.level) : std::string());
  text("name", {0, 0, 140, 20})
      .setText(ups && ups->person ? ups->person->nameLocalized.loc() : std::string());
  const std::int32_t plus = ups ? ups->plusManager.sum() : 0;
  text("plus", {70, 20, 70, 20}).setText(plus > 0 ? core::format("+{0}", plus) : std::string());
  text("star", {0, 40, 140, 20}).setText(ups ? fight::StarRanks::toStarRankString(ups->starRank, false) : "");
  // The member's face below its texts; none for a slot left empty or a character not owned.
  const bool face = ups && ups->person;
  if (face) picture("face", {25, 64, 80, 70}).setSprite(ups->person->faceSprite());
  mark("face", face);
  // Qualified because this class's own onLongTap() hides the base one that takes a function. The
  // action reads owned_ when it fires and not when it is bound.
  CellBase::onLongTap(owned_ && routes_ ? std::function<void()>([this] { onLongTap(); }) : nullptr);
}

void UpsOfPartyEditPrefab::onLongTap() {
  // Tested again because bindPersonKey may have cleared owned_ since the long tap was set.
  if (owned_ && routes_) routes_->openUpsPortfolioDialog(*owned_);
}

// ---------------------------------------------------------------- UpsOfFreeBattlePreparePrefab
void UpsOfFreeBattlePreparePrefab::initialize(KelvanePage* page, std::int32_t no, bool changeable) {
  page_ = page;
  playerNo = no;
  playerChangeable = changeable;
  text("playerNo", {0, 0, 60, 24}, 18).setText(core::format("{0}P", no));
  mark("switchArrows", changeable);
  // Comes after playerNo is stored, since the label is worked out from it.
  onPlayerOrCpuChanged();
}

void UpsOfFreeBattlePreparePrefab::onPlayerOrCpuChanged() {
  // Slot 1 is the person playing and all others are the computer, the same split by which
  // createFreeBattleUpsUnit assigns the controller.
  text("playerOrCpu", {60, 0, 80, 24}, 18).setText(playerNo == 1 ? "PLAYER" : "CPU");
}

void UpsOfFreeBattlePreparePrefab::bindUps(std::shared_ptr<player::UserPerson> ups, std::string ownerText) {
  // The slot shares ownership, so the character stays alive while the slot shows it.
  ups_ = std::move(ups);
  ownerText_ = std::move(ownerText);
  text("owner", {0, 100, 140, 20}).setText(ownerText_);
  mark("emptyEffect", !ups_);
  const player::UserPerson* u = ups_.get();
  text("name", {0, 30, 140, 20}).setText(u && u->person ? u->person->nameLocalized.loc() : std::string());
  text("level", {0, 50, 70, 20}).setText(u ? core::format("Lv.{0}", u->_growth.level) : std::string());
  const std::int32_t plus = u ? u->plusManager.sum() : 0;
  text("plus", {70, 50, 70, 20}).setText(u ? core::format("+{0}", plus) : std::string());
  text("star", {0, 70, 140, 20}).setText(u ? fight::StarRanks::toStarRankString(u->starRank, false) : "");
  showFace(*this, {100, 150, 80, 70}, u);
  // The routes are captured at bind time, so portfolioRoutes has to be set before bindUps; a later
  // change counts from the next bind on.
  FightRoutes* routes = portfolioRoutes;
  onLongTap(routes && u ? std::function<void()>([this, routes] {
    if (ups_) {
      // Left for onClick, which uses it to swallow the release that ends this press.
      longTapped_ = true;
      routes->openUpsPortfolioDialog(*ups_);
    }
  })
                        : nullptr);
}

void UpsOfFreeBattlePreparePrefab::bindMyChar(const player::User& user,
                                              const player::PersonLibraryKey& personKey) {
  std::shared_ptr<player::AllyPerson> ups = user.characterBox.shared(personKey);
  // A character the user does not own empties the slot.
  if (!ups) {
    bindNull();
    return;
  }
  bindUps(std::move(ups), user.identity.name);
}

void UpsOfFreeBattlePreparePrefab::bindFriend(const player::FriendData& friendData) {
  std::shared_ptr<player::AllyPerson> leader;
  for (const auto& u : friendData.upses)
    if (u && u->personKey() == friendData.leaderPerson) leader = u;
  // When no character carries the leader's key the first one stands in. A friend without
  // characters gives an empty slot that still shows the friend's name as owner.
  if (!leader && !friendData.upses.empty()) leader = friendData.upses.front();
  bindUps(std::move(leader), friendData.identity.name);
}

void UpsOfFreeBattlePreparePrefab::cloneTo(const UpsOfFreeBattlePreparePrefab& slot) {
  // Number, page and changeability go first, then the character with its owner text. The two slots
  // share one character object, and the long tap uses this slot's own portfolioRoutes, which are
  // not taken over.
  initialize(slot.page_, slot.playerNo, slot.playerChangeable);
  bindUps(slot.ups_, slot.ownerText_);
}

std::shared_ptr<FreeBattleUpsUnit> UpsOfFreeBattlePreparePrefab::createFreeBattleUpsUnit(
    const input::FightControllerType& player1Controller) const {
  // An empty slot yields null, so the caller has to test each unit before fielding it.
  if (!ups_) return nullptr;
  const input::FightControllerType& controller =
      playerNo == 1 ? player1Controller : input::FightControllerType::AUTO;
  return std::make_shared<FreeBattleUpsUnit>(playerNo, ups_, controller, ownerText_);
}

void UpsOfFreeBattlePreparePrefab::onClick(FightRoutes& routes) {
  // The release that ends a long tap is not a tap as well.
  if (std::exchange(longTapped_, false)) return;
  // Tested after the long-tap flag is cleared, so a slot that cannot be clicked does not keep the
  // flag and swallow a later tap.
  if (notClickable) return;
  routes.openFreeBattleUpsSelectDialog(*this);
}

// ---------------------------------------------------------------- UpsOfFreeBattleResultPrefab

void UpsOfFreeBattleResultPrefab::bindUpsUnit(const FreeBattleUpsUnit& unit, FightRoutes* routes) {
  text("playerNo", {0, 0, 60, 24}, 18).setText(core::format("{0}P", unit.playerNumber));
  text("ranking", {60, 0, 80, 24}, 18)
      .setText(sys::Lstring(core::format("{0}位", unit.resultRanking), ordinalEn(unit.resultRanking)).loc());
  text("owner", {140, 0, 150, 24}).setText(unit.ownUserText);
  const player::UserPerson* u = unit.ups.get();
  // A row without a character disappears as a whole, number and placing included, and a row hidden
  // earlier comes back once it has one.
  object().setActive(u != nullptr);
  if (!u) return;
  text("name", {342, 0, 128, 24})
      .setText(u->person ? u->person->nameLocalized.loc() : std::string(u->personKey()));
  text("level", {470, 0, 70, 24}).setText(core::format("Lv.{0}", u->_growth.level));
  text("plus", {540, 0, 60, 24}).setText(core::format("+{0}", u->plusManager.sum()));
  text("star", {600, 0, 80, 24}).setText(fight::StarRanks::toStarRankString(u->starRank, false));
  showFace(*this, {290, 2, 46, 40}, u);
  // The action holds its own share of the character, so the portfolio can still be opened after
  // the unit itself is gone.
  onLongTap(routes
                ? std::function<void()>([routes, keep = unit.ups] { routes->openUpsPortfolioDialog(*keep); })
                : nullptr);
}

// ---------------------------------------------------------------- ChallengePrizePrefab
void ChallengePrizePrefab::bindItem(const player::ChallengePrizeItem& prize, const player::ItemLibrary* items,
                                    const player::User* user, FightRoutes* routes) {
  const player::Item* item = items ? items->get(prize.itemKey()) : nullptr;
  // A prize whose item the library does not know is still listed, under the unique name in its
  // key, but without an icon, a rarity or a long tap.
  const std::string name = item ? item->name().loc() : prize.itemKey().itemUniqueName();
  if (item) {
    plat::ImageWidget& icon = picture("icon", {0, 0, 36, 36});
    icon.setSprite(itemIconSprite(*item));
    icon.setColor(itemIconColor(*item));
  }
  mark("icon", item != nullptr);
  onLongTap(routes && item ? std::function<void()>([routes, item] { routes->openItemDetailDialog(*item); })
                           : nullptr);
  text("name", {40, 0, 220, 22}, 16).setText(core::format("{0} × {1}", name, prize.num));
  text("condition", {260, 0, 300, 22}).setText(prize.acquirePredText().loc());
  const fight::Rarity* r = item ? item->rarity() : nullptr;
  text("rarity", {560, 0, 60, 22}).setText(r ? std::string(r->text) : std::string());
  if (r) text("rarity").setColor(colorOf(*r));
  // Prizes are recorded by name in the user's history. Without a user nothing counts as acquired,
  // so the cell shows the notAcquired mark.
  bool acquired = false;
  if (user) {
    const auto& got = user->history.acquiredPrizes;
    acquired = std::find(got.begin(), got.end(), std::string(prize.name())) != got.end();
  }
  mark("acquired", acquired);
  mark("notAcquired", !acquired);
}

// ---------------------------------------------------------------- FriendDetailPrefab
void FriendDetailPrefab::bindFriend(const player::FriendData* f, bool isFriend, TextType textType) {
  // Without a viewer the cell cannot tell whether this is the viewer's own entry or whether the
  // points were already taken, so both count as no.
  bind(f, isFriend, false, false, textType);
}

void FriendDetailPrefab::bindFriend(const player::FriendData* f, const player::User* viewer,
                                    TextType textType) {
  if (!f) return;
  const std::int64_t id = f->identity.userId;
  const bool own = viewer && viewer->identity.userId == id;
  const bool isFriend = viewer && viewer->friendBox.isFriend(id);
  // The history lists the ids of the players whose points this viewer has already received; a hit
  // replaces the points on offer with the "earned" line.
  const bool taken =
      viewer && std::find(viewer->history.fpGetUserIds.begin(), viewer->history.fpGetUserIds.end(), id) !=
                    viewer->history.fpGetUserIds.end();
  bind(f, isFriend, own, taken, textType);
}

void FriendDetailPrefab::bind(const player::FriendData* f, bool isFriend, bool own, bool pointsTaken,
                              TextType textType) {
  friend_ = f;
  if (!f) return;
  if (auto* frame = object().getComponent<plat::ImageWidget>()) {
    // The frame's colour is remembered at the first bind and each tint multiplies that one.
    // Multiplying the current colour would darken the frame with every bind: 0.8 under a tint of
    // 0.5 would give 0.4, then 0.2.
    if (!frameColor_) frameColor_ = frame->color();
    const plat::Color tint = isFriend ? kFriendTint : kStrangerTint;
    frame->setColor(plat::Color{frameColor_->r * tint.r, frameColor_->g * tint.g, frameColor_->b * tint.b,
                                frameColor_->a * tint.a});
  }
  // Two columns of three lines: who the player is to the viewer, the name and the rank; the
  // leader, the comment and the line of the list's kind.
  const auto* rect = object().getComponent<plat::RectTransform>();
  // The 176 is the right column's start at 168 plus a margin of 8. In a cell 400 wide the column
  // is 224 wide and ends at 392; a narrow cell still gets 120.
  const float right = std::max(120.0f, (rect ? rect->rect.w : 400.0f) - 176.0f);
  constexpr float kLeft = 160, kRow = 26, kTop = 4, kHeight = 22;
  const auto at = [&](bool second, int row) {
    // Rows are 26 apart and 22 high, so row 2 runs from 56 to 78. The left column runs from 8 to
    // 160 and the right one starts at 168.
    return plat::Rect{second ? kLeft + 8 : 8, kTop + kRow * static_cast<float>(row),
                      second ? right : kLeft - 8, kHeight};
  };
  text("kind", at(false, 0))
      .setText(
          own ? std::string()
              : (isFriend ? sys::Lstring("フレンド", "Friend") : sys::Lstring("冒険者", "Adventurer")).loc());
  const player::AllyPerson* leader = nullptr;
  for (const auto& u : f->upses)
    if (u && u->person && u->person->key && u->person->key->name() == f->leaderPerson) leader = u.get();
  // Without a match on the leader's key the first character stands in, and with no characters the
  // leader line stays empty.
  if (!leader && !f->upses.empty()) leader = f->upses.front().get();
  text("leader", at(true, 0))
      .setText(leader && leader->person ? sys::Lstring("{0} Lv.{1}", "{0} Lv.{1}")
                                              .format(leader->person->nameLocalized, leader->_growth.level)
                                              .loc()
                                        : std::string());
  text("name", at(false, 1), 16).setText(f->identity.name);
  text("rank", at(false, 2)).setText(sys::Lstring("ランク: {0}", "Rank: {0}").format(f->growth.rank).loc());
  text("comment", at(true, 1)).setText(f->comment);
  // A rich text, because two of the three lines below carry their colour as a tag in the text.
  plat::RichTextWidget& detail = richText("detail", at(true, 2));
  // The list's kind is decided first, so a list of last logins never shows points, even when they
  // were already taken.
  if (textType == TextType::LAST_LOGIN) {
    const std::string when = f->lastLogin.empty() ? sys::missingDateText().loc()
                                                  : sys::toDateFormatOf(f->lastLogin, "yyyy/MM/dd HH:mm");
    detail.setText(sys::Lstring("最終ログイン: {0}", "Last login: {0}").format(when).loc());
  } else if (pointsTaken) {
    detail.setText(sys::Lstring("<color=#888>フレンドポイント獲得済み</color>",
                                "<color=#888>Friend points earned</color>")
                       .loc());
  } else {
    // A friend gives 20 points and any other player 10, the amount following the same flag as the
    // frame's tint.
    detail.setText(sys::Lstring("<color=#FFA>獲得フレンドポイント: {0}</color>",
                                "<color=#FFA>Earn friend points: {0}</color>")
                       .format(isFriend ? 20 : 10)
                       .loc());
  }
}

// ---------------------------------------------------------------- CourseCheckboxPrefab
void CourseCheckboxPrefab::pageUpdate() {
  const auto* rect = object().getComponent<plat::RectTransform>();
  // Without a transform the box is 20 by 20. Its size is fixed when the child is first made, so a
  // cell resized later keeps the old box.
  plat::ImageWidget& box = picture("box", {0, 0, rect ? rect->rect.w : 20, rect ? rect->rect.h : 20});
  // isChecked is read afresh at each update, so whoever changes it need not tell the checkbox.
  box.setSprite(isChecked ? CheckboxPrefab::kOn : CheckboxPrefab::kOff);
  mark("check", isChecked);
}

// ---------------------------------------------------------------- event battles
void EventBattleCourseIconPrefab::bindCourse(const course::Course* course, std::string label,
                                             const player::User* user, ViewParam* viewParam,
                                             FightRoutes* routes) {
  course_ = course;
  viewParam_ = viewParam;
  routes_ = routes;
  text("label", {0, 0, 140, 22}, 16).setText(std::move(label));
  available_ = course && user && course->availableBy(*user);
  // The text is written before the mark so that the child is made with its place and label; the
  // mark then only shows or hides it.
  text("nonVisibleEffect", {260, 0, 80, 22}).setText(sys::Lstring("未開放", "Locked").loc());
  mark("nonVisibleEffect", !available_);
  // Judged apart from availability, so a course that is locked now still shows that it was cleared
  // before.
  mark("clearedEffect", course && user && user->cleared(*course->key));
  text("name", {0, 22, 180, 22}).setText(course ? course->name.loc() : std::string());
  boss_ = course ? lastBossOf(*course) : nullptr;
  showFace(*this, {0, 0, 50, 44}, boss_);
  // The boss is captured by value, so the action belongs to this binding; without routes or a boss
  // the long tap is switched off.
  onLongTap(routes && boss_
                ? std::function<void()>([routes, b = boss_] { routes->openUpsPortfolioDialog(*b); })
                : nullptr);
}

// Takes the last member of the boss team in the last step's dungeon: with two steps and three
// bosses in the second, the third of those. A missing step, dungeon or team, or a member that is
// no player character, gives null and so no face.
const player::UserPerson* EventBattleCourseIconPrefab::lastBossOf(const course::Course& course) {
  if (course.steps.empty() || !course.steps.back().dungeon) return nullptr;
  const fight::FighterTeamProvider* bosses = course.steps.back().dungeon->bossTeamProvider;
  if (!bosses) return nullptr;
  const std::vector<fight::TeamMember*> members = bosses->providers();
  return members.empty() ? nullptr : dynamic_cast<const player::UserPerson*>(members.back());
}

void EventBattleCourseIconPrefab::onClick() {
  // available_ implies a course, so course_ is used below without a test.
  if (!available_ || !viewParam_ || !routes_) return;
  viewParam_->setSelectedCourse(std::string(course_->key->name()));
  routes_->openCourseSelDialog();
}

std::string EventBattleGroupPrefab::difficultyLabel(const course::EventBattleGroup& group,
                                                    std::size_t place) {
  using K = course::EventBattleGroupLibraryKey;
  // These groups are known by the address of their key and carry the top label for all their
  // courses, whatever the place.
  if (group.key == &K::HARDEST_01 || group.key == &K::HARDEST_02 || group.key == &K::HARDEST_03)
    return sys::Lstring("超地獄級", "Hardest").loc();
  // Built once and kept in both languages; loc() runs at each call, so the label follows the
  // language in force then.
  static const sys::Lstring labels[] = {
      sys::Lstring("中級", "Normal"), sys::Lstring("上級", "Hard"), sys::Lstring("超級", "Very Hard"),
      sys::Lstring("地獄級", "VeryVery Hard"), sys::Lstring("超地獄級", "Hardest")};
  // Places count from 0, so place 1 is "上級" or "Hard"; a place beyond the five labels takes the
  // first one.
  return place < 5 ? labels[place].loc() : labels[0].loc();
}

void EventBattleGroupPrefab::bindEventBattleGroup(const course::EventBattleGroup* group,
                                                  const player::User* user, ViewParam* viewParam,
                                                  FightRoutes* routes) {
  if (!group) return;
  text("ebgName", {0, 0, 300, 26}, 20).setText(group->name.loc());
  for (std::size_t i = 0; i < coursePrefabs.size(); ++i) {
    if (!coursePrefabs[i]) continue;
    // Icons beyond the group's courses are bound to null, which clears their name and face and
    // shows them as locked. With five icons and three courses that happens to places 3 and 4;
    // courses beyond the icons are not shown.
    const course::Course* c = i < group->courses.size() ? group->courses[i] : nullptr;
    coursePrefabs[i]->bindCourse(c, difficultyLabel(*group, i), user, viewParam, routes);
  }
}

}  // namespace Pages
