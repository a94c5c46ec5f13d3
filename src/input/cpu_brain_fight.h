#pragma once
// CpuBrainFight: what the CPU brain, its recorder and the scripted walk and turn controllers
// read of a fight, and the one thing they tell it (a walk has arrived). The fight lives above
// the input subsystem and implements this over its owners (fight/owner/owner_brain_fight.h); tests
// implement it over a few plain records.
//
// Every owner is addressed by its KeyOwner, which every fighter is. All reads are of the state
// as it stands when asked: inside the fight frame, during the fighter's key state (hold counts
// still those of the frame before) or, for the recorder, after its action state.
//
// ControllerServices: what the system object keeps for every fight's controllers, the six
// suppliers (in the order they are made) and the CPU brain log. Plain pointers: they all live
// for the whole run.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/dim3.h"
#include "input/key_owner.h"

namespace Tree {
class FrameProceeder;
}

namespace input {

class Controller;
class CpuBrainControllerSupplier;
class CurrentKeyMap;
class DestinationControllerSupplier;
class DirectionControllerSupplier;
class KeyJoyControllerSupplier;
class LegacyLog;
class NoMoveControllerSupplier;
class VirtualControllerSupplier;

struct ControllerServices {
  VirtualControllerSupplier* virtualControllerSupplier = nullptr;
  KeyJoyControllerSupplier* keyJoyControllerSupplier = nullptr;
  CpuBrainControllerSupplier* cpuBrainControllerSupplier = nullptr;
  DestinationControllerSupplier* destinationControllerSupplier = nullptr;
  NoMoveControllerSupplier* noMoveControllerSupplier = nullptr;
  DirectionControllerSupplier* directionControllerSupplier = nullptr;
  LegacyLog* legacyCpuBrainLog = nullptr;
  // The current user's key map for KEYJOY fighters; none: the default map.
  CurrentKeyMap* currentKeyMap = nullptr;
};

// The brain's choice of a target among the candidates offered in the fight's order: the nearest
// by dx² + (3 dy)² between land-fixed points, the first among equally near ones. Whether a
// candidate is down (and so no target) is asked only of one nearer than the best so far, which
// chooses the same one as asking everyone.
class NearestTarget {
 public:
  explicit NearestTarget(const arithmetic::Dim3& me) : me_(me) {}
  template <class IsDown>
  void offer(const KeyOwner* candidate, const arithmetic::Dim3& there, IsDown&& isDown) {
    const double dx = there.x() - me_.x();
    const double dy = there.y() - me_.y();
    const double weighted = dx * dx + (3 * dy) * (3 * dy);
    if (weighted < best_ && !isDown()) {
      chosen_ = candidate;
      best_ = weighted;
    }
  }
  const KeyOwner* chosen() const { return chosen_; }

 private:
  // Farther than any stage: the first candidate is always nearer.
  static constexpr double kFarthest = 9999999999.0;
  arithmetic::Dim3 me_;
  double best_ = kFarthest;
  const KeyOwner* chosen_ = nullptr;
};

class CpuBrainFight {
 public:
  virtual ~CpuBrainFight() = default;

  // ------------------------------------------------------------ the fight of `me`
  // The fight's frame counter.
  virtual std::int32_t fightFrame(const KeyOwner& me) const = 0;
  virtual Tree::FrameProceeder* frameProceeder(const KeyOwner& me) const = 0;
  // Null when the fight has none (no system object behind it).
  virtual const ControllerServices* services(const KeyOwner& me) const = 0;
  // A uniform integer in [lo, hi) from the fight's seeded random source.
  virtual int rnd(const KeyOwner& me, int lo, int hi) const = 0;
  // The fight's fighters in its list order, and whether one is on another team than me.
  virtual std::size_t fighterCount(const KeyOwner& me) const = 0;
  virtual const KeyOwner* fighterAt(const KeyOwner& me, std::size_t i) const = 0;
  virtual bool isOtherTeam(const KeyOwner& me, const KeyOwner& other) const = 0;
  // Whether the current course step's bosses are beaten.
  virtual bool bossCompleted(const KeyOwner& me) const = 0;

  // ------------------------------------------------------------ one owner
  // The name of the current action's alias; empty without one.
  virtual std::string_view aliasName(const KeyOwner& o) const = 0;
  // The condition number of the current alias (0 standing ... 11 guarding).
  virtual std::int32_t condition(const KeyOwner& o) const = 0;
  // Whether the current alias has an attack button (A or B).
  virtual bool hasAttackButton(const KeyOwner& o) const = 0;
  // The current action's frame; 0 without an action.
  virtual std::int32_t actionFrame(const KeyOwner& o) const = 0;
  virtual arithmetic::Dim3 position(const KeyOwner& o) const = 0;
  virtual arithmetic::Dim3 landFixedCoord(const KeyOwner& o) const = 0;
  virtual arithmetic::Dim3 velocity(const KeyOwner& o) const = 0;
  // Whether the owner is a person-backed fighter.
  virtual bool isFighter(const KeyOwner& o) const = 0;
  // The level a CPU brain plays the person at: 50 for an ally, the enemy's CPU level for an
  // enemy; none for any other person.
  virtual std::optional<std::int32_t> cpuLevel(const KeyOwner& o) const = 0;
  // Its key in the world's player map; -1 when it is none of the player's fighters.
  virtual std::int32_t indexAsPlayer(const KeyOwner& o) const = 0;
  // Whether it stands exactly at the stage's right limit.
  virtual bool isRightLimit(const KeyOwner& o) const = 0;
  // The controller of its own key state (not of an intercepted one); null without one.
  virtual Controller* ownController(const KeyOwner& o) const = 0;
  // A scripted walk has brought it to its destination: one arrival response for it to the
  // event manager of the fight's facilitator.
  virtual void reachedDestination(const KeyOwner& o) const = 0;

  // The fighter of another team that me aims at (NearestTarget), leaving out those down in
  // DEAD_DOWN; null when there is none. A fight may answer it from its own lists; this one asks
  // the questions above of each fighter in turn.
  virtual const KeyOwner* nearestOtherTeamFighter(const KeyOwner& me) const {
    NearestTarget nearest(landFixedCoord(me));
    const std::size_t n = fighterCount(me);
    for (std::size_t i = 0; i < n; ++i) {
      const KeyOwner* o = fighterAt(me, i);
      if (!o || !isOtherTeam(me, *o)) continue;
      nearest.offer(o, landFixedCoord(*o), [&] { return aliasName(*o) == "DEAD_DOWN"; });
    }
    return nearest.chosen();
  }

  // ------------------------------------------------------------ helpers on the above
  // The target's land-fixed position minus me's.
  arithmetic::Dim3 vecTo(const KeyOwner& me, const KeyOwner& target) const {
    const arithmetic::Dim3 a = landFixedCoord(me);
    const arithmetic::Dim3 b = landFixedCoord(target);
    return arithmetic::Dim3(b.x() - a.x(), b.y() - a.y(), b.z() - a.z());
  }
  // The hold count of a key in o's effective key state; 0 without one.
  static std::int32_t charge(const KeyOwner& o, KeyIndex key) {
    const KeyStateView* ks = o.ggetKeyState();
    return ks ? ks->charge(key) : 0;
  }
};

}  // namespace input
