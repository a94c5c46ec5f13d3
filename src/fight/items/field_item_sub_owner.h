#pragma once
// FieldItemSubOwner: a dropped item lying in the field of the current course
// step. It acts in the name of the owner that dropped it (its attacker's
// enforcer), rests on the ground under that owner's position of its first two
// frames, then moves by the item's mover (STAY or BOUND). Made by
// create(dropItem, dropOwner) when a draw yields an item; the fight's
// fieldItemStates list runs it and drops it once dead.
//
// One frame, its children in this order: render effector states, the marker
// state (its first frame makes the single pick-up spot), hit spots, the mover
// state (which also draws it), the pick-up spots. It is dead once no pick-up
// spot is left and its frame is above 1, so taking the item removes it; a
// drop that makes no pick-up spot lies for two frames only.
//
// In a fight, field items come from the fight's pools (Fight::pools, kept by the boot from fight
// to fight) and go back there once the field item list drops them (picked up, handed over, or
// the list going with its course step) and nothing else holds them. The pool keeps them
// constructed between lives: reuse() is the constructor again, the lists and the mover's keep
// their memory, and the marker state stays to be aimed anew by the next life's drop.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "fight/base/field_item_states.h"
#include "fight/items/item_get_spot.h"
#include "fight/owner/sub_owner.h"
#include "motion/mover_state.h"
#include "render/f_effector.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {

class DropItem;
class Owner;

class FieldItemSubOwner final : public SubOwner, public ::SpaceState::MoverStateHolder {
 public:
  using BaseCoordDecision = ::SpaceState::MoverState::BaseCoordDecision;

  // The drop outlives the field item (drops are master data).
  FieldItemSubOwner(const DropItem& dropItem, const Attacker& attacker, Fight* fight,
                    BaseCoordDecision baseCoordDecision);
  ~FieldItemSubOwner() override;
  void reuse(const DropItem& dropItem, const Attacker& attacker, Fight* fight,
             const BaseCoordDecision& baseCoordDecision);
  void poolReturn();

  // What a drop's createFieldItemState answers: a field item of the drop with
  // the owner's attacker, in the owner's fight, resting on the ground under it.
  static std::shared_ptr<FieldItemSubOwner> create(const DropItem& dropItem, Owner& dropOwner);
  // The provider's land-fixed point on the ground (z 0). One shared function.
  static const BaseCoordDecision& onGround();
  // Hands every item still lying in the list to the owner: each pick-up spot's
  // onHit, with no overlap needed (the course's step change, the settlement).
  static void handOverTo(FieldItemStates& fieldItems, Owner& owner);

  bool deadCheck() override { return itemGetSpots.list().empty() && frame > 1; }
  Tree::Children ggetChildren() override;

  Tree::TreeRunner* moverState() override { return &moverState_; }
  Tree::TreeRunner* markingerState() override { return markingerState_.get(); }
  Tree::TreeRunner* feffectorState() override { return &feffectorState_; }
  render::EffectorStateList* effectorStates() override { return &_effectorStates; }
  std::int32_t vanishedFrame() const override { return MoverStateHolder::vanishedFrame; }
  // Its last draw, as its mover state recorded it.
  const render::EffectorParam& effectorParam() const override { return MoverStateHolder::effectorParam; }

  arithmetic::Dim3 ggetLandFixedCoord() const override { return moverState_.mergedCoord; }
  bool isLeft() const override { return moverState_.left; }
  Speed speed() const override;

  // The item's sprite sheet at the field item's frame; nothing without one.
  std::optional<render::CommonRenderer::F> fromInfo() const override;
  double publishZoomRate() const override;
  const render::Zoom& addZoom() const override { return render::Zoom::ONE; }
  const render::Flash& addFlash() const override { return render::Flash::ZERO; }
  bool preventInverseX() const override { return true; }

  // The mover state's draw: the item's sprite at the point, when there is a
  // camera and a screen to draw on.
  bool drawMoved(const arithmetic::Dim3& mergedCoord, bool left, ::SpaceState::MovedDraw& drawn) override;

  const DropItem* dropItem;
  BaseCoordDecision baseCoordDecision;
  render::EffectorStateList _effectorStates{Tree::DeadTiming::DEAD_TO_RUN};
  // The live pick-up spot (at most one); dead spots go before the others run.
  Tree::DTreeRunnerWithFrameList<Spot::ItemGetSpot> itemGetSpots{Tree::DeadTiming::DEAD_TO_RUN};

 private:
  ::SpaceState::MoverKeyPool& moverKeys(Fight* fight);
  // What the constructor and reuse() make once the members are set: the marker, the mover's
  // unit, the draw key.
  void startLife(Fight* fight);

  // Only when the fight has no world to lend its pool (a fight being built).
  std::unique_ptr<::SpaceState::MoverKeyPool> ownKeys_;
  ::SpaceState::MoverState moverState_;
  render::FEffectorState feffectorState_;
  std::unique_ptr<Tree::TreeRunner> markingerState_;
  render::RenderKey imageKey_;
  std::array<Tree::TreeRunner*, 5> children_{};
};

}  // namespace fight
