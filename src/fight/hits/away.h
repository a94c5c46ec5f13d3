#pragma once
// Knockback: what a settled hit does to its victim's state and velocity.
//
// An Away has a level (which reaction state the victim is sent into), an
// optional chained hit spawned on the knocked victim, and a velocity rule:
// StaticAway a fixed velocity on speed bases, OwnerAimAway a homing toward an
// owner chosen by an aim, with a StaticAway to fall back on when the aim finds
// no target. Knockbacks belong to the hit definitions, which are shared by
// every fighter and every fight, so they are immutable: a decorator that
// reshapes a knockback works on a copy held by the one knockback state it
// decorates (away_state.h), never on the shared object.
#include <memory>
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/base/owner_pred.h"
#include "fight/movement/speed.h"

namespace Hits {
class Hit;
}
namespace sys {
class KelvaneSoundFP;
}

namespace fight {

class AttackerAndVictim;
class OwnerAim;
class OwnerAimAway;
class Owner;
class StaticAway;

namespace away_detail {
std::string_view noAway(const Owner& victim);
std::string_view bendBack(const Owner& victim);
std::string_view blowOff(const Owner& victim);
std::string_view finishAway(const Owner& victim);
std::string_view guard(const Owner& victim);
}  // namespace away_detail

// Reserves the alias (by name) in the owner's transition state with the
// procedure to run when the alias is entered, replacing a procedure reserved
// under that name; an owner without a transition state gets the bare
// reservation.
void reserveOuterAlias(Owner& owner, std::string_view aliasName, OwnerProc proc);

#define VOP_AWAY_LEVEL_MEMBERS(X)          \
  X(NO_AWAY, &away_detail::noAway)         \
  X(BEND_BACK, &away_detail::bendBack)     \
  X(BLOW_OFF, &away_detail::blowOff)       \
  X(FINISH_AWAY, &away_detail::finishAway) \
  X(GUARD, &away_detail::guard)

class AwayLevel final : public core::KelvaneEnum<AwayLevel> {
  KELVANE_ENUM(AwayLevel, VOP_AWAY_LEVEL_MEMBERS)
 public:
  // The name of the victim's reaction alias; empty: the victim keeps its state.
  using Decision = std::string_view (*)(const Owner& victim);
  Decision actionAliasDecision;

 private:
  constexpr AwayLevel(core::EnumSeed seed, Decision d) : KelvaneEnum(seed), actionAliasDecision(d) {}
};
#define VOP_AWAY_LEVEL_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(AwayLevel, NAME, __VA_ARGS__)
VOP_AWAY_LEVEL_MEMBERS(VOP_AWAY_LEVEL_DEFINE)
#undef VOP_AWAY_LEVEL_DEFINE

// A hit spawned on the knocked victim, credited to the knocking attacker's host.
class AwayChain {
 public:
  AwayChain() = default;
  AwayChain(std::shared_ptr<const Hits::Hit> hit, const sys::KelvaneSoundFP* hitSe)
      : hit(std::move(hit)), hitSe(hitSe) {}
  static AwayChain chain(std::shared_ptr<const Hits::Hit> hit, const sys::KelvaneSoundFP* hitSe) {
    return AwayChain(std::move(hit), hitSe);
  }
  static const AwayChain& EMPTY();
  AwayChain clone() const { return *this; }
  bool isEmpty() const { return hit == nullptr; }

  std::shared_ptr<const Hits::Hit> hit;
  const sys::KelvaneSoundFP* hitSe = nullptr;
};

class Away {
 public:
  virtual ~Away() = default;
  Away(const Away&) = delete;
  Away& operator=(const Away&) = delete;

  // A copy that a decorator may change (a homing knockback refuses).
  virtual std::unique_ptr<Away> clone() const = 0;
  // Gives the victim its velocity. `noTargetOverride`, when set, is the
  // decorated fallback of the one knockback state running this knockback; a
  // static knockback ignores it.
  virtual void execPersonal(const AttackerAndVictim& av, const StaticAway* noTargetOverride) const = 0;
  virtual const StaticAway* asStaticAway() const { return nullptr; }
  virtual const OwnerAimAway* asOwnerAimAway() const { return nullptr; }

  // Appends a knockback state of this knockback to the victim's knockback
  // states; `self` is this knockback, kept alive by the state.
  static void createState(std::shared_ptr<const Away> self, const AttackerAndVictim& av,
                          bool createdByFinishAlias);

  const AwayLevel* level;
  AwayChain chain;

 protected:
  Away(const AwayLevel& level, AwayChain chain) : level(&level), chain(std::move(chain)) {}
};

class StaticAway final : public Away {
 public:
  StaticAway(const AwayLevel& level, AwayChain chain, SpeedWithBase speed)
      : Away(level, std::move(chain)), speed(std::move(speed)) {}
  static std::shared_ptr<const StaticAway> sAway(const AwayLevel& level, AwayChain chain,
                                                 SpeedWithBase speed) {
    return std::make_shared<StaticAway>(level, std::move(chain), std::move(speed));
  }
  static std::shared_ptr<const StaticAway> sAway(const AwayLevel& level, SpeedWithBase speed) {
    return sAway(level, AwayChain::EMPTY(), std::move(speed));
  }

  std::unique_ptr<Away> clone() const override { return cloneStatic(); }
  std::unique_ptr<StaticAway> cloneStatic() const {
    return std::make_unique<StaticAway>(*level, chain.clone(), speed.clone());
  }
  // The speed resolved for the attacker and victim, queued as it is (x not
  // mirrored by the victim's facing).
  void execPersonal(const AttackerAndVictim& av, const StaticAway* noTargetOverride) const override;
  const StaticAway* asStaticAway() const override { return this; }

  SpeedWithBase speed;
};

class OwnerAimAway final : public Away {
 public:
  OwnerAimAway(const AwayLevel& level, AwayChain chain, std::shared_ptr<const OwnerAim> aim,
               std::shared_ptr<const StaticAway> noTargetAway)
      : Away(level, std::move(chain)), aim(std::move(aim)), noTargetAway(std::move(noTargetAway)) {}
  static std::shared_ptr<const OwnerAimAway> oAway(const AwayLevel& level, AwayChain chain,
                                                   std::shared_ptr<const OwnerAim> aim,
                                                   std::shared_ptr<const StaticAway> noTargetAway) {
    return std::make_shared<OwnerAimAway>(level, std::move(chain), std::move(aim), std::move(noTargetAway));
  }
  static std::shared_ptr<const OwnerAimAway> oAway(const AwayLevel& level, AwayChain chain,
                                                   std::shared_ptr<const OwnerAim> aim,
                                                   SpeedWithBase noTargetAwaySpeed) {
    auto fallback = StaticAway::sAway(level, chain, std::move(noTargetAwaySpeed));
    return oAway(level, std::move(chain), std::move(aim), std::move(fallback));
  }

  // A homing knockback is never copied (IllegalStateException).
  std::unique_ptr<Away> clone() const override;
  // Homes the victim toward the aim's target (searched for the attacker's
  // host, its enforcer and the victim) and reserves the reaction with no
  // procedure; without a target, the fallback (the override when given) runs
  // instead.
  void execPersonal(const AttackerAndVictim& av, const StaticAway* noTargetOverride) const override;
  const OwnerAimAway* asOwnerAimAway() const override { return this; }

  std::shared_ptr<const OwnerAim> aim;
  std::shared_ptr<const StaticAway> noTargetAway;
};

}  // namespace fight
