/*
 * Answers a CPU controller's questions about a fight by casting each key owner back to Owner and
 * reading the live object. Questions about the fight go through the owner's am pointer, and a
 * missing link on that path gives a plain value such as 0, null, false or rnd's lower bound.
 * Questions about one owner read its state directly or through its current alias. controllerOf
 * hands this view to the controller kind, and reachedDestination reports an event instead of
 * reading.
 */
#include "fight/owner/owner_brain_fight.h"

#include <utility>

#include "fight/seams/action_alias.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/team.h"
#include "fight/seams/facilitator_page.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_context.h"
#include "fight/seams/fight_event_manager.h"
#include "fight/owner/owner.h"
#include "fight/stats/owner_provider.h"
#include "fight/loop/world_state.h"
#include "input/fight_controller_type.h"
#include "input/key_state.h"

namespace fight {

namespace {

// static_cast makes no check at run time, so a KeyOwner of another class passed here would be
// undefined behaviour.
const Owner& ownerOf(const input::KeyOwner& o) {
  return static_cast<const Owner&>(o);
}

}  // namespace

// The page is handed out weakly: a holder has to lock it at each use, and gets an empty pointer
// when the fight has no facilitator or fight page.
std::weak_ptr<input::VirtualButtonPage> Fight::facilitatorFightPage() const {
  if (!facilitator || !facilitator->fightPage) return {};
  return facilitator->fightPage->virtualButtonPage();
}

const OwnerBrainFight& OwnerBrainFight::instance() {
  static const OwnerBrainFight view;
  return view;
}

std::shared_ptr<input::Controller> OwnerBrainFight::controllerOf(const input::FightControllerType& type,
                                                                 Owner& owner) {
  return type.getController(owner, instance());
}

std::int32_t OwnerBrainFight::fightFrame(const input::KeyOwner& me) const {
  const Fight* f = ownerOf(me).am;
  return f ? f->frame : 0;
}

Tree::FrameProceeder* OwnerBrainFight::frameProceeder(const input::KeyOwner& me) const {
  return ownerOf(me).am;
}

const input::ControllerServices* OwnerBrainFight::services(const input::KeyOwner& me) const {
  const Fight* f = ownerOf(me).am;
  return f && f->context ? f->context->controllerServices() : nullptr;
}

// Without a fight or context nothing is drawn and lo comes back, so rnd(me, 3, 7) gives 3, still
// inside the range asked for.
int OwnerBrainFight::rnd(const input::KeyOwner& me, int lo, int hi) const {
  const Fight* f = ownerOf(me).am;
  return f && f->context ? f->context->random().range(lo, hi) : lo;
}

std::size_t OwnerBrainFight::fighterCount(const input::KeyOwner& me) const {
  const Fight* f = ownerOf(me).am;
  return f ? f->fighters().size() : 0;
}

// The index is unsigned, so a negative number converted to it becomes huge and also ends in null.
const input::KeyOwner* OwnerBrainFight::fighterAt(const input::KeyOwner& me, std::size_t i) const {
  const Fight* f = ownerOf(me).am;
  if (!f || i >= f->fighters().size()) return nullptr;
  return f->fighters()[i];
}

bool OwnerBrainFight::isOtherTeam(const input::KeyOwner& me, const input::KeyOwner& other) const {
  return ownerOf(me).isOtherTeam(ownerOf(other));
}

const input::KeyOwner* OwnerBrainFight::nearestOtherTeamFighter(const input::KeyOwner& me) const {
  const Owner& self = ownerOf(me);
  input::NearestTarget nearest(self.ggetLandFixedCoord());
  if (!self.am) return nearest.chosen();
  // Sides from the fight's table: the same-team fighters, half the crowd, cost a compare each.
  const std::vector<Owner*>& fighters = self.am->fighters();
  // sides runs parallel to fighters: sides[i] is the side of fighters[i], so both must keep the
  // same length and order.
  const std::vector<std::int64_t>& sides = self.am->fighterSides();
  const std::int64_t mine = self.team ? self.team->teamGroupNo : Fight::NO_SIDE;
  // An owner without a side has no opponents, in line with isOtherTeam. Without this return the
  // loop would skip only the sideless fighters and offer all the others.
  if (mine == Fight::NO_SIDE) return nearest.chosen();
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    const Owner* o = fighters[i];
    // With mine 1 and sides 1, 2, none, 2, only the fighters at indexes 1 and 3 are offered.
    if (!o || sides[i] == mine || sides[i] == Fight::NO_SIDE) continue;
    // The dead-down test is passed as a function, leaving it to NearestTarget whether to run it. A
    // fighter without an alias counts as not down.
    nearest.offer(o, o->ggetLandFixedCoord(), [o] {
      const ActionAlias* alias = o->actionAlias();
      return alias && alias->nname() == "DEAD_DOWN";
    });
  }
  return nearest.chosen();
}

bool OwnerBrainFight::bossCompleted(const input::KeyOwner& me) const {
  const Fight* f = ownerOf(me).am;
  return f && f->worldState && f->worldState->bossCompleted();
}

std::string_view OwnerBrainFight::aliasName(const input::KeyOwner& o) const {
  const ActionAlias* alias = ownerOf(o).actionAlias();
  return alias ? alias->nname() : std::string_view();
}

std::int32_t OwnerBrainFight::condition(const input::KeyOwner& o) const {
  const ActionAlias* alias = ownerOf(o).actionAlias();
  return alias ? alias->condition() : 0;
}

bool OwnerBrainFight::hasAttackButton(const input::KeyOwner& o) const {
  const ActionAlias* alias = ownerOf(o).actionAlias();
  return alias && alias->hasAttackButton();
}

std::int32_t OwnerBrainFight::actionFrame(const input::KeyOwner& o) const {
  return ownerOf(o).actionFrame();
}

arithmetic::Dim3 OwnerBrainFight::position(const input::KeyOwner& o) const {
  return ownerOf(o).p();
}

arithmetic::Dim3 OwnerBrainFight::landFixedCoord(const input::KeyOwner& o) const {
  return ownerOf(o).ggetLandFixedCoord();
}

arithmetic::Dim3 OwnerBrainFight::velocity(const input::KeyOwner& o) const {
  return ownerOf(o).v();
}

bool OwnerBrainFight::isFighter(const input::KeyOwner&) const {
  // Every owner is a person-backed fighter; particles and items are sub-owners, never key owners.
  return true;
}

// No provider and a provider without a CPU level look the same to the caller: both give an empty
// optional.
std::optional<std::int32_t> OwnerBrainFight::cpuLevel(const input::KeyOwner& o) const {
  const OwnerProvider* provider = ownerOf(o).ggetProvider();
  return provider ? provider->cpuBrainLevel() : std::nullopt;
}

std::int32_t OwnerBrainFight::indexAsPlayer(const input::KeyOwner& o) const {
  return ownerOf(o).indexAsPlayer();
}

bool OwnerBrainFight::isRightLimit(const input::KeyOwner& o) const {
  const Owner& owner = ownerOf(o);
  return owner.am && owner.am->worldState && owner.spaceState &&
         owner.am->worldState->isRightLimit(*owner.spaceState);
}

// The cast yields null both for an owner without a key state and for one whose key state is of
// another class. The pointer is borrowed; the key state keeps the controller.
input::Controller* OwnerBrainFight::ownController(const input::KeyOwner& o) const {
  auto* ks = dynamic_cast<input::KeyState*>(ownerOf(o).keyState.get());
  return ks ? ks->controller.get() : nullptr;
}

void OwnerBrainFight::reachedDestination(const input::KeyOwner& o) const {
  // The interface passes owners as const while the event needs a changeable one. This holds only
  // as long as the fighters themselves are not const objects.
  Owner& owner = const_cast<Owner&>(ownerOf(o));
  if (FightEventManager* events = owner.eventManager()) events->registOwnerReachToDst(owner);
}

}  // namespace fight
