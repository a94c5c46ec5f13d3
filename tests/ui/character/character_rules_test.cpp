// The rules behind the character screens, over the whole catalogue and an owned character: a
// skill set on a slot and taken off, the automatic setter, badges worn and released under the
// cost rule, the power-up mix's order and its coins, the party edit's limits, and the items of a
// kind among chosen cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../player/catalogue_fixture.h"
#include "actions/skills/badge.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill_set_disable_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/stats/status.h"
#include "player/catalog/person_library_key.h"
#include "player/items/item_box.h"
#include "player/kinds/exp_food.h"
#include "player/kinds/reborn_star.h"
#include "player/record/party.h"
#include "ui/character/badge_edit_page.h"
#include "ui/character/char_power_up.h"
#include "ui/character/party_edit_page.h"
#include "ui/character/skill_edit_page.h"

namespace {

using A = actions::FighterActionAlias;
using BK = fight::BadgeLibraryKey;
using EK = player::ItemLibraryEnumKey;
using K = actions::SkillLibraryKey;
using PK = player::PersonLibraryKey;
using Pages::BadgeEditPage;
using Pages::CharPowerUp;
using Pages::PartyEditPage;
using Pages::SkillEditPage;

// Gives each test a player past the tutorial and that player's Flade. The page rules are called
// directly on these objects, without building a page.
class CharacterRules : public player_test::Catalogue {
 protected:
  // Members are initialised in the order they are declared, so user must stay declared above
  // flade, whose initialiser already uses it.
  CharacterRules() : user(playerAfterTutorial()), flade(own(user, PK::FLADE)) {}
  // The skill edit's slot of the kind and alias.
  static const SkillEditPage::Slot& slot(const fight::ActionType& type, const fight::ActionAlias& alias) {
    // Types and aliases are compared by address, so only the shared constants match. The returned
    // reference points into the list from slots(), which therefore has to outlast this call.
    for (const auto& s : SkillEditPage::slots())
      if (s.type == &type && s.alias == &alias) return s;
    // A pair without a slot ends the test with an error, so a mistyped alias can't pass for a
    // refused skill.
    throw std::logic_error("no such slot");
  }
  // Gives null both when the type has no map yet and when its map has nothing at the alias, so a
  // test needn't tell the two apart.
  const actions::Skill* setOn(const fight::ActionType& type, const fight::ActionAlias& alias) {
    const auto* m = flade.skillBox().setSkillMap.map.find(&type);
    return m ? m->get(&alias) : nullptr;
  }
  // The returned pointer shares ownership, so a test can still read the item after a mix has taken
  // it out of the box.
  std::shared_ptr<player::ItemInstance> give(const EK& key) { return user.itemBox.itemGet(&item(player::ItemKey(key))); }

  player::User& user;
  player::AllyPerson& flade;
};

// ---------------------------------------------------------------- skill edit

TEST_F(CharacterRules, ASkillGoesOnASlotOnlyWhenItMayAndTakingItOffEmptiesTheSlot) {
  // Learning comes first; otherwise the answers below would be the one for an unlearned skill, as
  // for the kick further down.
  flade.skillBox().learnSkill(&K::PUNCH_RUSH);
  const actions::Skill& punch = *skills.get(K::PUNCH_RUSH);
  // The same learned skill is refused on B and accepted on A, so the refusal comes from the slot's
  // command. A refused skill must also leave the slot as it was.
  EXPECT_EQ(SkillEditPage::setSkill(flade, skills, slot(fight::ActionType::PLANE, A::B), punch).name(),
            "TTF_COMMAND_NG");
  EXPECT_EQ(setOn(fight::ActionType::PLANE, A::B), nullptr);
  EXPECT_EQ(SkillEditPage::setSkill(flade, skills, slot(fight::ActionType::PLANE, A::A), punch).name(),
            "TTTT_ALL_OK");
  EXPECT_EQ(setOn(fight::ActionType::PLANE, A::A), &punch);
  // A skill not learned stays off, whatever the slot.
  const actions::Skill& kick = *skills.get(K::KICK_RUSH);
  EXPECT_EQ(SkillEditPage::setSkill(flade, skills, slot(fight::ActionType::PLANE, A::B), kick).name(), "TF_LEARN_NG");
  EXPECT_EQ(setOn(fight::ActionType::PLANE, A::B), nullptr);

  EXPECT_TRUE(SkillEditPage::takeOff(flade, slot(fight::ActionType::PLANE, A::A)));
  EXPECT_EQ(setOn(fight::ActionType::PLANE, A::A), nullptr);
  // The alias's entry itself is gone, not kept with a null skill. The map for PLANE remains even
  // when its last entry goes, which is why the result of find can be used directly.
  EXPECT_FALSE(flade.skillBox().setSkillMap.map.find(&fight::ActionType::PLANE)->ContainsKey(&A::A));
  // A second removal finds nothing and reports false, so the return value tells whether anything
  // changed.
  EXPECT_FALSE(SkillEditPage::takeOff(flade, slot(fight::ActionType::PLANE, A::A)));
}

TEST_F(CharacterRules, TheAutomaticSetterFillsTheSlotsWithinTheBudget) {
  flade.skillBox().learnSkill(&K::PUNCH_RUSH);
  SkillEditPage::autoSet(flade, autoSetter);
  EXPECT_EQ(setOn(fight::ActionType::PLANE, A::A), skills.get(K::PUNCH_RUSH));
  // One skill may fill several slots: the setter puts the same punch on the plain A and on the
  // jump's.
  EXPECT_EQ(setOn(fight::ActionType::SPECIAL, A::JUMP_A), skills.get(K::PUNCH_RUSH));
  EXPECT_EQ(setOn(fight::ActionType::PLANE, A::B), nullptr);  // nothing learned has a B branch
  // Equality is allowed: the setter may spend the budget to the last point, but not go past it.
  EXPECT_LE(flade.calcUsedCost(), flade.calcMaxCost());
}

TEST_F(CharacterRules, TheSkillTextIsTheAssistTextWhenTheKeyHasOneElseThePower) {
  flade.skillBox().learnSkill(&K::PUNCH_RUSH);
  const std::string power = SkillEditPage::skillText(flade, *skills.get(K::PUNCH_RUSH), slot(fight::ActionType::PLANE, A::A));
  // Searches for the power text instead of comparing the whole, so other wording around it is
  // accepted. The 1 is the skill level the power is worked out for.
  EXPECT_NE(power.find(skills.get(K::PUNCH_RUSH)->powerText(&A::A, 1, *flade.personElements())), std::string::npos);
  for (const K* key : K::values()) {
    // The assist text is an optional function on the key, so it is tested before it is called.
    // Keys without a skill in the table are passed over, because skills.get gives null for them.
    if (!key->assistSkillTextBySkillLevel || !skills.get(*key)) continue;
    flade.skillBox().learnSkill(key);
    EXPECT_EQ(SkillEditPage::skillText(flade, *skills.get(*key), slot(fight::ActionType::PLANE, A::A)),
              key->assistSkillTextBySkillLevel(1))
        << key->name();
    // One key with an assist text is enough to show that it takes the place of the power.
    break;
  }
}

// ---------------------------------------------------------------- badges

TEST_F(CharacterRules, ABadgeIsWornOnlyWhenOwnedAndWithinTheBudgetAndRebuildsTheEffect) {
  const actions::Badge& hpUp = *badges.get(BK::HP_UP);
  // Ownership is looked at in the player's badge box, not on the character, so the badge has to be
  // registered there before it can be worn.
  EXPECT_EQ(BadgeEditPage::wear(user.badgeBox, flade, badges, hpUp), BadgeEditPage::Result::NOT_OWNED);
  user.badgeBox.regist(badges, BK::HP_UP);
  EXPECT_EQ(BadgeEditPage::wear(user.badgeBox, flade, badges, hpUp), BadgeEditPage::Result::DONE);
  EXPECT_TRUE(flade.hasBadge(&hpUp));
  // The effect is read straight after wearing, with no separate refresh: wear has already rebuilt
  // it. Release does the same, which brings the sum from 200 back to 0.
  EXPECT_EQ(flade.badgeEffect().statusUpMap.get(&fight::Status::HP), 200);
  EXPECT_EQ(BadgeEditPage::release(flade, badges, hpUp), BadgeEditPage::Result::DONE);
  EXPECT_FALSE(flade.hasBadge(&hpUp));
  EXPECT_EQ(flade.badgeEffect().statusUpMap.get(&fight::Status::HP), 0);

}

TEST_F(CharacterRules, WearingStopsAtTheBudget) {
  // Every badge owned, worn one after another (the costly ones first) until the budget refuses one.
  std::vector<const actions::Badge*> all;
  // Badges of negative cost are left out, since wearing one would enlarge the budget in the middle
  // of the run.
  for (const BK* key : BK::values())
    if (const actions::Badge* b = badges.get(*key); b && b->cost() > 0) {
      user.badgeBox.regist(badges, *key);
      all.push_back(b);
    }
  // Costly first, so the budget runs short early. The stable sort keeps badges of equal cost in
  // catalogue order, so the run is the same each time.
  std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->cost() > b->cost(); });
  const actions::Badge* refused = nullptr;
  for (const actions::Badge* b : all) {
    // Read before wearing, because a successful wear lowers it.
    const std::int32_t rest = flade.calcRestCost();
    const BadgeEditPage::Result r = BadgeEditPage::wear(user.badgeBox, flade, badges, *b);
    // Checks both directions at once: a badge is worn exactly when the rest covers its cost. With
    // 5 left, a cost of 5 goes on and a cost of 6 is refused. The loop carries on after a refusal,
    // as a cheaper badge may still fit.
    EXPECT_EQ(r == BadgeEditPage::Result::DONE, rest >= b->cost()) << b->key().name();
    if (r == BadgeEditPage::Result::COST_NG && !refused) refused = b;
  }
  // Without a refusal the limit would not have been reached and the test would show nothing about
  // it. Stopping here also keeps the null pointer out of the check below.
  ASSERT_NE(refused, nullptr) << "the badges all fit a level-1 budget of " << flade.calcMaxCost();
  EXPECT_FALSE(flade.hasBadge(refused));
  EXPECT_LE(flade.calcUsedCost(), flade.calcMaxCost());
}

TEST_F(CharacterRules, ABadgeOfNegativeCostComesOffOnlyWhenTheBudgetStaysCovered) {
  const actions::Badge* negative = nullptr;
  // Any badge of negative cost will do; the last one in the catalogue's order is kept.
  for (const BK* key : BK::values())
    if (const actions::Badge* b = badges.get(*key); b && b->cost() < 0) negative = b;
  ASSERT_NE(negative, nullptr);
  user.badgeBox.regist(badges, negative->key());
  ASSERT_EQ(BadgeEditPage::wear(user.badgeBox, flade, badges, *negative), BadgeEditPage::Result::DONE);
  // Worn, it gives budget back; spend more than the budget without it would allow.
  EXPECT_TRUE(flade.costOkOnRelease(*negative));
  // With no skills set by this test yet, the budget can spare what the badge gives, so it comes
  // off. It is then worn again for the second half.
  EXPECT_EQ(BadgeEditPage::release(flade, badges, *negative), BadgeEditPage::Result::DONE);
  ASSERT_EQ(BadgeEditPage::wear(user.badgeBox, flade, badges, *negative), BadgeEditPage::Result::DONE);
  flade.skillBox().learnSkill(&K::PUNCH_RUSH);
  // Tries the punch on every slot and ignores the answers: slots that refuse it stay as they are,
  // and the rest use up budget.
  for (const auto& s : SkillEditPage::slots()) SkillEditPage::setSkill(flade, skills, s, *skills.get(K::PUNCH_RUSH));
  // Taking the badge off lowers the rest by the amount it gave. With a cost of -3 and a rest of 2,
  // the rest would fall to -1, so the release is refused; a rest of 3 would end at 0 and be
  // allowed.
  if (flade.calcRestCost() < -negative->cost()) {
    EXPECT_EQ(BadgeEditPage::release(flade, badges, *negative), BadgeEditPage::Result::COST_NG);
    EXPECT_TRUE(flade.hasBadge(negative));
  }
}

// ---------------------------------------------------------------- power-up

TEST_F(CharacterRules, TheRebornStarComesFirstThenTheOthersThenTheLevelsAndTheCoinsArePaidOnce) {
  // Set to level 100 because a star can't be chosen below it.
  flade._growth.exp = 30000;
  flade._growth.level = 100;
  const auto food = give(EK::EXP_600);
  const auto star = give(EK::REBORN_STAR);
  // Chosen food first: the star is used before it all the same.
  const std::vector<std::shared_ptr<player::ItemInstance>> chosen{food, star};
  // Worked out before the mix, since the price depends on the character and the mix changes its
  // level and star rank. Both items are priced for the character as it stands now, not for the one
  // the star leaves behind.
  const std::int32_t cost = CharPowerUp::coinCost(flade, chosen);
  EXPECT_EQ(cost, food->item->asMixable()->coinCost(flade) + star->item->asMixable()->coinCost(flade));
  // The five coins over make the payment exact: a second charge or a wrong total could not leave
  // 5.
  user.asset.money = cost + 5;
  const CharPowerUp::Result r = CharPowerUp::complete(user, flade, chosen, services());
  EXPECT_EQ(r.outcome, CharPowerUp::Outcome::DONE);
  EXPECT_TRUE(r.rebornStarUsed);
  EXPECT_EQ(user.asset.money, 5);
  EXPECT_EQ(flade.starRank, 2);
  // Shows the order. The star first clears the experience and the food then adds 600; the other
  // way round, 30000 + 600 would be cleared and the food wasted.
  EXPECT_DOUBLE_EQ(flade._growth.exp, 600);
  // The level is worked out anew from the remaining experience. The next check makes sure that 600
  // is enough to leave level 1, so the food's gain really reached the level.
  EXPECT_EQ(flade._growth.level, flade._growth.levelOfExp(600));
  EXPECT_GT(flade._growth.level, 1);
  EXPECT_TRUE(user.itemBox.list.empty());
}

TEST_F(CharacterRules, AnUnaffordableMixIsRefusedWholeAndNothingIsPaidOrUsed) {
  const auto food = give(EK::EXP_2000);
  const std::vector<std::shared_ptr<player::ItemInstance>> chosen{food, give(EK::EXP_600)};
  // One coin short, the closest case that must still be refused.
  user.asset.money = CharPowerUp::coinCost(flade, chosen) - 1;
  // Money and experience are noted before the call, so that any partial payment or gain would
  // show.
  const std::int32_t money = user.asset.money;
  const double exp = flade._growth.exp;
  const CharPowerUp::Result r = CharPowerUp::complete(user, flade, chosen, services());
  EXPECT_EQ(r.outcome, CharPowerUp::Outcome::NOT_ENOUGH_COINS);
  EXPECT_EQ(user.asset.money, money);
  EXPECT_DOUBLE_EQ(flade._growth.exp, exp);
  EXPECT_EQ(user.itemBox.list.size(), 2u);
  // An empty choice has its own outcome, so it is not reported as a mix that was done for no
  // coins.
  EXPECT_EQ(CharPowerUp::complete(user, flade, {}, services()).outcome, CharPowerUp::Outcome::NOTHING_CHOSEN);
}

TEST_F(CharacterRules, ASecondRebornStarAndAStarBelowLevelHundredCannotBeChosen) {
  const auto star = give(EK::REBORN_STAR);
  // Nothing is chosen yet, so only the character's level can be the reason here. The same call
  // succeeds once the level is 100.
  EXPECT_FALSE(CharPowerUp::canChoose(flade, *star->item, {}));
  flade._growth.exp = 30000;
  flade._growth.level = 100;
  EXPECT_TRUE(CharPowerUp::canChoose(flade, *star->item, {}));
  const std::vector<std::shared_ptr<player::ItemInstance>> one{star};
  // The second star is another instance from the box, yet it is refused: the limit is on the kind
  // of item among the chosen, not on picking the same one twice.
  EXPECT_FALSE(CharPowerUp::canChoose(flade, *give(EK::REBORN_STAR)->item, one));
}

TEST_F(CharacterRules, ItemsOfOneKindAmongTheChosenCells) {
  // The null stands for a cell with nothing in it, which the selection has to step over.
  const std::vector<std::shared_ptr<player::ItemInstance>> cells{give(EK::EXP_600), give(EK::REBORN_STAR),
                                                                 nullptr, give(EK::EXP_200)};
  // The result holds the items' own pointers, not copies, so it can be compared with what the
  // cell's instance refers to.
  EXPECT_EQ(Pages::toSpecificItems<player::RebornStar>(cells),
            (std::vector<const player::RebornStar*>{dynamic_cast<const player::RebornStar*>(cells[1]->item)}));
  // Asked for the base type, every filled cell matches, so only the null drops out of the four.
  EXPECT_EQ(Pages::toSpecificItems<player::Item>(cells).size(), 3u);
}

// ---------------------------------------------------------------- party edit

TEST_F(CharacterRules, APartyTakesFourMembersOnceEachAndATagCountOfOneToFour) {
  player::Party party("PARTY 01", 1, {user.characterBox.shared(PK::FLADE)});
  for (const PK* key : {&PK::ARIA, &PK::AIR, &PK::FLARE, &PK::RIONA}) own(user, *key);
  // Refused even for the slot Flade already holds, so putting a member on its own place counts as
  // a duplicate and not as a successful exchange.
  EXPECT_EQ(PartyEditPage::putMember(user, party, 0, user.characterBox.shared(PK::FLADE)),
            PartyEditPage::Result::ALREADY_IN);
  // Slots 1, 2 and 3 each equal the number of members at that moment, so these calls append and
  // leave no gap.
  EXPECT_EQ(PartyEditPage::putMember(user, party, 1, user.characterBox.shared(PK::ARIA)), PartyEditPage::Result::DONE);
  EXPECT_EQ(PartyEditPage::putMember(user, party, 2, user.characterBox.shared(PK::AIR)), PartyEditPage::Result::DONE);
  EXPECT_EQ(PartyEditPage::putMember(user, party, 3, user.characterBox.shared(PK::FLARE)), PartyEditPage::Result::DONE);
  // A fifth is refused, in any slot past the four.
  EXPECT_EQ(PartyEditPage::putMember(user, party, 4, user.characterBox.shared(PK::RIONA)),
            PartyEditPage::Result::OUT_OF_RANGE);
  ASSERT_EQ(party.members.size(), 4u);
  // Into a taken slot, the member is exchanged in its place.
  EXPECT_EQ(PartyEditPage::putMember(user, party, 1, user.characterBox.shared(PK::RIONA)), PartyEditPage::Result::DONE);
  std::vector<const player::AllyPerson*> members;
  for (const auto& m : party.members) members.push_back(m.get());
  // Riona stands at index 1, where Aria was, and the other three keep their places. The order is
  // part of the check, as whole lists are compared.
  EXPECT_EQ(members, (std::vector<const player::AllyPerson*>{user.characterBox.get(PK::FLADE), user.characterBox.get(PK::RIONA),
                                                            user.characterBox.get(PK::AIR), user.characterBox.get(PK::FLARE)}));

  struct Case {
    std::int32_t tagNum;
    PartyEditPage::Result result;
    std::int32_t after;
  };
  // The rows run on one party, so each starts from the count the row before left: 0 is refused and
  // keeps the 1 from the constructor, 4 is taken, 5 is refused and keeps 4, and 1 is taken again.
  for (const Case& c : {Case{0, PartyEditPage::Result::OUT_OF_RANGE, 1}, Case{4, PartyEditPage::Result::DONE, 4},
                        Case{5, PartyEditPage::Result::OUT_OF_RANGE, 4}, Case{1, PartyEditPage::Result::DONE, 1}}) {
    EXPECT_EQ(PartyEditPage::changeTagNum(user, party, c.tagNum), c.result) << c.tagNum;
    EXPECT_EQ(party.tagNum(), c.after) << c.tagNum;
  }
}

TEST_F(CharacterRules, ThePartyCostNeverRefusesAtRankOneAndTheMessageIsTheGamesOwn) {
  // Four members four times over cost 19744 against a maximum of 100 at rank 1: parties are not
  // limited by cost, so the message never shows for a party the page can make.
  player::Party party("PARTY 01", 4, {});
  for (const PK* key : {&PK::ARIA, &PK::AIR, &PK::FLARE}) own(user, *key);
  // Using the current size as the slot appends each member in turn, starting from an empty party.
  for (const PK* key : {&PK::FLADE, &PK::ARIA, &PK::AIR, &PK::FLARE})
    EXPECT_EQ(PartyEditPage::putMember(user, party, static_cast<int>(party.members.size()), user.characterBox.shared(*key)),
              PartyEditPage::Result::DONE);
  // The members together cost 4936, and the party's tag count of 4 multiplies that to 19744.
  EXPECT_EQ(party.calcUsedCost(), 19744);
  EXPECT_TRUE(player::Party::costOk(user, party.members, 4));
  EXPECT_EQ(PartyEditPage::costMessage().ja, "コストが足りません");
  EXPECT_EQ(PartyEditPage::costMessage().en, "Not enough cost");
}

TEST_F(CharacterRules, ThePartysLastMemberStays) {
  player::Party party("PARTY 01", 1, {user.characterBox.shared(PK::FLADE)});
  // Refused by the number of members, not by the slot: the same slot 0 is emptied below once a
  // second member is there.
  EXPECT_EQ(PartyEditPage::removeMember(party, 0), PartyEditPage::Result::LAST_MEMBER);
  own(user, PK::ARIA);
  ASSERT_EQ(PartyEditPage::putMember(user, party, 1, user.characterBox.shared(PK::ARIA)), PartyEditPage::Result::DONE);
  EXPECT_EQ(PartyEditPage::removeMember(party, 0), PartyEditPage::Result::DONE);
  // The list closes up after a removal, so Aria moves from index 1 to 0. The size is asserted
  // first because the next line indexes the list.
  ASSERT_EQ(party.members.size(), 1u);
  EXPECT_EQ(party.members[0].get(), user.characterBox.get(PK::ARIA));
}

}  // namespace
