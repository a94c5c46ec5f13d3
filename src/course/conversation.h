#pragma once
// The scenes built of the scripted requests (scripted_requests.h), each a series made by its
// builder when the scene is prepared and registered by its caller:
//
//   OwnerGathering     the owners walk, side by side, each to its point on a ring around a
//                      centre, then turn to a side; then they move on their own again, or stay
//                      under the turn (an empty step)
//   Conversation       every fighter on the field held; the allies gather in a ring of 500
//                      3000 short of the right limit, facing right; the persons' pictures (none,
//                      the centre one, or left and right) while the texts run; the pictures off
//                      (the last text stays); everybody moves again. A boss team's opening
//                      announcement is one.
//   LiteConversation   the texts alone
//   OwnerMessage       the texts in one owner's speech line
#include <memory>
#include <span>
#include <vector>

#include "core/dim3.h"
#include "course/scripted_requests.h"
#include "fight/seams/event_request.h"

namespace fight {
class Fight;
class Owner;
}  // namespace fight
namespace plat {
class Random;
}
namespace player {
class PersonLibraryKey;
}

namespace course {

struct EventUtil {
  // A point on the circle of the radius around the centre in the stage plane (x along the
  // stage, y the lane); the height stays. Range 0 gives the centre.
  static arithmetic::Dim3 randomCoord(plat::Random& random, const arithmetic::Dim3& gatherCenter,
                                      double randomRange);
};

class OwnerGathering final : public fight::RequestSeries {
 public:
  // The points are drawn now, from the owners' fight's random source.
  OwnerGathering(std::span<fight::Owner* const> owners, const arithmetic::Dim3& gatherCenter,
                 double randomRange, bool left, bool whenGatheredThenMovable);
};

class Conversation final : public fight::RequestSeries {
 public:
  // A fight with at least one ally owner.
  static std::shared_ptr<Conversation> conversation(
      fight::Fight* fight, std::span<const player::PersonLibraryKey* const> showPinupPersons,
      const Texts& messages);
  explicit Conversation(const Requests& children) : RequestSeries(children) {}
  // Where the allies gather: 3000 short of the world's right limit, in the middle lane.
  static arithmetic::Dim3 gatherCenterOf(const fight::Fight& fight);
  static constexpr double GATHER_RANGE = 500.0;
  static constexpr double GATHER_SHORT_OF_RIGHT = 3000.0;
};

class LiteConversation final : public fight::RequestSeries {
 public:
  static std::shared_ptr<LiteConversation> liteConversation(fight::Fight* fight, const Texts& messages);
  explicit LiteConversation(const Requests& children) : RequestSeries(children) {}
};

class OwnerMessage final : public fight::RequestSeries {
 public:
  static std::shared_ptr<OwnerMessage> ownerConversation(fight::Owner* owner, const Texts& messages);
  explicit OwnerMessage(const Requests& children) : RequestSeries(children) {}
};

}  // namespace course
