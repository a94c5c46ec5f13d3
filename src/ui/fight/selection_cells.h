#pragma once
// The list cells and small dialogs the selection, preparation and result screens show, each a
// component on its cell object that draws its own texts on child text widgets (made on first
// use, under the cell). The character, reward and social screens above may derive from them for
// richer pictures; the texts and the taps are what the screens here rely on:
//
//   CourseIconPrefab          "{0}-{1}"; shown only when the course's flags are done; boss marks;
//                             a tap selects the course and opens the course dialog
//   BossOfCourseSelPrefab     "Lv.{0}", "×{0}" defeats on the course; secret until defeated
//   ItemOfCourseSelPrefab     rarity, "×{0}" found on the course; secret until found
//   ItemOfFightResultPrefab   the item's name and rarity
//   UpsPrefab                 "Lv.{0}", "+{0}", the short star rank
//   UpsOfPartyEditPrefab      a party member: the character's cell, or a secret / empty slot
//   UpsOfFreeBattlePreparePrefab  the free-battle slot (see the class)
//   UpsOfFreeBattleResultPrefab   one free-battle placing row
//   ChallengePrizePrefab      "{0} × {1}", condition, rarity, acquired or not
//   FriendDetailPrefab        a player of the friend lists (see the class)
//   CourseCheckboxPrefab            a tick box
//   EventBattleGroupPrefab, EventBattleCourseIconPrefab  an event-battle group and its courses
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/widgets.h"

namespace course {
class Course;
class EventBattleGroup;
}  // namespace course
namespace fight {
class UserPerson;
}
namespace input {
class FightControllerType;
}
namespace player {
class AllyPerson;
class ChallengePrizeItem;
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
  virtual void bindCourseAndItem(const player::User* user, const course::Course& course,
                                 const player::ItemLibrary* items, const player::ItemKey* itemKey);
};

class ItemOfFightResultPrefab : public CellBase {
 public:
  virtual void bindItem(const player::ItemInstance& instance);
};

class UpsPrefab : public CellBase {
 public:
  // Nothing for a null character or one without a person key. A cell whose screen gave it a
  // "face" picture shows the character's face there.
  virtual void bindUps(const player::UserPerson* ups);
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
  const std::shared_ptr<player::UserPerson>& ups() const { return ups_; }
  const std::string& ownerText() const { return ownerText_; }

 private:
  KelvanePage* page_ = nullptr;
  std::shared_ptr<player::UserPerson> ups_;
  std::string ownerText_;
};

class UpsOfFreeBattleResultPrefab : public CellBase {
 public:
  virtual void bindUpsUnit(const FreeBattleUpsUnit& unit);
};

class ChallengePrizePrefab : public CellBase {
 public:
  virtual void bindItem(const player::ChallengePrizeItem& prize, const player::ItemLibrary* items,
                        const player::User* user);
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
  void pageUpdate() { mark("check", isChecked); }
  void onClick() { checkChangeTo(!isChecked); }
};

class EventBattleCourseIconPrefab : public CellBase {
 public:
  void bindCourse(const course::Course* course, std::string label, const player::User* user,
                  ViewParam* viewParam, FightRoutes* routes);
  // An available course: selects it and opens the course dialog; nothing otherwise.
  void onClick();
  bool available() const { return available_; }

 private:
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
