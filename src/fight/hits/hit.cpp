/*
 * Supplies the rules a hit is built with and turns a hit into a live spot. The target tests and
 * death predicates are plain functions and closures that read the owners at the moment they are
 * called. On the spot side, createSpotOn() prepares an attacker for createSpot(), which gathers
 * the host's state through spotRequest() and passes it to the fight's hit services.
 */
#include "fight/hits/hit.h"

#include <algorithm>

#include "fight/seams/action_alias.h"
#include "fight/catalog/element.h"
#include "fight/loop/fight.h"
#include "fight/hits/hit_services.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_info.h"
#include "fight/loop/team.h"

namespace Hits {

namespace hit_target_detail {
namespace {
// An owner without a team shares a group with nobody, so the callers then decide by host alone.
bool sameGroup(const Owner& a, const Owner& b) {
  return a.team && b.team && a.team->teamGroupNo == b.team->teamGroupNo;
}
}  // namespace

// The exact opposite of ally(): for a given pair one of the two holds. With a null meHost, a
// target is an enemy when it has a host and an ally when it has none.
bool enemy(const Owner* meHost, const Owner& you) {
  if (meHost && sameGroup(*meHost, you)) return false;
  return meHost != you.host;
}
bool ally(const Owner* meHost, const Owner& you) {
  return (meHost && sameGroup(*meHost, you)) || meHost == you.host;
}
bool all(const Owner*, const Owner&) {
  return true;
}
}  // namespace hit_target_detail

const std::shared_ptr<const HitFunction>& HitFunction::EMPTY() {
  static const std::shared_ptr<const HitFunction> empty =
      std::make_shared<const HitFunction>([](Owner&, const HitSpotView& spot) { return spot.frame > 1; });
  return empty;
}

HitFunction::DeadPredicate HitFunction::POSE_ONLY(std::string poseName) {
  return [poseName = std::move(poseName)](Owner& enforcer, const HitSpotView&) {
    return !enforcer.matchPose(poseName);
  };
}

HitFunction::DeadPredicate HitFunction::ALIAS_IS_NOT_IN(std::vector<std::string> aliasNames) {
  return [aliasNames = std::move(aliasNames)](Owner& enforcer, const HitSpotView&) {
    const fight::ActionAlias* alias = enforcer.actionAlias();
    // No current alias counts as not in the list, so the spot dies; an empty list ends it too.
    if (!alias) return true;
    return std::none_of(aliasNames.begin(), aliasNames.end(),
                        [alias](const std::string& name) { return alias->is(name); });
  };
}

namespace {
// The shared empty pieces are the tables' own statics; the hit only points at them.
template <class T>
std::shared_ptr<const T> unowned(const T& staticPiece) {
  // Aliasing an empty shared_ptr gives a pointer that owns nothing and deletes nothing, so the
  // piece must outlive every hit, as a static does.
  return std::shared_ptr<const T>(std::shared_ptr<const T>(), &staticPiece);
}
}  // namespace

Hit::Hit()
    : area(fight::JointStickAreaCalculator::EMPTY()),
      speedAfterHit(fight::SpeedAfterHit::EMPTY()),
      function(HitFunction::EMPTY()),
      transAfterHit(unowned(fight::Trans::EMPTY())),
      effectCreatorPack(unowned(Aura::EffectCreatorPack::EMPTY())),
      effectCreatorPackForEffect(unowned(Aura::EffectCreatorPackForEffect::EMPTY())) {}

HitSpotRequest Hit::spotRequest(const fight::Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const {
  // shared_from_this() needs the hit to be held by a shared_ptr already, and throws
  // std::bad_weak_ptr otherwise. The values follow the field order of HitSpotRequest.
  HitSpotRequest request{shared_from_this(), attacker, nullptr, false, nullptr, 1, nullptr, {}};
  request.hitSe = hitSe;
  request.element = &fight::Element::NORMAL;
  request.offsetCalculator = area->provideOffsetCalculator();
  const Owner* host = attacker.host();
  // Sound, element and offset calculator are set before this return, so an attacker without a host
  // still gets a usable request, at skill level 1.
  if (!host) return request;
  request.creatingAlias = host->actionAlias();
  request.specialSkill = host->otherState && host->otherState->specialSkillMode;
  const fight::OwnerActionState* state = host->actionState.get();
  const std::string_view skill = state ? state->skillKeyName() : std::string_view();
  if (!skill.empty()) {
    const fight::OwnerInfo* info = host->ggetOwnerInfo();
    request.skillLevel = info ? info->skillLevelOf(skill) : 1;
    // A skill without an element of its own leaves NORMAL in place.
    if (const fight::Element* element = state->skillElement()) request.element = element;
  }
  return request;
}

void Hit::createSpot(const fight::Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const {
  Owner* at = attacker.enforcer;
  fight::HitServices* services = at ? fight::hitServicesOf(*at) : nullptr;
  // Without an enforcer or hit services no spot is made, and the request is not even built.
  if (services) services->createHitSpot(spotRequest(attacker, hitSe));
}

void Hit::createSpotOn(const Hit& hit, Owner& carrier, Owner* host, const sys::KelvaneSoundFP* hitSe) {
  // The carrier is the enforcer, so the hit services are looked up through it, while the other
  // host is set separately for the credit.
  fight::Attacker attacker(&carrier, nullptr);
  attacker.setOtherHost(host);
  hit.createSpot(attacker, hitSe);
}

}  // namespace Hits
