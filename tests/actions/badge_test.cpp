// Badges, the badge library's boards, badge effects, and the owned and worn
// boxes with their saved form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/skills/badge.h"
#include "actions/skills/badge_box.h"
#include "actions/skills/badge_library.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/move_change_badge.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/ups_badge_effect.h"
#include "actions/skills/user_person_if.h"
#include "core/per_boot.h"
#include "core/savable_map.h"
#include "core/save_form.h"
#include "equipment_fixture.h"
#include "fight/stats/status.h"

namespace {

using actions::Badge;
using actions::BadgeBox;
using actions::BadgeLibrary;
using actions::SetBadgeList;
using actions::UpsBadgeBox;
using actions::UpsBadgeEffect;
using actions::UserPersonIF;
using K = fight::BadgeLibraryKey;
using fight::Status;

using equipment_test::Person;

class Badges : public equipment_test::Equipment {
 protected:
  const Badge* badge(const K& key) const { return badges.get(key); }
  std::vector<std::string> keyNames(const std::vector<const Badge*>& list) const {
    std::vector<std::string> out;
    for (const Badge* b : list) out.emplace_back(b->key().name());
    return out;
  }
  // Another name for the loaded library of the base fixture, not a copy, so badge pointers
  // obtained through either name are the same.
  BadgeLibrary& library = badges;
};

TEST_F(Badges, LibraryBuildsOneBadgeOfItsKindPerKeyAndItsBoards) {
  EXPECT_EQ(library.count(), 27);
  // The board holds as many entries as the library has badges, so no badge has taken the cell of
  // another.
  EXPECT_EQ(library.badgeMatrix.Count(), 27);
  // The kind is checked through the runtime type: a badge that adds to statuses and one that is
  // only a flag are different classes.
  EXPECT_NE(dynamic_cast<const actions::StatusUpBadge*>(badge(K::ALL_DOWN)), nullptr);
  EXPECT_NE(dynamic_cast<const actions::FlagBadge*>(badge(K::CARTWHEEL)), nullptr);
  EXPECT_EQ(badge(K::ALL_DOWN)->cost(), -80);
  EXPECT_EQ(badge(K::HP_UP)->name().en, "HP UP Badge");
  // ALL_UP packs all eight statuses, in declaration order.
  const auto* allUp = dynamic_cast<const actions::StatusUpBadge*>(badge(K::ALL_UP));
  ASSERT_NE(allUp, nullptr);
  EXPECT_EQ(allUp->statusAdds.ggetSaveString(), "HP:100;MP:100;PP:10;KP:10;EP:10;DP:10;EDP:10;SP:10");

  EXPECT_EQ(library.badgeMatrixOf(&fight::BadgeGroup::OTHER, &fight::BadgePart::S4), badge(K::STAY_WING));
  // A cell without a badge gives null, so callers have to check the result before using it.
  EXPECT_EQ(library.badgeMatrixOf(&fight::BadgeGroup::NONE, &fight::BadgePart::S1), nullptr);
  const auto& nine = Badge::array_9(&fight::BadgeGroup::POWER_SAVE, library);
  EXPECT_EQ(nine.front(), badge(K::HP_DOWN));
  EXPECT_EQ(nine.back(), badge(K::ALL_DOWN));
  // S4 is the fourth of nine cells. Counted by rows of three, index 3 is row 1, column 0.
  EXPECT_EQ(Badge::matrix_3_3(&fight::BadgeGroup::OTHER, library)[1][0], badge(K::STAY_WING));
  // The second call must return the very same matrix, so it is compared by address and not by
  // content.
  EXPECT_EQ(&Badge::matrix_3_3(&fight::BadgeGroup::OTHER, library),
            &Badge::matrix_3_3(&fight::BadgeGroup::OTHER, library));
  EXPECT_EQ(Badge::key_to_badge(K::RARE_DROPUP.badgeKey, library), badge(K::RARE_DROPUP));
  EXPECT_EQ(badge(K::HP_UP)->iconNameOfBadge(), "hp_up");
  EXPECT_EQ(badge(K::HP_UP)->iconNameOfBadgeGroup(), "power_up");
  EXPECT_EQ(badge(K::HP_UP)->scr(), nullptr);  // no catalogue
}

// This library was built but never loaded. Lookups by cell and by key must answer null at that
// stage and not fail.
TEST_F(Badges, EveryCellIsEmptyBeforeTheLoadEnds) {
  BadgeLibrary unloaded{nullptr, nullptr};
  EXPECT_EQ(unloaded.badgeMatrixOf(&fight::BadgeGroup::OTHER, &fight::BadgePart::S4), nullptr);
  EXPECT_EQ(unloaded.get(K::HP_UP), nullptr);
}

// HP is 200 from HP_UP plus 100 from ALL_UP, and CARTWHEEL, a flag, adds nothing. applyBadges()
// has to start from blank values each time; adding to the last result would give 600 on the second
// call.
TEST_F(Badges, StatusUpBadgesSumPerStatusAndApplyingAgainChangesNothing) {
  Person ally;
  ally.box.setBadges.regist(library, K::HP_UP);
  ally.box.setBadges.regist(library, K::ALL_UP);
  ally.box.setBadges.regist(library, K::CARTWHEEL);
  ally.effect.applyBadges(ally);
  // A copy, not a reference, because the next applyBadges() rewrites the map that it is compared
  // with.
  const fight::StatusPack once = ally.effect.statusUpMap;
  EXPECT_EQ(once.ggetSaveString(), "HP:300;MP:100;PP:10;KP:10;EP:10;DP:10;EDP:10;SP:10");
  ally.effect.applyBadges(ally);
  EXPECT_EQ(ally.effect.statusUpMap, once);

  // Taking a badge off and rebuilding drops its values.
  ally.box.setBadges.release(library, K::ALL_UP);
  ally.box.setBadges.regist(library, K::HP_DOWN);
  ally.effect.applyBadges(ally);
  // HP_UP and HP_DOWN cancel out, 200 - 200 = 0, and the 100 MP and other values of ALL_UP are
  // gone. Statuses at zero are still written to the text.
  EXPECT_EQ(ally.effect.statusUpMap.ggetSaveString(), "HP:0;MP:0;PP:0;KP:0;EP:0;DP:0;EDP:0;SP:0");
}

// Wearing and using are separate. useBy() refuses an enemy and leaves the status map blank, while
// contains() looks only at the worn list, so code that asks for a flag works for enemies too.
TEST_F(Badges, AnEnemysPersonGetsNothingThroughUseByButStillWearsItsFlags) {
  Person enemy(true);
  enemy.box.setBadges.regist(library, K::ALL_UP);
  enemy.box.setBadges.regist(library, K::CARTWHEEL);
  EXPECT_FALSE(badge(K::ALL_UP)->useBy(enemy));
  enemy.effect.applyBadges(enemy);
  EXPECT_EQ(enemy.effect.statusUpMap, fight::StatusPack(fight::StatusPack::StatusInitType::BLANK10));
  const fight::EquippedBadges& worn = enemy.box.setBadges;
  EXPECT_TRUE(worn.contains(K::CARTWHEEL));
  EXPECT_FALSE(worn.contains(K::STAY_WING));
}

// The returned true means that the person could use the badge, not that a value changed.
TEST_F(Badges, AFlagBadgeIsUsedWithoutChangingAnything) {
  Person ally;
  EXPECT_TRUE(badge(K::STAY_WING)->useBy(ally));
  EXPECT_EQ(ally.effect.statusUpMap, fight::StatusPack(fight::StatusPack::StatusInitType::BLANK10));
}

// Registering a badge twice keeps its first place, but releasing and registering it again moves it
// to the end, as EXP_BONUS shows.
TEST_F(Badges, ListsHoldEachBadgeOnceInTheOrderTheyCame) {
  SetBadgeList worn;
  worn.regist(library, K::EXP_BONUS);
  worn.regist(library, K::HP_UP);
  worn.regist(library, K::HP_UP);
  EXPECT_EQ(keyNames(worn.list), (std::vector<std::string>{"EXP_BONUS", "HP_UP"}));
  worn.release(library, K::EXP_BONUS);
  worn.release(library, K::STAY_WING);  // not worn: nothing
  worn.regist(library, K::EXP_BONUS);
  EXPECT_EQ(keyNames(worn.list), (std::vector<std::string>{"HP_UP", "EXP_BONUS"}));

  BadgeBox mine = BadgeBox::badgeBox();
  mine.regist(library, K::CARTWHEEL);
  mine.regist(library, K::MP_UP);
  BadgeBox theirs;
  theirs.regist(library, K::HP_UP);
  theirs.regist(library, K::CARTWHEEL);
  // The receiver keeps its own order and appends only what it lacks: CARTWHEEL is held already, so
  // only HP_UP is added.
  mine.merge(theirs);
  EXPECT_EQ(keyNames(mine.list), (std::vector<std::string>{"CARTWHEEL", "MP_UP", "HP_UP"}));
  // Here the list being read is also the list being added to. Every badge is already present, so
  // the size must stay 3.
  mine.merge(mine);
  EXPECT_EQ(mine.list.size(), 3u);
  EXPECT_EQ(mine[2], badge(K::HP_UP));
  // Three badges make 0 to 2 the valid indexes. 3 is the first one past the end, and a negative
  // index is refused in the same way.
  EXPECT_THROW(mine.get(3), core::ArgumentOutOfRangeException);
  EXPECT_THROW(mine.get(-1), core::ArgumentOutOfRangeException);
  // Looking up by key and by badge object must agree for every key, held or not.
  for (const K* key : K::values())
    EXPECT_EQ(mine.containsKey(*key), mine.contains(badge(*key))) << key->name();
}

TEST_F(Badges, SavedNamesThatAreNoBadgeAreDroppedOnReadingBack) {
  // Binding has to come before any reading or writing, because the saved form holds names and a
  // library is needed to turn them into badges.
  bindSaves();
  Person ally;
  core::fromJsonText(R"({"setBadges":{"keyListForSave":["HP_UP","NO_SUCH_BADGE","","STAY_WING"]}})",
                     ally.box);
  // An unknown name is skipped without failing the whole load, and the remaining badges keep their
  // order.
  EXPECT_EQ(keyNames(ally.box.setBadges.list), (std::vector<std::string>{"HP_UP", "STAY_WING"}));
  // Writing starts from the badges that were found, so a dropped name does not return to the save.
  EXPECT_EQ(core::toJsonText(ally.box), R"({"setBadges":{"keyListForSave":["HP_UP","STAY_WING"]}})");

  BadgeBox owned;
  EXPECT_EQ(core::toJsonText(owned), R"({"keyListForSave":[]})");
  owned.regist(library, K::RARE_DROPUP);
  owned.regist(library, K::ALL_DOWN);
  BadgeBox back;
  core::fromJsonText(core::toJsonText(owned), back);
  // The lists hold pointers, so equality means the same library objects in the same order, not
  // just equal names.
  EXPECT_EQ(back.list, owned.list);
}

// Without the binding, writing yields an empty name list even though a badge is worn, and reading
// leaves the worn list as it was. A save written in this state therefore holds no badges.
TEST_F(Badges, TheHooksDoNothingWhileSavesAreNotBound) {
  SetBadgeList worn;
  worn.regist(library, K::HP_UP);
  EXPECT_EQ(core::toJsonText(worn), R"({"keyListForSave":[]})");
  core::fromJsonText(R"({"keyListForSave":["MP_UP"]})", worn);
  EXPECT_EQ(keyNames(worn.list), (std::vector<std::string>{"HP_UP"}));
}

TEST_F(Badges, AMoveChangeBadgeSetsItsSkillsInOrderAndARebuildStartsFromEmpty) {
  using A = actions::FighterActionAlias;
  using SK = actions::SkillLibraryKey;
  // PLANE A is named twice, first with PUNCH_RUSH and then with MACH_SLAPPING, so that the result
  // shows the later entry replacing the earlier one.
  const actions::MoveChangeBadge moves(nullptr, K::CARTWHEEL, sys::Lstring("技", "Moves"), sys::Lstring(), 10,
                                       {{&fight::ActionType::PLANE, &A::A, &SK::PUNCH_RUSH},
                                        {&fight::ActionType::SPECIAL, &A::B, &SK::KICK_RUSH},
                                        {&fight::ActionType::PLANE, &A::A, &SK::MACH_SLAPPING}},
                                       skills);
  Person ally;
  // The badge is pushed directly because it is not the library's own: registering CARTWHEEL would
  // bring the flag badge. The list stores only its address, so the local object must outlive its
  // use there.
  ally.box.setBadges.list.push_back(&moves);
  ally.effect.applyBadges(ally);
  auto& map = ally.effect.setSkillMap;
  EXPECT_EQ(map.currentSkill(&fight::ActionType::PLANE, &A::A), skills.get(SK::MACH_SLAPPING));
  EXPECT_EQ(map.currentSkill(&fight::ActionType::SPECIAL, &A::B), skills.get(SK::KICK_RUSH));
  // With no badge worn, the rebuild must leave an empty map. Moves from the previous call would
  // remain if it only added entries.
  ally.box.setBadges.list.clear();
  ally.effect.applyBadges(ally);
  EXPECT_EQ(ally.effect.setSkillMap.map.Count(), 0);
}

}  // namespace
