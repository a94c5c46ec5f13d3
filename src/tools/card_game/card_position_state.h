#pragma once
// CardPositionKey names one pile of the table: a place and a player number (0 for the shared
// places); CardPositionState is that pile, its cards from the bottom up, with the table position
// of every slot asked for so far.
//
// Every frame each card on the table asks its pile where its slot lies, so the slots are worked
// out once each and kept (they never change for a pile).
#include <cstdint>
#include <vector>

#include "core/map.h"
#include "tools/card_game/card_position.h"

namespace Pages {

class CardGame;
class CardState;

class CardPositionKey {
 public:
  CardPositionKey(const CardPositionIF* cardPositionIf, std::int32_t playerNo)
      : cardPositionIF(cardPositionIf), playerNo(playerNo) {}

  const CardPositionIF* cardPositionIF;
  std::int32_t playerNo;

  // The same place (by identity; two keys without a place match too) and the same player.
  bool operator==(const CardPositionKey& other) const {
    return cardPositionIF == other.cardPositionIF && playerNo == other.playerNo;
  }
  // False for no key at all.
  bool Equals(const CardPositionKey* other) const { return other != nullptr && *this == *other; }
  // The place's identity times 397, wrapping in 32 bits, exclusive-or the player number; the
  // player number alone for a key without a place.
  std::int32_t hashCode() const;
};

class CardPositionState {
 public:
  CardPositionState(CardGame* cm, const CardPositionIF* cardPosition, std::int32_t playerNo);
  CardPositionState(const CardPositionState&) = delete;
  CardPositionState& operator=(const CardPositionState&) = delete;

  // The table position of the slot at indexFromBottom, worked out on its first request.
  Dim3 positionOfIndexOf(std::int32_t indexFromBottom);

  CardGame* cm;
  const CardPositionIF* cardPosition;
  std::int32_t playerNo;
  // The bottom slot's table position.
  Dim3 basePosition;
  // The pile from the bottom up; the card game moves cards in and out, this never does.
  std::vector<CardState*> cardStates;
  core::Map<std::int32_t, Dim3> posBuffer;
};

}  // namespace Pages
