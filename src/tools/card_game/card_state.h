#pragma once
// CardState: one card lying on the table: the key it is drawn under, whether it lies face down,
// where it lies now and the slot of the pile it is bound to.
//
// Keys: a boot hands out the 3000 keys "cardState0" .. "cardState2999" in turn, one per card
// state made, skipping a key a live card state still holds, so that two cards on the table never
// share a sprite; only when every key is held does a key go to two cards (logged once).
//
// A card state starts unbound, face up, at the zero vector. bind() attaches it to a slot of a
// pile without moving it; positionFixTo() then puts it on that slot, in one step. It is drawn at
// its position moved by (2400, 1800, 0), whatever its face-down flag says: the prototype has no
// picture for a card's back.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/kelvane_enum.h"
#include "core/per_boot.h"
#include "render/common_renderer.h"
#include "render/render_key.h"
#include "tools/card_game/card_position_state.h"

namespace render {
class CameraR;
}

namespace Pages {

class CardGame;
class CardIF;

// The boot's card keys and who holds them.
class CardStateKeys {
 public:
  static constexpr std::int32_t SIZE = 3000;

  CardStateKeys();
  CardStateKeys(const CardStateKeys&) = delete;
  CardStateKeys& operator=(const CardStateKeys&) = delete;

  // The index of the key a new card state takes: the next in turn that no live card state holds.
  std::int32_t take();
  void release(std::int32_t index);
  bool held(std::int32_t index) const { return holders_[static_cast<std::size_t>(index)] > 0; }
  // "cardState" + index, in index order.
  const std::vector<std::string>& uniqueKeyList() const { return keys_; }

  // Card states made so far in this boot.
  std::int32_t count = 0;

 private:
  std::vector<std::string> keys_;
  std::array<std::int32_t, SIZE> holders_{};
  std::int32_t inUse_ = 0;
  std::int32_t next_ = 0;
  bool sharing_ = false;
};

class CardState {
 public:
  static CardStateKeys& keys() { return core::PerBoot::current().get<CardStateKeys>(); }
  static const std::vector<std::string>& uniqueKeyList() { return keys().uniqueKeyList(); }
  static std::int32_t& count() { return keys().count; }
  // Added to a card's table position when it is drawn.
  static constexpr arithmetic::Dim3 DRAW_OFFSET{2400.0, 1800.0, 0.0};

  explicit CardState(CardIF* card);
  ~CardState();
  CardState(const CardState&) = delete;
  CardState& operator=(const CardState&) = delete;

  CardState& toHidden() {
    isHidden = true;
    return *this;
  }
  CardState& toShow() {
    isHidden = false;
    return *this;
  }
  CardState& setPos(const Dim3& pos) {
    position = pos;
    return *this;
  }
  // Attaches the card to the slot; neither its position nor the pile's list changes.
  void bind(CardPositionState* positionState, std::int32_t indexFromBottom) {
    this->positionState = positionState;
    this->indexFromBottom = indexFromBottom;
  }
  // Puts a bound card on its slot; an unbound one stays where it is.
  void positionFixTo() {
    if (positionState) position = positionState->positionOfIndexOf(indexFromBottom);
  }
  // Queues the card's picture on the camera; a card without a picture shows nothing.
  void draw(const render::CameraR& camera);

  const std::string& uniqueKey() const {
    return CardState::uniqueKeyList()[static_cast<std::size_t>(keyIndex_)];
  }

  CardIF* card;
  bool isHidden = false;
  Dim3 position{};
  CardPositionState* positionState = nullptr;
  std::int32_t indexFromBottom = 0;

 private:
  std::int32_t keyIndex_;
  // The picture and the key as the camera's screen knows them, found on the first draw.
  const void* drawnOn_ = nullptr;
  render::RenderKey key_;
  std::optional<render::CommonRenderer::F> source_;
};

// The kinds of a planned card move: the prototype moves cards only by dealing, so there are none.
#define VOP_CARD_MOVE_TYPE_MEMBERS(X)

class CardMoveType final : public core::KelvaneEnum<CardMoveType> {
  KELVANE_ENUM(CardMoveType, VOP_CARD_MOVE_TYPE_MEMBERS)
 public:
  constexpr explicit CardMoveType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};

// A planned move of one card; nothing in the prototype makes, runs or completes one.
class CardMoveState {
 public:
  CardMoveState(CardState* cardState, const CardMoveType* type, const Dim3& toPos,
                std::function<bool(const CardMoveState&)> completePred, CardPositionKey toPosition,
                std::function<void(CardGame&)> nextAction)
      : cardState(cardState),
        type(type),
        toPos(toPos),
        completePred(std::move(completePred)),
        toPosition(toPosition),
        nextAction(std::move(nextAction)) {}

  CardState* cardState;
  const CardMoveType* type;
  Dim3 toPos;
  std::function<bool(const CardMoveState&)> completePred;
  CardPositionKey toPosition;
  std::function<void(CardGame&)> nextAction;
};

}  // namespace Pages
