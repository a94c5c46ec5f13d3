#pragma once
// RankingPrizeItem: the prizes of a place in a ranking, paid once per ranking update into the
// inbox. The place is the ranking record's, 1 the best. The first row accepts only -1, which no
// stored place is, so a ranking's winner gets the second row's 2 elements and places 2 to 10 one.
// Kept so: the server's records and the prize dialog rely on these rows as they are.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/kelvane_enum.h"
#include "player/catalog/item_key.h"
#include "player/catalog/item_library_enum_key.h"

namespace player {

class InboxItem;
class ItemLibrary;

// member, prize item, count, ranks accepted (both ends inclusive)
#define VOP_RANKING_PRIZE_ITEM_MEMBERS(X)                          \
  X(RNK_TOP1_ELEMENT_3, &ItemLibraryEnumKey::ELEMENT_1, 3, -1, -1) \
  X(RNK_TOP2_5_ELEMENT_2, &ItemLibraryEnumKey::ELEMENT_1, 2, 1, 1) \
  X(RNK_TOP6_10_ELEMENT_1, &ItemLibraryEnumKey::ELEMENT_1, 1, 2, 10)

class RankingPrizeItem final : public core::KelvaneEnum<RankingPrizeItem> {
  KELVANE_ENUM(RankingPrizeItem, VOP_RANKING_PRIZE_ITEM_MEMBERS)
 public:
  ItemKey itemKey() const { return ItemKey(*enumKey_); }
  std::int32_t num;
  bool acquirePred(std::int32_t rank) const { return rankFrom_ <= rank && rank <= rankTo_; }

  // A new inbox entry of the catalogue's item and the count for the place in the ranking type
  // (named by its member name); null when the catalogue has no such item.
  std::shared_ptr<InboxItem> toInboxItem(ItemLibrary& items, std::string_view rankingTypeName,
                                         std::int32_t rank, const std::string& deadlineYmd) const;
  // "「TYPE」2位入賞" or "'TYPE' 2nd winning", in the current language.
  std::string toInboxAcquireReason(std::string_view rankingTypeName, std::int32_t rank) const;

 private:
  constexpr RankingPrizeItem(core::EnumSeed seed, const ItemLibraryEnumKey* enumKey, std::int32_t num,
                             std::int32_t rankFrom, std::int32_t rankTo)
      : KelvaneEnum(seed), num(num), enumKey_(enumKey), rankFrom_(rankFrom), rankTo_(rankTo) {}
  const ItemLibraryEnumKey* enumKey_;
  std::int32_t rankFrom_;
  std::int32_t rankTo_;
};
#define VOP_RANKING_PRIZE_ITEM_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(RankingPrizeItem, NAME, __VA_ARGS__)
VOP_RANKING_PRIZE_ITEM_MEMBERS(VOP_RANKING_PRIZE_ITEM_DEFINE)
#undef VOP_RANKING_PRIZE_ITEM_DEFINE

struct RankingPrizeItems {
  // The first row that accepts the place; null for none (every place above 10, and 0).
  static const RankingPrizeItem* toRankingPrizeItem(std::int32_t rank);
};

}  // namespace player
