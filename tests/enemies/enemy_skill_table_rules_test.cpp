// The whole enemy skill and badge table against every rule it keeps, as data: each check walks
// the frozen table (and the enemies' rows: person, level, star rank, budget), and a failure names
// the enemy and the rule. The rows by level and star rank, the tallies by slot, badge and skill
// are the designers' figures; a regenerated table must meet them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../player/player_fixture.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/aliases/selectable_command.h"
#include "actions/skills/badge.h"
#include "actions/skills/skill.h"
#include "actions/skills/skill_library_key.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_skill_badge_table.h"
#include "fight/base/action_type.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/catalog/rarity.h"
#include "player/catalog/person.h"

namespace {

using actions::FighterActionAlias;
using actions::SkillLibraryKey;
using enemies::EnemyLibraryKey;
using enemies::EnemySkillBadgeSetting;
using fight::ActionType;
using fight::BadgeLibraryKey;

// One enemy's consecutive table rows, sorted by kind. The vectors point into the table rather than
// copying its rows, so the table has to stay in place while blocks are in use.
struct Block {
  const EnemyLibraryKey* key = nullptr;
  std::vector<const EnemySkillBadgeSetting*> plane, special, badges;
};

// One row of the designers' table by level and star rank: smallest and largest of each figure.
struct Range {
  // Both ends are inclusive and both must actually be reached: a row whose values merely stay
  // inside the range still fails.
  int lo, hi;
};
// Level and star select the enemies; the other fields are what the group must show. The budget is
// a single number because every enemy of the row must have exactly that one.
struct RowFigures {
  const char* name;
  int level, star, blocks;
  Range skills, plane, special, badges, cost;
  int budget;
};
// The ranges are linked. "bosses 10" has two blocks with 6 to 9 PLANE, 3 to 4 SPECIAL and 10 to 12
// skill settings in all, which fits only 6 + 4 and 9 + 3. The block counts add up to 205, one per
// enemy key, so a new enemy needs its row changed or added here.
constexpr RowFigures kRows[] = {
    {"tutorial enemy", -1, 1, 1, {9, 9}, {5, 5}, {4, 4}, {0, 0}, {126, 126}, 129},
    {"bosses 10", 10, 1, 2, {10, 12}, {6, 9}, {3, 4}, {0, 0}, {144, 156}, 158},
    {"bosses 20", 20, 1, 2, {12, 13}, {6, 8}, {5, 6}, {0, 1}, {177, 184}, 185},
    {"bosses 30", 30, 1, 2, {14, 14}, {7, 8}, {6, 7}, {1, 1}, {203, 211}, 212},
    {"bosses 45", 45, 1, 2, {16, 19}, {9, 11}, {7, 8}, {1, 1}, {245, 251}, 252},
    {"bosses 55", 55, 1, 2, {17, 17}, {10, 11}, {6, 7}, {1, 1}, {272, 276}, 279},
    {"bosses 65", 65, 1, 2, {20, 21}, {10, 10}, {10, 11}, {2, 2}, {302, 302}, 306},
    {"bosses 70", 70, 1, 2, {19, 21}, {11, 12}, {8, 9}, {1, 1}, {310, 312}, 319},
    {"bosses 75", 75, 1, 2, {18, 22}, {10, 12}, {8, 10}, {1, 2}, {323, 333}, 333},
    {"bosses 80", 80, 1, 2, {19, 20}, {10, 10}, {9, 10}, {1, 2}, {329, 343}, 346},
    {"bosses 85", 85, 1, 2, {19, 22}, {10, 11}, {9, 11}, {2, 2}, {342, 349}, 359},
    {"bosses 90", 90, 1, 2, {20, 22}, {11, 12}, {8, 11}, {1, 2}, {360, 370}, 373},
    {"bosses 95", 95, 1, 2, {21, 22}, {12, 12}, {9, 10}, {1, 2}, {384, 385}, 386},
    // The level-100 bosses and the strong bosses of star rank 1 are one row of 24 blocks (the
    // designers print them as two equal rows of 12).
    {"bosses 100 and strong _LV_5", 100, 1, 24, {21, 24}, {10, 12}, {10, 12}, {1, 2}, {373, 400}, 400},
    {"strong _LV_7", 100, 25, 12, {22, 24}, {11, 12}, {11, 12}, {3, 5}, {481, 520}, 520},
    {"strong _LV_9", 100, 70, 12, {22, 24}, {11, 12}, {11, 12}, {6, 8}, {620, 654}, 655},
    {"strong _LV_11", 100, 150, 12, {22, 24}, {11, 12}, {10, 12}, {12, 13}, {814, 889}, 895},
    {"strong _LV_13", 100, 300, 12, {22, 24}, {11, 12}, {10, 12}, {13, 13}, {889, 964}, 1345},
    {"shades LV1", -8, 1, 12, {7, 9}, {5, 8}, {1, 4}, {0, 0}, {98, 109}, 110},
    {"shades LV2", -4, 1, 12, {8, 11}, {5, 8}, {1, 5}, {0, 0}, {104, 121}, 121},
    {"shades LV3", 0, 1, 12, {8, 11}, {5, 8}, {1, 5}, {0, 0}, {116, 132}, 132},
    {"shades LV4", 4, 1, 12, {9, 12}, {5, 9}, {1, 5}, {0, 0}, {124, 142}, 142},
    {"shades LV5", 8, 1, 12, {9, 13}, {5, 9}, {2, 6}, {0, 1}, {134, 153}, 153},
    {"shades LV6", 12, 1, 12, {10, 13}, {6, 9}, {3, 6}, {0, 1}, {152, 164}, 164},
    {"shades LV7", 16, 1, 12, {11, 14}, {6, 9}, {3, 6}, {0, 1}, {152, 175}, 175},
    // Level 20 holds the eight-rank shades and the two bosses of level 20 too; the row of
    // bosses 20 above checks those two on their own.
    {"shades LV8", 20, 1, 12, {11, 14}, {6, 9}, {3, 6}, {0, 1}, {164, 184}, 185},
    {"shades LV9", 24, 1, 12, {11, 14}, {6, 10}, {4, 7}, {0, 1}, {172, 196}, 196},
};

// How often one slot is set over the whole table, by action type.
struct SlotFigures {
  const FighterActionAlias* slot;
  int plane, special;
};
// Serves twice: as the expected tallies and as the list of attack slots that isAttackSlot
// searches. The columns add up to the totals checked later, 1839 PLANE and 1433 SPECIAL, so a
// changed count here has to be matched there.
const SlotFigures kSlots[] = {
    {&FighterActionAlias::A, 195, 201},        {&FighterActionAlias::DASH_A, 193, 142},
    {&FighterActionAlias::JUMP_A, 89, 74},     {&FighterActionAlias::DJ_A, 152, 92},
    {&FighterActionAlias::LAND_A, 188, 77},    {&FighterActionAlias::FINISH_A, 201, 171},
    {&FighterActionAlias::B, 181, 142},        {&FighterActionAlias::DASH_B, 146, 153},
    {&FighterActionAlias::JUMP_B, 82, 72},     {&FighterActionAlias::DJ_B, 174, 87},
    {&FighterActionAlias::LAND_B, 106, 68},    {&FighterActionAlias::FINISH_B, 132, 154},
};

// Compares addresses, as each slot is a single shared object.
bool isAttackSlot(const FighterActionAlias* slot) {
  return std::any_of(std::begin(kSlots), std::end(kSlots), [slot](const SlotFigures& f) { return f.slot == slot; });
}

// The enemies' rows alone (no skill or badge table handed over, so none of the settings is
// applied): the check reads the table as data, and a setting the setting operation would refuse
// at boot (a slot outside the skill's branches) is named with its enemy here rather than
// failing the load.
class EnemySkillTableRules : public player_test::PlayerData {
 protected:
  // Loads the enemies' rows and cuts the flat table into blocks before the test body starts.
  EnemySkillTableRules() {
    enemies.loadNow();
    for (const EnemySkillBadgeSetting& s : enemies::enemySkillBadgeTable()) {
      // Only the last block is compared, so an enemy whose rows are not consecutive gets a second
      // block. That is intended: rule 1 then reports it, where a merge would hide it.
      if (blocks.empty() || blocks.back().key != s.enemy) blocks.push_back(Block{s.enemy, {}, {}, {}});
      Block& b = blocks.back();
      // Asked first because whatever is not PLANE goes to the special list below, and a badge row
      // would land there as well.
      if (s.isBadge()) {
        b.badges.push_back(&s);
      } else {
        (s.actionType == &ActionType::PLANE ? b.plane : b.special).push_back(&s);
      }
    }
  }
  // Collects instead of failing at once, so a single run names every broken rule. A null key marks
  // a failure that belongs to no one enemy.
  void fail(const EnemyLibraryKey* key, const std::string& rule) {
    failures.push_back(std::string(key ? key->name() : "(table)") + ": " + rule);
  }
  void failTally(const std::string& rule) { failures.push_back("tally: " + rule); }
  std::string report() const {
    std::ostringstream out;
    for (const std::string& f : failures) out << f << "\n";
    return out.str();
  }
  // The cost depends on the action type and slot as well as the skill. An unknown skill counts as
  // 0 here, since the main test reports it by name.
  int skillCost(const EnemySkillBadgeSetting& s) const {
    const actions::Skill* skill = skills.get(s.skill);
    return skill ? skill->cost(s.actionType, s.slot) : 0;
  }
  int badgeCost(const EnemySkillBadgeSetting& s) const {
    const actions::Badge* badge = badges.get(s.badge);
    return badge ? badge->cost() : 0;
  }
  // The total that is held against the enemy's budget: PLANE and SPECIAL skills plus badges.
  int costOf(const Block& b) const {
    int c = 0;
    for (const auto* s : b.plane) c += skillCost(*s);
    for (const auto* s : b.special) c += skillCost(*s);
    for (const auto* s : b.badges) c += badgeCost(*s);
    return c;
  }
  // A block as comparable text: its settings in order.
  static std::string textOf(const Block& b) {
    // The enemy's key is left out so that blocks of different enemies can be compared, while the
    // order is kept so that the same settings in another sequence count as different.
    std::string t;
    for (const auto* list : {&b.plane, &b.special})
      for (const auto* s : *list)
        t += std::string(s->actionType->name()) + ":" + std::string(s->slot->name()) + "=" +
             std::string(s->skill->name()) + " ";
    for (const auto* s : b.badges) t += std::string(s->badge->name()) + " ";
    return t;
  }

  // Shares the inherited persons; the three nulls are what keep the settings from being applied
  // while the enemies load.
  enemies::EnemyLibrary enemies{&persons, nullptr, nullptr, nullptr};
  std::vector<Block> blocks;
  std::vector<std::string> failures;
};

TEST_F(EnemySkillTableRules, EveryBlockKeepsEveryRuleRowAndTally) {
  // Rule 1: one block per key, in key order, and no other enemy; within a block PLANE, then
  // SPECIAL, then badges.
  const auto& keys = EnemyLibraryKey::values();
  if (blocks.size() != keys.size()) fail(nullptr, "holds " + std::to_string(blocks.size()) + " blocks, not 205");
  // Runs to the shorter of the two lengths, so a wrong block count cannot lead to a read past the
  // end. One missing block shifts the rest, and each later position is then reported too.
  for (std::size_t i = 0; i < std::min(blocks.size(), keys.size()); ++i)
    if (blocks[i].key != keys[i]) fail(blocks[i].key, "block out of key order at " + std::to_string(i));
  {
    const EnemyLibraryKey* current = nullptr;
    // The kind of the previous row: 0 for PLANE, 1 for SPECIAL, 2 for a badge. Within one enemy it
    // may stay or rise but not fall.
    int phase = 0;
    for (const EnemySkillBadgeSetting& s : enemies::enemySkillBadgeTable()) {
      // A new enemy starts again at PLANE; without the reset, the badge that ends one block would
      // make the next block's first row fail.
      if (s.enemy != current) current = s.enemy, phase = 0;
      const int p = s.isBadge() ? 2 : s.actionType == &ActionType::PLANE ? 0 : 1;
      if (p < phase) fail(s.enemy, "PLANE, SPECIAL and badge settings out of order");
      // Follows the row even after a failure, so one misplaced run is reported where it begins and
      // not on each of its rows.
      phase = p;
    }
  }

  // Both maps keep pointers into blocks, which is filled in the constructor and must not grow from
  // here on.
  std::map<std::pair<int, int>, std::vector<const Block*>> byLevelAndStar;
  std::map<std::string, const Block*> byPersonLevelStar;
  for (const Block& b : blocks) {
    const enemies::EnemyPerson* e = enemies.get(*b.key);
    // The checks below read the enemy, so a block without one is reported and then left out of the
    // level rows as well.
    if (e == nullptr) {
      fail(b.key, "has no enemy row");
      continue;
    }
    const int level = e->growth().level;
    const int star = e->starRank;
    byLevelAndStar[{level, star}].push_back(&b);

    // Rule 2: no action type and slot twice, no badge twice.
    std::set<std::pair<const ActionType*, const FighterActionAlias*>> slotsSeen;
    // The action type is part of the entry, so the same slot may be set once for PLANE and once
    // for SPECIAL.
    for (const auto* list : {&b.plane, &b.special})
      for (const auto* s : *list)
        if (!slotsSeen.insert({s->actionType, s->slot}).second)
          fail(b.key, "rule 2: " + std::string(s->actionType->name()) + " " + std::string(s->slot->name()) + " twice");
    std::set<const BadgeLibraryKey*> badgesSeen;
    for (const auto* s : b.badges)
      if (!badgesSeen.insert(s->badge).second) fail(b.key, "rule 2: badge " + std::string(s->badge->name()) + " twice");

    // Tracked over both lists, as one SRP skill anywhere in the block is enough for rule 9.
    bool holdsSrp = false;
    for (const auto* list : {&b.plane, &b.special}) {
      for (const auto* s : *list) {
        const std::string what = std::string(s->skill->name()) + " on " + std::string(s->actionType->name()) + " " +
                                 std::string(s->slot->name());
        // Rule 5.
        if (s->skill == &SkillLibraryKey::UNDEFINED) {
          fail(b.key, "rule 5: UNDEFINED set");
          // Skips the remaining rules, which make sense only for a real skill.
          continue;
        }
        // Only the twelve attack slots take a skill: the guard and knockback commands (G, DD,
        // DJD, JJ_DJD) stay on the fighter's own actions, whatever its block.
        if (!isAttackSlot(s->slot))
          fail(b.key, "a skill on " + std::string(s->slot->name()) + ", none of the attack slots: " + what);
        const actions::Skill* skill = skills.get(s->skill);
        // The rules below ask the skill itself, so they cannot run without its row.
        if (skill == nullptr) {
          fail(b.key, "no skill row for " + what);
          continue;
        }
        // Rule 3.
        if (!skill->canSetBy(s->slot)) fail(b.key, "rule 3: not a branch slot: " + what);
        // Rule 4.
        if (skill->onlySpecial && s->actionType == &ActionType::PLANE) fail(b.key, "rule 4: only-special " + what);
        // Rule 8.
        if (!e->master() || !e->master()->canUse(skill)) fail(b.key, "rule 8: not the person's skill: " + what);
        if (s->skill->rarity == &fight::Rarity::SRP) {
          holdsSrp = true;
          // Rule 9.
          if (level <= 69) fail(b.key, "rule 9: SR+ skill at level " + std::to_string(level) + ": " + what);
        }
      }
    }
    // The other half of rule 9. Together the two halves put an SRP skill in every block from level
    // 70 up and in none at 69 or below: the level 65 bosses must have none, the level 70 bosses at
    // least one.
    if (level > 69 && !holdsSrp) fail(b.key, "rule 9: no SR+ skill above level 69");

    // Rule 6.
    for (const auto* s : b.badges) {
      const auto& notSettable = BadgeLibraryKey::ENEMY_NOT_SETTABLE_BADGES();
      const std::string name(s->badge->name());
      if (std::find(notSettable.begin(), notSettable.end(), s->badge) != notSettable.end())
        fail(b.key, "rule 6: not settable on an enemy: " + name);
      // The length test comes first because size() - 5 would wrap around for a shorter name and
      // make substr throw.
      if (name.size() > 5 && name.substr(name.size() - 5) == "_DOWN") fail(b.key, "rule 6: a _DOWN badge: " + name);
    }

    // Rule 10.
    const int cost = costOf(b);
    // Spending the budget exactly is allowed: in the level 75 row the largest cost, 333, equals
    // the budget.
    if (cost > e->calcMaxCost())
      fail(b.key, "rule 10: cost " + std::to_string(cost) + " over the budget " + std::to_string(e->calcMaxCost()));

    // Sizes of every block.
    const int n = static_cast<int>(b.plane.size() + b.special.size());
    // The limits are the extremes of kRows, 7 from the LV1 shades and 24 from the level 100
    // bosses, so a wider row there needs wider limits here.
    if (n < 7 || n > 24) fail(b.key, "holds " + std::to_string(n) + " skill settings (7 to 24)");
    if (b.plane.size() < 5) fail(b.key, "fewer than 5 PLANE settings");
    if (b.special.empty()) fail(b.key, "no SPECIAL setting");
    // Thirteen is also the number of different badges in kBadges, and rule 2 forbids wearing one
    // twice.
    if (b.badges.size() > 13) fail(b.key, "more than 13 badges");

    // Rule 7: enemies of one person, level and star rank hold one block.
    const std::string share = std::string(e->personKey()) + "/" + std::to_string(level) + "/" + std::to_string(star);
    // emplace leaves an entry that is already there untouched, so each later block is compared
    // with the first of its group. AIR_100 and STRONG_AIR_LV_5 meet here, both being level 100 and
    // star rank 1.
    if (auto [it, fresh] = byPersonLevelStar.emplace(share, &b); !fresh && textOf(*it->second) != textOf(b))
      fail(b.key, "rule 7: differs from " + std::string(it->second->key->name()) + ", of the same person, level and star rank");
  }

  // The rows by level and star rank: each figure's smallest and largest, and the budget.
  auto checkRow = [&](const RowFigures& row, const std::vector<const Block*>& members) {
    // An empty or incomplete group is reported against the table, as there is no single enemy to
    // name.
    if (static_cast<int>(members.size()) != row.blocks)
      fail(nullptr, std::string(row.name) + ": " + std::to_string(members.size()) + " blocks");
    // With no members, atLo and atHi would stay null and the failure messages below would
    // dereference them.
    if (members.empty()) return;
    // Takes the measure as a function, so that counts and costs go through the same search for the
    // smallest and largest value.
    auto figure = [&](const char* what, Range want, auto of) {
      // The starting values lie far outside any figure in kRows, so the first block replaces both.
      int lo = 1 << 30, hi = -(1 << 30);
      const Block* atLo = nullptr;
      const Block* atHi = nullptr;
      for (const Block* b : members) {
        const int v = of(*b);
        // The strict comparison keeps the first block that reaches the value, and that is the
        // enemy a failure names.
        if (v < lo) lo = v, atLo = b;
        if (v > hi) hi = v, atHi = b;
      }
      if (lo != want.lo)
        fail(atLo->key, std::string(row.name) + ": smallest " + what + " " + std::to_string(lo) + ", not " +
                            std::to_string(want.lo));
      if (hi != want.hi)
        fail(atHi->key, std::string(row.name) + ": largest " + what + " " + std::to_string(hi) + ", not " +
                            std::to_string(want.hi));
    };
    figure("skill settings", row.skills, [](const Block& b) { return static_cast<int>(b.plane.size() + b.special.size()); });
    figure("PLANE settings", row.plane, [](const Block& b) { return static_cast<int>(b.plane.size()); });
    figure("SPECIAL settings", row.special, [](const Block& b) { return static_cast<int>(b.special.size()); });
    figure("badge settings", row.badges, [](const Block& b) { return static_cast<int>(b.badges.size()); });
    figure("cost", row.cost, [this](const Block& b) { return costOf(b); });
    // Each enemy is checked, not just the extremes. The lookup cannot give null here, because
    // blocks without an enemy row were never grouped.
    for (const Block* b : members)
      if (enemies.get(*b->key)->calcMaxCost() != row.budget)
        fail(b->key, std::string(row.name) + ": budget " + std::to_string(enemies.get(*b->key)->calcMaxCost()));
  };
  for (const RowFigures& row : kRows) {
    // A copy, because two rows read the group of level 20 and star rank 1 and each removes a
    // different part of it. A level that no enemy has gives an empty list, which checkRow reports
    // as 0 blocks.
    std::vector<const Block*> members = byLevelAndStar[{row.level, row.star}];
    const bool bosses20 = std::string(row.name) == "bosses 20";
    const bool shades8 = std::string(row.name) == "shades LV8";
    if (bosses20 || shades8) {
      // Level 20 is shared: the bosses by their keys, the eight-rank shades by theirs.
      std::erase_if(members, [&](const Block* b) {
        // Of the fourteen blocks at level 20, twelve have keys beginning with "LV8_" and two are
        // bosses, and each row drops the other's.
        const bool shade = std::string(b->key->name()).rfind("LV8_", 0) == 0;
        return bosses20 ? shade : !shade;
      });
    }
    checkRow(row, members);
  }

  // Tallies.
  int plane = 0, special = 0, badgeSettings = 0, blocksWithoutBadge = 0, nearBudget = 0;
  // The tally maps are read with operator[], so a slot, badge or skill that never occurs counts as
  // 0 and is still compared.
  std::map<const FighterActionAlias*, std::pair<int, int>> bySlot;
  std::map<const BadgeLibraryKey*, int> byBadge;
  std::map<const SkillLibraryKey*, int> bySkill;
  std::map<const SkillLibraryKey*, int> unflaggedSpecial;
  // Keyed by the badge names in order, each followed by a space; blocks without a badge share the
  // empty text.
  std::map<std::string, int> badgeLists;
  for (const Block& b : blocks) {
    plane += static_cast<int>(b.plane.size());
    special += static_cast<int>(b.special.size());
    badgeSettings += static_cast<int>(b.badges.size());
    if (b.badges.empty()) ++blocksWithoutBadge;
    std::string list;
    for (const auto* s : b.badges) ++byBadge[s->badge], list += std::string(s->badge->name()) + " ";
    ++badgeLists[list];
    for (const auto* s : b.plane) ++bySlot[s->slot].first, ++bySkill[s->skill];
    for (const auto* s : b.special) {
      ++bySlot[s->slot].second, ++bySkill[s->skill];
      const actions::Skill* skill = skills.get(s->skill);
      if (skill && !skill->onlySpecial) ++unflaggedSpecial[s->skill];
    }
    // The distance of 10 is included. Both level 95 bosses count, for instance: budget 386 against
    // costs of 384 and 385.
    if (const enemies::EnemyPerson* e = enemies.get(*b.key); e && e->calcMaxCost() - costOf(b) <= 10) ++nearBudget;
  }
  auto tally = [&](const std::string& what, int got, int want) {
    if (got != want) failTally(what + " " + std::to_string(got) + ", not " + std::to_string(want));
  };
  // 1839 and 1433 make 3272, so these three figures must change together.
  tally("skill settings", plane + special, 3272);
  tally("PLANE settings", plane, 1839);
  tally("SPECIAL settings", special, 1433);
  tally("badge settings", badgeSettings, 514);
  tally("blocks without a badge", blocksWithoutBadge, 98);
  tally("blocks within 10 of their budget", nearBudget, 134);
  for (const SlotFigures& s : kSlots) {
    tally(std::string(s.slot->name()) + " PLANE", bySlot[s.slot].first, s.plane);
    tally(std::string(s.slot->name()) + " SPECIAL", bySlot[s.slot].second, s.special);
  }
  // The commands beyond the attack slots hold no setting of either type.
  for (const actions::SelectableCommand* command : actions::SelectableCommand::values()) {
    // The attack slots already have their own figures above; every other command must come out at
    // zero.
    if (isAttackSlot(command->alias)) continue;
    const std::string name = std::string(command->alias->name());
    tally(name + " PLANE", bySlot[command->alias].first, 0);
    tally(name + " SPECIAL", bySlot[command->alias].second, 0);
  }
  // The counts add up to 514, the total of badge settings, which leaves no room for a badge that
  // is not listed.
  const std::pair<const BadgeLibraryKey*, int> kBadges[] = {
      {&BadgeLibraryKey::AIR_SCREW, 107}, {&BadgeLibraryKey::CARTWHEEL, 78}, {&BadgeLibraryKey::STAY_WING, 48},
      {&BadgeLibraryKey::SP_UP, 41},      {&BadgeLibraryKey::EDP_UP, 34},    {&BadgeLibraryKey::DP_UP, 32},
      {&BadgeLibraryKey::PP_UP, 31},      {&BadgeLibraryKey::KP_UP, 28},     {&BadgeLibraryKey::EP_UP, 27},
      {&BadgeLibraryKey::HP_UP, 26},      {&BadgeLibraryKey::JUMP_SKILL_MIRROR, 25},
      {&BadgeLibraryKey::MP_UP, 24},      {&BadgeLibraryKey::ALL_UP, 13}};
  for (const auto& [badge, want] : kBadges) tally(std::string("badge ") + std::string(badge->name()), byBadge[badge], want);
  // The most frequent badge lists: none, then [CARTWHEEL, AIR_SCREW], then [AIR_SCREW].
  tally("blocks wearing CARTWHEEL, AIR_SCREW", badgeLists["CARTWHEEL AIR_SCREW "], 30);
  tally("blocks wearing AIR_SCREW alone", badgeLists["AIR_SCREW "], 29);
  // The third most worn list has 29 blocks, so any other list may reach 28 at most.
  for (const auto& [list, n] : badgeLists)
    if (list != "" && list != "CARTWHEEL AIR_SCREW " && list != "AIR_SCREW " && n >= 29)
      failTally("badge list [" + list + "] worn by " + std::to_string(n) + " blocks, more than the third most worn");
  // By skill: every skill at least 10 times; the most and the least used exactly.
  const std::pair<const SkillLibraryKey*, int> kNamed[] = {
      {&SkillLibraryKey::KICK_RUSH, 148},        {&SkillLibraryKey::CROSS_SWING, 94},
      {&SkillLibraryKey::VOLTAGE_EXPROSION, 93}, {&SkillLibraryKey::LIGHTNING_BALL, 92},
      {&SkillLibraryKey::WATER_PUNCH_RUSH, 90},  {&SkillLibraryKey::MOONSAULT_KICK, 90},
      {&SkillLibraryKey::CRYSTAL_FREEZE, 90},    {&SkillLibraryKey::ICE_BREAK_PUNCH, 10},
      {&SkillLibraryKey::UPPERCUT, 12},          {&SkillLibraryKey::MOTOR_SENPUKYAKU, 12},
      {&SkillLibraryKey::EXPLOSION_TORNADO, 13}, {&SkillLibraryKey::STARLIGHT_KICK, 14},
      {&SkillLibraryKey::FROST_BITE, 14}};
  // Walks the keys rather than the tally, so a skill that is never used is found as well: it
  // counts 0 and falls below 15.
  for (const SkillLibraryKey* key : SkillLibraryKey::values()) {
    if (key == &SkillLibraryKey::UNDEFINED) continue;
    const int n = bySkill[key];
    const auto named = std::find_if(std::begin(kNamed), std::end(kNamed), [&](const auto& p) { return p.first == key; });
    // kNamed holds the skills at the edges, 10 to 14 uses and 90 or more, each with its exact
    // count. Any skill not named there must therefore lie between 15 and 89.
    if (named != std::end(kNamed)) {
      tally(std::string("uses of ") + std::string(key->name()), n, named->second);
    } else if (n < 15 || n > 89) {
      failTally(std::string("uses of ") + std::string(key->name()) + " " + std::to_string(n) +
                ", outside the least and most used (15 to 89)");
    }
  }
  int unflagged = 0;
  for (const auto& [key, n] : unflaggedSpecial) unflagged += n;
  // The three skills named next make up 37 of the 72; the other 35 are spread over skills without
  // a figure of their own.
  tally("SPECIAL settings of skills that are not only-special", unflagged, 72);
  tally("SPECIAL KICK_RUSH", unflaggedSpecial[&SkillLibraryKey::KICK_RUSH], 14);
  tally("SPECIAL FLYING_SPIN", unflaggedSpecial[&SkillLibraryKey::FLYING_SPIN], 12);
  tally("SPECIAL GLIDE_PRESS", unflaggedSpecial[&SkillLibraryKey::GLIDE_PRESS], 11);

  // The blocks of 13 badges: the twelve of star rank 300 and STRONG_EARTH_LV_11, each the
  // badge list of STRONG_AIR_LV_13 in its order; the star-300 blocks 381 to 456 below budget.
  auto badgeText = [](const Block& b) {
    std::string t;
    for (const auto* s : b.badges) t += std::string(s->badge->name()) + " ";
    return t;
  };
  const Block* airLv13 = nullptr;
  for (const Block& b : blocks)
    if (b.key == &EnemyLibraryKey::STRONG_AIR_LV_13) airLv13 = &b;
  // The list of this block is the model for the comparison below, so the test cannot go on without
  // it.
  ASSERT_NE(airLv13, nullptr);
  for (const Block& b : blocks) {
    const std::string name(b.key->name());
    // Star rank 300 is recognised by the key's name: it begins with "STRONG_" and ends in
    // "_LV_13".
    const bool star300 = name.rfind("STRONG_", 0) == 0 && name.size() > 6 && name.substr(name.size() - 6) == "_LV_13";
    const bool wantsAll = star300 || b.key == &EnemyLibraryKey::STRONG_EARTH_LV_11;
    // Works in both directions: a block that should have all thirteen badges and lacks some fails,
    // and so does any other block that has thirteen.
    if ((b.badges.size() == 13) != wantsAll) fail(b.key, "13 badges exactly on the star-300 bosses and STRONG_EARTH_LV_11");
    if (wantsAll && badgeText(b) != badgeText(*airLv13)) fail(b.key, "a 13-badge list other than STRONG_AIR_LV_13's");
    if (star300) {
      // The limits follow from the "strong _LV_13" row: the budget of 1345 less the costs of 964
      // and 889 leaves 381 and 456.
      const int below = enemies.get(*b.key)->calcMaxCost() - costOf(b);
      if (below < 381 || below > 456) fail(b.key, "star 300 but " + std::to_string(below) + " below the budget");
    }
  }

  // The one place where collected failures fail the test. An ASSERT further up would end the test
  // without printing them.
  EXPECT_TRUE(failures.empty()) << failures.size() << " broken rules:\n" << report();
}

}  // namespace
