// Skill keys: the table's counts and cells, the boards, the slot rates in
// float, the assist texts, and the cell key's value semantics.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/skill_library_key.h"
#include "core/map.h"
#include "system/lstring.h"

namespace {

using actions::FighterActionAlias;
using actions::SkillGroup;
using actions::SkillKey;
using actions::SkillPart;
using Key = actions::SkillLibraryKey;

// Checks the skill key table as data: how many keys there are, what sampled rows hold, and how a
// group and a part lead to a key. UNDEFINED is the last entry and the answer for cells without a
// skill, so the sweeps skip it and the searches expect it. Keys, groups and parts are compared by
// address, while the SkillKey that joins a group and a part is compared by value. Slot rates are
// compared as exact floats, and the assist texts depend on the global locale.
TEST(SkillKeyTableTest, SevenBoardsOfNineSkillsAndThePlaceholder) {
  // 7 groups x 9 parts + UNDEFINED = 64, so the last ordinal is 63.
  ASSERT_EQ(Key::values().size(), 64u);
  EXPECT_EQ(Key::values().back(), &Key::UNDEFINED);
  EXPECT_EQ(Key::UNDEFINED.ordinalSupplier(), 63);
  std::map<std::string, int> rarities;
  std::map<std::string, int> perGroup;
  for (const Key* k : Key::values()) {
    if (k == &Key::UNDEFINED) continue;
    ++rarities[std::string(k->rarity->name())];
    ++perGroup[std::string(k->skillKey.skillGroup->name())];
    // Parts S1..S9 only, in group order.
    EXPECT_LT(k->skillKey.skillPart->ordinal(), 9) << k->name();
    // Finding each key again by its own cell also shows that no two keys share a cell.
    EXPECT_EQ(Key::searchOf(k->skillKey.skillGroup, k->skillKey.skillPart), k) << k->name();
    // Assist skills are the S9 of each group, with no power of their own.
    EXPECT_EQ(k->assistSkillTextBySkillLevel != nullptr, k->skillKey.skillPart == &SkillPart::S9)
        << k->name();
    if (k->assistSkillTextBySkillLevel) {
      EXPECT_EQ(k->powerSummary, 0) << k->name();
    }
  }
  // 18 + 18 + 22 + 5 = 63, all keys but UNDEFINED. Comparing whole maps also rejects a rarity that
  // is not listed.
  EXPECT_EQ(rarities, (std::map<std::string, int>{{"SRP", 18}, {"SR", 18}, {"RP", 22}, {"R", 5}}));
  // Indexing adds a missing group with 0, so an absent group fails as 0 against 9.
  for (const SkillGroup* g : SkillGroup::as7()) EXPECT_EQ(perGroup[std::string(g->name())], 9) << g->name();
  EXPECT_EQ(Key::UNDEFINED.rarity, &fight::Rarity::DUMMY);
  EXPECT_EQ(Key::UNDEFINED.skillKey, SkillKey(&SkillGroup::NONE, &SkillPart::NONE));
}

TEST(SkillKeyTableTest, RowsSampled) {
  struct Row {
    const Key* key;
    const SkillGroup* group;
    const SkillPart* part;
    const fight::Rarity* rarity;
    int cost, priority, power;
    const char* uniqueName;
  };
  for (const Row& r : {
           Row{&Key::PUNCH_RUSH, &SkillGroup::NORMAL, &SkillPart::S1, &fight::Rarity::R, 8, 198, 54,
               "normal_01"},
           Row{&Key::BURNING_ARROW, &SkillGroup::FIRE, &SkillPart::S3, &fight::Rarity::SRP, 30, 720, 88,
               "fire_03"},
           Row{&Key::TORNADO_TRAP, &SkillGroup::NATURE, &SkillPart::S7, &fight::Rarity::SR, 22, 492, 77,
               "nature_07"},
           Row{&Key::HOLYOVERHEAD, &SkillGroup::SHINE, &SkillPart::S5, &fight::Rarity::SR, 23, 600, 78,
               "shine_05"},
           Row{&Key::DOPING, &SkillGroup::DARK, &SkillPart::S9, &fight::Rarity::RP, 16, 473, 0, "dark_09"},
           Row{&Key::UNDEFINED, &SkillGroup::NONE, &SkillPart::NONE, &fight::Rarity::DUMMY, 0, 0, 0,
               "none_none"},
       }) {
    EXPECT_EQ(r.key->skillKey.skillGroup, r.group) << r.key->name();
    EXPECT_EQ(r.key->skillKey.skillPart, r.part) << r.key->name();
    EXPECT_EQ(r.key->rarity, r.rarity) << r.key->name();
    EXPECT_EQ(r.key->baseCost, r.cost) << r.key->name();
    EXPECT_EQ(r.key->autosetPriorityBase, r.priority) << r.key->name();
    EXPECT_EQ(r.key->powerSummary, r.power) << r.key->name();
    // The unique name joins the group's name in lower case and the part as two digits: FIRE and S3
    // give fire_03. The placeholder has no number and gives none_none.
    EXPECT_EQ(r.key->itemUniqueName(), r.uniqueName) << r.key->name();
  }
  // The lot group follows the rarity: DOPING is RP.
  EXPECT_EQ(Key::DOPING.itemLotRateGroupName(), "SKILL_RP");
  EXPECT_EQ(Key::valueOf("PUNCH_RUSH"), &Key::PUNCH_RUSH);
  // Names are case sensitive, and a miss gives null here, while searchOf below gives UNDEFINED for
  // a miss.
  EXPECT_EQ(Key::valueOf("punch_rush"), nullptr);
}

TEST(SkillKeyTableTest, SearchAndBoards) {
  EXPECT_EQ(Key::searchOf(&SkillGroup::NONE, &SkillPart::NONE), &Key::UNDEFINED);
  // S10 is a real part but no key uses it, so the search falls back to UNDEFINED. A null group
  // does the same, and callers get a key to read in both cases.
  EXPECT_EQ(Key::searchOf(&SkillGroup::FIRE, &SkillPart::S10), &Key::UNDEFINED);
  EXPECT_EQ(Key::searchOf(nullptr, &SkillPart::S1), &Key::UNDEFINED);

  const Key::Board& water = Key::matrix_4_4(&SkillGroup::WATER);
  // The nine skills fill the upper left 3 x 3 cells. The last row and column belong to parts from
  // S10 on, which have no keys, so they show UNDEFINED.
  const Key::Board expected{
      {{&Key::WATER_PUNCH_RUSH, &Key::ICE_BREAK_PUNCH, &Key::WATER_SLIDER, &Key::UNDEFINED},
       {&Key::SPLASH_SPIN, &Key::FROST_BITE, &Key::AQUA_RING_STRIKE, &Key::UNDEFINED},
       {&Key::WATER_BALL, &Key::CRYSTAL_FREEZE, &Key::FREEZE_BARRIER, &Key::UNDEFINED},
       {&Key::UNDEFINED, &Key::UNDEFINED, &Key::UNDEFINED, &Key::UNDEFINED}}};
  EXPECT_EQ(water, expected);
  // A second call returns the same board object, so the reference taken above stays good.
  EXPECT_EQ(&Key::matrix_4_4(&SkillGroup::WATER), &water);
  for (const auto& row : Key::matrix_4_4(&SkillGroup::NONE))
    for (const Key* k : row) EXPECT_EQ(k, &Key::UNDEFINED);

  EXPECT_EQ(SkillPart::matrix_4_4()[0][3], &SkillPart::S10);
  EXPECT_EQ(SkillPart::matrix_4_4()[3][0], &SkillPart::S13);
  EXPECT_EQ(&SkillPart::matrix_4_4(), &SkillPart::matrix_4_4());
  // The NONE group still has an element, NORMAL, so reading it needs no special case.
  EXPECT_EQ(SkillGroup::NONE.element, &fight::Element::NORMAL);
  EXPECT_EQ(SkillGroup::THUNDER.element, &fight::Element::THUNDER);
  EXPECT_EQ(SkillGroup::as7().size(), 7u);
}

TEST(SkillKeyTableTest, SlotRatesMultiplyInFloat) {
  using FA = FighterActionAlias;
  struct Case {
    const Key* key;
    const FA* alias;
    float rate;
  };
  // Rates made of two factors are written as float products because the comparison is exact; a
  // rounded decimal literal could differ in the last bit. An alias outside the twelve slots, or
  // null, gives 1.0 and leaves a product unchanged.
  for (const Case& c : {
           Case{&Key::WATER_PUNCH_RUSH, &FA::DASH_A, 1.7f},
           Case{&Key::WATER_PUNCH_RUSH, &FA::DJ_B, 0.75f},
           Case{&Key::MASCLE_CHARGE, &FA::A, 2.0f * 1.2f},
           Case{&Key::MASCLE_CHARGE, &FA::FINISH_B, 2.0f * 1.2f},
           Case{&Key::DOPING, &FA::FINISH_B, 3.0f},
           Case{&Key::DOPING, &FA::FINISH_A, 2.0f},
           Case{&Key::WATER_SLIDER, &FA::JUMP_A, 0.9f * 1.1f},
           Case{&Key::SACRED_RUSH, &FA::DASH_B, 0.9f * 0.75f},
           Case{&Key::HOLYOVERHEAD, &FA::FINISH_B, 0.9f},
           // Not one of the twelve attack slots.
           Case{&Key::DOPING, &FA::GUARD, 1.0f},
           Case{&Key::HADOHKEN, &FA::DASH_FINISH_A, 1.0f},
           Case{&Key::HADOHKEN, nullptr, 1.0f},
       }) {
    EXPECT_EQ(c.key->aprateOf(c.alias), c.rate)
        << c.key->name() << " " << (c.alias ? c.alias->name() : "null");
  }
  // The setter's priority is computed in float: 600 x 0.9f gives 540 there (539.99... in double).
  EXPECT_EQ(static_cast<int>(static_cast<float>(Key::HOLYOVERHEAD.autosetPriorityBase) *
                             Key::HOLYOVERHEAD.aprateOf(&FA::FINISH_B)),
            540);
}

TEST(SkillKeyTableTest, AssistTextsFollowLevelAndLocale) {
  // The locale is global state, so it is saved here and put back at the end; otherwise later tests
  // would read Japanese texts.
  const sys::Locale* saved = sys::CurrentLocale::get();
  sys::CurrentLocale::set(&sys::Locale::EN);
  // Skills other than S9 have no text function at all, so it has to be tested for null before it
  // is called.
  EXPECT_EQ(Key::PUNCH_RUSH.assistSkillTextBySkillLevel, nullptr);
  EXPECT_EQ(Key::DOPING.assistSkillTextBySkillLevel(1), "Duration: 20sec");
  // Level 0 reads like level 1.
  EXPECT_EQ(Key::DOPING.assistSkillTextBySkillLevel(0), "Duration: 20sec");
  EXPECT_EQ(Key::DOPING.assistSkillTextBySkillLevel(2), "Duration: 24sec");
  // Growth is not a fixed step: level 2 adds 4 seconds to 20, but level 10 reaches 40 and not the
  // 56 that nine such steps would give.
  EXPECT_EQ(Key::DOPING.assistSkillTextBySkillLevel(10), "Duration: 40sec");
  EXPECT_EQ(Key::ENERGY_CHARGE.assistSkillTextBySkillLevel(1), "Heal: 12.0%");
  EXPECT_EQ(Key::PHOTOSYNTHESIS.assistSkillTextBySkillLevel(1), "Heal: 4.2%");
  sys::CurrentLocale::set(&sys::Locale::JA);
  EXPECT_EQ(Key::MASCLE_CHARGE.assistSkillTextBySkillLevel(1), "効果時間: 20秒");
  // 12.0 x 1.2 = 14.4, the same factor that takes the 20 seconds to 24 at level 2.
  EXPECT_EQ(Key::ENERGY_CHARGE.assistSkillTextBySkillLevel(2), "回復量: 14.4%");
  sys::CurrentLocale::set(saved);
}

TEST(SkillKeyTest, EqualityHashAndEmptiness) {
  const SkillKey fire3(&SkillGroup::FIRE, &SkillPart::S3);
  EXPECT_EQ(fire3, Key::BURNING_ARROW.skillKey);
  // Equal keys must have equal hashes, or the map lookup at the end would miss.
  EXPECT_EQ(fire3.hashCode(), Key::BURNING_ARROW.skillKey.hashCode());
  EXPECT_NE(fire3, SkillKey(&SkillGroup::FIRE, &SkillPart::S4));
  EXPECT_NE(fire3, SkillKey(&SkillGroup::WATER, &SkillPart::S3));
  EXPECT_EQ(SkillKey(), SkillKey(nullptr, nullptr));
  // A missing member counts as 0: (FIRE = 2) x 397.
  EXPECT_EQ(SkillKey(&SkillGroup::FIRE, nullptr).hashCode(), 2u * 397u);
  struct Case {
    SkillKey key;
    bool emptyOrNone;
  };
  // One null or NONE member is enough to make a key empty, even when the other member is valid.
  for (const Case& c :
       {Case{fire3, false}, Case{SkillKey(&SkillGroup::NORMAL, &SkillPart::NONE), true},
        Case{SkillKey(&SkillGroup::NONE, &SkillPart::S1), true},
        Case{SkillKey(nullptr, &SkillPart::S1), true}, Case{SkillKey(&SkillGroup::DARK, nullptr), true}}) {
    EXPECT_EQ(c.key.isEmptyOrNone(), c.emptyOrNone);
  }
  // As a dictionary key: by value.
  core::Map<SkillKey, int> byCell;
  byCell.set(fire3, 1);
  // The lookup uses a newly built key, so it succeeds only if hash and equality go by the members
  // and not by the object's address.
  EXPECT_EQ(byCell.get(SkillKey(&SkillGroup::FIRE, &SkillPart::S3)), 1);
}

}  // namespace
