#pragma once
// FinishSkillSpotView: what the owner queries read of a finish-skill reach
// spot, the area around a staggered fighter inside which its opponents may
// use their finishing attacks. The spot itself (its box placed on the fighter,
// its hit check) belongs to the hits; the fighter's action state lists the
// reach spots made during its current action.
namespace fight {

class CuboidArea;
class Owner;

class FinishSkillSpotView {
 public:
  virtual ~FinishSkillSpotView() = default;
  // Whether the reach area covers the owner (the spot's hit check).
  virtual bool hitCheck(const Owner& target) const = 0;
  // The same check against the target's box as the caller has it (one owner asked about many
  // spots takes its box once).
  virtual bool hitCheck(const Owner& target, const CuboidArea& targetArea) const = 0;
};

}  // namespace fight
