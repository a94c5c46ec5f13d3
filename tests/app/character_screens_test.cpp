// The character screens in the window's scene, over the booted player's record as the
// character-screen launch leaves it (the starter party, its first character selected), driven
// through the pointer router as the window hands it the mouse: the settings' sliders heard at
// once, and a badge worn on its board and taken off again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../boot/booted_game.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/skill.h"
#include "app/launch_pages.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/plus.h"
#include "fight/stats/status.h"
#include "media/audio_manager.h"
#include "platform/fade_overlay.h"
#include "platform/headless/recording_renderers.h"
#include "platform/pointer_router.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/tutorial_phase.h"
#include "player/course_library_key.h"
#include "player/items/item_box.h"
#include "player/record/ally_person.h"
#include "player/record/user.h"
#include "player/story_flag.h"
#include "render/renders.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

using Pages::RPT;

struct CharacterWindow {
  boottest::BootedGame game{boottest::BootedGame::kRecordSounds};
  plat::headless::RecordingRenderers sprites;
  render::Renders renders{sprites};
  std::unique_ptr<app::PageScene> screen;
  plat::PointerRouter pointer{game.engine.scene()};

  explicit CharacterWindow(const std::string& launch) {
    app::LaunchChoice choice;
    choice.game = true;
    choice.systemLanguage = "Japanese";
    choice.characterScreen = launch;
    screen = std::make_unique<app::PageScene>(game.engine, *game.zorq, renders, choice, nullptr);
  }
  Pages::ViewManager& vm() { return screen->viewManager(); }
  player::User& user() { return *game.zorq->usr(); }
  plat::SceneObject* find(std::string_view name) { return game.engine.scene().findByName(name); }
  static bool shown(plat::SceneObject* o) {
    if (!o) return false;
    for (plat::RectTransform* t = o->getComponent<plat::RectTransform>(); t; t = t->parent())
      if (!t->object().active()) return false;
    return true;
  }
  bool until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) game.engine.tick();
    return done();
  }
  // The mouse pressed and released at the middle of the object; false when it is not the one
  // under the pointer there.
  bool click(std::string_view name) {
    plat::SceneObject* o = find(name);
    if (!shown(o)) return false;
    const plat::Rect r = o->getComponent<plat::RectTransform>()->screenRect();
    return clickAt(r.x + r.w / 2, r.y + r.h / 2, o);
  }
  bool clickAt(float x, float y, plat::SceneObject* expected) {
    if (pointer.targetAt(x, y) != expected) return false;
    pointer.move(x, y, plat::PointerKind::MOUSE);
    pointer.down(x, y, plat::PointerKind::MOUSE);
    pointer.up(x, y, plat::PointerKind::MOUSE);
    game.engine.runFrames(2);
    return true;
  }
  std::string text(std::string_view name) {
    plat::SceneObject* o = find(name);
    auto* t = o ? o->getComponent<plat::TextWidget>() : nullptr;
    return t ? t->text() : std::string();
  }
};

TEST(CharacterScreens, TheSettingsSlidersSetTheVolumesAsTheyMove) {
  CharacterWindow w("CONFIG");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(w.until([&] { return CharacterWindow::shown(w.find("configDialog")); }, 900));
  EXPECT_EQ(w.vm().currentPage, &RPT::CHAR_SEL_12);
  EXPECT_EQ(w.text("configBgmValue"), "7");
  const sys::AudioManager& audio = *w.game.audioManager;

  // Three steps down on the music, one up on the effects: the settings and the sources follow in
  // the same frame, the music at its full page factor.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.click("configBgmDown"));
  ASSERT_TRUE(w.click("configSeUp"));
  EXPECT_FLOAT_EQ(w.user().config.bgmVolume, 4);
  EXPECT_FLOAT_EQ(w.user().config.seVolume, 8);
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 0.4f);
  for (const auto& source : audio.seSourceList()) EXPECT_FLOAT_EQ(source->volume(), 0.8f);
  EXPECT_EQ(w.text("configBgmValue"), "4");

  // Dragged to the slider's right end and past it: full volume, no more.
  plat::SceneObject* slider = w.find("configBgm");
  const plat::Rect r = slider->getComponent<plat::RectTransform>()->screenRect();
  w.pointer.down(r.x + 2, r.y + r.h / 2, plat::PointerKind::MOUSE);
  w.pointer.move(r.x + r.w + 40, r.y + r.h / 2, plat::PointerKind::MOUSE);
  w.pointer.up(r.x + r.w + 40, r.y + r.h / 2, plat::PointerKind::MOUSE);
  w.game.engine.runFrames(2);
  EXPECT_FLOAT_EQ(w.user().config.bgmVolume, 10);
  EXPECT_FLOAT_EQ(audio.bgmSource().volume(), 1.0f);

  // The frame rate moves between 30 and 60 only.
  ASSERT_TRUE(w.click("configFpsDown"));
  EXPECT_FLOAT_EQ(w.user().config.targetFps, 30);
  ASSERT_TRUE(w.click("configFpsUp"));
  ASSERT_TRUE(w.click("configFpsUp"));
  EXPECT_FLOAT_EQ(w.user().config.targetFps, 60);

  ASSERT_TRUE(w.click("configClose"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("configDialog")));
}

TEST(CharacterScreens, ABadgeIsWornFromItsBoardAndTakenOffAgain) {
  CharacterWindow w("BADGE_EDIT");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(
      w.until([&] { return w.vm().currentPage == &RPT::BADGE_EDIT && !w.screen->fade().running(); }, 900));
  player::AllyPerson* ups = w.game.zorq->viewParam->selectedUps();
  ASSERT_NE(ups, nullptr);
  const actions::BadgeLibrary& badges = *w.game.zorq->badgeLibrary;
  const actions::Badge& hpUp = *badges.get(fight::BadgeLibraryKey::HP_UP);
  // The board starts on the first board's S1, HP UP; not owned, it stays off.
  EXPECT_EQ(w.text("badgeDetailName"), hpUp.name().loc());
  ASSERT_TRUE(w.click("badgeEditWear"));
  EXPECT_FALSE(ups->hasBadge(&hpUp));
  EXPECT_EQ(w.text("badgeDetailMessage"), "このバッジを持っていません");

  w.user().badgeBox.regist(badges, fight::BadgeLibraryKey::HP_UP);
  const double hpBefore = ups->badgeEffect().statusUpMap.get(&fight::Status::HP);
  ASSERT_TRUE(w.click("badgeEditWear"));
  EXPECT_TRUE(ups->hasBadge(&hpUp));
  EXPECT_EQ(ups->badgeEffect().statusUpMap.get(&fight::Status::HP), hpBefore + 200);
  EXPECT_EQ(w.text("badgeCell0Note"), "装備中");

  // Another board, then back to the first one's S1 to take it off.
  ASSERT_TRUE(w.click("badgeGroup2"));
  EXPECT_NE(w.text("badgeDetailName"), hpUp.name().loc());
  ASSERT_TRUE(w.click("badgeGroup0"));
  ASSERT_TRUE(w.click("badgeEditRelease"));
  EXPECT_FALSE(ups->hasBadge(&hpUp));
  EXPECT_EQ(ups->badgeEffect().statusUpMap.get(&fight::Status::HP), hpBefore);
}

}  // namespace

namespace {

TEST(CharacterScreens, ALongPressOpensTheCharactersPortfolioWhichFollowsItsCounter) {
  CharacterWindow w("CHAR_SEL");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(
      w.until([&] { return w.vm().currentPage == &RPT::CHAR_SEL_12 && !w.screen->fade().running(); }, 900));
  // Aria, the starter party's first, is the grid's fourth person.
  plat::SceneObject* cell = w.find("charSelCell3");
  ASSERT_TRUE(CharacterWindow::shown(cell));
  const plat::Rect r = cell->getComponent<plat::RectTransform>()->screenRect();
  w.pointer.down(r.x + 10, r.y + 10, plat::PointerKind::MOUSE);
  w.game.engine.runFrames(25);  // held past half a second
  w.pointer.up(r.x + 10, r.y + 10, plat::PointerKind::MOUSE);
  w.game.engine.runFrames(2);
  ASSERT_TRUE(CharacterWindow::shown(w.find("upsPortfolio")));
  EXPECT_EQ(w.vm().currentPage, &RPT::CHAR_SEL_12);  // the release was no tap
  EXPECT_EQ(w.text("portfolioName"), "アリア");
  // Another character's opening shows that one at once.
  player::AllyPerson* flade = w.user().characterBox.get(player::PersonLibraryKey::FLADE);
  ASSERT_NE(flade, nullptr);
  w.vm().openUpsPortfolioDialog(flade);
  w.game.engine.runFrames(1);
  EXPECT_EQ(w.text("portfolioName"), flade->person->nameLocalized.loc());
  ASSERT_TRUE(CharacterWindow::shown(w.find("portfolioFace")));
  EXPECT_EQ(w.find("portfolioFace")->getComponent<plat::ImageWidget>()->sprite(),
            flade->person->faceSprite());
  ASSERT_TRUE(w.click("portfolioClose"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("upsPortfolio")));
  // A tap still opens the status page.
  ASSERT_TRUE(w.click("charSelCell3"));
  EXPECT_TRUE(w.until([&] { return w.vm().currentPage == &RPT::CHAR_STATUS; }, 60));
}

}  // namespace

namespace {

TEST(CharacterScreens, TheAutoSetAsksFirstThenSetsAndAsksForOneSave) {
  CharacterWindow w("SKILL_EDIT");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(
      w.until([&] { return w.vm().currentPage == &RPT::SKILL_EDIT && !w.screen->fade().running(); }, 900));
  player::AllyPerson* ups = w.game.zorq->viewParam->selectedUps();
  ASSERT_NE(ups, nullptr);
  // Everything taken off first, through the page: the slot, then はずす, for all 24.
  for (int i = 0; i < 24; ++i) {
    ASSERT_TRUE(w.click("skillSlot" + std::to_string(i)));
    ASSERT_TRUE(w.click("skillEditTakeOff"));
  }
  EXPECT_EQ(ups->calcUsedCost(), 0);
  EXPECT_EQ(w.text("skillSlot0Text"), "A  -");

  // No: nothing changes.
  ASSERT_TRUE(w.click("skillEditAuto"));
  ASSERT_TRUE(CharacterWindow::shown(w.find("skillAutoSetConfirm")));
  ASSERT_TRUE(w.click("skillAutoSetNo"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("skillAutoSetConfirm")));
  EXPECT_EQ(ups->calcUsedCost(), 0);

  // Yes: the setter fills the slots within the budget, the page shows them, one local save.
  const std::int64_t saves = w.vm().localSaveCount;
  ASSERT_TRUE(w.click("skillEditAuto"));
  ASSERT_TRUE(w.click("skillAutoSetYes"));
  w.game.engine.runFrames(2);
  EXPECT_FALSE(CharacterWindow::shown(w.find("skillAutoSetConfirm")));
  EXPECT_EQ(w.vm().localSaveCount, saves + 1);
  EXPECT_GT(ups->calcUsedCost(), 0);
  EXPECT_LE(ups->calcUsedCost(), ups->calcMaxCost());
  const actions::Skill* a = ups->currentSkill(&fight::ActionType::PLANE, &actions::FighterActionAlias::A);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(w.text("skillSlot0Text"), "A  " + a->name.loc());
}

}  // namespace

namespace {

using player::CourseLibraryKey;

// The tutorial's end, and a refresh of the pages that show its locks.
void endTutorial(CharacterWindow& w) {
  w.user().history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
  w.vm().pageUpdateCount += 1;
  w.game.engine.runFrames(2);
}

bool pageSettled(CharacterWindow& w, const RPT& page) {
  return w.until([&] { return w.vm().currentPage == &page && !w.screen->fade().running(); }, 900);
}

TEST(CharacterScreens, ThePlusRecombinationOpensWithItsStoryFlagMovesCountsAndIsPaidAfterAYes) {
  CharacterWindow w("CHAR_STATUS");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(pageSettled(w, RPT::CHAR_STATUS));
  player::AllyPerson* ups = w.game.zorq->viewParam->selectedUps();
  ASSERT_NE(ups, nullptr);
  ups->plusManager.add(fight::Plus(&fight::Status::HP, 2));
  EXPECT_EQ(w.find("statusPinup")->getComponent<plat::ImageWidget>()->sprite(), ups->person->pinupSprite());
  // Before the seventh world's last course the entry is there but does nothing.
  ASSERT_TRUE(w.click("statusPlusEdit"));
  w.game.engine.runFrames(30);
  EXPECT_EQ(w.vm().currentPage, &RPT::CHAR_STATUS);
  w.user().storyFlagBox.done({Story::StoryFlag(CourseLibraryKey::W_07_08)}, nullptr);
  ASSERT_TRUE(w.click("statusPlusEdit"));
  ASSERT_TRUE(pageSettled(w, RPT::PLUS_EDIT));
  EXPECT_EQ(w.text("plusEditCount0"), "+2");

  // HP's two counts onto the speed (the last status).
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(w.click("plusEditTake0"));
  ASSERT_TRUE(w.click("plusEditPut7"));
  // One still in hand: the recombination is refused and nothing is asked.
  ASSERT_TRUE(w.click("plusEditRecombine"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("plusEdit_confirmDialog")));
  ASSERT_TRUE(w.click("plusEditPut7"));
  EXPECT_EQ(w.text("plusEditChange7"), "(+2)");
  w.user().asset.money = 3000;
  const std::int64_t saves = w.vm().localSaveCount;
  ASSERT_TRUE(w.click("plusEditRecombine"));
  ASSERT_TRUE(CharacterWindow::shown(w.find("plusEdit_confirmDialog")));
  // A no changes nothing.
  ASSERT_TRUE(w.click("plusEditConfirmNo"));
  EXPECT_EQ(ups->currentPlusNumOf(&fight::Status::HP), 2);
  ASSERT_TRUE(w.click("plusEditRecombine"));
  ASSERT_TRUE(w.click("plusEditConfirmYes"));
  EXPECT_EQ(ups->currentPlusNumOf(&fight::Status::HP), 0);
  EXPECT_EQ(ups->currentPlusNumOf(&fight::Status::SP), 2);
  EXPECT_EQ(w.user().asset.money, 2000);
  EXPECT_EQ(w.vm().localSaveCount, saves + 1);
  // The footer's back button, over the page's own, leads to the status page.
  ASSERT_TRUE(w.click("footerBackButton"));
  EXPECT_TRUE(w.until([&] { return w.vm().currentPage == &RPT::CHAR_STATUS; }, 120));
}

TEST(CharacterScreens, TheMainMenusItemSaleOpensAfterTheTutorialAndSellsTheChosenItemsAfterAYes) {
  CharacterWindow w("CHAR_SEL");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(pageSettled(w, RPT::CHAR_SEL_12));
  w.vm().goMainMenu();
  ASSERT_TRUE(pageSettled(w, RPT::MAIN_MENU));
  ASSERT_TRUE(w.click("itemSellButton"));
  w.game.engine.runFrames(30);
  EXPECT_EQ(w.vm().currentPage, &RPT::MAIN_MENU);  // still in the tutorial
  endTutorial(w);
  ASSERT_TRUE(w.click("itemSellButton"));
  ASSERT_TRUE(pageSettled(w, RPT::ITEM_SELL));

  // A long press shows the first item's detail; its close goes back to the sale.
  const std::size_t before = w.user().itemBox.list.size();
  ASSERT_GE(before, 2u);
  plat::SceneObject* cell = w.find("itemSellItem0");
  ASSERT_TRUE(CharacterWindow::shown(cell));
  const plat::Rect r = cell->getComponent<plat::RectTransform>()->screenRect();
  w.pointer.down(r.x + 10, r.y + 10, plat::PointerKind::MOUSE);
  w.game.engine.runFrames(25);
  w.pointer.up(r.x + 10, r.y + 10, plat::PointerKind::MOUSE);
  w.game.engine.runFrames(2);
  ASSERT_TRUE(CharacterWindow::shown(w.find("itemDetail_dialog")));
  EXPECT_FALSE(w.text("itemDetailName").empty());
  ASSERT_TRUE(w.click("itemDetailClose"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("itemDetail_dialog")));
  EXPECT_EQ(w.vm().currentPage, &RPT::ITEM_SELL);

  // Nothing chosen: nothing is asked.
  ASSERT_TRUE(w.click("itemSellSell"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("itemSellConfirm")));
  ASSERT_TRUE(w.click("itemSellItem0"));
  ASSERT_TRUE(w.click("itemSellSell"));
  ASSERT_TRUE(CharacterWindow::shown(w.find("itemSellConfirm")));
  ASSERT_TRUE(w.click("itemSellConfirmNo"));
  EXPECT_EQ(w.user().itemBox.list.size(), before);
  ASSERT_TRUE(w.click("itemSellSell"));
  const std::int32_t coins = w.user().asset.money;
  const std::int64_t saves = w.vm().localSaveCount;
  ASSERT_TRUE(w.click("itemSellConfirmYes"));
  EXPECT_EQ(w.user().itemBox.list.size(), before - 1);
  EXPECT_GT(w.user().asset.money, coins);
  EXPECT_EQ(w.vm().localSaveCount, saves + 1);
}

TEST(CharacterScreens, TheOtherMenuLeadsToTheProfileAndTheBoxExpansionNoticeSaysWhichBoxGrew) {
  CharacterWindow w("CHAR_SEL");
  ASSERT_TRUE(w.game.ready);
  ASSERT_TRUE(pageSettled(w, RPT::CHAR_SEL_12));
  w.vm().goMainMenu();
  ASSERT_TRUE(pageSettled(w, RPT::MAIN_MENU));
  // The party window shows its characters' own pictures: the leader's pin-up, the others' faces.
  EXPECT_EQ(w.find("pinupGo")->getComponent<plat::ImageWidget>()->sprite(), "person/Aria/pinup.png");
  EXPECT_EQ(w.find("subAGo")->getComponent<plat::ImageWidget>()->sprite(), "person/Flade/face.png");
  endTutorial(w);
  ASSERT_TRUE(w.click("otherButton"));
  ASSERT_TRUE(CharacterWindow::shown(w.find("otherMenuDialog")));
  ASSERT_TRUE(w.click("otherProfileButton"));
  ASSERT_TRUE(pageSettled(w, RPT::PROFILE));
  EXPECT_FALSE(CharacterWindow::shown(w.find("otherMenuDialog")));
  EXPECT_EQ(w.text("profileName"), w.user().identity.name);
  EXPECT_EQ(w.text("profileComment"), w.user().config.comment);

  w.vm().openExpanCompleteDialog(true);
  w.game.engine.runFrames(1);
  ASSERT_TRUE(CharacterWindow::shown(w.find("expanCompleteDialog")));
  EXPECT_EQ(w.text("expanCompleteTitle"), "フレンド枠を拡張しました");
  EXPECT_EQ(w.text("expanCompleteCapacity"), "上限 " + std::to_string(w.user().friendBox.friendNumMax));
  ASSERT_TRUE(w.click("expanCompleteClose"));
  EXPECT_FALSE(CharacterWindow::shown(w.find("expanCompleteDialog")));
  w.vm().openExpanCompleteDialog(false);
  w.game.engine.runFrames(1);
  EXPECT_EQ(w.text("expanCompleteTitle"), "アイテム枠を拡張しました");
  ASSERT_TRUE(w.click("expanCompleteClose"));
  ASSERT_TRUE(w.click("footerBackButton"));
  EXPECT_TRUE(w.until([&] { return w.vm().currentPage == &RPT::MAIN_MENU; }, 120));
}

}  // namespace
