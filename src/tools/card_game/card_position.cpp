/*
 * Turns a place, a player number and a pile index into a table position. The functions in the
 * detail namespace give the bottom card's position, and the two position() methods call one
 * through a stored pointer and add the pile offset.
 */
#include "tools/card_game/card_position.h"

#include "core/dim3_ext.h"

namespace Pages {

namespace card_position_detail {

namespace {
// A player's place from its grid numbers before the side factors.
Dim3 mirrored(std::int32_t playerNo, double x, double y) {
  // For player 3 both factors are -1, so grid numbers (2.5, 1) become (-2.5, -1), which is (-750,
  // -300, 0) on the table.
  const auto [ix, iy] = Cards::toIxIy(playerNo);
  return Cards::toDim3(std::pair<double, double>(x * ix, y * iy));
}
}  // namespace

Dim3 fighter(std::int32_t playerNo) {
  return mirrored(playerNo, 1.0, 1.0);
}
// Player 1's fighter at (-300, 300) gives (-210, 240), player 2's at (300, 300) gives (390, 240).
Dim3 weapon(std::int32_t playerNo) {
  // Beside the fighter, shifted the same way for every player.
  return arithmetic::Dim3Ext::add(fighter(playerNo), Cards::toDim3(std::pair<double, double>(0.3, -0.2)));
}
Dim3 restHp(std::int32_t playerNo) {
  return mirrored(playerNo, 2.5, 1.0);
}
Dim3 hpYamafuda(std::int32_t playerNo) {
  return mirrored(playerNo, 5.25, 1.0);
}
Dim3 commandYamafuda(std::int32_t playerNo) {
  return mirrored(playerNo, 4.5, 4.0);
}
Dim3 command(std::int32_t playerNo) {
  return mirrored(playerNo, 1.0, 2.75);
}
Dim3 fighterHikae(std::int32_t playerNo) {
  return mirrored(playerNo, 2.5, 4.0);
}
Dim3 fighterDead(std::int32_t playerNo) {
  return mirrored(playerNo, 3.5, 4.0);
}
Dim3 commandTrash() {
  // Fixed grid numbers without side factors: (1500, -900, 0).
  return Cards::toDim3(std::pair<std::int32_t, std::int32_t>(5, -3));
}
Dim3 drinkTrash() {
  return Cards::toDim3(std::pair<std::int32_t, std::int32_t>(5, -2));
}

}  // namespace card_position_detail

Dim3 CardPositionP::position(std::int32_t playerNo, std::int32_t indexFromBottom) const {
  return arithmetic::Dim3Ext::add(playerNumToPosition(playerNo), Cards::thicknessOffset(indexFromBottom));
}

Dim3 CardPositionA::position(std::int32_t /*playerNo*/, std::int32_t indexFromBottom) const {
  return arithmetic::Dim3Ext::add(wholePosition(), Cards::thicknessOffset(indexFromBottom));
}

}  // namespace Pages
