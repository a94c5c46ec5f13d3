/*
 * Builds the object trees of the free battle, challenge and event battle pages with their dialogs,
 * and wires them to the page classes. The constant tables give the fixed objects; ModeRoom's
 * constructor builds them in batches whose order is the drawing order, adds the repeated cells in
 * loops, attaches the pages and binds the batches to the view manager last. Taps arrive through
 * handler names in the tables or through listeners set in the constructor. Small components keep
 * the person grids, the prize paging and the event page text up to date, reading the room's
 * services and the shared ViewParam.
 */
#include "ui/battles/mode_scene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/record/user.h"
#include "system/lstring.h"
#include "system/lstring_lib.h"
#include "ui/battles/challenge_prepare.h"
#include "ui/battles/event_battle.h"
#include "ui/battles/free_battle_prepare.h"
#include "ui/fight/fight_result_scene.h"
#include "ui/fight/selection_cells.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"
#include "ui/framework/window_scene.h"

namespace Pages {

namespace {

using colors::kBackdrop;
using colors::kButton;
using colors::kGold;
using colors::kPale;
using colors::kPanel;
using colors::kWhite;
using plat::ObjectSpec;
using plat::WidgetKind;
// Shared by the battle slots, the course rows and the person cells; PersonGrid sets it again on
// the cells of owned persons, so a cell turns back from the dimmed colour.
constexpr plat::Color kSlot{0.18f, 0.24f, 0.36f, 1};
// Nearly opaque, so the page under a dialog shows through only faintly.
constexpr plat::Color kDialog{0.12f, 0.15f, 0.24f, 0.97f};

// A child's rect is relative to its parent: the start label at {0, 10} lies 10 below the top of
// its button, not of the page. An onClick text has to match a name in the page's handlers(), as
// "goFight" does in FreeBattlePreparePage. The page root starts inactive and its children hang
// under it. The constructor looks objects up by these names, so a rename has to be made there and
// in the English labels too.
constexpr ObjectSpec kFreeBattleTable[] = {
    // ------------------------------------------------------------ free battle
    {.name = "freeBattlePrepare", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "freeBattleBackdrop",
     .parent = "freeBattlePrepare",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = kBackdrop},
    {.name = "freeBattleTitle",
     .parent = "freeBattlePrepare",
     .kind = WidgetKind::TEXT,
     .rect = {0, 16, 900, 44},
     .text = "フリーバトル",
     .color = kGold,
     .fontSize = 32},
    {.name = "freeBattleHint",
     .parent = "freeBattlePrepare",
     .kind = WidgetKind::TEXT,
     .rect = {0, 62, 900, 26},
     .text = "枠をタップしてキャラクターを選ぶ (2人以上で開始)",
     .color = kPale,
     .fontSize = 18},
    {.name = "freeBattleStart",
     .parent = "freeBattlePrepare",
     .kind = WidgetKind::BUTTON,
     .rect = {660, 420, 200, 56},
     .color = kButton,
     .onClick = "goFight"},
    {.name = "freeBattleStartText",
     .parent = "freeBattleStart",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 200, 36},
     .text = "バトル開始",
     .color = kWhite,
     .fontSize = 26},

};

// Built after the free battle's result page, which lies between the two in the drawing order.
constexpr ObjectSpec kModesTable[] = {
    // ------------------------------------------------------------ challenge
    {.name = "challengeModePrepare", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "challengeBackdrop",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = kBackdrop},
    {.name = "challengeTitle",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::TEXT,
     .rect = {0, 16, 900, 44},
     .text = "チャレンジモード",
     .color = kGold,
     .fontSize = 32},
    {.name = "challengeRecordPanel",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::IMAGE,
     .rect = {20, 76, 230, 330},
     .color = kPanel},
    {.name = "bestRecordLabel",
     .parent = "challengeRecordPanel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 230, 26},
     .text = "最高記録",
     .color = kPale,
     .fontSize = 18},
    {.name = "bestRecordText",
     .parent = "challengeRecordPanel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 36, 230, 40},
     .color = kWhite,
     .fontSize = 32},
    {.name = "totalRecordLabel",
     .parent = "challengeRecordPanel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 220, 230, 26},
     .text = "累計撃破数",
     .color = kPale,
     .fontSize = 18},
    {.name = "totalRecordText",
     .parent = "challengeRecordPanel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 248, 230, 40},
     .color = kWhite,
     .fontSize = 32},
    {.name = "prizePanel",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::IMAGE,
     .rect = {266, 76, 614, 348},
     .color = kPanel},
    {.name = "prizeLabel",
     .parent = "prizePanel",
     .kind = WidgetKind::TEXT,
     .rect = {10, 4, 400, 24},
     .text = "報酬 (撃破数で獲得)",
     .color = kPale,
     .fontSize = 16},
    {.name = "prizePage",
     .parent = "prizePanel",
     .kind = WidgetKind::TEXT,
     .rect = {400, 4, 200, 24},
     .color = kPale,
     .fontSize = 16},
    // The prize list's content: the page sets its height to the whole list.
    {.name = "prizeList", .parent = "prizePanel", .rect = {0, 30, 614, 0}},
    {.name = "prizeUp",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::BUTTON,
     .rect = {560, 430, 70, 50},
     .color = kButton},
    {.name = "prizeUpText",
     .parent = "prizeUp",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 70, 34},
     .text = "▲",
     .color = kWhite,
     .fontSize = 24},
    {.name = "prizeDown",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::BUTTON,
     .rect = {640, 430, 70, 50},
     .color = kButton},
    {.name = "prizeDownText",
     .parent = "prizeDown",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 70, 34},
     .text = "▼",
     .color = kWhite,
     .fontSize = 24},
    {.name = "challengeStart",
     .parent = "challengeModePrepare",
     .kind = WidgetKind::BUTTON,
     .rect = {30, 412, 210, 44},
     .color = kButton,
     .onClick = "openCharSel"},
    {.name = "challengeStartText",
     .parent = "challengeStart",
     .kind = WidgetKind::TEXT,
     .rect = {0, 6, 210, 32},
     .text = "挑戦する",
     .color = kWhite,
     .fontSize = 24},
    // ------------------------------------------------------------ event battles
    {.name = "eventBattleSel", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "eventBattleBackdrop",
     .parent = "eventBattleSel",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = kBackdrop},
    {.name = "eventBattleTitle",
     .parent = "eventBattleSel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 42, 900, 34},
     .text = "イベントバトル",
     .color = kGold,
     .fontSize = 28},
    {.name = "eventBattlePageText",
     .parent = "eventBattleSel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 440, 900, 30},
     .color = kPale,
     .fontSize = 18},
    {.name = "eventLeftArrow",
     .parent = "eventBattleSel",
     .kind = WidgetKind::BUTTON,
     .rect = {8, 220, 44, 80},
     .color = kButton,
     .onClick = "onClickLeftArrow"},
    {.name = "eventLeftArrowText",
     .parent = "eventLeftArrow",
     .kind = WidgetKind::TEXT,
     .rect = {0, 22, 44, 36},
     .text = "◀",
     .color = kWhite,
     .fontSize = 28},
    {.name = "eventRightArrow",
     .parent = "eventBattleSel",
     .kind = WidgetKind::BUTTON,
     .rect = {848, 220, 44, 80},
     .color = kButton,
     .onClick = "onClickRightArrow"},
    {.name = "eventRightArrowText",
     .parent = "eventRightArrow",
     .kind = WidgetKind::TEXT,
     .rect = {0, 22, 44, 36},
     .text = "▶",
     .color = kWhite,
     .fontSize = 28},
};

// Built after the pages' own cells, so that they lie over them (later objects are drawn over
// earlier ones, and take the pointer first).
constexpr ObjectSpec kSourceDialogTable[] = {
    {.name = "freeBattleUpsSelectDialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {200, 70, 500, 380},
     .color = kDialog},
    {.name = "upsSelectTitle",
     .parent = "freeBattleUpsSelectDialog",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 500, 34},
     .text = "参加キャラクター",
     .color = kGold,
     .fontSize = 24},
    {.name = "upsSelectMine",
     .parent = "freeBattleUpsSelectDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {250, 70, 220, 50},
     .color = kButton,
     .onClick = "onClickMyCharSel"},
    {.name = "upsSelectMineText",
     .parent = "upsSelectMine",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 220, 30},
     .text = "自分のキャラ",
     .color = kWhite,
     .fontSize = 20},
    {.name = "upsSelectFriend",
     .parent = "freeBattleUpsSelectDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {250, 136, 220, 50},
     .color = kButton,
     .onClick = "onClickFriendSel"},
    {.name = "upsSelectFriendText",
     .parent = "upsSelectFriend",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 220, 30},
     .text = "フレンドのキャラ",
     .color = kWhite,
     .fontSize = 20},
    {.name = "upsSelectNoJoin",
     .parent = "freeBattleUpsSelectDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {250, 202, 220, 50},
     .color = kButton,
     .onClick = "onClickNoJoin"},
    {.name = "upsSelectNoJoinText",
     .parent = "upsSelectNoJoin",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 220, 30},
     .text = "参加しない",
     .color = kWhite,
     .fontSize = 20},
    {.name = "upsSelectClose",
     .parent = "freeBattleUpsSelectDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {250, 300, 220, 50},
     .color = kButton,
     .onClick = "closeFreeBattleUpsSelectDialog"},
    {.name = "upsSelectCloseText",
     .parent = "upsSelectClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 220, 30},
     .text = "閉じる",
     .color = kWhite,
     .fontSize = 20},

};

// Over the source dialog and its copy of the slot.
constexpr ObjectSpec kGridDialogTable[] = {
    {.name = "freeBattleMyCharSel12_dialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {60, 50, 780, 410},
     .color = kDialog},
    {.name = "myCharSelTitle",
     .parent = "freeBattleMyCharSel12_dialog",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 780, 34},
     .text = "キャラクター選択",
     .color = kGold,
     .fontSize = 24},
    {.name = "myCharSelClose",
     .parent = "freeBattleMyCharSel12_dialog",
     .kind = WidgetKind::BUTTON,
     .rect = {310, 346, 160, 50},
     .color = kButton,
     .onClick = "closeFreeBattleMyCharSel12Dialog"},
    {.name = "myCharSelCloseText",
     .parent = "myCharSelClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 160, 30},
     .text = "閉じる",
     .color = kWhite,
     .fontSize = 20},

    // The friend list has nobody to list on the desktop: it completes at once.
    {.name = "freeBattleFriendUpsSel_dialog", .active = false, .rect = {0, 0, 0, 0}},
    {.name = "freeBattleNoFriendDialog",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {250, 170, 400, 170},
     .color = kDialog},
    {.name = "noFriendText",
     .parent = "freeBattleNoFriendDialog",
     .kind = WidgetKind::TEXT,
     .rect = {0, 30, 400, 34},
     .text = "選べるフレンドがいません",
     .color = kWhite,
     .fontSize = 22},
    {.name = "noFriendClose",
     .parent = "freeBattleNoFriendDialog",
     .kind = WidgetKind::BUTTON,
     .rect = {120, 100, 160, 50},
     .color = kButton},
    {.name = "noFriendCloseText",
     .parent = "noFriendClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 160, 30},
     .text = "OK",
     .color = kWhite,
     .fontSize = 20},

    {.name = "challengeCharSel",
     .kind = WidgetKind::IMAGE,
     .active = false,
     .rect = {60, 50, 780, 410},
     .color = kDialog},
    {.name = "challengeCharSelTitle",
     .parent = "challengeCharSel",
     .kind = WidgetKind::TEXT,
     .rect = {0, 12, 780, 34},
     .text = "挑戦するキャラクター",
     .color = kGold,
     .fontSize = 24},
    {.name = "challengeCharSelClose",
     .parent = "challengeCharSel",
     .kind = WidgetKind::BUTTON,
     .rect = {310, 346, 160, 50},
     .color = kButton},
    {.name = "challengeCharSelCloseText",
     .parent = "challengeCharSelClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 160, 30},
     .text = "閉じる",
     .color = kWhite,
     .fontSize = 20},

};

// The English of the tables' Japanese labels: a window in English shows these instead.
constexpr EnglishLabel kEnglishLabels[] = {
    {"freeBattleTitle", "Free Battle"},
    {"freeBattleHint", "Tap a slot to choose a character (two or more to start)"},
    {"freeBattleStartText", "Start"},
    {"challengeTitle", "Challenge Mode"},
    {"bestRecordLabel", "Best record"},
    {"totalRecordLabel", "Total defeated"},
    {"prizeLabel", "Prizes (by enemies defeated)"},
    {"challengeStartText", "Challenge"},
    {"challengeBackText", "Back"},
    {"eventBattleTitle", "Event Battles"},
    {"eventBattleBackText", "Back"},
    {"upsSelectTitle", "Character to join"},
    {"upsSelectMineText", "My character"},
    {"upsSelectFriendText", "A friend's"},
    {"upsSelectNoJoinText", "Leave empty"},
    {"upsSelectCloseText", "Close"},
    {"myCharSelTitle", "Choose a character"},
    {"myCharSelCloseText", "Close"},
    {"noFriendText", "No friend to choose"},
    {"challengeCharSelTitle", "Character to challenge with"},
    {"challengeCharSelCloseText", "Close"},
};

// Makes a coloured rectangle placed relative to the parent. The new object is tied to the parent
// only through the RectTransform, so the parent needs one of its own for the offset to count from
// it. The name is taken over by the new object.
plat::SceneObject& panelChild(plat::SceneObject& parent, std::string name, plat::Rect rect,
                              plat::Color color) {
  plat::SceneObject& o = parent.scene().create(std::move(name));
  o.addComponent<plat::RectTransform>(rect, parent.getComponent<plat::RectTransform>());
  o.addComponent<plat::ImageWidget>().setColor(color);
  return o;
}

// The slot cell's texts in the window's sizes, made before the cell makes them itself; its
// empty-slot mark shows as a word.
void slotTexts(UpsOfFreeBattlePreparePrefab& slot) {
  // The names are the keys under which the cell finds its texts, so they must stay as the cell
  // uses them. Both the page's slots and the copy in the source dialog pass through here, which
  // keeps the two looking alike at their common size of 190 by 290.
  slot.text("playerNo", {10, 8, 60, 30}, 26);
  slot.text("playerOrCpu", {80, 12, 100, 26}, 20);
  slot.text("name", {10, 70, 170, 30}, 22);
  slot.text("level", {10, 110, 90, 26}, 20);
  slot.text("plus", {100, 110, 80, 26}, 20);
  slot.text("star", {10, 146, 170, 26}, 18);
  slot.text("owner", {10, 240, 170, 26}, 16);
  // The character's face between its star rank and its owner; hidden until a character is bound.
  slot.picture("icon", {55, 174, 80, 62});
  slot.mark("icon", false);
  // The word sits on the same row, y 110, as level and plus, so it is readable only while those
  // two show nothing. Its language is picked once, when the slot is built.
  slot.text("emptyEffect", {10, 110, 170, 30}, 22).setText(sys::Lstring("(空き)", "(empty)").loc());
}

// The twelve persons' grid of a character dialog: a tap on an owned one hands its key on, a
// long tap its key to the long-tap route (the release after it is no tap); a person the player
// does not own is dimmed, its face dark (its tap is refused by the dialog).
class PersonGrid final : public plat::Component {
 public:
  using Pick = std::function<void(const player::PersonLibraryKey&)>;
  // The services are kept by reference, not copied: the ModeRoom that owns them has to stay in
  // place for as long as the grid updates or takes taps.
  PersonGrid(const ModeRoomServices& services, Pick pick, Pick longPick)
      : services_(services), pick_(std::move(pick)), longPick_(std::move(longPick)) {}

  // Needs the grid to be attached already, since it creates the cells under object(). Call it
  // once: another call would add a further set of cells over the first and append them to cells_.
  void build() {
    const auto& keys = player::PersonLibraryKey::values();
    // Stops at twelve cells or at the end of the library's keys, whichever comes first, as the
    // dialog has room for two rows of six.
    for (std::size_t i = 0; i < keys.size() && i < 12; ++i) {
      // The remainder gives the column and the whole-number quotient the row. Person 7 gets column
      // 1 and row 1, so x = 20 + 125 = 145 and y = 60 + 140 = 200. The last column ends at 645 +
      // 115 = 760 of the dialog's 780, and the second row at 328, above the close button at 346.
      const float x = 20.0f + 125.0f * static_cast<float>(i % 6);
      const float y = 60.0f + 140.0f * static_cast<float>(i / 6);
      plat::SceneObject& cell =
          panelChild(object(), object().name() + ".person" + std::to_string(i), {x, y, 115, 128}, kSlot);
      const player::PersonLibraryKey* key = keys[i];
      // The key pointer is captured by value, so the listener does not depend on the loop
      // variable. Taps on persons who are not owned are passed on as well; the receiving dialog
      // decides.
      cell.addComponent<plat::ButtonWidget>().addClickListener([this, key] {
        // Reads and clears the flag in one step: the release that ends a long tap is swallowed,
        // and the tap after it works again.
        if (std::exchange(longTapped_, false)) return;
        pick_(*key);
      });
      cell.addComponent<LongTap>().action = [this, key] {
        const player::User* user = services_.user ? services_.user() : nullptr;
        // Leaves before the flag is set, so a long press on a person who is not owned does not
        // swallow a later tap.
        if (!user || !user->characterBox.get(*key)) return;
        longTapped_ = true;
        longPick_(*key);
      };
      // The face and the name are placed relative to the cell, at y 8 to 70 and 76 to 116 of its
      // 128, so they follow the cell without a place in the grid's own arithmetic.
      plat::SceneObject& faceObject = object().scene().create(cell.name() + ".face");
      faceObject.addComponent<plat::RectTransform>(plat::Rect{22, 8, 71, 62},
                                                   cell.getComponent<plat::RectTransform>());
      auto& face = faceObject.addComponent<plat::ImageWidget>();
      plat::SceneObject& label = object().scene().create(cell.name() + ".name");
      label.addComponent<plat::RectTransform>(plat::Rect{0, 76, 115, 40},
                                              cell.getComponent<plat::RectTransform>());
      // The key's own name stands in until onUpdate gets a person from the services and can show
      // the localized one.
      auto& text = label.addComponent<plat::TextWidget>(std::string(key->name()));
      text.setFontSize(18);
      // Keeps plain pointers to the widgets just made, so that onUpdate need not look them up
      // again; the scene's objects own them.
      cells_.push_back({key, cell.getComponent<plat::ImageWidget>(), &face, &text});
    }
  }

 protected:
  // Asks the services afresh on each update, so a character gained or a user loaded later shows
  // without rebuilding the grid. With no user service or no user yet, each cell is drawn as not
  // owned.
  void onUpdate() override {
    const player::User* user = services_.user ? services_.user() : nullptr;
    for (Cell& c : cells_) {
      const player::Person* person = services_.person ? services_.person(*c.key) : nullptr;
      // With no person for the key the cell keeps the name and face it had.
      if (person) {
        c.label->setText(person->nameLocalized.loc());
        c.face->setSprite(person->faceSprite());
      }
      const bool owned = user && user->characterBox.get(*c.key);
      // The three colours are set in both cases, since a person can change from not owned to owned
      // while the grid exists. White leaves the face as drawn; the near-black tint turns it into a
      // dark shape.
      c.label->setColor(owned ? kWhite : plat::Color{1, 1, 1, 0.3f});
      c.panel->setColor(owned ? kSlot : plat::Color{0.12f, 0.14f, 0.2f, 1});
      c.face->setColor(owned ? kWhite : plat::Color{0.06f, 0.06f, 0.09f, 0.9f});
    }
  }

 private:
  // One person's widgets. The pointers are not owned and hold only while the cell's objects exist.
  struct Cell {
    const player::PersonLibraryKey* key;
    plat::ImageWidget* panel;
    plat::ImageWidget* face;
    plat::TextWidget* label;
  };
  const ModeRoomServices& services_;
  Pick pick_;
  Pick longPick_;
  // Set by a long tap that was handed on and cleared by the next tap. One flag serves the whole
  // grid, not one per cell.
  bool longTapped_ = false;
  std::vector<Cell> cells_;
};

// The friend list has nobody to list here, so it completes as soon as it opens.
class FriendListCompletion final : public plat::Component {
 public:
  explicit FriendListCompletion(FreeBattleFriendUpsSelDialog& dialog) : dialog_(dialog) {}

 protected:
  // The dialog's list starts empty with nobody confirmed, so onClickComplete takes its no-friend
  // branch: it opens the notice and closes this dialog and the source dialog under it. The object
  // starts inactive in the table, so completion waits for the dialog to be opened.
  void onUpdate() override { dialog_.onClickComplete(); }

 private:
  FreeBattleFriendUpsSelDialog& dialog_;
};

// Four prizes at a time: the list is moved up by whole pages and the prizes off the panel are
// hidden (the desktop's widgets are not clipped).
class PrizeScroller final : public plat::Component {
 public:
  static constexpr int kRows = 4;
  // The same factor must be on the scaler's transform, where the constructor sets it. The rows are
  // laid out in their own units and shrunk by it, while the scroll offset and the marks are worked
  // out in panel units and multiply by it here.
  static constexpr float kScale = 0.75f;
  PrizeScroller(ChallengeModePrepare& page, plat::RectTransform& scaler, plat::TextWidget* pageText)
      : page_(page), scaler_(scaler), pageText_(pageText) {}
  // Whether each shown prize is won, beside its row (a cell's marks have no picture here).
  void markTexts(plat::SceneObject& panel) {
    // The marks belong to the panel and not to the scaled list, so they stay put while the list
    // moves; onLateUpdate gives them the text of whichever prize is then beside them.
    for (int r = 0; r < kRows; ++r) {
      plat::SceneObject& o = panel.scene().create("prizeWon" + std::to_string(r));
      // The 30 is the top of prizeList within the panel. The first row's offset is negated because
      // the page counts it upwards, while rects here count down. With rows 112 apart, each mark
      // lies 112 * 0.75 = 84 below the one before.
      const float y = 30 + (-ChallengeModePrepare::ITEM_LT_Y +
                            ChallengeModePrepare::ITEM_INTERVAL * static_cast<float>(r)) *
                               kScale;
      o.addComponent<plat::RectTransform>(plat::Rect{500, y, 100, 20},
                                          panel.getComponent<plat::RectTransform>());
      auto& text = o.addComponent<plat::TextWidget>();
      text.setFontSize(14);
      // Stays null until markTexts has run, and onLateUpdate skips null marks.
      marks_[static_cast<std::size_t>(r)] = &text;
    }
  }
  // Only changes the page number; onLateUpdate applies it. The steps are clamped, so pressing on
  // at either end does nothing.
  void move(int pages) {
    const int count = static_cast<int>(page_.itemPrefabs.size());
    // The last page counts from 0: ten prizes give 9 / 4 = 2, so pages 0 to 2, while eight give 7
    // / 4 = 1 and no blank third page.
    const int last = count > 0 ? (count - 1) / kRows : 0;
    page_index_ = std::clamp(page_index_ + pages, 0, last);
  }

 protected:
  void onLateUpdate() override {
    const int first = page_index_ * kRows;
    // Moves the whole list up by the rows before the page. On page 1 with rows 112 apart that is 4
    // * 112 * 0.75 = 336 panel units, which brings prize 4 to where prize 0 was.
    scaler_.rect.y = -static_cast<float>(first) * ChallengeModePrepare::ITEM_INTERVAL * kScale;
    const int count = static_cast<int>(page_.itemPrefabs.size());
    for (int i = 0; i < count; ++i) {
      ChallengePrizePrefab* cell = page_.itemPrefabs[static_cast<std::size_t>(i)];
      // Only the four cells of the current page stay active: on page 1 those are prizes 4 to 7.
      // Without this the others would be drawn outside the panel.
      if (cell) cell->object().setActive(i >= first && i < first + kRows);
    }
    for (int r = 0; r < kRows; ++r) {
      plat::TextWidget* mark = marks_[static_cast<std::size_t>(r)];
      if (!mark) continue;
      const int i = first + r;
      // A short last page leaves rows over: with ten prizes on page 2, row 2 would be prize 10,
      // which does not exist, so its mark is hidden.
      ChallengePrizePrefab* cell = i < count ? page_.itemPrefabs[static_cast<std::size_t>(i)] : nullptr;
      mark->object().setActive(cell != nullptr);
      if (!cell) continue;
      // The cell's own mark is the source, so the word agrees with what the page last set on the
      // cell.
      const bool won = cell->marked("acquired");
      mark->setText((won ? sys::LstringLib::ACQUIRED : sys::LstringLib::NOT_YET).lstring().loc());
      mark->setColor(won ? kGold : plat::Color{0.85f, 0.9f, 1, 0.6f});
    }
    // Counts from 1 for the reader: page 2 of ten prizes reads "9-10 / 10", the upper end being
    // cut to the count. With no prizes the text is left alone.
    if (pageText_ && count > 0)
      pageText_->setText(std::to_string(first + 1) + "-" + std::to_string(std::min(first + kRows, count)) +
                         " / " + std::to_string(count));
  }

 private:
  ChallengeModePrepare& page_;
  plat::RectTransform& scaler_;
  plat::TextWidget* pageText_;
  std::array<plat::TextWidget*, kRows> marks_{};
  int page_index_ = 0;
};

// The page of the groups on air tells which of them it shows.
class EventBattlePaging final : public plat::Component {
 public:
  EventBattlePaging(ViewParam& vp, plat::TextWidget* text) : vp_(vp), text_(text) {}

 protected:
  void onLateUpdate() override {
    // The text widget is optional; without it there is nothing to refresh.
    if (!text_) return;
    const auto n = static_cast<std::int32_t>(vp_.nowOnAirEventBattleEBGKeys.size());
    // Handled apart, as the index arithmetic below would otherwise read "1 / 0".
    if (n == 0) {
      text_->setText(none_.loc());
      return;
    }
    // The index counts groups, not pages, and the page has two group panels. Index 0 of three
    // groups reads "1-2 / 3"; index 2 has no group after it and reads "3 / 3".
    const std::int32_t first = vp_.eventBattleSelIndex;
    text_->setText(std::to_string(first + 1) +
                   (first + 1 < n ? "-" + std::to_string(first + 2) : std::string()) + " / " +
                   std::to_string(n));
  }

 private:
  // Kept by reference, so the ViewParam present when the room was built must outlive this
  // component.
  ViewParam& vp_;
  plat::TextWidget* text_;
  const sys::Lstring none_{"開催中のイベントバトルはありません", "No event battle is on now"};
};

}  // namespace

// The order of the steps matters throughout: objects built later are drawn over earlier ones, and
// a page can be attached only once the cells and dialogs it is given exist.
ModeRoom::ModeRoom(plat::Scene& scene, ViewManager& vm, FightScreenData& data, ModeRoomServices services)
    : services_(std::move(services)) {
  // Comes before any page, since the pages and the slots' listeners keep a reference or plain
  // pointer to this object. The room owns it and so has to outlive them.
  routes_ = std::make_unique<PageManagerRoutes>(vm, data);

  // ---------------------------------------------------------------- the pages and their cells
  freeBattleBuilt_ = plat::buildScene(scene, kFreeBattleTable);
  // The one label table is handed over for each batch built from the tables here, although each
  // batch holds only some of its names.
  labelInEnglish(freeBattleBuilt_, kEnglishLabels);
  // Built between the two tables to keep the result page over the free battle and under the
  // challenge and event pages.
  freeResultBuilt_ = buildFreeResultTable(scene);
  built_ = plat::buildScene(scene, kModesTable);
  const plat::BuiltScene& built = built_;
  labelInEnglish(built, kEnglishLabels);
  // The lookup is used without a test, so the name must stay in the table; the same goes for the
  // other lookups that are dereferenced directly.
  plat::SceneObject& prepare = *freeBattleBuilt_.find("freeBattlePrepare");
  std::vector<UpsOfFreeBattlePreparePrefab*> slots;
  // Four slots of 190 at steps of 210: x is 40, 250, 460 and 670, and the last ends at 860 of 900.
  // The order in the vector sets the player number, since the page numbers slot i as i + 1.
  for (int i = 0; i < 4; ++i) {
    plat::SceneObject& o = panelChild(prepare, "freeBattleSlot" + std::to_string(i),
                                      {40.0f + 210.0f * static_cast<float>(i), 100, 190, 290}, kSlot);
    auto& slot = o.addComponent<UpsOfFreeBattlePreparePrefab>();
    slot.portfolioRoutes = routes_.get();
    slotTexts(slot);
    // Captures the address of the component and of the routes, not the loop's local reference, so
    // the listener stays valid after the loop.
    o.addComponent<plat::ButtonWidget>().addClickListener([s = &slot, r = routes_.get()] { s->onClick(*r); });
    slots.push_back(&slot);
  }
  prepare.addComponent<FreeBattlePreparePage>(*routes_, slots);

  wireFreeResultPage(freeResultBuilt_, data, *routes_);

  plat::SceneObject& challenge = *built.find("challengeModePrepare");
  // Gathered over the rest of the constructor: the character dialog is filled in only when the
  // grid batch exists, and the challenge page gets the set after that.
  ChallengeModePrepare::Widgets cw;
  cw.bestRecordText = widget<plat::TextWidget>(built, "bestRecordText");
  cw.totalRecordText = widget<plat::TextWidget>(built, "totalRecordText");
  cw.bestRecordUps = &instantiateCell<UpsPrefab>(*built.find("challengeRecordPanel"), "bestRecordUps",
                                                 plat::Rect{20, 90, 190, 110});
  // Positions within the cell's 190 by 110: the picture ends at x 68 and the three text rows start
  // at 74, reaching the right edge at 190.
  cw.bestRecordUps->layout = UpsPrefab::Layout{.icon = {4, 4, 64, 56},
                                               .name = {74, 4, 116, 28},
                                               .level = {74, 36, 116, 24},
                                               .star = {74, 64, 116, 24},
                                               .fontSize = 18};
  cw.itemListGo = built.find("prizeList");
  // The prize rows' own units (112 a row, the first at x 213) scaled into the panel.
  plat::SceneObject& scaler = scene.create("prizeListScaler");
  // The -150 takes up the rows' own left margin: a row at x 213 lands at 213 * 0.75 - 150, about
  // 10 from the list's left edge. Its y is rewritten by PrizeScroller when the list is paged.
  auto& scalerRect = scaler.addComponent<plat::RectTransform>(
      plat::Rect{-150, 0, 0, 0}, cw.itemListGo->getComponent<plat::RectTransform>());
  // Taken from PrizeScroller's constant, so that the drawn size and the scroll distance cannot
  // drift apart.
  scalerRect.localScale = plat::Scale3{PrizeScroller::kScale, PrizeScroller::kScale, 1};
  cw.itemListScalerGo = &scaler;

  plat::SceneObject& events = *built.find("eventBattleSel");
  // Must hold as many groups as the loop makes; both entries are filled before the array goes to
  // the page.
  std::array<EventBattleGroupPrefab*, 2> groups{};
  // The panels start at x 60 and 460 and end at 440 and 840, which leaves the arrows at 8 to 52
  // and 848 to 892 free.
  for (int g = 0; g < 2; ++g) {
    plat::SceneObject& o = panelChild(events, "eventBattleGroup" + std::to_string(g),
                                      {60.0f + 400.0f * static_cast<float>(g), 76, 380, 350}, kPanel);
    auto& group = o.addComponent<EventBattleGroupPrefab>();
    group.text("ebgName", {10, 8, 360, 30}, 22);
    // Rows of 64 at steps of 72 leave a gap of 8: course 2 starts at 50 + 144 = 194 in the group's
    // panel.
    for (int c = 0; c < EventBattleGroupPrefab::kCourseIcons; ++c) {
      plat::SceneObject& iconObject = panelChild(o, o.name() + ".course" + std::to_string(c),
                                                 {15, 50.0f + 72.0f * static_cast<float>(c), 350, 64}, kSlot);
      auto& icon = iconObject.addComponent<EventBattleCourseIconPrefab>();
      // The course's last boss on the left, its marks as words on the right.
      icon.picture("icon", {6, 6, 58, 52});
      // The picture starts hidden, as in the battle slots.
      icon.mark("icon", false);
      icon.text("label", {72, 4, 190, 26}, 18);
      icon.text("name", {72, 32, 190, 26}, 16);
      icon.text("nonVisibleEffect", {266, 4, 80, 26}, 16);
      icon.text("clearedEffect", {266, 32, 80, 26}, 16).setText("CLEAR");
      iconObject.addComponent<plat::ButtonWidget>().addClickListener([i = &icon] { i->onClick(); });
      // Added in row order from the top, so the index in the group equals the row on screen.
      group.coursePrefabs.push_back(&icon);
    }
    groups[static_cast<std::size_t>(g)] = &group;
  }
  events.addComponent<EventBattleSelPage>(data, *routes_, groups, built.find("eventLeftArrow"),
                                          built.find("eventRightArrow"));
  // Without a ViewParam there is no index or group list to read, so the page text is simply not
  // driven.
  if (vm.viewParam)
    events.addComponent<EventBattlePaging>(*vm.viewParam,
                                           widget<plat::TextWidget>(built, "eventBattlePageText"));

  // ---------------------------------------------------------------- the slot's source dialog
  sourceBuilt_ = plat::buildScene(scene, kSourceDialogTable);
  const plat::BuiltScene& sourceBuilt = sourceBuilt_;
  labelInEnglish(sourceBuilt, kEnglishLabels);
  plat::SceneObject& upsSelect = *sourceBuilt.find("freeBattleUpsSelectDialog");
  // The copy takes the left side of the dialog, x 30 to 220, beside the buttons at 250. It is a
  // full slot cell, so that it can show the edited slot's content in the same form.
  auto& copy = panelChild(upsSelect, "upsSelectCopy", {30, 60, 190, 290}, kSlot)
                   .addComponent<UpsOfFreeBattlePreparePrefab>();
  // The copy is for show only: it also gets no button or click listener, unlike the slots on the
  // page.
  copy.notClickable = true;
  slotTexts(copy);
  // Attached after the copy is complete, because the dialog works on that cell in its refresh.
  upsSelect.addComponent<FreeBattleUpsSelectDialog>(*routes_, &copy);

  // ---------------------------------------------------------------- the grids and the notice
  gridBuilt_ = plat::buildScene(scene, kGridDialogTable);
  const plat::BuiltScene& gridBuilt = gridBuilt_;
  labelInEnglish(gridBuilt, kEnglishLabels);
  plat::SceneObject& myCharSel = *gridBuilt.find("freeBattleMyCharSel12_dialog");
  auto& myChars = myCharSel.addComponent<FreeBattleMyCharSelDialog12>(*routes_);
  // The grid knows nothing of the dialog's class and reaches it only through these two callbacks.
  // They capture the component's address, which stays good after the constructor returns.
  myCharSel
      .addComponent<PersonGrid>(
          services_, [d = &myChars](const player::PersonLibraryKey& k) { d->onClickPerson(k); },
          [d = &myChars](const player::PersonLibraryKey& k) { d->onLongTapPerson(k); })
      .build();
  plat::SceneObject& friendSel = *gridBuilt.find("freeBattleFriendUpsSel_dialog");
  // The inner call runs first, as its result is the argument: the dialog is attached before the
  // component that completes it.
  friendSel.addComponent<FriendListCompletion>(
      friendSel.addComponent<FreeBattleFriendUpsSelDialog>(*routes_));
  plat::SceneObject* noFriend = gridBuilt.find("freeBattleNoFriendDialog");
  // The notice has no page class of its own, so its button hides the object directly and does not
  // go through the routes.
  widget<plat::ButtonWidget>(gridBuilt, "noFriendClose")->addClickListener([noFriend] {
    noFriend->setActive(false);
  });
  plat::SceneObject& charSel = *gridBuilt.find("challengeCharSel");
  // Stored in the widget set as well, so this has to come before the challenge page is created
  // from it.
  cw.charSelDialog = &charSel.addComponent<ChallengeCharSelDialog12>(*routes_);
  // The same grid as in the free battle, with this dialog's callbacks; each grid has its own cells
  // and long-tap flag.
  charSel
      .addComponent<PersonGrid>(
          services_, [d = cw.charSelDialog](const player::PersonLibraryKey& k) { d->onClickPerson(k); },
          [d = cw.charSelDialog](const player::PersonLibraryKey& k) { d->onLongTapPerson(k); })
      .build();
  // Closes through the dialog and does not just hide the object; the table gives this button no
  // handler name.
  widget<plat::ButtonWidget>(gridBuilt, "challengeCharSelClose")->addClickListener([d = cw.charSelDialog] {
    d->close();
  });
  // A dialog takes every tap on it: none reaches the page's controls under it.
  for (plat::SceneObject* dialog : {&upsSelect, &myCharSel, noFriend, &charSel})
    dialog->addComponent<plat::ButtonWidget>();

  // Left until here because the widget set now has its last member, the character dialog.
  auto& challengePage = challenge.addComponent<ChallengeModePrepare>(services_.itemLibrary, cw);
  challengePage.routes = routes_.get();
  // Gets the very transform that was scaled above; paging moves it and leaves the rows' own
  // positions alone.
  auto& scroller = challenge.addComponent<PrizeScroller>(challengePage, scalerRect,
                                                         widget<plat::TextWidget>(built, "prizePage"));
  // Uses the panel and not the list as parent, which matches the 30 that markTexts adds for the
  // list's top.
  scroller.markTexts(*built.find("prizePanel"));
  // Up goes to earlier prizes and down to later ones, a page of four per press.
  widget<plat::ButtonWidget>(built, "prizeUp")->addClickListener([s = &scroller] { s->move(-1); });
  widget<plat::ButtonWidget>(built, "prizeDown")->addClickListener([s = &scroller] { s->move(1); });

  // Comes last, when the pages and cells are attached to the objects being bound. A new batch has
  // to be added both here and in find().
  for (const plat::BuiltScene* b :
       {&freeBattleBuilt_, &freeResultBuilt_, &built_, &sourceBuilt_, &gridBuilt_})
    bindPageScene(*b, vm);
}

// Defined here, where PageManagerRoutes is a complete type, as a unique_ptr needs when it destroys
// what it owns.
ModeRoom::~ModeRoom() = default;

// Asks the batches in the order they were built and returns the first hit, so a name used in two
// of them would always give the earlier object.
plat::SceneObject* ModeRoom::find(std::string_view name) const {
  for (const plat::BuiltScene* b :
       {&freeBattleBuilt_, &freeResultBuilt_, &built_, &sourceBuilt_, &gridBuilt_})
    if (plat::SceneObject* o = b->find(name)) return o;
  // An unknown name gives null, which the caller has to test for.
  return nullptr;
}

}  // namespace Pages
