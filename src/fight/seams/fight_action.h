#pragma once
// FightAction: what the fight reads of one action of the action tables: its transitions, its move,
// its switcher and killer, its option flags and the motion it plays. The actions themselves are
// master data of the action tables, built once per body type and size and never changed; an
// owner keeps its per-action copies in its action state.
#include <string_view>

#include "fight/seams/action_r_view.h"

namespace motion {
class Motion;
}

namespace fight {

class Killer;
class OptionPack;
class Switcher;
class Trans;

class FightAction : public ActionRView {
 public:
  // The action table's key of the action ("STAND", "HOVER_WING" ...).
  virtual std::string_view keyName() const = 0;
  virtual const Trans& trans() const = 0;
  const Move& move() const override = 0;
  virtual const Switcher& switcher() const = 0;
  virtual const Killer& killer() const = 0;
  virtual const OptionPack& optionPack() const = 0;
  // The fighter's motion of the action; null when it has none.
  virtual const motion::Motion* motion() const = 0;
};

}  // namespace fight
