#pragma once
// The marker every drop carries: one pick-up supplier over the drop, judged
// always (a field item has no owner to ask), sounding the item's pick-up
// sound, and capped at one spot. A seen item can be touched in a box 600 along
// the stage, 1000 deep and 1000 high around it; an unseen one (a character
// capsule) gets a token box and cannot be touched at all, so only the course's
// step change and the settlement collect it.
#include <memory>

#include "actions/pieces/markinger.h"
#include "core/dim3.h"

namespace fight {
class DropItem;
class ItemView;
}  // namespace fight

namespace OwnerState {

struct DropItemMarkinger {
  static constexpr arithmetic::Dim3 VISIBLE_LT{-300.0, -500.0, 500.0};
  static constexpr arithmetic::Dim3 VISIBLE_RB{300.0, 500.0, -500.0};
  static constexpr arithmetic::Dim3 UNSEEN_LT{10.0, 10.0, -10.0};
  static constexpr arithmetic::Dim3 UNSEEN_RB{-10.0, -10.0, 10.0};

  // The drop's marker; the drop must outlive it (the marker is the drop's own).
  static std::unique_ptr<Markinger> of(const fight::DropItem& dropItem, const fight::ItemView& item);
};

}  // namespace OwnerState
