// The quest course on the fight page in the window's scene (--launch FIGHT), headless: the fight's
// end is settled into the player's record once, and the result page that follows shows what the
// fight gained.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../boot/booted_game.h"
#include "app/launch_pages.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/win_or_lose.h"
#include "fight/seams/fight_event_manager.h"
#include "harness/direct_fight.h"
#include "platform/headless/recording_renderers.h"
#include "platform/scene_object.h"
#include "player/catalog/item_key.h"
#include "player/catalog/item_library_enum_key.h"
#include "player/items/item_box.h"
#include "player/items/item_library.h"
#include "player/record/user.h"
#include "render/renders.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_result_page.h"
#include "ui/framework/page_object.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace {

std::int32_t held(const player::User& user, const player::Item* item) {
  std::int32_t n = 0;
  for (const auto& entry : user.itemBox.list)
    if (entry && entry->item == item) ++n;
  return n;
}

TEST(FightToResult, AWonCourseFightReachesTheRecordOnceAndTheResultPageShowsItsGains) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  plat::headless::RecordingRenderers sprites;
  render::Renders renders(sprites);
  sys::FightControl control = sys::FightControl::CPU;
  app::LaunchChoice choice;
  choice.fightPage = true;
  choice.control = &control;
  app::PageScene screen(game.engine, *game.zorq, renders, choice, {});
  Pages::ViewManager& vm = screen.viewManager();
  Pages::FightPage* page = screen.fightPage();
  ASSERT_NE(page, nullptr);
  for (int i = 0; i < 3000 && (!page->fight() || page->fight()->frame < 40); ++i) game.engine.tick();
  ASSERT_NE(page->fight(), nullptr);
  ASSERT_GE(page->fight()->frame, 40);
  EXPECT_EQ(vm.currentPage, &Pages::RPT::FIGHT_WINDOW);

  // What the fight has gained so far, and two more coins-exp-and-items as if picked up.
  fight::Facilitator& f = *page->facilitator();
  auto* tx = dynamic_cast<player::User*>(f.transactionParam.user.get());
  ASSERT_NE(tx, nullptr);
  player::User& user = *game.zorq->usr();
  player::Item* found = game.zorq->itemLibrary->get(player::ItemKey(player::ItemLibraryEnumKey::REBORN_STAR));
  ASSERT_NE(found, nullptr);
  tx->asset.money += 321;
  tx->growth.exp += 45;
  tx->itemBox.itemGet(found);
  const std::size_t itemsGained = tx->itemBox.list.size();
  const std::int64_t moneyBefore = user.asset.money;
  const double expBefore = user.growth.exp;
  const std::int32_t heldBefore = held(user, found);

  f.eventManager->registFightEnd(f, fight::WinOrLose::WIN);
  for (int i = 0; i < 200 && vm.currentPage != &Pages::RPT::FIGHT_RESULT; ++i) game.engine.tick();
  ASSERT_EQ(vm.currentPage, &Pages::RPT::FIGHT_RESULT);
  EXPECT_EQ(page->outcome(), &fight::WinOrLose::WIN);
  EXPECT_TRUE(f.end);

  // The fight's own record is what the result page shows; the player's record took it once.
  Pages::ViewParam& vp = *game.zorq->viewParam;
  ASSERT_EQ(vp.selUserForFightResult.get(), tx);
  const std::int64_t coins = tx->asset.money;
  const double exp = tx->growth.exp;
  EXPECT_GE(coins, 321);
  EXPECT_EQ(user.asset.money, moneyBefore + coins);
  EXPECT_DOUBLE_EQ(user.growth.exp, expBefore + exp);
  EXPECT_EQ(held(user, found), heldBefore + 1);
  ASSERT_EQ(vp.gainedItemList.size(), itemsGained);

  // A second end of the same fight, and frames on the result page, change nothing.
  f.eventManager->registFightEnd(f, fight::WinOrLose::LOSE);
  game.engine.runFrames(30);
  EXPECT_EQ(user.asset.money, moneyBefore + coins);
  EXPECT_DOUBLE_EQ(user.growth.exp, expBefore + exp);
  EXPECT_EQ(held(user, found), heldBefore + 1);

  plat::SceneObject* resultObject = vm.object(Pages::PageObject::fightResult);
  ASSERT_NE(resultObject, nullptr);
  auto* result = resultObject->getComponent<Pages::FightResultPage>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(resultObject->active());
  ASSERT_NE(result->w.coin, nullptr);
  EXPECT_EQ(result->w.coin->text(), std::to_string(coins));
  EXPECT_EQ(result->w.exp->text(), std::to_string(static_cast<std::int64_t>(exp)));
  ASSERT_EQ(result->itemPrefabs.size(), itemsGained);
  bool shown = false;
  for (const Pages::ItemOfFightResultPrefab* cell : result->itemPrefabs)
    shown = shown || cell->textOf("name") == found->name().loc();
  EXPECT_TRUE(shown) << "the picked-up item is in the grid";
}

}  // namespace
