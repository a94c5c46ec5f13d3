/*
 * Hands out sprite keys by counting holders, and draws a card under the key it took at
 * construction and gives back at destruction.
 */
#include "tools/card_game/card_state.h"

#include <cstdio>

#include "core/diag_log.h"
#include "core/dim3_ext.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"
#include "tools/card_game/card.h"

namespace Pages {

CardStateKeys::CardStateKeys() {
  keys_.reserve(SIZE);
  for (std::int32_t i = 0; i < SIZE; ++i) keys_.push_back("cardState" + std::to_string(i));
}

std::int32_t CardStateKeys::take() {
  std::int32_t index = next_;
  if (inUse_ < SIZE) {
    // A free key exists again, so the next shortage will be logged anew.
    sharing_ = false;
    for (std::int32_t n = 0; n < SIZE; ++n) {
      // Wraps at the end: with next_ at 2999 and that key held, key 0 is tried next.
      const std::int32_t candidate = (next_ + n) % SIZE;
      if (!held(candidate)) {
        index = candidate;
        break;
      }
    }
  } else if (!sharing_) {
    sharing_ = true;
    core::log::write("every card key is in use: " + keys_[static_cast<std::size_t>(index)] +
                     " is shared by two cards");
  }
  // inUse_ counts keys, not holders, so a shared key adds nothing.
  if (holders_[static_cast<std::size_t>(index)]++ == 0) ++inUse_;
  next_ = (index + 1) % SIZE;
  count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
  return index;
}

void CardStateKeys::release(std::int32_t index) {
  auto& holders = holders_[static_cast<std::size_t>(index)];
  // A key shared by two cards becomes free only at the second release; a release without a holder
  // changes nothing.
  if (holders > 0 && --holders == 0) --inUse_;
}

CardState::CardState(CardIF* card) : card(card), keyIndex_(keys().take()) {}

CardState::~CardState() {
  keys().release(keyIndex_);
}

void CardState::draw(const render::CameraR& camera) {
  const render::Scr* scr = card ? card->scr() : nullptr;
  if (scr == nullptr || camera.sm == nullptr) return;
  render::ScrManagerFP* sm = camera.sm->scrManager();
  if (sm == nullptr) return;
  // Found once per picture and screen: a steady frame looks up no text.
  if (drawnOn_ != sm || !source_ || source_->partScr != scr) {
    drawnOn_ = sm;
    // The interned key belongs to this screen's manager, so another manager needs a new lookup.
    key_ = sm->renderKeys().intern(uniqueKey());
    source_.emplace(*scr, "");
  }
  camera.drawAdditional(*source_, key_, arithmetic::Dim3Ext::add(position, DRAW_OFFSET), 1.0);
}

}  // namespace Pages
