#pragma once
// MoveToTarget: the event request that walks an owner to a point of the stage
// during a scripted event. The point is first brought inside the stage (and
// below the height 2000) by the world state's clamp. On its first step the
// owner's keys start being read from a destination controller that presses
// the direction keys towards the point; the request is dead once the manager
// holds an OwnerReachToDst response for the owner, which that controller
// posts when the owner is near the point. The controller stays laid over the
// owner after the request has ended; a later event gives the owner its own
// keys back.
//
// MoveToTargetAndDirDec walks first and then turns the owner to a side: a
// series of the walk and the given turn request.
#include <memory>

#include "core/dim3.h"
#include "fight/seams/event_request.h"

namespace fight {

class Owner;

class MoveToTarget final : public EventRequest {
 public:
  MoveToTarget(Owner* owner, arithmetic::Dim3 targetCoord);
  static std::shared_ptr<MoveToTarget> moveToTarget(Owner* owner, arithmetic::Dim3 targetCoord) {
    return std::make_shared<MoveToTarget>(owner, targetCoord);
  }
  // The clamp's height limit for a scripted walk's point.
  static constexpr double Z_LIMIT = 2000.0;

  Owner* owner;
  // Already clamped into the stage.
  arithmetic::Dim3 targetCoord;

 protected:
  void onCreate(FightEventManager& manager) override;
  bool subDeadCheck() override;
};

class MoveToTargetAndDirDec final : public RequestSeries {
 public:
  MoveToTargetAndDirDec(std::shared_ptr<MoveToTarget> moveToTarget,
                        std::shared_ptr<EventRequest> directToLeftOrRight)
      : RequestSeries(Requests{std::move(moveToTarget), std::move(directToLeftOrRight)}) {}
};

}  // namespace fight
