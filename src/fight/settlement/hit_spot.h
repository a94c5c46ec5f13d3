#pragma once
// HitSpot: one live attack. Made from a hit definition when an action's marker
// fires, it lives in the hit-spot list of whoever carries it (the enforcing
// owner, or a particle or field item), and each frame it runs:
//   1 the one-frame set (owners met in a lost or tied clash) is emptied
//   2 the hit's area update runs with the attacker
//   3 the walk: first every hit spot of the fight (a clash), then every owner;
//     each candidate is tested when the walk reaches it, after the contacts
//     before it were acted on. The fight's broad phase (hit_broad_phase.h)
//     leaves out the candidates that cannot meet the spot along x; the rest
//     are tested exactly so, in that order
//
// Per owner the spot counts its contacts: 1 after landing on the owner's
// body, 2 after meeting one of the owner's spots. A spot lands on an owner at
// most once, however many of that owner's spots it meets.
//
// A landing starts the victim's settlement and gives the attacker the hit's
// speed, after-hit window, killer, switcher and transitions; a spot carried
// by a particle also fires the hit's particle effects from that particle and
// adds the hit's particle disabler to the particle's effect.
//
// A clash: the higher priority wins (equal is no win). The winner kills the
// loser, cancels the loser's settlements on the winner's owner that have not
// run yet, and lands on the loser's owner unless it already had. The loser
// and a tie only keep the other owner out of reach for the rest of this run;
// the other spot decides its own side when it runs.
//
// Lifetime: the carrier's list holds the spot; the fight's per-frame clash
// list and every settlement it started hold it too, so a spot dropped by its
// list stays readable until the last of them lets it go.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/hits/hit.h"
#include "fight/hits/hit_services.h"
#include "fight/settlement/spot.h"
#include "system/dtree_runner_with_frame_list.h"

namespace fight {
class ActionAlias;
class Element;
class Owner;
}  // namespace fight

namespace Hits {

class GuardExtension;

class HitSpot final : public Spot::Spot<Hit>, public std::enable_shared_from_this<HitSpot> {
 public:
  HitSpot* asHitSpot() override { return this; }
  static constexpr render::Color AREA_COLOR{255, 0, 0};

  // Makes the spot and appends it to the list of the attacker's spots
  // provider (the carrying sub-owner, else the enforcer). An attacker
  // without an enforcer makes nothing (null).
  static std::shared_ptr<HitSpot> create(const HitSpotRequest& request);
  HitSpot(std::shared_ptr<const Hit> hit, const fight::Attacker& attacker,
          const fight::ActionAlias* creatorAlias, bool creatorSkillIsSpecial,
          const fight::Element* creatorSkillElem, std::int32_t creatorSkillLevel,
          const sys::KelvaneSoundFP* hitSe);
  // The fight's pool keeps spots between lives (core/object_pool.h): reuse is the constructor
  // again, with the spot's lists keeping their memory; poolReturn lets go of the life that ended.
  void reuse(std::shared_ptr<const Hit> hit, const fight::Attacker& attacker,
             const fight::ActionAlias* creatorAlias, bool creatorSkillIsSpecial,
             const fight::Element* creatorSkillElem, std::int32_t creatorSkillLevel,
             const sys::KelvaneSoundFP* hitSe);
  void poolReturn();

  // ------------------------------------------------------------ spot kind
  fight::SpotsProvider* spotsProvider() const override;
  bool centerCalculate() const override { return true; }
  bool isPassive() const override { return false; }
  bool isMultiForSameTarget() const override { return true; }
  const Hit& getHolder() const override { return *hit; }
  void onHit(fight::AreaAvailable* target, const arithmetic::Dim3& hitCenter) override;
  bool personalFilters(fight::AreaAvailable* target) const override;
  void hitAct(fight::AreaAvailable* target, const arithmetic::Dim3& hitCenter) override;
  bool deadCheck() override;
  render::Color areaColor() const override { return AREA_COLOR; }
  fight::CuboidArea area() const override;
  std::size_t candidateCount() const override;
  fight::AreaAvailable* candidateAt(std::size_t i) const override;
  void run() override;
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }

  // ------------------------------------------------------------ hit spot
  // 0.5 x the host's default speed - 2 x frame + the hit's power units +
  // 5 x skill level, summed in double and rounded to float.
  float calcHitpriority() const;
  float hitPriority() const { return calcHitpriority(); }
  std::int32_t alreadyHitCountOf(const fight::Owner* owner) const;
  // The settlement of this hit on the victim (both time limits 0); it enters
  // the victim's settlement list itself.
  GuardExtension& startGuardExtention(fight::Owner* victim, const arithmetic::Dim3& hitCenter);
  // The attacker has no sub-owner and its enforcer's alias changed.
  static bool commonDeadPredicate(const fight::Attacker& attacker, const HitSpot& spot);
  fight::Owner* enforcer() const { return attacker.enforcer; }

  std::shared_ptr<const Hit> hit;
  // Per owner: 1 after its body, 2 after one of its spots; absent is 0.
  std::vector<std::pair<const fight::Owner*, std::int32_t>> alreadyHitOwners;
  bool forcedDead = false;
  std::vector<const fight::Owner*> oneFrameMutekiOwners;
  const fight::ActionAlias* creatorAlias;
  bool creatorSkillIsSpecial;
  const fight::Element* creatorSkillElem;
  std::int32_t creatorSkillLevel;
  // The spot's own copy of the hit's box, reshaped by the hit's area update
  // at the start of each run, and where it is placed.
  fight::CuboidArea spotArea;
  fight::HitAreaCalculator::OffsetCalculator areaOffset;

 private:
  void setHitCount(const fight::Owner* owner, std::int32_t count);
  void landOn(fight::Owner* victim, const arithmetic::Dim3& hitCenter);
  // The walk over the candidates the broad phase gives (every candidate without it).
  void walk();
  // In builds with assertions: none of the candidates [from, to) that the walk left out meets
  // the spot (IllegalStateException otherwise).
  void checkLeftOut(std::size_t from, std::size_t to) const;
  // With assertions: throws when the broad phase's box of a candidate is not its box now.
  void checkKnownBox(const AreaAvailable* candidate, const fight::CuboidArea* known) const;

  std::vector<std::uint32_t> walkCandidates_;
};

using HitSpotList = Tree::DTreeRunnerWithFrameList<HitSpot>;

// The hit services of a fight whose hits make live spots (whoever builds the
// fight sets them on it).
class HitSpotServices final : public fight::HitServices {
 public:
  void createHitSpot(const HitSpotRequest& request) override { HitSpot::create(request); }
};

}  // namespace Hits
