/*
 * Picks at most one drop for a dropping owner from a pack's rate rows. One percentage is drawn,
 * the rows are laid end to end from 0, and the first row whose span holds the draw wins; a draw
 * past the last span gives nothing. On a dead lot the tutorial plate may be swapped or its rate
 * zeroed, or a boss's extra drops may replace the rows, and badges worn by the staging players
 * then adjust the rates. rowsFor builds the same kind of rows as a list, so a change to these
 * rules belongs in both places.
 */
#include "player/drops/drop_item_pack.h"

#include <array>

#include "actions/skills/skill_library_key.h"
#include "fight/base/team_type.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/user_person.h"
#include "player/catalog/person_library_key.h"
#include "player/catalog/rule_random.h"
#include "player/drops/boss_drop_enemy.h"
#include "player/drops/drop_item.h"
#include "player/drops/drop_item_library.h"
#include "player/drops/drop_item_pack_library.h"
#include "player/drops/drop_up_type.h"
#include "player/drops/item_lot_types.h"
#include "player/items/item.h"
#include "player/record/player_services.h"
#include "player/record/user.h"

namespace player {

namespace {

// The first characters whose tutorial plate is FLAME_SWORD instead of POWER_BINTA.
bool takesFlameSword(const PersonLibraryKey* first) {
  // Members are compared by address; a null first person matches neither and keeps POWER_BINTA.
  return first == &PersonLibraryKey::FLADE || first == &PersonLibraryKey::AIR;
}

const ItemLotRateGroup* groupOf(const DropItem* drop) {
  return drop ? drop->dropped().key().itemLotRateGroup() : nullptr;
}

// Which drop-up types are on stage, in the order of DropUpType::dropUpTypes().
using Staged = std::array<bool, 4>;

Staged stagedTypes(const std::vector<const fight::UserPerson*>& upses) {
  Staged staged{};
  const auto& types = DropUpType::dropUpTypes();
  // Staged holds four flags, so a fifth drop-up type would be ignored until the array grows.
  for (std::size_t i = 0; i < types.size() && i < staged.size(); ++i)
    staged[i] = DropItemPacks::badgeStaging(upses, *types[i].first);
  return staged;
}

// stagedTypes of the drop owner's staging player persons, without listing them.
Staged stagedOf(const fight::Owner& dropOwner) {
  Staged staged{};
  fight::Fight* fight = dropOwner.ggetFight();
  fight::WorldState* world = fight ? fight->worldState.get() : nullptr;
  fight::TeamState* team = world ? world->playerNowTeamState() : nullptr;
  if (team == nullptr) return staged;
  const auto& types = DropUpType::dropUpTypes();
  for (fight::Owner* owner : team->stagings) {
    const auto* ups = dynamic_cast<const fight::UserPerson*>(owner ? owner->ggetProvider() : nullptr);
    if (!ups) continue;
    // One wearer is enough, and a second wearer of the same badge changes nothing.
    for (std::size_t i = 0; i < types.size() && i < staged.size(); ++i)
      staged[i] = staged[i] || ups->hasBadge(*types[i].first);
  }
  return staged;
}

double effectedRate(const DropItemPack::DropItemAndRate& row, const Staged& staged) {
  double rate = row.dropRate;
  const ItemLotRateGroup* group = groupOf(row.item);
  // A row without a drop or a lottery group keeps its plain rate, and so still takes up its span
  // in the draw.
  if (group == nullptr) return rate;
  const auto& types = DropUpType::dropUpTypes();
  for (std::size_t i = 0; i < types.size() && i < staged.size(); ++i)
    if (staged[i] && types[i].second->affects(group)) rate = types[i].second->rateDecorator(rate);
  return rate;
}

}  // namespace

// The item is null when neither the key nor its sender has a drop; such a row stays in the table,
// and drawing it gives no drop.
DropItemPack::DropItemAndRate::DropItemAndRate(const DropItemLibrary& drops, const DropItemKeyAndRate& kr)
    : item(drops.resolve(kr.itemDataKey)), dropRate(kr.dropRate) {}

// The rate is part of the test: the same plate at 5 percent is an ordinary row. The null check
// keeps an unresolved row from matching when the library has no such plate either.
bool DropItemPack::DropItemAndRate::isTutorial(const DropItemLibrary& drops) const {
  const DropItem* tutorial = drops.get(ItemKey::senderOf(ItemKey(actions::SkillLibraryKey::POWER_BINTA)));
  return item != nullptr && item == tutorial && dropRate >= 99.0;
}

const fight::DropItem* DropItemPack::lot(bool isDeadLot, fight::Owner& dropOwner) const {
  fight::Fight* fight = dropOwner.ggetFight();
  if (fight && fight->context) {
    // The wrapper is temporary but draws from the fight's own random, so every call moves that
    // source on for later draws.
    SeededRuleRandom draws(fight->context->random());
    return lot(isDeadLot, dropOwner, draws);
  }
  RuleRandom* outside = PlayerServices::current().random;
  return outside ? lot(isDeadLot, dropOwner, *outside) : nullptr;
}

const DropItem* DropItemPack::lot(bool isDeadLot, fight::Owner& dropOwner, RuleRandom& draws) const {
  // The one draw of the call, taken before any row is examined, so the source advances equally
  // whether or not something drops.
  const float r = draws.percent();
  double from = 0.0;
  const auto drawn = [&](const DropItemAndRate& row) {
    const double to = from + row.dropRate;
    // Both ends count, so a draw on a shared border goes to the earlier row. Rates 10 and 20 span
    // 0 to 10 and 10 to 30: a draw of 10 takes the first, 25 the second, 40 neither.
    const bool hit = static_cast<float>(from) <= r && r <= static_cast<float>(to);
    // The next span starts where this one ended, so drawn must be called once per row, in table
    // order, after the row's rate is final.
    from = to;
    return hit;
  };
  // The rows of rowsFor, each made as the draw reaches it: a knock-down in a fight draws without
  // lists of its own.
  const Staged staged = stagedOf(dropOwner);
  // Null also marks the plain case: without a dead lot or a library, the tutorial and boss rules
  // below are skipped.
  const DropItemLibrary* drops = isDeadLot && library_ ? &library_->dropItems() : nullptr;
  bool hasTutorialRow = false;
  if (drops)
    for (const DropItemAndRate& row : itemAndRates) hasTutorialRow = hasTutorialRow || row.isTutorial(*drops);
  const fight::Team* team = dropOwner.team;
  if (drops && !hasTutorialRow && team && team->teamType && team->teamType->isBoss()) {
    // A boss's extra drops (bossSpecificDeadDropItemAndRates), entry by entry.
    const auto* enemy = dynamic_cast<const BossDropEnemy*>(dropOwner.ggetProvider());
    if (enemy == nullptr) return nullptr;
    const User* owner = PlayerServices::current().usr();
    // These depend on the enemy alone, so they are worked out once and shared by every entry.
    const ItemLotTypes::BossFactors factors = ItemLotTypes::bossFactors(*enemy);
    for (const ItemAndRate& entry : library_->bossDropBase()) {
      DropItemAndRate row(drops->resolve(entry.item->key()),
                          ItemLotTypes::specificBossRate(entry, *enemy, owner, factors));
      row.dropRate = effectedRate(row, staged);
      if (drawn(row)) return row.item;
    }
    return nullptr;
  }
  const User* user = hasTutorialRow ? PlayerServices::current().usr() : nullptr;
  // Each row is a copy, so the changes below last for this draw and the pack's own table stays as
  // it was.
  for (DropItemAndRate row : itemAndRates) {
    if (hasTutorialRow && row.isTutorial(*drops)) {
      if (user && takesFlameSword(user->history.firstSelectedPersonKey))
        row.item = drops->get(ItemKey::senderOf(ItemKey(actions::SkillLibraryKey::FLAME_SWORD)));
      // Zeroed before the badge effects, which therefore start from 0 and not from the tutorial
      // rate.
      if (user && user->history.tutorialStageCleared) row.dropRate = 0.0;
    }
    row.dropRate = effectedRate(row, staged);
    if (drawn(row)) return row.item;
  }
  return nullptr;
}

std::vector<DropItemPack::DropItemAndRate> DropItemPack::rowsFor(bool isDeadLot,
                                                                 fight::Owner& dropOwner) const {
  const std::vector<const fight::UserPerson*> upses = DropItemPacks::stagingPlayerUpses(dropOwner);
  // Outside a dead lot the pack's rows are used as they stand, with badge effects alone.
  if (!isDeadLot || library_ == nullptr) return DropItemPacks::toBadgeEffectedRate(itemAndRates, upses);
  const DropItemLibrary& drops = library_->dropItems();
  bool hasTutorialRow = false;
  std::vector<DropItemAndRate> rows = itemAndRates;
  const User* user = PlayerServices::current().usr();
  for (DropItemAndRate& row : rows) {
    if (!row.isTutorial(drops)) continue;
    // Noted before the row is altered: with another plate or a zero rate, isTutorial would no
    // longer recognise it.
    hasTutorialRow = true;
    if (user && takesFlameSword(user->history.firstSelectedPersonKey))
      row.item = drops.get(ItemKey::senderOf(ItemKey(actions::SkillLibraryKey::FLAME_SWORD)));
    if (user && user->history.tutorialStageCleared) row.dropRate = 0.0;
  }
  const fight::Team* team = dropOwner.team;
  // A boss's list replaces the pack's rows entirely and is not added to them.
  if (!hasTutorialRow && team && team->teamType && team->teamType->isBoss())
    rows = bossSpecificDeadDropItemAndRates(dropOwner, *library_);
  return DropItemPacks::toBadgeEffectedRate(rows, upses);
}

std::vector<DropItemPack::DropItemAndRate> DropItemPack::bossSpecificDeadDropItemAndRates(
    fight::Owner& dropOwner, const DropItemPackLibrary& library) {
  const auto* enemy = dynamic_cast<const BossDropEnemy*>(dropOwner.ggetProvider());
  const ItemRateMap specific =
      ItemLotTypes::toSpecificBossLotteryRate(library.bossDropBase(), enemy, PlayerServices::current().usr());
  return ItemLotTypes::toDropItemAndRates(specific, library.dropItems());
}

std::vector<DropItemPack::DropItemAndRate> DropItemPacks::toBadgeEffectedRate(
    const std::vector<DropItemPack::DropItemAndRate>& rows,
    const std::vector<const fight::UserPerson*>& upses) {
  // Read once for the whole list, since the badges on stage are the same for every row.
  const Staged staged = stagedTypes(upses);
  std::vector<DropItemPack::DropItemAndRate> result;
  result.reserve(rows.size());
  // Order is kept, as a row's place decides which part of the 0 to 100 range it covers.
  for (const auto& row : rows) result.emplace_back(row.item, effectedRate(row, staged));
  return result;
}

bool DropItemPacks::badgeStaging(const std::vector<const fight::UserPerson*>& upses,
                                 const fight::BadgeLibraryKey& badgeKey) {
  // Null entries are skipped, and an empty list means that no badge is on stage.
  for (const fight::UserPerson* ups : upses)
    if (ups && ups->hasBadge(badgeKey)) return true;
  return false;
}

std::vector<const fight::UserPerson*> DropItemPacks::stagingPlayerUpses(const fight::Owner& dropOwner) {
  std::vector<const fight::UserPerson*> upses;
  fight::Fight* fight = dropOwner.ggetFight();
  fight::WorldState* world = fight ? fight->worldState.get() : nullptr;
  fight::TeamState* team = world ? world->playerNowTeamState() : nullptr;
  // Without a fight, a world or a current player team the list is empty, which leaves every rate
  // without badge effects.
  if (team == nullptr) return upses;
  for (fight::Owner* owner : team->stagings)
    if (const auto* ups = dynamic_cast<const fight::UserPerson*>(owner ? owner->ggetProvider() : nullptr))
      upses.push_back(ups);
  return upses;
}

}  // namespace player
