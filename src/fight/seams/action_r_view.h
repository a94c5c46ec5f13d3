#pragma once
// ActionRView: what the fight loop reads of an owner's current action. The
// actions (their keys and arguments: move, transitions, hit-spot suppliers,
// droppers, switchers, killers, effects, option flags) belong to the actions
// subsystem, which implements this.
namespace fight {

class Move;

class ActionRView {
 public:
  virtual ~ActionRView() = default;
  // The action's own move, master data that lives as long as the action.
  virtual const Move& move() const = 0;
};

}  // namespace fight
