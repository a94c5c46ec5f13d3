// Free battle and challenge preparation: the first visit's slots, the start rule, the slot's
// sources, what a unit holds; the challenge's best record and holder, its total and the prize
// list's layout, and the challenger's choice.
#include <gtest/gtest.h>

#include "../fight/fight_rig.h"
#include "input/fight_controller_type.h"
#include "player/catalog/person_library_key.h"
#include "player/kinds/challenge_prize_item.h"
#include "player/record/ally_person.h"
#include "player/record/party.h"
#include "player/record/user_views.h"
#include "ui/battles/challenge_prepare.h"
#include "ui/battles/free_battle_prepare.h"

namespace Pages::fighttest {
namespace {

using K = player::PersonLibraryKey;

class FreeBattle : public FightRig {
 protected:
  FreeBattle() {
    player_.identity.name = "Kai";
    // ARIA is owned before FLADE but the party holds FLADE, so the first slot shows whether the
    // party or the order of owning decides.
    own(player_, K::ARIA);
    own(player_, K::FLADE);
    // The party shares the character in the box and does not copy it, which is why the tests can
    // compare pointers.
    player_.partyBox.parties.push_back(player::Party("PARTY 01", 1, {player_.characterBox.shared(K::FLADE)}));
    plat::SceneObject& root = *vm.object(PageObject::freeBattlePrepare);
    for (int i = 0; i < 4; ++i)
      slots.push_back(cell<UpsOfFreeBattlePreparePrefab>("slot" + std::to_string(i), &root));
    page = &root.addComponent<FreeBattlePreparePage>(routes, slots);
    plat::SceneObject& selectRoot = *vm.object(PageObject::freeBattleUpsSelectDialog);
    select = &selectRoot.addComponent<FreeBattleUpsSelectDialog>(
        routes, cell<UpsOfFreeBattlePreparePrefab>("copy", &selectRoot));
    mine = &vm.object(PageObject::freeBattleMyCharSel12_dialog)
                ->addComponent<FreeBattleMyCharSelDialog12>(routes);
    friends = &vm.object(PageObject::freeBattleFriendUpsSel_dialog)
                   ->addComponent<FreeBattleFriendUpsSelDialog>(routes);
    // Plays the part of the real opener: it makes the tapped slot the current one and then updates
    // the dialog. The order matters, because the dialog shows a copy of the current slot.
    routes.hooks["openFreeBattleUpsSelectDialog"] = [this] {
      vp.currentUpsOfFreeBattlePreparePrefab = routes.slot;
      select->pageUpdate();
    };
    // The first visit happens here, so the party, the slots and the page must all be in place
    // before it.
    vm.pageChangeAction(&RPT::FREE_BATTLE_PREPARE);
    ticks(1);
  }
  // Fills the slot from the user's own characters through the source dialog.
  void put(int slot, const K& key) {
    slots[static_cast<std::size_t>(slot)]->onClick(routes);
    select->onClickMyCharSel();
    mine->onClickPerson(key);
  }
  std::vector<UpsOfFreeBattlePreparePrefab*> slots;
  FreeBattlePreparePage* page = nullptr;
  FreeBattleUpsSelectDialog* select = nullptr;
  FreeBattleMyCharSelDialog12* mine = nullptr;
  FreeBattleFriendUpsSelDialog* friends = nullptr;
};

TEST_F(FreeBattle, TheFirstVisitPutsThePartysFirstMemberInSlotOneAndTheRestAreEmptyCpus) {
  EXPECT_EQ(slots[0]->textOf("playerNo"), "1P");
  EXPECT_EQ(slots[0]->textOf("playerOrCpu"), "PLAYER");
  EXPECT_EQ(slots[0]->ups().get(), player_.characterBox.get(K::FLADE));
  EXPECT_EQ(slots[0]->textOf("owner"), "Kai");
  EXPECT_FALSE(slots[0]->marked("switchArrows"));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(slots[static_cast<std::size_t>(i)]->textOf("playerNo"), std::to_string(i + 1) + "P");
    EXPECT_EQ(slots[static_cast<std::size_t>(i)]->textOf("playerOrCpu"), "CPU");
    EXPECT_EQ(slots[static_cast<std::size_t>(i)]->ups(), nullptr);
    EXPECT_TRUE(slots[static_cast<std::size_t>(i)]->marked("emptyEffect"));
  }
  // Start at once: one unit, nothing happens.
  page->goFight();
  EXPECT_TRUE(routes.calls.empty());
  // The unit list is filled even though the fight does not start, so a filled list is no sign of a
  // start.
  EXPECT_EQ(vp.freeBattleUpsUnits.size(), 1u);
}

TEST_F(FreeBattle, TwoFilledSlotsStartAndEveryoneButPlayerOneIsOnTheCpu) {
  // Chosen to differ from AUTO, so that player one's controller can be told from that of the CPU
  // fighters.
  player_.config.fightControllerType = &input::FightControllerType::KEYJOY;
  put(2, K::ARIA);
  // The character dialog opens on top of the source dialog and closes before it.
  EXPECT_EQ(routes.calls,
            (std::vector<std::string>{"openFreeBattleUpsSelectDialog", "openFreeBattleMyCharSel12Dialog",
                                      "closeFreeBattleMyCharSel12Dialog", "closeFreeBattleUpsSelectDialog"}));
  // The source dialog showed a copy of the slot being edited.
  EXPECT_EQ(select->uofbpp->textOf("playerNo"), "3P");
  // Cleared so that the next comparison sees the call made by goFight() alone.
  routes.calls.clear();
  page->goFight();
  EXPECT_EQ(routes.calls, std::vector<std::string>{"goLoadingFight FREE_BATTLE"});
  // The empty slots give no unit, so the second unit comes from the third slot. Its player number
  // is still 3: numbers follow the slot and not the place in this list.
  ASSERT_EQ(vp.freeBattleUpsUnits.size(), 2u);
  auto* p1 = dynamic_cast<FreeBattleUpsUnit*>(vp.freeBattleUpsUnits[0].get());
  auto* p3 = dynamic_cast<FreeBattleUpsUnit*>(vp.freeBattleUpsUnits[1].get());
  // Both casts are checked before use, since a unit of another type would give null.
  ASSERT_TRUE(p1 && p3);
  EXPECT_EQ(p1->playerNumber, 1);
  EXPECT_EQ(p1->controllerType, player_.config.fightControllerType);
  EXPECT_EQ(p3->playerNumber, 3);
  EXPECT_EQ(p3->controllerType, &input::FightControllerType::AUTO);
  EXPECT_EQ(p3->ups.get(), player_.characterBox.get(K::ARIA));
  EXPECT_EQ(&p3->teamType(), &fight::TeamType::FREE_BATTLE_FIGHTER);
  EXPECT_EQ(p3->providers(), std::vector<fight::TeamMember*>{p3->ups.get()});
  EXPECT_EQ(p3->tagNum(), 1);
  EXPECT_EQ(p3->resultRanking, 0);
  // The same character may stand in several slots; slot 1 emptied leaves two CPU fighters.
  slots[0]->onClick(routes);
  select->onClickNoJoin();
  put(1, K::ARIA);
  put(3, K::ARIA);
  page->goFight();
  // Slots 2P, 3P and 4P all hold ARIA; choosing a character again does not take it out of the slot
  // where it already stands.
  ASSERT_EQ(vp.freeBattleUpsUnits.size(), 3u);
  // With slot 1 empty nobody inherits the user's controller, not even the first unit in the list.
  for (const auto& u : vp.freeBattleUpsUnits)
    EXPECT_EQ(dynamic_cast<FreeBattleUpsUnit*>(u.get())->controllerType, &input::FightControllerType::AUTO);
  // The choices stay for the next visit.
  vm.pageChangeAction(&RPT::MAIN_MENU);
  vm.pageChangeAction(&RPT::FREE_BATTLE_PREPARE);
  ticks(1);
  // The slot stays empty on the second visit: the party's first member is put in on the first
  // visit and not again.
  EXPECT_EQ(slots[0]->ups(), nullptr);
  EXPECT_EQ(slots[1]->ups().get(), player_.characterBox.get(K::ARIA));
}

TEST_F(FreeBattle, AFriendFillsTheSlotAndWithoutOneTheNoticeShowsAndTheSlotStays) {
  slots[1]->onClick(routes);
  select->onClickFriendSel();
  friends->onClickComplete();  // nobody to list
  EXPECT_EQ(slots[1]->ups(), nullptr);
  player::FriendData rin;
  rin.identity = {9, "Rin"};
  rin.leaderPerson = "ARIA";
  rin.upses.push_back(player::AllyPerson::allyPerson(nullptr, persons.get(K::ARIA)));
  // The list and the choice are set by hand with pointers to the local record, which therefore has
  // to live until the last use of the dialog.
  friends->listed = {&rin};
  friends->confirmFriend = &rin;
  // The slot tapped at the start is still the current one, so the friend goes into it without a
  // second tap.
  friends->onClickComplete();
  EXPECT_EQ(slots[1]->ups(), rin.upses[0]);
  // The owner shown is the friend, not the user.
  EXPECT_EQ(slots[1]->textOf("owner"), "Rin");
  // The notice comes from the attempt with nobody listed. The source dialog was closed by that
  // attempt and by the successful one, hence the two closings counted below.
  EXPECT_EQ(std::count(routes.calls.begin(), routes.calls.end(), "openFreeBattleNoFriendDialog"), 1);
  EXPECT_EQ(std::count(routes.calls.begin(), routes.calls.end(), "closeFreeBattleUpsSelectDialog"), 2);
  // A key the user does not own is ignored by the grid.
  mine->onClickPerson(K::LILY);
  EXPECT_EQ(slots[1]->ups(), rin.upses[0]);
  // A slot set not clickable ignores taps.
  slots[2]->notClickable = true;
  // Earlier taps have already left calls in the list, so its size is compared and not its
  // emptiness.
  const std::size_t calls = routes.calls.size();
  slots[2]->onClick(routes);
  EXPECT_EQ(routes.calls.size(), calls);
}

class Challenge : public FightRig {
 protected:
  // Wires the widgets but does not update the page: each test first sets up characters and records
  // and then calls pageUpdate() itself.
  Challenge() {
    plat::SceneObject& root = *vm.object(PageObject::challengeModePrepare);
    ChallengeModePrepare::Widgets w;
    w.bestRecordText = text("best", &root);
    w.bestRecordUps = cell<UpsPrefab>("holder", &root);
    w.totalRecordText = text("total", &root);
    w.itemListGo = &child("list", &root);
    w.itemListScalerGo = &child("scaler", w.itemListGo);
    w.charSelDialog = &child("charSel", &root).addComponent<ChallengeCharSelDialog12>(routes);
    page = &root.addComponent<ChallengeModePrepare>(&items, w);
  }
  ChallengeModePrepare* page = nullptr;
};

TEST_F(Challenge, ANewPlayerSeesNoughtsNoHolderAndTwentyNinePrizesNotAcquired) {
  // One character is owned, so the missing holder comes from the lack of a record and not from an
  // empty box.
  own(player_, K::ARIA);
  page->pageUpdate();
  EXPECT_EQ(page->w.bestRecordText->text(), "0体");
  EXPECT_EQ(page->w.totalRecordText->text(), "0体");
  EXPECT_FALSE(page->w.bestRecordUps->object().active());
  ASSERT_EQ(page->itemPrefabs.size(), 29u);
  // The list is 112 high for each prize: 29 * 112 = 3248.
  EXPECT_EQ(page->w.itemListGo->getComponent<plat::RectTransform>()->rect.h, 3248);
  for (std::size_t i = 0; i < page->itemPrefabs.size(); ++i) {
    const plat::Rect r = page->itemPrefabs[i]->object().getComponent<plat::RectTransform>()->rect;
    EXPECT_EQ(r.x, 213);
    // With i = 2 this gives 15 + 224 = 239.
    EXPECT_EQ(r.y, 15 + 112 * static_cast<float>(i));  // -15 - 112 i with y upward
    EXPECT_TRUE(page->itemPrefabs[i]->marked("notAcquired"));
  }
  // The rows follow the order of values(), so row 0 belongs to the first prize.
  const player::ChallengePrizeItem& first = *player::ChallengePrizeItem::values()[0];
  EXPECT_EQ(page->itemPrefabs[0]->textOf("condition"), first.acquirePredText().ja);
  EXPECT_NE(page->itemPrefabs[0]->textOf("name").find(" × " + std::to_string(first.num)), std::string::npos);
  // A refresh rebuilds the list: still 29, and a prize won shows as acquired.
  player_.history.acquiredPrizes.push_back(std::string(first.name()));
  page->pageUpdate();
  // The old rows have to go before the new ones are made; without that the second update would
  // leave 58.
  ASSERT_EQ(page->itemPrefabs.size(), 29u);
  EXPECT_TRUE(page->itemPrefabs[0]->marked("acquired"));
  EXPECT_FALSE(page->itemPrefabs[1]->marked("acquired"));
}

TEST_F(Challenge, TheFirstOfTwoEqualRecordsHoldsItAndAnOwnedTapStartsAtOnce) {
  // ARIA comes first with 12 and FLADE equals it, so an equal record does not displace the earlier
  // holder.
  own(player_, K::ARIA).challengeBestRecord = 12;
  own(player_, K::FLADE).challengeBestRecord = 12;
  // Differs on purpose from 12 + 12 = 24: the total is read from the history and is not added up
  // from the characters.
  player_.history.challengeTotal = 40;
  // Set before the update, which makes the texts; in English the numbers stand without the counter
  // word.
  sys::CurrentLocale::set(&sys::Locale::EN);
  page->pageUpdate();
  EXPECT_EQ(page->w.bestRecordText->text(), "12");
  EXPECT_EQ(page->w.totalRecordText->text(), "40");
  EXPECT_TRUE(page->w.bestRecordUps->object().active());
  EXPECT_EQ(page->w.bestRecordUps->textOf("name"), persons.get(K::ARIA)->nameLocalized.en);
  page->openCharSel();
  EXPECT_TRUE(page->w.charSelDialog->object().active());
  // LILY is not owned, so the tap starts no fight and makes no unit.
  page->w.charSelDialog->onClickPerson(K::LILY);
  EXPECT_TRUE(routes.calls.empty());
  EXPECT_EQ(vp.challengeModeUpsUnit, nullptr);
  // FLADE is not the holder shown on the page, so the fighter comes from the tap and not from the
  // record.
  page->w.charSelDialog->onClickPerson(K::FLADE);
  EXPECT_EQ(routes.calls, std::vector<std::string>{"goLoadingFight CHALLENGE_MODE"});
  EXPECT_FALSE(page->w.charSelDialog->object().active());
  auto* unit = dynamic_cast<ChallengeModeUpsUnit*>(vp.challengeModeUpsUnit.get());
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->ups.get(), player_.characterBox.get(K::FLADE));
  EXPECT_EQ(&unit->teamType(), &fight::TeamType::CHALLENGE_MODE_FIGHTER);
  EXPECT_EQ(unit->providers().size(), 1u);
}

}  // namespace
}  // namespace Pages::fighttest
