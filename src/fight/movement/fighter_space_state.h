#pragma once
// FighterSpaceState: a fighter's space state. Its land-fixed position stands the body's default
// height above its feet (the lower body and the left upper and lower leg of its size), and its
// manual movement runs the controls of the frame's move that the fighter's keys select.
#include "fight/movement/space_state.h"

namespace fight {

class Fighter;

class FighterSpaceState final : public SpaceState {
 public:
  explicit FighterSpaceState(Fighter* fighter);

  Dim3 landFixP() const override;
  void updateMove_byManual(const Move& move, Owner& owner) override;

 private:
  double defaultAdjY_ = 0.0;
  // The fighter it was made for, which needs no cast to be known a fighter.
  const Owner* fighter_ = nullptr;
};

}  // namespace fight
