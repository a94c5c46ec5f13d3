#include "ui/fight/selection_cells.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "course/course.h"
#include "course/event_battle_group.h"
#include "fight/catalog/rarity.h"
#include "fight/catalog/star_ranks.h"
#include "input/fight_controller_type.h"
#include "platform/sprite_renderer.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/drops/boss_drop_enemy.h"
#include "player/items/item.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/kinds/challenge_prize_item.h"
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

namespace Pages {

namespace {
plat::Color colorOf(const fight::Rarity& r) {
  return plat::Color{r.color.r, r.color.g, r.color.b, r.color.a};
}
}  // namespace

// ---------------------------------------------------------------- CellBase
CellBase::Child* CellBase::find(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name == name) return c.get();
  return nullptr;
}

CellBase::Child& CellBase::child(std::string_view name, plat::Rect rect, bool withText, float fontSize) {
  if (Child* c = find(name)) {
    if (withText && !c->text) {
      c->text = &c->object->addComponent<plat::TextWidget>();
      c->text->setFontSize(fontSize);
    }
    return *c;
  }
  plat::SceneObject& o = object().scene().create(object().name() + "." + std::string(name));
  o.addComponent<plat::RectTransform>(rect, object().getComponent<plat::RectTransform>());
  auto c = std::make_unique<Child>(Child{std::string(name), &o, nullptr});
  if (withText) {
    c->text = &o.addComponent<plat::TextWidget>();
    c->text->setFontSize(fontSize);
    c->text->setColor(plat::Color{1, 1, 1, 1});
  }
  children_.push_back(std::move(c));
  return *children_.back();
}

plat::TextWidget& CellBase::text(std::string_view name, plat::Rect rect, float fontSize) {
  return *child(name, rect, true, fontSize).text;
}

plat::RichTextWidget& CellBase::richText(std::string_view name, plat::Rect rect, float fontSize) {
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
  if (!c || !c->object->active()) return std::string();
  return c->text ? c->text->text() : c->rich ? c->rich->text() : std::string();
}

void CellBase::mark(std::string_view name, bool shown) {
  if (!shown && !find(name)) return;
  child(name, {0, 0, 0, 0}, false, 0).object->setActive(shown);
}

bool CellBase::marked(std::string_view name) const {
  const Child* c = find(name);
  return c && c->object->active();
}

plat::ImageWidget& CellBase::picture(std::string_view name, plat::Rect rect) {
  Child& c = child(name, rect, false, 0);
  if (!c.image) c.image = &c.object->addComponent<plat::ImageWidget>();
  return *c.image;
}

// ---------------------------------------------------------------- CourseIconPrefab
void CourseIconPrefab::bindCourse(std::int32_t worldInt, std::int32_t stepInt, const course::Course* course,
                                  const player::User* user, ViewParam* viewParam, FightRoutes* routes) {
  course_ = course;
  viewParam_ = viewParam;
  routes_ = routes;
  text("label", {0, 0, 60, 24}, 16).setText(core::format("{0}-{1}", worldInt, stepInt));
  shown_ = course && user && course->availableBy(*user);
  mark("hiddenCourseEffect", !shown_);
  // The connecting lines of a hidden course are faint.
  text("label").setColor(plat::Color{1, 1, 1, shown_ ? 1.0f : 0.2f});
  mark("halfBossEffect", shown_ && course->bossFlag == &course::BossFlag::HALF_BOSS);
  mark("bossEffect", shown_ && course->bossFlag == &course::BossFlag::BOSS);
  mark("clearedEffect", shown_ && user->cleared(*course->key));
}

void CourseIconPrefab::onClick() {
  if (!shown_ || !viewParam_ || !routes_) return;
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
  face.object().setActive(person && person->person);
  if (person && person->person) {
    face.setSprite(person->person->faceSprite());
    const plat::SpriteMaterial* m =
        person->matType() ? person->matType()->matForFightSupplier(render::RenderMaterials::builtin())
                          : nullptr;
    face.setColor(count <= 0 ? plat::Color{0.06f, 0.06f, 0.09f, 0.9f}
                  : m        ? plat::Color{m->tintR / 255.0f, m->tintG / 255.0f, m->tintB / 255.0f, 1}
                             : plat::Color{1, 1, 1, 1});
  }
}

// ---------------------------------------------------------------- ItemOfCourseSelPrefab
void ItemOfCourseSelPrefab::bindCourseAndItem(const player::User* user, const course::Course& course,
                                              const player::ItemLibrary* items,
                                              const player::ItemKey* itemKey) {
  const player::Item* item = itemKey && items ? items->get(*itemKey) : nullptr;
  mark("shown", item != nullptr);
  if (!item) {
    text("rarity").setText("");
    text("count").setText("");
    mark("secretEffect", false);
    return;
  }
  const std::int32_t count =
      user ? const_cast<player::User*>(user)->history.acquiredItemCountsOf(*course.key, *itemKey) : 0;
  if (const fight::Rarity* r = item->rarity()) {
    text("rarity", {0, 0, 60, 20}).setText(std::string(r->text));
    text("rarity").setColor(colorOf(*r));
  } else {
    text("rarity", {0, 0, 60, 20}).setText("");
  }
  text("name", {0, 20, 160, 20}).setText(item->name().loc());
  text("count", {0, 40, 60, 20}).setText(core::format("×{0}", count));
  mark("secretEffect", count == 0);
}

// ---------------------------------------------------------------- ItemOfFightResultPrefab
void ItemOfFightResultPrefab::bindItem(const player::ItemInstance& instance) {
  // The cell stands in the grid's own units (480 a cell), which the scene scales down.
  const player::Item* item = instance.item;
  text("name", {0, 0, 460, 110}, 64).setText(item ? item->name().loc() : std::string());
  const fight::Rarity* r = item ? item->rarity() : nullptr;
  text("rarity", {0, 110, 460, 110}, 64).setText(r ? std::string(r->text) : std::string());
  if (r) text("rarity").setColor(colorOf(*r));
}

// ---------------------------------------------------------------- UpsPrefab
void UpsPrefab::bindUps(const player::UserPerson* ups) {
  if (!ups || ups->personKey().empty()) return;
  const std::int32_t level = ups->_growth.level;
  text("name", {0, 0, 140, 20})
      .setText(ups->person ? ups->person->nameLocalized.loc() : std::string(ups->personKey()));
  text("level", {0, 20, 70, 20}).setText(level < 1 ? std::string() : core::format("Lv.{0}", level));
  const std::int32_t plus = ups->plusManager.sum();
  text("plus", {70, 20, 70, 20}).setText(plus > 0 ? core::format("+{0}", plus) : std::string());
  text("star", {0, 40, 140, 20}).setText(fight::StarRanks::toStarRankString(ups->starRank, false));
  if (has("face")) {
    picture("face", {}).setSprite(ups->person ? ups->person->faceSprite() : std::string());
    mark("face", ups->person != nullptr);
  }
}

// ---------------------------------------------------------------- UpsOfPartyEditPrefab
void UpsOfPartyEditPrefab::bindPersonKey(const player::PersonLibraryKey* personKey, FightRoutes* routes) {
  personKey_ = personKey;
  routes_ = routes;
  owned_ = nullptr;
}

void UpsOfPartyEditPrefab::secretCheck(const player::User& user) {
  const player::AllyPerson* ups = personKey_ ? user.characterBox.get(*personKey_) : nullptr;
  owned_ = ups;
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
}

void UpsOfPartyEditPrefab::onLongTap() {
  if (owned_ && routes_) routes_->openUpsPortfolioDialog(*owned_);
}

// ---------------------------------------------------------------- UpsOfFreeBattlePreparePrefab
void UpsOfFreeBattlePreparePrefab::initialize(KelvanePage* page, std::int32_t no, bool changeable) {
  page_ = page;
  playerNo = no;
  playerChangeable = changeable;
  text("playerNo", {0, 0, 60, 24}, 18).setText(core::format("{0}P", no));
  mark("switchArrows", changeable);
  onPlayerOrCpuChanged();
}

void UpsOfFreeBattlePreparePrefab::onPlayerOrCpuChanged() {
  text("playerOrCpu", {60, 0, 80, 24}, 18).setText(playerNo == 1 ? "PLAYER" : "CPU");
}

void UpsOfFreeBattlePreparePrefab::bindUps(std::shared_ptr<player::UserPerson> ups, std::string ownerText) {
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
}

void UpsOfFreeBattlePreparePrefab::bindMyChar(const player::User& user,
                                              const player::PersonLibraryKey& personKey) {
  std::shared_ptr<player::AllyPerson> ups = user.characterBox.shared(personKey);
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
  if (!leader && !friendData.upses.empty()) leader = friendData.upses.front();
  bindUps(std::move(leader), friendData.identity.name);
}

void UpsOfFreeBattlePreparePrefab::cloneTo(const UpsOfFreeBattlePreparePrefab& slot) {
  initialize(slot.page_, slot.playerNo, slot.playerChangeable);
  bindUps(slot.ups_, slot.ownerText_);
}

std::shared_ptr<FreeBattleUpsUnit> UpsOfFreeBattlePreparePrefab::createFreeBattleUpsUnit(
    const input::FightControllerType& player1Controller) const {
  if (!ups_) return nullptr;
  const input::FightControllerType& controller =
      playerNo == 1 ? player1Controller : input::FightControllerType::AUTO;
  return std::make_shared<FreeBattleUpsUnit>(playerNo, ups_, controller, ownerText_);
}

void UpsOfFreeBattlePreparePrefab::onClick(FightRoutes& routes) {
  if (notClickable) return;
  routes.openFreeBattleUpsSelectDialog(*this);
}

// ---------------------------------------------------------------- UpsOfFreeBattleResultPrefab
namespace {
std::string ordinalEn(std::int32_t n) {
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
}  // namespace

void UpsOfFreeBattleResultPrefab::bindUpsUnit(const FreeBattleUpsUnit& unit) {
  text("playerNo", {0, 0, 60, 24}, 18).setText(core::format("{0}P", unit.playerNumber));
  text("ranking", {60, 0, 80, 24}, 18)
      .setText(sys::Lstring(core::format("{0}位", unit.resultRanking), ordinalEn(unit.resultRanking)).loc());
  text("owner", {140, 0, 160, 24}).setText(unit.ownUserText);
  const player::UserPerson* u = unit.ups.get();
  object().setActive(u != nullptr);
  if (!u) return;
  text("name", {300, 0, 140, 24})
      .setText(u->person ? u->person->nameLocalized.loc() : std::string(u->personKey()));
  text("level", {440, 0, 70, 24}).setText(core::format("Lv.{0}", u->_growth.level));
  text("plus", {510, 0, 60, 24}).setText(core::format("+{0}", u->plusManager.sum()));
  text("star", {570, 0, 100, 24}).setText(fight::StarRanks::toStarRankString(u->starRank, false));
}

// ---------------------------------------------------------------- ChallengePrizePrefab
void ChallengePrizePrefab::bindItem(const player::ChallengePrizeItem& prize, const player::ItemLibrary* items,
                                    const player::User* user) {
  const player::Item* item = items ? items->get(prize.itemKey()) : nullptr;
  const std::string name = item ? item->name().loc() : prize.itemKey().itemUniqueName();
  text("name", {0, 0, 260, 22}, 16).setText(core::format("{0} × {1}", name, prize.num));
  text("condition", {260, 0, 300, 22}).setText(prize.acquirePredText().loc());
  const fight::Rarity* r = item ? item->rarity() : nullptr;
  text("rarity", {560, 0, 60, 22}).setText(r ? std::string(r->text) : std::string());
  if (r) text("rarity").setColor(colorOf(*r));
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
  bind(f, isFriend, false, false, textType);
}

void FriendDetailPrefab::bindFriend(const player::FriendData* f, const player::User* viewer,
                                    TextType textType) {
  if (!f) return;
  const std::int64_t id = f->identity.userId;
  const bool own = viewer && viewer->identity.userId == id;
  const bool isFriend = viewer && viewer->friendBox.isFriend(id);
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
    if (!frameColor_) frameColor_ = frame->color();
    const plat::Color tint = isFriend ? kFriendTint : kStrangerTint;
    frame->setColor(plat::Color{frameColor_->r * tint.r, frameColor_->g * tint.g, frameColor_->b * tint.b,
                                frameColor_->a * tint.a});
  }
  // Two columns of three lines: who the player is to the viewer, the name and the rank; the
  // leader, the comment and the line of the list's kind.
  const auto* rect = object().getComponent<plat::RectTransform>();
  const float right = std::max(120.0f, (rect ? rect->rect.w : 400.0f) - 176.0f);
  constexpr float kLeft = 160, kRow = 26, kTop = 4, kHeight = 22;
  const auto at = [&](bool second, int row) {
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
  if (!leader && !f->upses.empty()) leader = f->upses.front().get();
  text("leader", at(true, 0))
      .setText(leader && leader->person ? sys::Lstring("{0} Lv.{1}", "{0} Lv.{1}")
                                              .format(leader->person->nameLocalized, leader->_growth.level)
                                              .loc()
                                        : std::string());
  text("name", at(false, 1), 16).setText(f->identity.name);
  text("rank", at(false, 2)).setText(sys::Lstring("ランク: {0}", "Rank: {0}").format(f->growth.rank).loc());
  text("comment", at(true, 1)).setText(f->comment);
  plat::RichTextWidget& detail = richText("detail", at(true, 2));
  if (textType == TextType::LAST_LOGIN) {
    const std::string when = f->lastLogin.empty() ? sys::missingDateText().loc()
                                                  : sys::toDateFormatOf(f->lastLogin, "yyyy/MM/dd HH:mm");
    detail.setText(sys::Lstring("最終ログイン: {0}", "Last login: {0}").format(when).loc());
  } else if (pointsTaken) {
    detail.setText(sys::Lstring("<color=#888>フレンドポイント獲得済み</color>",
                                "<color=#888>Friend points earned</color>")
                       .loc());
  } else {
    detail.setText(sys::Lstring("<color=#FFA>獲得フレンドポイント: {0}</color>",
                                "<color=#FFA>Earn friend points: {0}</color>")
                       .format(isFriend ? 20 : 10)
                       .loc());
  }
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
  mark("nonVisibleEffect", !available_);
  mark("clearedEffect", course && user && user->cleared(*course->key));
  text("name", {0, 22, 180, 22}).setText(course ? course->name.loc() : std::string());
}

void EventBattleCourseIconPrefab::onClick() {
  if (!available_ || !viewParam_ || !routes_) return;
  viewParam_->setSelectedCourse(std::string(course_->key->name()));
  routes_->openCourseSelDialog();
}

std::string EventBattleGroupPrefab::difficultyLabel(const course::EventBattleGroup& group,
                                                    std::size_t place) {
  using K = course::EventBattleGroupLibraryKey;
  if (group.key == &K::HARDEST_01 || group.key == &K::HARDEST_02 || group.key == &K::HARDEST_03)
    return sys::Lstring("超地獄級", "Hardest").loc();
  static const sys::Lstring labels[] = {
      sys::Lstring("中級", "Normal"), sys::Lstring("上級", "Hard"), sys::Lstring("超級", "Very Hard"),
      sys::Lstring("地獄級", "VeryVery Hard"), sys::Lstring("超地獄級", "Hardest")};
  return place < 5 ? labels[place].loc() : labels[0].loc();
}

void EventBattleGroupPrefab::bindEventBattleGroup(const course::EventBattleGroup* group,
                                                  const player::User* user, ViewParam* viewParam,
                                                  FightRoutes* routes) {
  if (!group) return;
  text("ebgName", {0, 0, 300, 26}, 20).setText(group->name.loc());
  for (std::size_t i = 0; i < coursePrefabs.size(); ++i) {
    if (!coursePrefabs[i]) continue;
    const course::Course* c = i < group->courses.size() ? group->courses[i] : nullptr;
    coursePrefabs[i]->bindCourse(c, difficultyLabel(*group, i), user, viewParam, routes);
  }
}

}  // namespace Pages
