#pragma once
// TicketItem: a ticket of one of the three ticket lotteries (characters, skills, badges), added to
// the wallet's count of its kind when received. It lies in the field as its sender.
#include <cstdint>
#include <string_view>

#include "core/kelvane_enum.h"
#include "player/items/item_hub.h"

namespace player {

class Asset;

// member, the lottery it is for (Japanese, English)
#define VOP_TICKET_TYPE_MEMBERS(X)          \
  X(CHARACTER, "キャラクター", "Character") \
  X(SKILL, "スキル", "Skill")               \
  X(BADGE, "バッジ", "Badge")

class TicketType final : public core::KelvaneEnum<TicketType> {
  KELVANE_ENUM(TicketType, VOP_TICKET_TYPE_MEMBERS)
 public:
  sys::Lstring target() const { return sys::Lstring(std::string(ja_), std::string(en_)); }
  // The wallet's count of tickets of this type.
  std::int32_t& countIn(Asset& asset) const;

 private:
  constexpr TicketType(core::EnumSeed seed, std::string_view ja, std::string_view en)
      : KelvaneEnum(seed), ja_(ja), en_(en) {}
  std::string_view ja_;
  std::string_view en_;
};
#define VOP_TICKET_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(TicketType, NAME, __VA_ARGS__)
VOP_TICKET_TYPE_MEMBERS(VOP_TICKET_TYPE_DEFINE)
#undef VOP_TICKET_TYPE_DEFINE

class TicketItem final : public FreeItem<User> {
 public:
  using TicketType = player::TicketType;

  sys::Lstring name() const override;
  sys::Lstring text() const override;
  bool isDroppable() const override { return false; }
  bool needsSender() const override { return true; }
  const ::SpaceState::Mover& mover() const override { return STAY_MOVER(); }
  double fightPublishZoomRate() const override { return 0.25; }
  const render::Scr* iconPngNameToScr(const ItemContext& ctx, std::string_view iconName) const override;
  bool receiveUse() const override { return true; }

  const TicketType* const ticketType;

 private:
  friend class Item;
  TicketItem(const ItemLibraryEnumKey& key, const TicketType& ticketType, std::int32_t number);
};

}  // namespace player
