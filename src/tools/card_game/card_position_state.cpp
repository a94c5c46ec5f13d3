/*
 * Hashes pile keys and serves slot positions from a per-pile buffer.
 */
#include "tools/card_game/card_position_state.h"

#include <cstdint>

namespace Pages {

std::int32_t CardPositionKey::hashCode() const {
  if (cardPositionIF == nullptr) return playerNo;
  // Only the address's low 32 bits count, so the hash can differ between runs and must not be
  // stored.
  const auto identity = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(cardPositionIF));
  return static_cast<std::int32_t>((identity * 397u) ^ static_cast<std::uint32_t>(playerNo));
}

// The place is dereferenced at once for the base position, so unlike in a key it must not be null.
CardPositionState::CardPositionState(CardGame* cm, const CardPositionIF* cardPosition, std::int32_t playerNo)
    : cm(cm),
      cardPosition(cardPosition),
      playerNo(playerNo),
      basePosition(cardPosition->position(playerNo, 0)) {
  // A pile of a whole player's deck, without growing in its deal.
  cardStates.reserve(16);
}

Dim3 CardPositionState::positionOfIndexOf(std::int32_t indexFromBottom) {
  if (const Dim3* kept = posBuffer.find(indexFromBottom)) return *kept;
  const Dim3 p = cardPosition->position(playerNo, indexFromBottom);
  posBuffer.set(indexFromBottom, p);
  return p;
}

}  // namespace Pages
