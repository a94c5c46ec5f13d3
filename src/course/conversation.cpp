/*
 * Turns a fight and some texts into request series that play as scenes. The builders collect
 * owners, positions and child requests at the moment they are called, and RequestSeries receives
 * the finished list. Conversation is the largest scene: it places an OwnerGathering, whose targets
 * come from EventUtil::randomCoord(), and the pictures with their texts between two move-limit
 * switches over the same fighters.
 */
#include "course/conversation.h"

#include <cmath>
#include <numbers>

#include "course/event_manager.h"
#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/movement/move_limit_switcher.h"
#include "fight/movement/move_to_target.h"
#include "fight/owner/owner.h"
#include "fight/seams/fight_context.h"
#include "platform/random.h"
#include "render/pinup_position.h"

namespace course {

// One uniform draw becomes an angle in radians, so the points lie on the ring itself and not
// inside it. A draw of 0.25 with range 500 gives a quarter turn: x stays at the centre and y grows
// by 500.
arithmetic::Dim3 EventUtil::randomCoord(plat::Random& random, const arithmetic::Dim3& gatherCenter,
                                        double randomRange) {
  const float u = static_cast<float>(random.uniform01());
  const double angle = 2.0 * static_cast<double>(u) * std::numbers::pi;
  return arithmetic::Dim3(gatherCenter.x() + randomRange * std::cos(angle),
                          gatherCenter.y() + randomRange * std::sin(angle), gatherCenter.z());
}

namespace {
fight::EventRequest::Requests gatheringOf(std::span<fight::Owner* const> owners,
                                          const arithmetic::Dim3& center, double range, bool left,
                                          bool movable) {
  fight::EventRequest::Requests walks;
  walks.reserve(owners.size());
  for (fight::Owner* owner : owners) {
    fight::Fight* fight = owner->ggetFight();
    // The owner's own land height is added to the centre's z, so owners standing at different
    // heights each get a target at their own level.
    const double h = owner->ggetLandFixedCoord().z();
    const arithmetic::Dim3 raised(center.x(), center.y(), center.z() + h);
    // With no fight or no context there is no random source, and the owner's target is the raised
    // centre itself.
    const arithmetic::Dim3 target =
        fight && fight->context ? EventUtil::randomCoord(fight->context->random(), raised, range) : raised;
    walks.push_back(std::make_shared<fight::MoveToTargetAndDirDec>(
        fight::MoveToTarget::moveToTarget(owner, target),
        DirectToLeftOrRight::directToLeftOrRight(owner, left)));
  }
  // The second slot is filled in both cases, so the series has two steps whether or not the owners
  // are released.
  std::shared_ptr<fight::EventRequest> after;
  if (movable) {
    after = std::make_shared<fight::MoveLimitSwitcherMulti>(owners, false);
  } else {
    after = EmptyRequest::emptyRequest();
  }
  // The walks form one parallel request, which makes the step after them follow the group and not
  // a single owner.
  return {fight::RequestParallelSeries::parallelSeries(walks), after};
}

// Every fighter on the field: the player side's and the current step's minor enemies' and
// bosses' staging owners.
std::vector<fight::Owner*> fieldFighters(const fight::Fight& fight) {
  // A fight without a world state gives an empty list, and null team states are skipped.
  std::vector<fight::Owner*> owners;
  fight::WorldState* world = fight.worldState.get();
  if (world == nullptr) return owners;
  for (auto teams :
       {world->playerTeamStates(), world->currentZakoTeamStates(), world->currentBossTeamStates()})
    for (const fight::TeamState* ts : teams)
      if (ts) owners.insert(owners.end(), ts->stagings.begin(), ts->stagings.end());
  return owners;
}
}  // namespace

OwnerGathering::OwnerGathering(std::span<fight::Owner* const> owners, const arithmetic::Dim3& gatherCenter,
                               double randomRange, bool left, bool whenGatheredThenMovable)
    : RequestSeries(gatheringOf(owners, gatherCenter, randomRange, left, whenGatheredThenMovable)) {}

// With lanes from -1000 to 2000 and a right limit of 20000 the result is (17000, 500, 0). The z of
// 0 is right for gatheringOf(), which adds each owner's height. Without a world state the origin
// is returned.
arithmetic::Dim3 Conversation::gatherCenterOf(const fight::Fight& fight) {
  const fight::WorldState* world = fight.worldState.get();
  if (world == nullptr) return arithmetic::Dim3::ZERO;
  const std::array<double, 2> lanes = world->yRealm();
  return arithmetic::Dim3(world->rightLimit() - GATHER_SHORT_OF_RIGHT, lanes[0] + (lanes[1] - lanes[0]) * 0.5,
                          0.0);
}

std::shared_ptr<Conversation> Conversation::conversation(
    fight::Fight* fight, std::span<const player::PersonLibraryKey* const> showPinupPersons,
    const Texts& messages) {
  fight::Facilitator* facilitator = fight->facilitator;
  // The list is taken once and used for both switches, so the fighters released at the end are the
  // ones held at the start. Someone who joins the field after this call is in neither.
  const std::vector<fight::Owner*> held = fieldFighters(*fight);
  // ShowPinup and PinupOff get this same position, so the slots that are filled are also the ones
  // cleared.
  const render::PinupPosition& position = render::PinupPosition::ofPersonCount(showPinupPersons.size());
  std::vector<const player::PersonLibraryKey*> persons(showPinupPersons.begin(), showPinupPersons.end());
  // The texts go into ShowPinup as its children, which is why the series below has no step of its
  // own for them.
  const Requests texts{ShowMessage::showMessage(facilitator, messages)};
  // The gathering is told not to release the allies, because the last step lifts the limit for the
  // whole field once the pictures are off.
  return std::make_shared<Conversation>(Requests{
      std::make_shared<fight::MoveLimitSwitcherMulti>(held, true),
      std::make_shared<OwnerGathering>(fight->allyOwners(), gatherCenterOf(*fight), GATHER_RANGE, false,
                                       false),
      std::make_shared<ShowPinup>(position, std::move(persons), facilitator, texts),
      std::make_shared<PinupOff>(position, facilitator),
      std::make_shared<fight::MoveLimitSwitcherMulti>(held, false),
  });
}

// A series with a single child: it sets no move limit and shows no picture.
std::shared_ptr<LiteConversation> LiteConversation::liteConversation(fight::Fight* fight,
                                                                     const Texts& messages) {
  return std::make_shared<LiteConversation>(Requests{ShowMessage::showMessage(fight->facilitator, messages)});
}

std::shared_ptr<OwnerMessage> OwnerMessage::ownerConversation(fight::Owner* owner, const Texts& messages) {
  return std::make_shared<OwnerMessage>(Requests{ShowOwnerMessage::showMessage(owner, messages)});
}

}  // namespace course
