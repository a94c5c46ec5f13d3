#pragma once
// ChallengePrizeItem: the 29 challenge-mode prizes, each won once, when the player's defeat
// records pass its threshold: the best single challenge (the highest challengeBestRecord of the
// owned characters) or the total defeated in all challenges (the history's challengeTotal).
// Awarding one makes an inbox entry of its item and count whose reason names the achievement in
// the language current then. The member names do not always say the prize; the table does.
// Which prizes a player has won is the history's acquiredPrizes, by member name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/catalog/badge_library_key.h"
#include "player/catalog/item_key.h"
#include "player/catalog/item_library_enum_key.h"
#include "system/lstring.h"

namespace player {

class InboxItem;
class ItemLibrary;
class User;

enum class ChallengePrizeKind : std::uint8_t { ONE, TOTAL };

// member, catalogue key or badge key (the other null), count, kind, threshold, condition (ja, en)
// clang-format off
#define VOP_CHALLENGE_PRIZE_ITEM_MEMBERS(X) \
  X(CLG_ONE_50_ELEMENT_1,      &ItemLibraryEnumKey::LOT_TICKET_SKILL,     nullptr, 1, ONE, 50,     "一度の挑戦で50体倒す",  "Defeat 50 bodies in one challenge") \
  X(CLG_ONE_60_ELEMENT_1,      &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 1, ONE, 60,     "一度の挑戦で60体倒す",  "Defeat 60 bodies in one challenge") \
  X(CLG_ONE_70_ELEMENT_1,      &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 1, ONE, 70,     "一度の挑戦で70体倒す",  "Defeat 70 bodies in one challenge") \
  X(CLG_ONE_80_ELEMENT_1,      &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 1, ONE, 80,     "一度の挑戦で80体倒す",  "Defeat 80 bodies in one challenge") \
  X(CLG_ONE_90_ELEMENT_1,      &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 1, ONE, 90,     "一度の挑戦で90体倒す",  "Defeat 90 bodies in one challenge") \
  X(CLG_ONE_100_TICKET,        &ItemLibraryEnumKey::LOT_TICKET_CHARACTER, nullptr, 1, ONE, 100,    "一度の挑戦で100体倒す", "Defeat 100 bodies in one challenge") \
  X(CLG_ONE_110_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 110,    "一度の挑戦で110体倒す", "Defeat 110 bodies in one challenge") \
  X(CLG_ONE_120_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 120,    "一度の挑戦で120体倒す", "Defeat 120 bodies in one challenge") \
  X(CLG_ONE_130_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 130,    "一度の挑戦で130体倒す", "Defeat 130 bodies in one challenge") \
  X(CLG_ONE_140_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 140,    "一度の挑戦で140体倒す", "Defeat 140 bodies in one challenge") \
  X(CLG_ONE_150_BADGE,         nullptr, &fight::BadgeLibraryKey::RARE_DROPUP,    1, ONE, 150,    "一度の挑戦で150体倒す", "Defeat 150 bodies in one challenge") \
  X(CLG_ONE_160_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 160,    "一度の挑戦で160体倒す", "Defeat 160 bodies in one challenge") \
  X(CLG_ONE_170_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 170,    "一度の挑戦で170体倒す", "Defeat 170 bodies in one challenge") \
  X(CLG_ONE_180_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 180,    "一度の挑戦で180体倒す", "Defeat 180 bodies in one challenge") \
  X(CLG_ONE_190_ELEMENT,       &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 2, ONE, 190,    "一度の挑戦で190体倒す", "Defeat 190 bodies in one challenge") \
  X(CLG_ONE_200_BADGE,         nullptr, &fight::BadgeLibraryKey::STAY_WING,      1, ONE, 200,    "一度の挑戦で200体倒す", "Defeat 200 bodies in one challenge") \
  X(CLG_SUM_1000_ELEMENT_3,    &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 3, TOTAL, 1000,   "倒した総人数が1000体に到達",   "The total number reaches 1000") \
  X(CLG_SUM_3000_ELEMENT_3,    &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 3, TOTAL, 3000,   "倒した総人数が3000体に到達",   "The total number reaches 3000") \
  X(CLG_SUM_5000_BADGE,        nullptr, &fight::BadgeLibraryKey::POWERUP_DROPUP, 1, TOTAL, 5000,   "倒した総人数が5000体に到達",   "The total number reaches 5000") \
  X(CLG_SUM_10000_ELEMENT_5,   &ItemLibraryEnumKey::LOT_TICKET_CHARACTER, nullptr, 1, TOTAL, 10000,  "倒した総人数が10000体に到達",  "The total number reaches 10000") \
  X(CLG_SUM_20000_ELEMENT_5,   &ItemLibraryEnumKey::REBORN_STAR,          nullptr, 2, TOTAL, 20000,  "倒した総人数が20000体に到達",  "The total number reaches 20000") \
  X(CLG_SUM_30000_ELEMENT_5,   &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 5, TOTAL, 30000,  "倒した総人数が30000体に到達",  "The total number reaches 30000") \
  X(CLG_SUM_40000_ELEMENT_5,   &ItemLibraryEnumKey::REBORN_STAR,          nullptr, 2, TOTAL, 40000,  "倒した総人数が40000体に到達",  "The total number reaches 40000") \
  X(CLG_SUM_50000_ELEMENT_5,   &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 5, TOTAL, 50000,  "倒した総人数が50000体に到達",  "The total number reaches 50000") \
  X(CLG_SUM_60000_ELEMENT_5,   &ItemLibraryEnumKey::REBORN_STAR,          nullptr, 2, TOTAL, 60000,  "倒した総人数が60000体に到達",  "The total number reaches 60000") \
  X(CLG_SUM_70000_ELEMENT_5,   &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 5, TOTAL, 70000,  "倒した総人数が70000体に到達",  "The total number reaches 70000") \
  X(CLG_SUM_80000_ELEMENT_5,   &ItemLibraryEnumKey::REBORN_STAR,          nullptr, 2, TOTAL, 80000,  "倒した総人数が80000体に到達",  "The total number reaches 80000") \
  X(CLG_SUM_90000_ELEMENT_5,   &ItemLibraryEnumKey::ELEMENT_1,            nullptr, 5, TOTAL, 90000,  "倒した総人数が90000体に到達",  "The total number reaches 90000") \
  X(CLG_SUM_100000_ELEMENT_10, &ItemLibraryEnumKey::LOT_TICKET_CHARACTER, nullptr, 3, TOTAL, 100000, "倒した総人数が100000体に到達", "The total number reaches 100000")
// clang-format on

class ChallengePrizeItem final : public core::KelvaneEnum<ChallengePrizeItem> {
  KELVANE_ENUM(ChallengePrizeItem, VOP_CHALLENGE_PRIZE_ITEM_MEMBERS)
 public:
  ItemKey itemKey() const;
  std::int32_t num;
  ChallengePrizeKind kind;
  std::int32_t threshold;

  sys::Lstring acquirePredText() const { return sys::Lstring(std::string(ja_), std::string(en_)); }
  bool acquirePred(const User& user) const;
  // A new inbox entry of the catalogue's item and the count; null when the catalogue has no
  // such item. The reason is "組み手「…」達成" / "Achieved kumite '…'" in the current language.
  std::shared_ptr<InboxItem> toInboxItem(ItemLibrary& items, const std::string& deadlineYmd) const;
  std::string toInboxAcquireReason() const;

  // The highest challengeBestRecord of the user's owned characters; 0 without any.
  static std::int32_t bestOneChallenge(const User& user);
  // The prizes, in table order, that the user has not won yet and now wins: each is recorded in
  // the history's acquiredPrizes, and its inbox entry goes into the user's inbox. What the
  // settlement runs once the records of a challenge are written.
  static std::vector<const ChallengePrizeItem*> award(User& user, ItemLibrary& items);

 private:
  constexpr ChallengePrizeItem(core::EnumSeed seed, const ItemLibraryEnumKey* enumKey,
                               const fight::BadgeLibraryKey* badgeKey, std::int32_t num,
                               ChallengePrizeKind kind, std::int32_t threshold, std::string_view ja,
                               std::string_view en)
      : KelvaneEnum(seed),
        num(num),
        kind(kind),
        threshold(threshold),
        enumKey_(enumKey),
        badgeKey_(badgeKey),
        ja_(ja),
        en_(en) {}
  const ItemLibraryEnumKey* enumKey_;
  const fight::BadgeLibraryKey* badgeKey_;
  std::string_view ja_;
  std::string_view en_;
};

#define VOP_CHALLENGE_PRIZE_ITEM_DEFINE(NAME, ENUM_KEY, BADGE_KEY, NUM, KIND, N, ...)                  \
  KELVANE_ENUM_MEMBER(ChallengePrizeItem, NAME, ENUM_KEY, BADGE_KEY, NUM, ChallengePrizeKind::KIND, N, \
                      __VA_ARGS__)
VOP_CHALLENGE_PRIZE_ITEM_MEMBERS(VOP_CHALLENGE_PRIZE_ITEM_DEFINE)
#undef VOP_CHALLENGE_PRIZE_ITEM_DEFINE

}  // namespace player
