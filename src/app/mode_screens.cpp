#include "app/mode_screens.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "app/scene_lookup.h"
#include "boot/fight_page_services.h"
#include "boot/zorq_system.h"
#include "course/event_battle_group_library.h"
#include "fight/loop/facilitator_manager.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "platform/widgets.h"
#include "player/catalog/person_library.h"
#include "player/catalog/person_library_key.h"
#include "player/record/user.h"
#include "system/lstring_lib.h"
#include "ui/fight/challenge_prepare.h"
#include "ui/fight/event_battle.h"
#include "ui/fight/fight_result_page.h"
#include "ui/fight/free_battle_prepare.h"
#include "ui/fight/selection_cells.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/page_object.h"
#include "ui/framework/page_scene.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace app {

namespace {

using plat::ObjectSpec;
using plat::WidgetKind;
constexpr plat::Color kWhite{1, 1, 1, 1};
constexpr plat::Color kPale{0.85f, 0.9f, 1, 1};
constexpr plat::Color kGold{1, 0.85f, 0.4f, 1};
constexpr plat::Color kPanel{0.1f, 0.13f, 0.2f, 0.92f};
constexpr plat::Color kBackdrop{0.08f, 0.1f, 0.17f, 1};
constexpr plat::Color kButton{0.25f, 0.35f, 0.55f, 0.9f};
constexpr plat::Color kSlot{0.18f, 0.24f, 0.36f, 1};
constexpr plat::Color kDialog{0.12f, 0.15f, 0.24f, 0.97f};

constexpr ObjectSpec kTable[] = {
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

    {.name = "fightResultForFree", .active = false, .rect = {0, 0, 900, 506}},
    {.name = "freeResultBackdrop",
     .parent = "fightResultForFree",
     .kind = WidgetKind::IMAGE,
     .rect = {0, 0, 900, 506},
     .color = kBackdrop},
    {.name = "freeResultWin",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 20, 900, 70},
     .color = kGold,
     .fontSize = 56},
    {.name = "freeResultLose",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 20, 900, 70},
     .color = kPale,
     .fontSize = 56},
    {.name = "freeResultExit",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 20, 900, 70},
     .color = kPale,
     .fontSize = 56},
    {.name = "freeResultChallenge",
     .parent = "fightResultForFree",
     .kind = WidgetKind::TEXT,
     .rect = {0, 20, 900, 70},
     .color = kGold,
     .fontSize = 44},
    {.name = "freeResultRows",
     .parent = "fightResultForFree",
     .kind = WidgetKind::IMAGE,
     .rect = {100, 120, 700, 250},
     .color = kPanel},
    {.name = "freeResultNext",
     .parent = "fightResultForFree",
     .kind = WidgetKind::BUTTON,
     .rect = {700, 430, 180, 50},
     .color = kButton,
     .onClick = "onNext"},
    {.name = "freeResultNextText",
     .parent = "freeResultNext",
     .kind = WidgetKind::TEXT,
     .rect = {0, 8, 180, 34},
     .text = "次へ",
     .color = kWhite,
     .fontSize = 24},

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
     .rect = {30, 420, 210, 56},
     .color = kButton,
     .onClick = "openCharSel"},
    {.name = "challengeStartText",
     .parent = "challengeStart",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 210, 36},
     .text = "挑戦する",
     .color = kWhite,
     .fontSize = 26},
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
     .rect = {0, 16, 900, 44},
     .text = "イベントバトル",
     .color = kGold,
     .fontSize = 32},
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
     .rect = {170, 310, 160, 50},
     .color = kButton,
     .onClick = "closeFreeBattleUpsSelectDialog"},
    {.name = "upsSelectCloseText",
     .parent = "upsSelectClose",
     .kind = WidgetKind::TEXT,
     .rect = {0, 10, 160, 30},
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
    {"freeResultNextText", "Next"},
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

plat::SceneObject& panelChild(plat::SceneObject& parent, std::string name, plat::Rect rect,
                              plat::Color color) {
  plat::SceneObject& o = parent.scene().create(std::move(name));
  o.addComponent<plat::RectTransform>(rect, parent.getComponent<plat::RectTransform>());
  o.addComponent<plat::ImageWidget>().setColor(color);
  return o;
}

// The slot cell's texts in the window's sizes, made before the cell makes them itself; its
// empty-slot mark shows as a word.
void slotTexts(Pages::UpsOfFreeBattlePreparePrefab& slot) {
  slot.text("playerNo", {10, 8, 60, 30}, 26);
  slot.text("playerOrCpu", {80, 12, 100, 26}, 20);
  slot.text("name", {10, 70, 170, 30}, 22);
  slot.text("level", {10, 110, 90, 26}, 20);
  slot.text("plus", {100, 110, 80, 26}, 20);
  slot.text("star", {10, 146, 170, 26}, 18);
  slot.text("owner", {10, 240, 170, 26}, 16);
  slot.text("emptyEffect", {10, 110, 170, 30}, 22).setText("(空き)");
}

// The screens' data over the system object's libraries as they are when asked (the fights'
// registry is made with the first fight).
class ZorqScreenData final : public Pages::FightScreenData {
 public:
  explicit ZorqScreenData(sys::ZorqSystem& z) : z_(z) {}
  std::array<const course::Chapter*, 7> worlds() override { return libraries().worlds(); }
  const course::Course* courseOf(std::int32_t w, std::int32_t s) override {
    return libraries().courseOf(w, s);
  }
  const course::EventBattleGroup* eventBattleGroupOf(const course::EventBattleGroupLibraryKey& k) override {
    return libraries().eventBattleGroupOf(k);
  }
  const player::ItemLibrary* items() override { return z_.itemLibrary; }
  fight::Facilitator* facilitatorOf(std::int32_t fid) override { return libraries().facilitatorOf(fid); }

 private:
  Pages::LibraryFightScreenData libraries() {
    return Pages::LibraryFightScreenData(z_.chapterLibrary, z_.courseLibrary, z_.eventBattleGroupLibrary,
                                         z_.itemLibrary, z_.facilitatorManager.get());
  }
  sys::ZorqSystem& z_;
};

// The twelve persons' grid of a character dialog: a tap on an owned one hands its key on; a
// person the player does not own is dimmed (its tap is refused by the dialog).
class PersonGrid final : public plat::Component {
 public:
  using Pick = std::function<void(const player::PersonLibraryKey&)>;
  PersonGrid(sys::ZorqSystem& zorq, Pick pick) : zorq_(zorq), pick_(std::move(pick)) {}

  void build() {
    const auto& keys = player::PersonLibraryKey::values();
    for (std::size_t i = 0; i < keys.size() && i < 12; ++i) {
      const float x = 20.0f + 125.0f * static_cast<float>(i % 6);
      const float y = 60.0f + 140.0f * static_cast<float>(i / 6);
      plat::SceneObject& cell =
          panelChild(object(), object().name() + ".person" + std::to_string(i), {x, y, 115, 128}, kSlot);
      const player::PersonLibraryKey* key = keys[i];
      cell.addComponent<plat::ButtonWidget>().addClickListener([this, key] { pick_(*key); });
      plat::SceneObject& label = object().scene().create(cell.name() + ".name");
      label.addComponent<plat::RectTransform>(plat::Rect{0, 44, 115, 40},
                                              cell.getComponent<plat::RectTransform>());
      auto& text = label.addComponent<plat::TextWidget>(std::string(key->name()));
      text.setFontSize(18);
      cells_.push_back({key, cell.getComponent<plat::ImageWidget>(), &text});
    }
  }

 protected:
  void onUpdate() override {
    player::User* user = zorq_.usr();
    for (Cell& c : cells_) {
      const player::Person* person = zorq_.personLibrary ? zorq_.personLibrary->get(c.key) : nullptr;
      if (person) c.label->setText(person->nameLocalized.loc());
      const bool owned = user && user->characterBox.get(*c.key);
      c.label->setColor(owned ? kWhite : plat::Color{1, 1, 1, 0.3f});
      c.face->setColor(owned ? kSlot : plat::Color{0.12f, 0.14f, 0.2f, 1});
    }
  }

 private:
  struct Cell {
    const player::PersonLibraryKey* key;
    plat::ImageWidget* face;
    plat::TextWidget* label;
  };
  sys::ZorqSystem& zorq_;
  Pick pick_;
  std::vector<Cell> cells_;
};

// The friend list has nobody to list here, so it completes as soon as it opens.
class FriendListCompletion final : public plat::Component {
 public:
  explicit FriendListCompletion(Pages::FreeBattleFriendUpsSelDialog& dialog) : dialog_(dialog) {}

 protected:
  void onUpdate() override { dialog_.onClickComplete(); }

 private:
  Pages::FreeBattleFriendUpsSelDialog& dialog_;
};

// Four prizes at a time: the list is moved up by whole pages and the prizes off the panel are
// hidden (the desktop's widgets are not clipped).
class PrizeScroller final : public plat::Component {
 public:
  static constexpr int kRows = 4;
  static constexpr float kScale = 0.75f;
  // The prizes are made at every refresh, after the character dialog: they are hidden while it
  // is open, lest they be drawn over it.
  PrizeScroller(Pages::ChallengeModePrepare& page, plat::RectTransform& scaler, plat::SceneObject& dialog,
                plat::TextWidget* pageText)
      : page_(page), scaler_(scaler), dialog_(dialog), pageText_(pageText) {}
  // Whether each shown prize is won, beside its row (a cell's marks have no picture here).
  void markTexts(plat::SceneObject& panel) {
    for (int r = 0; r < kRows; ++r) {
      plat::SceneObject& o = panel.scene().create("prizeWon" + std::to_string(r));
      const float y = 30 + (-Pages::ChallengeModePrepare::ITEM_LT_Y +
                            Pages::ChallengeModePrepare::ITEM_INTERVAL * static_cast<float>(r)) *
                               kScale;
      o.addComponent<plat::RectTransform>(plat::Rect{500, y, 100, 20},
                                          panel.getComponent<plat::RectTransform>());
      auto& text = o.addComponent<plat::TextWidget>();
      text.setFontSize(14);
      marks_[static_cast<std::size_t>(r)] = &text;
    }
  }
  void move(int pages) {
    const int count = static_cast<int>(page_.itemPrefabs.size());
    const int last = count > 0 ? (count - 1) / kRows : 0;
    page_index_ = std::clamp(page_index_ + pages, 0, last);
  }

 protected:
  void onLateUpdate() override {
    const int first = page_index_ * kRows;
    scaler_.rect.y = -static_cast<float>(first) * Pages::ChallengeModePrepare::ITEM_INTERVAL * kScale;
    const int count = static_cast<int>(page_.itemPrefabs.size());
    for (int i = 0; i < count; ++i) {
      Pages::ChallengePrizePrefab* cell = page_.itemPrefabs[static_cast<std::size_t>(i)];
      if (cell) cell->object().setActive(!dialog_.active() && i >= first && i < first + kRows);
    }
    for (int r = 0; r < kRows; ++r) {
      plat::TextWidget* mark = marks_[static_cast<std::size_t>(r)];
      if (!mark) continue;
      const int i = first + r;
      Pages::ChallengePrizePrefab* cell =
          i < count ? page_.itemPrefabs[static_cast<std::size_t>(i)] : nullptr;
      mark->object().setActive(cell != nullptr && !dialog_.active());
      if (!cell) continue;
      const bool won = cell->marked("acquired");
      mark->setText((won ? sys::LstringLib::ACQUIRED : sys::LstringLib::NOT_YET).lstring().loc());
      mark->setColor(won ? kGold : plat::Color{0.85f, 0.9f, 1, 0.6f});
    }
    if (pageText_ && count > 0)
      pageText_->setText(std::to_string(first + 1) + "-" + std::to_string(std::min(first + kRows, count)) +
                         " / " + std::to_string(count));
  }

 private:
  Pages::ChallengeModePrepare& page_;
  plat::RectTransform& scaler_;
  plat::SceneObject& dialog_;
  plat::TextWidget* pageText_;
  std::array<plat::TextWidget*, kRows> marks_{};
  int page_index_ = 0;
};

// The page of the groups on air tells which of them it shows.
class EventBattlePaging final : public plat::Component {
 public:
  EventBattlePaging(Pages::ViewParam& vp, plat::TextWidget* text) : vp_(vp), text_(text) {}

 protected:
  void onLateUpdate() override {
    if (!text_) return;
    const auto n = static_cast<std::int32_t>(vp_.nowOnAirEventBattleEBGKeys.size());
    if (n == 0) {
      text_->setText("開催中のイベントバトルはありません");
      return;
    }
    const std::int32_t first = vp_.eventBattleSelIndex;
    text_->setText(std::to_string(first + 1) +
                   (first + 1 < n ? "-" + std::to_string(first + 2) : std::string()) + " / " +
                   std::to_string(n));
  }

 private:
  Pages::ViewParam& vp_;
  plat::TextWidget* text_;
};

// What the game's own start does around these screens, for a launch mode that opens one of them.
class LaunchStandIns final : public plat::Component {
 public:
  static constexpr int kLoadingFrames = 30;
  LaunchStandIns(sys::ZorqSystem& zorq, Pages::ViewManager& vm, bool sampleSchedule)
      : zorq_(zorq), vm_(vm), sampleSchedule_(sampleSchedule) {}

 protected:
  void onUpdate() override {
    if (!zorq_.iisLoaded() || !zorq_.viewParam) return;
    if (!prepared_ && sys::giveStarterPartyIfNone(zorq_)) {
      prepared_ = true;
      if (sampleSchedule_ && zorq_.viewParam->nowOnAirEventBattleEBGKeys.empty()) sampleOnAir();
    }
    // The loading page before a fight: a second, then the fight page.
    if (vm_.currentPage != &Pages::RPT::LOADING_TO_FIGHT) {
      loading_ = 0;
      return;
    }
    if (++loading_ == kLoadingFrames) vm_.pageChangeStartCoroutine(&Pages::RPT::FIGHT_WINDOW, 0.25f);
  }

 private:
  void sampleOnAir() {
    auto& keys = zorq_.viewParam->nowOnAirEventBattleEBGKeys;
    using K = course::EventBattleGroupLibraryKey;
    for (const K* key : {&K::STRONG_FLADE, &K::STRONG_ARIA, &K::HARDEST_01, &K::HARDEST_02, &K::BOSS_RUSH})
      keys.push_back(key);
    zorq_.engine().log().write("event battles: no schedule on air, showing a sample of five groups");
  }

  sys::ZorqSystem& zorq_;
  Pages::ViewManager& vm_;
  bool sampleSchedule_;
  bool prepared_ = false;
  int loading_ = 0;
};

}  // namespace

bool ModeScreens::isScreen(std::string_view launch) {
  return launch == "FREE_BATTLE_PREP" || launch == "CHALLENGE_PREP" || launch == "EVENT_BATTLE_SEL";
}

ModeScreens::ModeScreens(plat::Scene& scene, sys::ZorqSystem& zorq, Pages::ViewManager& vm,
                         std::string launch) {
  data_ = std::make_unique<ZorqScreenData>(zorq);
  routes_ = std::make_unique<Pages::PageManagerRoutes>(vm, *data_);

  // ---------------------------------------------------------------- the pages and their cells
  const plat::BuiltScene built = plat::buildScene(scene, kTable);
  labelInEnglish(built, kEnglishLabels);
  plat::SceneObject& prepare = *built.find("freeBattlePrepare");
  std::vector<Pages::UpsOfFreeBattlePreparePrefab*> slots;
  for (int i = 0; i < 4; ++i) {
    plat::SceneObject& o = panelChild(prepare, "freeBattleSlot" + std::to_string(i),
                                      {40.0f + 210.0f * static_cast<float>(i), 100, 190, 290}, kSlot);
    auto& slot = o.addComponent<Pages::UpsOfFreeBattlePreparePrefab>();
    slotTexts(slot);
    o.addComponent<plat::ButtonWidget>().addClickListener([s = &slot, r = routes_.get()] { s->onClick(*r); });
    slots.push_back(&slot);
  }
  prepare.addComponent<Pages::FreeBattlePreparePage>(*routes_, slots);

  plat::SceneObject& freeResult = *built.find("fightResultForFree");
  plat::SceneObject& rowsPanel = *built.find("freeResultRows");
  std::vector<Pages::UpsOfFreeBattleResultPrefab*> rows;
  for (int i = 0; i < 4; ++i) {
    auto& row = Pages::instantiateCell<Pages::UpsOfFreeBattleResultPrefab>(
        rowsPanel, "freeResultRow" + std::to_string(i),
        plat::Rect{20, 20.0f + 56.0f * static_cast<float>(i), 680, 50});
    row.text("playerNo", {0, 0, 60, 30}, 24);
    row.text("ranking", {60, 0, 80, 30}, 24);
    rows.push_back(&row);
  }
  freeResult.addComponent<Pages::FightResultPageForFree>(
      *data_, *routes_,
      Pages::FightResultPageIF::OutcomeWidgets{widget<plat::TextWidget>(built, "freeResultWin"),
                                               widget<plat::TextWidget>(built, "freeResultLose"),
                                               widget<plat::TextWidget>(built, "freeResultExit"),
                                               widget<plat::TextWidget>(built, "freeResultChallenge")},
      rows);

  plat::SceneObject& challenge = *built.find("challengeModePrepare");
  Pages::ChallengeModePrepare::Widgets cw;
  cw.bestRecordText = widget<plat::TextWidget>(built, "bestRecordText");
  cw.totalRecordText = widget<plat::TextWidget>(built, "totalRecordText");
  cw.bestRecordUps = &Pages::instantiateCell<Pages::UpsPrefab>(*built.find("challengeRecordPanel"),
                                                               "bestRecordUps", plat::Rect{20, 90, 190, 110});
  cw.bestRecordUps->text("name", {0, 0, 190, 28}, 22);
  cw.bestRecordUps->text("level", {0, 32, 95, 24}, 18);
  cw.bestRecordUps->text("plus", {95, 32, 95, 24}, 18);
  cw.bestRecordUps->text("star", {0, 60, 190, 24}, 16);
  cw.itemListGo = built.find("prizeList");
  // The prize rows' own units (112 a row, the first at x 213) scaled into the panel.
  plat::SceneObject& scaler = scene.create("prizeListScaler");
  auto& scalerRect = scaler.addComponent<plat::RectTransform>(
      plat::Rect{-150, 0, 0, 0}, cw.itemListGo->getComponent<plat::RectTransform>());
  scalerRect.localScale = plat::Scale3{PrizeScroller::kScale, PrizeScroller::kScale, 1};
  cw.itemListScalerGo = &scaler;

  plat::SceneObject& events = *built.find("eventBattleSel");
  std::array<Pages::EventBattleGroupPrefab*, 2> groups{};
  for (int g = 0; g < 2; ++g) {
    plat::SceneObject& o = panelChild(events, "eventBattleGroup" + std::to_string(g),
                                      {60.0f + 400.0f * static_cast<float>(g), 76, 380, 350}, kPanel);
    auto& group = o.addComponent<Pages::EventBattleGroupPrefab>();
    group.text("ebgName", {10, 8, 360, 30}, 22);
    for (int c = 0; c < Pages::EventBattleGroupPrefab::kCourseIcons; ++c) {
      plat::SceneObject& iconObject = panelChild(o, o.name() + ".course" + std::to_string(c),
                                                 {15, 50.0f + 72.0f * static_cast<float>(c), 350, 64}, kSlot);
      auto& icon = iconObject.addComponent<Pages::EventBattleCourseIconPrefab>();
      icon.text("label", {10, 4, 330, 26}, 18);
      icon.text("name", {10, 32, 250, 26}, 18);
      // The course's marks show as words.
      icon.text("nonVisibleEffect", {260, 4, 80, 26}, 16).setText("未開放");
      icon.text("clearedEffect", {260, 32, 80, 26}, 16).setText("CLEAR");
      iconObject.addComponent<plat::ButtonWidget>().addClickListener([i = &icon] { i->onClick(); });
      group.coursePrefabs.push_back(&icon);
    }
    groups[static_cast<std::size_t>(g)] = &group;
  }
  events.addComponent<Pages::EventBattleSelPage>(*data_, *routes_, groups, built.find("eventLeftArrow"),
                                                 built.find("eventRightArrow"));
  if (zorq.viewParam)
    events.addComponent<EventBattlePaging>(*zorq.viewParam,
                                           widget<plat::TextWidget>(built, "eventBattlePageText"));

  // ---------------------------------------------------------------- the slot's source dialog
  const plat::BuiltScene sourceBuilt = plat::buildScene(scene, kSourceDialogTable);
  labelInEnglish(sourceBuilt, kEnglishLabels);
  plat::SceneObject& upsSelect = *sourceBuilt.find("freeBattleUpsSelectDialog");
  auto& copy = panelChild(upsSelect, "upsSelectCopy", {30, 60, 190, 290}, kSlot)
                   .addComponent<Pages::UpsOfFreeBattlePreparePrefab>();
  copy.notClickable = true;
  slotTexts(copy);
  upsSelect.addComponent<Pages::FreeBattleUpsSelectDialog>(*routes_, &copy);

  // ---------------------------------------------------------------- the grids and the notice
  const plat::BuiltScene gridBuilt = plat::buildScene(scene, kGridDialogTable);
  labelInEnglish(gridBuilt, kEnglishLabels);
  plat::SceneObject& myCharSel = *gridBuilt.find("freeBattleMyCharSel12_dialog");
  auto& myChars = myCharSel.addComponent<Pages::FreeBattleMyCharSelDialog12>(*routes_);
  myCharSel
      .addComponent<PersonGrid>(zorq,
                                [d = &myChars](const player::PersonLibraryKey& k) { d->onClickPerson(k); })
      .build();
  plat::SceneObject& friendSel = *gridBuilt.find("freeBattleFriendUpsSel_dialog");
  friendSel.addComponent<FriendListCompletion>(
      friendSel.addComponent<Pages::FreeBattleFriendUpsSelDialog>(*routes_));
  plat::SceneObject* noFriend = gridBuilt.find("freeBattleNoFriendDialog");
  widget<plat::ButtonWidget>(gridBuilt, "noFriendClose")->addClickListener([noFriend] {
    noFriend->setActive(false);
  });
  plat::SceneObject& charSel = *gridBuilt.find("challengeCharSel");
  cw.charSelDialog = &charSel.addComponent<Pages::ChallengeCharSelDialog12>(*routes_);
  charSel
      .addComponent<PersonGrid>(
          zorq, [d = cw.charSelDialog](const player::PersonLibraryKey& k) { d->onClickPerson(k); })
      .build();
  widget<plat::ButtonWidget>(gridBuilt, "challengeCharSelClose")->addClickListener([d = cw.charSelDialog] {
    d->close();
  });
  // A dialog takes every tap on it: none reaches the page's controls under it.
  for (plat::SceneObject* dialog : {&upsSelect, &myCharSel, noFriend, &charSel})
    dialog->addComponent<plat::ButtonWidget>();

  auto& challengePage = challenge.addComponent<Pages::ChallengeModePrepare>(zorq.itemLibrary, cw);
  auto& scroller = challenge.addComponent<PrizeScroller>(challengePage, scalerRect, charSel,
                                                         widget<plat::TextWidget>(built, "prizePage"));
  scroller.markTexts(*built.find("prizePanel"));
  widget<plat::ButtonWidget>(built, "prizeUp")->addClickListener([s = &scroller] { s->move(-1); });
  widget<plat::ButtonWidget>(built, "prizeDown")->addClickListener([s = &scroller] { s->move(1); });

  for (const plat::BuiltScene* b : {&built, &sourceBuilt, &gridBuilt}) Pages::bindPageScene(*b, vm);

  if (!isScreen(launch)) return;
  scene.create("ModeScreensLaunch").addComponent<LaunchStandIns>(zorq, vm, launch == "EVENT_BATTLE_SEL");
  if (launch == "FREE_BATTLE_PREP") {
    launchPage_ = &Pages::RPT::FREE_BATTLE_PREPARE;
    shown_ = &prepare;
  } else if (launch == "CHALLENGE_PREP") {
    launchPage_ = &Pages::RPT::CHALLENGE_MODE_PREPARE;
    shown_ = &challenge;
  } else {
    launchPage_ = &Pages::RPT::EVENT_BATTLE_SEL;
    shown_ = &events;
  }
}

ModeScreens::~ModeScreens() = default;

}  // namespace app
