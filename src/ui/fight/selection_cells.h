#pragma once
// The list cells and small dialogs the selection, preparation and result screens show, each a
// component on its cell object that draws its own texts on child text widgets (made on first
// use, under the cell). The character, reward and social screens above may derive from them for
// richer pictures; the texts and the taps are what the screens here rely on:
//
//   CourseIconPrefab          "{0}-{1}"; shown only when the course's flags are done; boss marks;
//                             a tap selects the course and opens the course dialog
//   BossOfCourseSelPrefab     "Lv.{0}", "×{0}" defeats on the course; secret until defeated
//   ItemOfCourseSelPrefab     icon, rarity, "×{0}" found on the course; secret until found; a
//                             long tap shows the item
//   ItemOfFightResultPrefab   the item's icon, name and rarity; a long tap shows the item
//   UpsPrefab                 the face in the character's colours, "Lv.{0}" and "+{0}" taking
//                             turns, the short star rank
//   UpsForFreeBattlePrefab    the fight's cell of a fighter: UpsPrefab with "{0}P" and the placing
//   UpsOfPartyEditPrefab      a party member: the character's cell, or a secret / empty slot
//   UpsOfFreeBattlePreparePrefab  the free-battle slot (see the class)
//   UpsOfFreeBattleResultPrefab   one free-battle placing row
//   ChallengePrizePrefab      icon, "{0} × {1}", condition, rarity, acquired or not; a long tap
//                             shows the item
//   FriendDetailPrefab        a player of the friend lists (see the class)
//   CourseCheckboxPrefab            a tick box
//   EventBattleGroupPrefab, EventBattleCourseIconPrefab  an event-battle group and its courses
//
// A long tap is half a second held on the cell; it answers once a press, and the release after it
// is no tap.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/pointer_events.h"
#include "platform/rect_transform.h"
#include "platform/widgets.h"
#include "ui/fight/fight_ups_prefab.h"

namespace course {
class Course;
class EventBattleGroup;
}  // namespace course
namespace fight {
class UserPerson;
}
namespace render {
class FightMaterialType;
}
namespace input {
class FightControllerType;
}
namespace player {
class AllyPerson;
class ChallengePrizeItem;
class Item;
class ItemInstance;
class ItemKey;
class ItemLibrary;
class PersonLibraryKey;
class User;
class UserPerson;
struct FriendData;
}  // namespace player

namespace Pages {

class FightRoutes;
class FreeBattleUpsUnit;
class KelvanePage;
class ViewParam;

// Half a second held on its object calls the action, once a press.
class LongTap final : public plat::Component, public plat::PointerHandler {
 public:
  static constexpr double kHoldSeconds = 0.5;
  std::function<void()> action;
  void onPointerDown(const plat::PointerEventData&) override;
  void onPointerUp(const plat::PointerEventData&) override { armed_ = false; }

 protected:
  void onUpdate() override;

 private:
  double downAt_ = 0;
  bool armed_ = false;
};

// A cell's own widgets, children of its object, by name.
class CellBase : public plat::Component {
 public:
  // The text widget of that name under the cell, made on first use at the rectangle.
  plat::TextWidget& text(std::string_view name, plat::Rect rect = {0, 0, 120, 20}, float fontSize = 14);
  // The same with "<color=#RGB>" runs (a RichTextWidget).
  plat::RichTextWidget& richText(std::string_view name, plat::Rect rect, float fontSize = 14);
  // "" when the cell has not made that widget.
  std::string textOf(std::string_view name) const;
  // A flag a cell shows as a child object (an effect or a mark), made on first use.
  void mark(std::string_view name, bool shown);
  bool marked(std::string_view name) const;
  // The picture of that name under the cell, made on first use at the rectangle.
  plat::ImageWidget& picture(std::string_view name, plat::Rect rect);
  // Whether the cell has made a widget of that name.
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // Calls `onLongTap` once a press held on the cell for half a second (see the file's head).
  void onLongTap(std::function<void()> onLongTap);
  // The icon of an item: a character's face, a badge's or an item's own picture; a skill plate
  // has none ("", a plain rectangle in its rarity's colour).
  static std::string itemIconSprite(const player::Item& item);
  static plat::Color itemIconColor(const player::Item& item);
  // The face's tint of a character drawn with its material (a shade's colour; white by default).
  static plat::Color materialTint(const render::FightMaterialType* material);

 private:
  struct Child {
    std::string name;
    plat::SceneObject* object;
    plat::TextWidget* text;
    plat::ImageWidget* image = nullptr;
    plat::RichTextWidget* rich = nullptr;
  };
  Child* find(std::string_view name) const;
  Child& child(std::string_view name, plat::Rect rect, bool withText, float fontSize);
  std::vector<std::unique_ptr<Child>> children_;
};

class CourseIconPrefab : public CellBase {
 public:
  // Binds the icon to the course of the world and step; an unknown course hides the icon.
  virtual void bindCourse(std::int32_t worldInt, std::int32_t stepInt, const course::Course* course,
                          const player::User* user, ViewParam* viewParam, FightRoutes* routes);
  // For a shown icon: selects the course and opens the course dialog.
  virtual void onClick();
  bool shown() const { return shown_; }
  const course::Course* course() const { return course_; }

 private:
  const course::Course* course_ = nullptr;
  ViewParam* viewParam_ = nullptr;
  FightRoutes* routes_ = nullptr;
  bool shown_ = false;
};

class BossOfCourseSelPrefab : public CellBase {
 public:
  virtual void bindCourseAndBoss(const player::User* user, const course::Course& course,
                                 const fight::UserPerson* boss);
};

class ItemOfCourseSelPrefab : public CellBase {
 public:
  // `routes` (may be null) opens the item's detail on a long tap.
  virtual void bindCourseAndItem(const player::User* user, const course::Course& course,
                                 const player::ItemLibrary* items, const player::ItemKey* itemKey,
                                 FightRoutes* routes = nullptr);
};

class ItemOfFightResultPrefab : public CellBase {
 public:
  // `routes` (may be null) opens the item's detail on a long tap.
  virtual void bindItem(const player::ItemInstance& instance, FightRoutes* routes = nullptr);
};

class UpsPrefab : public CellBase {
 public:
  // Where the cell's parts stand; a part of zero width is left out.
  struct Layout {
    plat::Rect icon{4, 4, 50, 44};
    plat::Rect name{58, 0, 110, 20};
    plat::Rect level{58, 20, 110, 20};
    plat::Rect star{58, 40, 110, 20};
    float fontSize = 14;
  };
  // How long the level and the plus total each stay before the other takes their place.
  static constexpr float kTurnSeconds = 1.5f;
  Layout layout;

  // Nothing for a null character or one without a person key.
  virtual void bindUps(const player::UserPerson* ups);

 protected:
  void onUpdate() override;

 private:
  bool alternating_ = false;
  float turnTime_ = 0;
};

// The fight's cell of a fighter: the character's cell with the player number ("{0}P", only for a
// player number above 0) and, once fallen in a free battle, the placing.
class UpsForFreeBattlePrefab final : public UpsPrefab, public FightUpsPrefab {
 public:
  UpsForFreeBattlePrefab();
  // A null character, or one without a person key, changes nothing.
  void bindUps(FightPage* page, const fight::UserPerson* ups, std::int32_t playerNo) override;
  void winOrLose(std::int32_t placing) override;
  using UpsPrefab::bindUps;
  // "{0}位" / the number with its English ordinal suffix.
  static std::string placingText(std::int32_t placing);
};

class UpsOfPartyEditPrefab : public CellBase {
 public:
  // A party member's cell; a tap changes nothing, a long tap opens the character's portfolio.
  virtual void bindPersonKey(const player::PersonLibraryKey* personKey, FightRoutes* routes);
  // An owned character shows its cell, one not owned a secret mark, an empty slot nothing.
  virtual void secretCheck(const player::User& user);
  virtual void onLongTap();
  const player::PersonLibraryKey* personKey() const { return personKey_; }

 private:
  const player::PersonLibraryKey* personKey_ = nullptr;
  const player::UserPerson* owned_ = nullptr;
  FightRoutes* routes_ = nullptr;
};

// One free-battle slot: player number, PLAYER / CPU, the character and who it belongs to.
class UpsOfFreeBattlePreparePrefab : public CellBase {
 public:
  bool initialized() const { return page_ != nullptr; }
  void initialize(KelvanePage* page, std::int32_t playerNo, bool playerChangeable);
  void onPlayerOrCpuChanged();
  // A null character shows the empty-slot mark.
  void bindUps(std::shared_ptr<player::UserPerson> ups, std::string ownerText);
  void bindNull() { bindUps(nullptr, ""); }
  // The user's own character of the key (owner text the user's name); a key the user does not own
  // empties the slot.
  void bindMyChar(const player::User& user, const player::PersonLibraryKey& personKey);
  // The friend's leading character, owner text the friend's name.
  void bindFriend(const player::FriendData& friendData);
  // Becomes a copy of the other slot.
  void cloneTo(const UpsOfFreeBattlePreparePrefab& slot);
  // Null without a character; else the unit of this slot: the configured controller for
  // player 1, the CPU brain for every other.
  std::shared_ptr<FreeBattleUpsUnit> createFreeBattleUpsUnit(
      const input::FightControllerType& player1Controller) const;
  // Opens the source dialog for this slot unless it is not clickable.
  void onClick(FightRoutes& routes);

  std::int32_t playerNo = 0;
  bool playerChangeable = false;
  bool notClickable = false;
  // Opens the character's portfolio on a long tap; none: a long tap does nothing.
  FightRoutes* portfolioRoutes = nullptr;
  const std::shared_ptr<player::UserPerson>& ups() const { return ups_; }
  const std::string& ownerText() const { return ownerText_; }

 private:
  KelvanePage* page_ = nullptr;
  std::shared_ptr<player::UserPerson> ups_;
  std::string ownerText_;
  bool longTapped_ = false;
};

class UpsOfFreeBattleResultPrefab : public CellBase {
 public:
  // `routes` (may be null) opens the character's portfolio on a long tap.
  virtual void bindUpsUnit(const FreeBattleUpsUnit& unit, FightRoutes* routes = nullptr);
};

class ChallengePrizePrefab : public CellBase {
 public:
  // `routes` (may be null) opens the prize item's detail on a long tap.
  virtual void bindItem(const player::ChallengePrizeItem& prize, const player::ItemLibrary* items,
                        const player::User* user, FightRoutes* routes = nullptr);
};

// A player of the friend lists: the frame white for a friend and rose for a stranger, "フレンド" or
// "冒険者" (nothing over the player's own profile), the leading character, the name, the rank, the
// comment, and a last line by the list: the last login, or the friend points a fight beside them
// earns (20 from a friend, 10 from a stranger; greyed once today's are taken). A friend record
// without its leader shows its texts without the leader.
class FriendDetailPrefab : public CellBase {
 public:
  enum class TextType { LAST_LOGIN, FRIEND_POINT };
  static constexpr plat::Color kFriendTint{1, 1, 1, 1};
  static constexpr plat::Color kStrangerTint{1, 0.9f, 0.9f, 1};
  virtual void bindFriend(const player::FriendData* friendData, bool isFriend, TextType textType);
  // As the player `viewer` sees them: a friend of theirs, their own profile, points taken today.
  void bindFriend(const player::FriendData* friendData, const player::User* viewer, TextType textType);
  // The player last bound; null before.
  const player::FriendData* friendOf() const { return friend_; }

 private:
  void bind(const player::FriendData* f, bool isFriend, bool own, bool pointsTaken, TextType textType);
  const player::FriendData* friend_ = nullptr;
  // The frame's own colour, which the friend's or the stranger's tint tones.
  std::optional<plat::Color> frameColor_;
};

class CourseCheckboxPrefab : public CellBase {
 public:
  bool isChecked = false;
  void checkChangeTo(bool checked) {
    isChecked = checked;
    pageUpdate();
  }
  // The box's picture, ticked or not, filling the cell.
  void pageUpdate();
  void onClick() { checkChangeTo(!isChecked); }
};

class EventBattleCourseIconPrefab : public CellBase {
 public:
  // Also the last boss of the course's last step, whose portfolio a long tap opens.
  void bindCourse(const course::Course* course, std::string label, const player::User* user,
                  ViewParam* viewParam, FightRoutes* routes);
  // An available course: selects it and opens the course dialog; nothing otherwise.
  void onClick();
  bool available() const { return available_; }
  // The last boss of the course's last step; null when it has none.
  static const player::UserPerson* lastBossOf(const course::Course& course);
  const player::UserPerson* boss() const { return boss_; }

 private:
  const player::UserPerson* boss_ = nullptr;
  const course::Course* course_ = nullptr;
  ViewParam* viewParam_ = nullptr;
  FightRoutes* routes_ = nullptr;
  bool available_ = false;
};

class EventBattleGroupPrefab : public CellBase {
 public:
  static constexpr int kCourseIcons = 4;
  // Nothing for a null group.
  void bindEventBattleGroup(const course::EventBattleGroup* group, const player::User* user,
                            ViewParam* viewParam, FightRoutes* routes);
  // The difficulty label of a course's place in its group.
  static std::string difficultyLabel(const course::EventBattleGroup& group, std::size_t place);
  std::vector<EventBattleCourseIconPrefab*> coursePrefabs;
};

// Adds a cell object of the kind under the parent at the position (scale 1).
template <class Cell>
Cell& instantiateCell(plat::SceneObject& parent, std::string name, plat::Rect rect);

}  // namespace Pages

#include "platform/scene.h"
#include "platform/scene_object.h"

namespace Pages {
template <class Cell>
Cell& instantiateCell(plat::SceneObject& parent, std::string name, plat::Rect rect) {
  plat::SceneObject& o = parent.scene().create(std::move(name));
  o.addComponent<plat::RectTransform>(rect, parent.getComponent<plat::RectTransform>());
  return o.addComponent<Cell>();
}
}  // namespace Pages
