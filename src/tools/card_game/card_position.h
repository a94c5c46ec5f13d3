#pragma once
// The card table of the card-game prototype: where cards can lie, for four players around the
// table and a shared area, written in grid numbers of 300 table units.
//
// Table positions are Dim3 values: x across the table, y its depth (larger is lower on the
// screen), z the height, 0 everywhere on the table. Players 1 to 4 sit at the lower left, the
// lower right, the upper left and the upper right; player number 0 is the shared area. Each
// player number gives two side factors (Cards::toIxIy): ix is +1 for an even number and -1 for
// an odd one (negative odd numbers too), iy is +1 for 0, 1 and 2 and -1 for any other number. A
// player's place is its base position in grid numbers with x times ix and y times iy, so the
// four players mirror each other; WEAPON alone adds its shift unmirrored to FIGHTER's place.
//
// A pile grows towards the upper right: the card at index i from the bottom lies
// Cards::thicknessOffset(i) = (15 i, -15 i, 0) off the base position, at every place alike.
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/dim3.h"
#include "core/kelvane_enum.h"

namespace Pages {

using arithmetic::Dim3;

// A place on the table where a pile of cards can lie.
class CardPositionIF {
 public:
  // The table position of the card at indexFromBottom (0: the bottom card) of the pile of
  // player playerNo at this place.
  virtual Dim3 position(std::int32_t playerNo, std::int32_t indexFromBottom) const = 0;
  virtual std::string_view enumName() const = 0;

 protected:
  CardPositionIF() = default;
  CardPositionIF(const CardPositionIF&) = default;
  ~CardPositionIF() = default;
};

struct Cards {
  // Table units per grid number.
  static constexpr std::int32_t POSITION_GRID = 300;
  // Grid numbers by which each card of a pile is shifted from the card below it.
  static constexpr std::pair<double, double> CARD_THICKNESS{0.05, -0.05};

  static std::pair<double, double> toIxIy(std::int32_t playerNo) {
    return {playerNo % 2 == 0 ? 1.0 : -1.0, playerNo == 0 || playerNo == 1 || playerNo == 2 ? 1.0 : -1.0};
  }
  static constexpr double toPos(double gridNum) { return POSITION_GRID * gridNum; }
  static constexpr Dim3 toDim3(std::pair<double, double> gridNumXY) {
    return Dim3(toPos(gridNumXY.first), toPos(gridNumXY.second), 0.0);
  }
  static constexpr Dim3 toDim3(std::pair<std::int32_t, std::int32_t> gridNumXY) {
    return toDim3(std::pair<double, double>(gridNumXY.first, gridNumXY.second));
  }
  static constexpr Dim3 thicknessOffset(std::int32_t indexFromBottom) {
    const double i = indexFromBottom;
    return toDim3(std::pair<double, double>(CARD_THICKNESS.first * i, CARD_THICKNESS.second * i));
  }
};

// The places every player has.
#define VOP_CARD_POSITION_P_MEMBERS(X)                        \
  X(FIGHTER, &card_position_detail::fighter)                  \
  X(WEAPON, &card_position_detail::weapon)                    \
  X(REST_HP, &card_position_detail::restHp)                   \
  X(HP_YAMAFUDA, &card_position_detail::hpYamafuda)           \
  X(COMMAND_YAMAFUDA, &card_position_detail::commandYamafuda) \
  X(COMMAND, &card_position_detail::command)                  \
  X(FIGHTER_HIKAE, &card_position_detail::fighterHikae)       \
  X(FIGHTER_DEAD, &card_position_detail::fighterDead)

// The shared places.
#define VOP_CARD_POSITION_A_MEMBERS(X)                  \
  X(COMMAND_TRASH, &card_position_detail::commandTrash) \
  X(DRINK_TRASH, &card_position_detail::drinkTrash)

namespace card_position_detail {
// The base positions: a player number's place, or the shared place.
Dim3 fighter(std::int32_t playerNo);
Dim3 weapon(std::int32_t playerNo);
Dim3 restHp(std::int32_t playerNo);
Dim3 hpYamafuda(std::int32_t playerNo);
Dim3 commandYamafuda(std::int32_t playerNo);
Dim3 command(std::int32_t playerNo);
Dim3 fighterHikae(std::int32_t playerNo);
Dim3 fighterDead(std::int32_t playerNo);
Dim3 commandTrash();
Dim3 drinkTrash();
}  // namespace card_position_detail

class CardPositionP final : public core::KelvaneEnum<CardPositionP>, public CardPositionIF {
  KELVANE_ENUM(CardPositionP, VOP_CARD_POSITION_P_MEMBERS)
 public:
  using PlayerNumToPosition = Dim3 (*)(std::int32_t playerNo);
  PlayerNumToPosition playerNumToPosition;

  Dim3 position(std::int32_t playerNo, std::int32_t indexFromBottom) const override;
  std::string_view enumName() const override { return name(); }

 private:
  constexpr CardPositionP(core::EnumSeed seed, PlayerNumToPosition playerNumToPosition)
      : KelvaneEnum(seed), playerNumToPosition(playerNumToPosition) {}
};
#define VOP_CARD_POSITION_P_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(CardPositionP, NAME, __VA_ARGS__)
VOP_CARD_POSITION_P_MEMBERS(VOP_CARD_POSITION_P_DEFINE)
#undef VOP_CARD_POSITION_P_DEFINE

class CardPositionA final : public core::KelvaneEnum<CardPositionA>, public CardPositionIF {
  KELVANE_ENUM(CardPositionA, VOP_CARD_POSITION_A_MEMBERS)
 public:
  using WholePosition = Dim3 (*)();
  WholePosition wholePosition;

  // The player number plays no part: the place is shared.
  Dim3 position(std::int32_t playerNo, std::int32_t indexFromBottom) const override;
  std::string_view enumName() const override { return name(); }

 private:
  constexpr CardPositionA(core::EnumSeed seed, WholePosition wholePosition)
      : KelvaneEnum(seed), wholePosition(wholePosition) {}
};
#define VOP_CARD_POSITION_A_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(CardPositionA, NAME, __VA_ARGS__)
VOP_CARD_POSITION_A_MEMBERS(VOP_CARD_POSITION_A_DEFINE)
#undef VOP_CARD_POSITION_A_DEFINE

}  // namespace Pages
