#pragma once
// FinishSkillSpot: the area around a staggered fighter within which its
// opponents may use their finishing attacks. It never tests by itself: the
// owner queries ask it, through FinishSkillSpotView, whether an owner stands
// in it. It lives in its fighter's action state and goes when the fighter
// starts another action.
#include <memory>

#include "fight/seams/finish_skill_spot_view.h"
#include "fight/hits/hit.h"
#include "fight/settlement/spot.h"

namespace fight {
class Owner;
}

namespace Spot {

class FinishSkillSpotSupplier final : public Hits::SpotSupplier {
 public:
  explicit FinishSkillSpotSupplier(const CuboidArea& area) : area(area) {}
  FinishSkillSpotSupplier(const Dim3& LT, const Dim3& RB) : area(LT, RB) {}

  CuboidArea ggetCuboidArea() const override { return area; }
  // A reach spot on the attacker's host fighter, entered into its action
  // state's reach-spot list.
  void createSpot(const Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const override;

  CuboidArea area;
};

class FinishSkillSpot final : public Spot<FinishSkillSpotSupplier>, public fight::FinishSkillSpotView {
 public:
  static constexpr render::Color AREA_COLOR{255, 255, 0};

  // Made through create(), which also enters it into the fighter's list.
  FinishSkillSpot(fight::Owner* fighter, const FinishSkillSpotSupplier& spotSupplier,
                  const sys::KelvaneSoundFP* hitSe);
  static std::shared_ptr<FinishSkillSpot> create(fight::Owner* fighter,
                                                 const FinishSkillSpotSupplier& supplier,
                                                 const sys::KelvaneSoundFP* hitSe);

  fight::SpotsProvider* spotsProvider() const override;
  bool centerCalculate() const override { return false; }
  bool isPassive() const override { return true; }
  bool isMultiForSameTarget() const override { return true; }
  const FinishSkillSpotSupplier& getHolder() const override { return spotSupplier; }
  void onHit(AreaAvailable*, const Dim3&) override {}
  bool personalFilters(AreaAvailable*) const override { return true; }
  bool deadCheck() override { return false; }
  render::Color areaColor() const override { return AREA_COLOR; }

  // Whether the reach area covers the owner (onHit does nothing, so asking
  // changes nothing).
  bool hitCheck(const fight::Owner& target) const override;
  bool hitCheck(const fight::Owner& target, const CuboidArea& targetArea) const override;
  using Spot<FinishSkillSpotSupplier>::hitCheck;

  fight::Owner* fighter;
  FinishSkillSpotSupplier spotSupplier;
};

}  // namespace Spot
