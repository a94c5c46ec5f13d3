#pragma once
// Spot<T>: a live area of a fight that tests other areas once per frame and
// acts on what it touches: a hit spot, the pick-up area of a dropped item, the
// reach area of a finishing skill. T is the supplier the spot was made from.
//
// What every spot shares, in the order a frame uses it:
//   area()          the supplier's box, mirrored when the carrier faces left,
//                   moved onto the offset point (computed anew each call)
//   run()           unless passive, hitCheck(); the debug drawing is off
//   hitCheck()      walks the candidates lazily: each candidate is tested only
//                   once every contact before it in the same walk has been
//                   acted on, because a hit spot's filters read what its
//                   earlier contacts recorded
//   target test     overlap (a miss has x below -9998), then once-only,
//                   the spot itself, then the kind's own filter
//
// Render keys come from a pool of 100 strings per spot kind ("Spot0" ..
// "Spot99"), taken in turn by a counter that belongs to one boot, so making a
// spot makes no new key string.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/dim3.h"
#include "core/per_boot.h"
#include "fight/base/attacker.h"
#include "fight/hits/area_available.h"
#include "fight/hits/cuboid_area.h"
#include "system/tree_runner_with_frame.h"

namespace sys {
class KelvaneSoundFP;
}

namespace fight {
class Fight;
}

namespace Spot {

using arithmetic::Dim3;
using fight::AreaAvailable;
using fight::Attacker;
using fight::CuboidArea;

// The land-fixed point of the attacker's coordinate carrier: where a spot's
// box is placed unless its supplier says otherwise. One shared function.
Dim3 defaultOffset(const Attacker& attacker);
// The fight of an area's spots provider (an owner's, or a sub-owner's enforcer's).
fight::Fight* fightOf(const Attacker& attacker);
// The frame proceeder of that fight.
Tree::FrameProceeder* proceederOf(const Attacker& attacker);
// "Spot0" .. "Spot99", built once.
const std::vector<std::string>& spotKeyPool();

struct HitAndCenter {
  bool hit = false;
  Dim3 center = Dim3::DUMMY;
};

template <class T>
class Spot : public Tree::DeadableTreeRunnerWithFrame, public AreaAvailable {
 public:
  using OffsetCalcurator = std::function<Dim3(const Attacker&)>;
  static constexpr std::int32_t KEY_COUNT = 100;

  // The render-key counter of this spot kind, one per boot.
  struct Counter {
    std::int32_t count = 0;
  };
  static std::int32_t& count() { return core::PerBoot::current().get<Counter>().count; }

  Spot(const Attacker& attacker, const sys::KelvaneSoundFP* hitSe) : attacker(attacker), hitSe(hitSe) {
    takeKey();
  }

  Spot& setOffsetCalcurator(OffsetCalcurator f) {
    offsetCalcurator = std::move(f);
    return *this;
  }

  // ------------------------------------------------------------ what each kind fills in
  virtual bool centerCalculate() const = 0;
  virtual bool isPassive() const = 0;
  virtual bool isMultiForSameTarget() const = 0;
  virtual const T& getHolder() const = 0;
  virtual void onHit(AreaAvailable* target, const Dim3& hitCenter) = 0;
  virtual bool personalFilters(AreaAvailable* target) const = 0;

  // ------------------------------------------------------------ shared behaviour
  CuboidArea area() const override {
    const auto* cd = attacker.cdProvider();
    const bool left = cd && cd->isLeft();
    const Dim3 at = offsetCalcurator ? offsetCalcurator(attacker) : defaultOffset(attacker);
    return getHolder().ggetCuboidArea().xSwapIf(left).offset(at);
  }
  fight::Owner* owner() const override { return attacker.enforcer; }
  const std::string& srkeyForArea() const override { return *uniqueKey; }
  bool commonFilters(const AreaAvailable* target) const { return target != this; }
  bool alreadyHit(const AreaAvailable* target) const {
    return std::find(alreadyHits.begin(), alreadyHits.end(), target) != alreadyHits.end();
  }
  void markHit(const AreaAvailable* target) {
    if (!alreadyHit(target)) alreadyHits.push_back(target);
  }

  virtual void hitAct(AreaAvailable* target, const Dim3& hitCenter) {
    onHit(target, hitCenter);
    markHit(target);
  }

  virtual HitAndCenter isHitAndReturnCenter(AreaAvailable* target) const {
    return isHitAndReturnCenterWith(target, area());
  }
  // The same test against the spot's box `mine` as it is now, and the target's box `theirs` when
  // the caller knows it: a walk that tests many candidates takes its box once (nothing changes
  // it until a contact, after which the walk takes it anew).
  HitAndCenter isHitAndReturnCenterWith(AreaAvailable* target, const fight::CuboidArea& mine,
                                        const fight::CuboidArea* theirs = nullptr) const {
    const Dim3 c = !target ? Dim3::DUMMY
                   : theirs ? theirs->overlap(mine, centerCalculate())
                            : target->area().overlap(mine, centerCalculate());
    if (c.x() < -9998.0) return {false, c};
    if (!isMultiForSameTarget() && alreadyHit(target)) return {false, c};
    if (!commonFilters(target)) return {false, c};
    if (!personalFilters(target)) return {false, c};
    return {true, c};
  }

  // The candidates of this frame's walk, in order (the fight's target owners
  // for the base). Read one at a time while the walk proceeds.
  virtual std::size_t candidateCount() const;
  virtual AreaAvailable* candidateAt(std::size_t i) const;

  // The contacts of this frame as (target, contact point), all at once; the
  // walk of hitCheck() tests each candidate only when it reaches it.
  std::vector<std::pair<AreaAvailable*, Dim3>> hitStream() const {
    std::vector<std::pair<AreaAvailable*, Dim3>> out;
    const std::size_t n = candidateCount();
    for (std::size_t i = 0; i < n; ++i) {
      AreaAvailable* c = candidateAt(i);
      const HitAndCenter r = isHitAndReturnCenter(c);
      if (r.hit) out.emplace_back(c, r.center);
    }
    return out;
  }

  void hitCheck() {
    // The count is read anew each step: nothing in a walk should grow the
    // fight's lists, but a walk never reads past their end.
    for (std::size_t i = 0; i < candidateCount(); ++i) {
      AreaAvailable* c = candidateAt(i);
      const HitAndCenter r = isHitAndReturnCenter(c);
      if (r.hit) hitAct(c, r.center);
    }
  }

  // Tests one owner from outside (a reach spot asked whether it covers the
  // owner): on a pass, onHit and true; alreadyHits does not change.
  bool hitCheck(AreaAvailable* target) {
    const HitAndCenter r = isHitAndReturnCenter(target);
    if (!r.hit) return false;
    onHit(target, r.center);
    return true;
  }

  void run() override {
    if (!isPassive()) hitCheck();
  }
  Tree::FrameProceeder* ggetFrameProceeder() override { return proceederOf(attacker); }

  Attacker attacker;
  const sys::KelvaneSoundFP* hitSe;
  OffsetCalcurator offsetCalcurator;  // empty: defaultOffset
  // The targets acted on, in order (a spot meets few, and the list keeps its memory).
  std::vector<const AreaAvailable*> alreadyHits;
  const std::string* uniqueKey;

 protected:
  // For a kind a pool keeps between lives (core/object_pool.h): what the constructor makes, the
  // lists keeping their memory; and, when it goes back, letting go of its life.
  void reuseSpot(const Attacker& newAttacker, const sys::KelvaneSoundFP* newHitSe) {
    attacker = newAttacker;
    hitSe = newHitSe;
    offsetCalcurator = nullptr;
    alreadyHits.clear();
    takeKey();
  }
  void returnSpot() {
    offsetCalcurator = nullptr;
    alreadyHits.clear();
    endPooledLife();
  }

 private:
  void takeKey() {
    std::int32_t& made = count();
    uniqueKey = &spotKeyPool()[static_cast<std::uint32_t>(made) % static_cast<std::uint32_t>(KEY_COUNT)];
    made = static_cast<std::int32_t>(static_cast<std::uint32_t>(made) + 1u);
  }
};

// The fight's target owners, by index.
std::size_t targetOwnerCount(const Attacker& attacker);
AreaAvailable* targetOwnerAt(const Attacker& attacker, std::size_t i);

template <class T>
std::size_t Spot<T>::candidateCount() const {
  return targetOwnerCount(attacker);
}
template <class T>
AreaAvailable* Spot<T>::candidateAt(std::size_t i) const {
  return targetOwnerAt(attacker, i);
}

}  // namespace Spot
