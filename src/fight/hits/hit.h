#pragma once
// Hit: the definition of one attack: its power, its box, the knockback it
// gives, what happens to the attacker when it lands, when its live spot dies
// and whom it may touch. Hits are master data: the action, weapon and effect
// tables build them once with Hit::hit(...) and every fighter shares them; a
// hit never changes once built. At fight time a hit is a spot supplier: an
// action's marker asks it for a live hit spot for the attacking owner.
//
// The builder takes its pieces in any order and sorts each by its kind
// (Power, an Away, one of the two area calculators, SpeedAfterHit,
// HitFunction, Trans, Switcher, Killer, HitHealing, the two effect creator
// packs, ParticleDisabler); a derived kind counts as its base, a later piece of
// a kind replaces an earlier one, a null piece is skipped and a kind that is
// not given keeps its EMPTY. Pieces come as values, or as shared or unique
// pointers (the ones that cannot be copied, such as Trans); a piece of no kind
// is refused when the game is built.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/kelvane_enum.h"
#include "fight/base/attacker.h"
#include "fight/hits/away.h"
#include "fight/hits/cuboid_area.h"
#include "fight/hits/hit_area_calculator.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/hits/particle_stick_area.h"
#include "fight/hits/power.h"
#include "fight/movement/speed_after_hit.h"
#include "fight/transitions/trans.h"
#include "motion/effect_creator.h"
#include "motion/particle_disabler.h"
#include "system/tree_runner_with_frame.h"

namespace sys {
class KelvaneSoundFP;
}
namespace fight {
class ActionAlias;
class Element;
class Killer;
class Owner;
class Switcher;
}  // namespace fight

namespace Hits {

using fight::Owner;

// What a live hit spot shows of itself to a hit function: its frame counter.
using HitSpotView = Tree::TreeRunnerWithFrame;

namespace hit_target_detail {
bool enemy(const Owner* meHost, const Owner& you);
bool ally(const Owner* meHost, const Owner& you);
bool all(const Owner* meHost, const Owner& you);
}  // namespace hit_target_detail

#define VOP_HIT_TARGET_TYPE_MEMBERS(X) \
  X(ENEMY, &hit_target_detail::enemy)  \
  X(ALLY, &hit_target_detail::ally)    \
  X(ALL, &hit_target_detail::all)

// Whom a hit may touch, judged from the attacker's host fighter (null when
// the attacker has none) and the target owner.
class HitTargetType final : public core::KelvaneEnum<HitTargetType> {
  KELVANE_ENUM(HitTargetType, VOP_HIT_TARGET_TYPE_MEMBERS)
 public:
  using Hittable = bool (*)(const Owner* meHost, const Owner& you);
  Hittable hittable;

 private:
  constexpr HitTargetType(core::EnumSeed seed, Hittable h) : KelvaneEnum(seed), hittable(h) {}
};
#define VOP_HIT_TARGET_TYPE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(HitTargetType, NAME, __VA_ARGS__)
VOP_HIT_TARGET_TYPE_MEMBERS(VOP_HIT_TARGET_TYPE_DEFINE)
#undef VOP_HIT_TARGET_TYPE_DEFINE

// When a live spot dies, from its enforcing owner and the spot. The priority
// and guard-frame functions exist in the data but nothing reads them.
class HitFunction {
 public:
  using DeadPredicate = std::function<bool(Owner& enforcer, const HitSpotView& spot)>;
  using Value = std::function<double(Owner& enforcer, const HitSpotView& spot)>;

  explicit HitFunction(DeadPredicate deadPredicate, Value priority = {}, Value guardFrameR = {})
      : deadPredicate(std::move(deadPredicate)),
        priority(std::move(priority)),
        guardFrameR(std::move(guardFrameR)) {}
  static HitFunction func(DeadPredicate deadPredicate, Value priority = {}, Value guardFrameR = {}) {
    return HitFunction(std::move(deadPredicate), std::move(priority), std::move(guardFrameR));
  }
  // Dies once the spot's frame is past 1: it tests on its frames 0 and 1.
  static const std::shared_ptr<const HitFunction>& EMPTY();
  // Dies once the enforcer's current pose is not the named one.
  static DeadPredicate POSE_ONLY(std::string poseName);
  // Dies once the enforcer's current alias is none of the named ones.
  static DeadPredicate ALIAS_IS_NOT_IN(std::vector<std::string> aliasNames);

  DeadPredicate deadPredicate;
  Value priority;
  Value guardFrameR;
};

// The share of the dealt damage returned to the attacker's host as HP.
class HitHealing {
 public:
  explicit HitHealing(double healingRatePercent) : healingRatePercent(healingRatePercent) {}
  double healingRatePercent;
};

class Hit;

// What a live hit spot is made from: the hit, who attacks, and what the
// attacker's host was doing when the spot was made.
struct HitSpotRequest {
  std::shared_ptr<const Hit> hit;
  fight::Attacker attacker;
  const fight::ActionAlias* creatingAlias = nullptr;
  bool specialSkill = false;
  const fight::Element* element = nullptr;
  std::int32_t skillLevel = 1;
  const sys::KelvaneSoundFP* hitSe = nullptr;
  fight::HitAreaCalculator::OffsetCalculator offsetCalculator;
};

// Anything that can make a live spot.
class SpotSupplier {
 public:
  virtual ~SpotSupplier() = default;
  // The supplier's box relative to its reference point.
  virtual fight::CuboidArea ggetCuboidArea() const = 0;
  virtual void createSpot(const fight::Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const = 0;
};

namespace hit_detail {
template <class T>
struct SmartPtr : std::false_type {};
template <class T>
struct SmartPtr<std::shared_ptr<T>> : std::true_type {
  using element = std::remove_cv_t<T>;
};
template <class T, class D>
struct SmartPtr<std::unique_ptr<T, D>> : std::true_type {
  using element = std::remove_cv_t<T>;
};
// The kind a piece is: itself, or what its pointer points to.
template <class A>
struct PointeeOf {
  using type = A;
};
template <class T>
struct PointeeOf<std::shared_ptr<T>> {
  using type = std::remove_cv_t<T>;
};
template <class T, class D>
struct PointeeOf<std::unique_ptr<T, D>> {
  using type = std::remove_cv_t<T>;
};
template <class A, class K>
concept OfKind = std::derived_from<typename PointeeOf<A>::type, K>;
// Kinds that other parts of the fight define: matched by exact pointer type,
// since they may not be complete here.
template <class A, class K>
concept PtrToKind = std::same_as<A, std::shared_ptr<const K>> || std::same_as<A, std::shared_ptr<K>>;

// A piece as a shared pointer to its kind; null for a null pointer.
template <class K, class A>
std::shared_ptr<const K> share(A&& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (SmartPtr<D>::value) {
    return std::shared_ptr<const K>(std::forward<A>(a));
  } else {
    return std::make_shared<const typename PointeeOf<D>::type>(std::forward<A>(a));
  }
}
template <class A>
bool isNull(const A& a) {
  if constexpr (SmartPtr<A>::value) {
    return a == nullptr;
  } else {
    return false;
  }
}
}  // namespace hit_detail

class Hit final : public SpotSupplier, public std::enable_shared_from_this<Hit> {
 public:
  using HitTargetType = Hits::HitTargetType;

  // Made by hit() only: a hit is always held by a std::shared_ptr, which the
  // spots it makes share.
  Hit();
  template <class... A>
  static std::shared_ptr<Hit> hit(A&&... args) {
    auto made = std::make_shared<Hit>();
    (made->take(std::forward<A>(args)), ...);
    return made;
  }

  Hit& setTargetType(const HitTargetType& t) {
    targetType = &t;
    return *this;
  }
  Hit& afterHitOff() {
    afterHitSkillOff = true;
    return *this;
  }
  const Hit& peek() const { return *this; }

  fight::CuboidArea ggetCuboidArea() const override { return area->area(); }
  // What the live spot is made from, read from the attacker's host fighter:
  // its running skill (level 1 without one, the host's map's level else, 0
  // when the map lacks the skill), its current alias, its special-skill mode
  // and the running skill's element (NORMAL without one).
  HitSpotRequest spotRequest(const fight::Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const;
  // Hands the request to the fight's hit services, which make the spot.
  void createSpot(const fight::Attacker& attacker, const sys::KelvaneSoundFP* hitSe) const override;
  // The spot of `hit` carried by `carrier` and credited to `host` (a chained
  // hit on a knocked victim).
  static void createSpotOn(const Hit& hit, Owner& carrier, Owner* host, const sys::KelvaneSoundFP* hitSe);

  // Fields in declaration order; each piece is shared and never changed.
  fight::Power power = fight::Power::EMPTY();
  std::shared_ptr<const fight::Away> away;  // null: no knockback
  std::shared_ptr<const fight::HitAreaCalculator> area;
  std::shared_ptr<const fight::SpeedAfterHit> speedAfterHit;
  std::shared_ptr<const HitFunction> function;
  std::shared_ptr<const fight::Trans> transAfterHit;
  std::shared_ptr<const fight::Switcher> switcher;  // null: Switcher's EMPTY
  std::shared_ptr<const fight::Killer> killer;      // null: Killer's EMPTY
  std::shared_ptr<const HitHealing> healing;        // null: no healing
  std::shared_ptr<const Aura::EffectCreatorPack> effectCreatorPack;
  std::shared_ptr<const Aura::EffectCreatorPackForEffect> effectCreatorPackForEffect;
  std::shared_ptr<const Aura::ParticleDisabler> ParticleDisabler;  // null: ParticleDisabler's EMPTY
  const HitTargetType* targetType = &HitTargetType::ENEMY;
  bool afterHitSkillOff = false;

 private:
  template <class A>
  void take(A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::same_as<D, std::nullptr_t>) {
      return;
    } else if constexpr (hit_detail::PtrToKind<D, fight::Switcher>) {
      if (a) switcher = std::forward<A>(a);
    } else if constexpr (hit_detail::PtrToKind<D, fight::Killer>) {
      if (a) killer = std::forward<A>(a);
    } else {
      static_assert(hit_detail::OfKind<D, fight::Power> || hit_detail::OfKind<D, fight::Away> ||
                        hit_detail::OfKind<D, fight::JointStickAreaCalculator> ||
                        hit_detail::OfKind<D, fight::ParticleStickArea> ||
                        hit_detail::OfKind<D, fight::SpeedAfterHit> || hit_detail::OfKind<D, HitFunction> ||
                        hit_detail::OfKind<D, fight::Trans> || hit_detail::OfKind<D, HitHealing> ||
                        hit_detail::OfKind<D, Aura::EffectCreatorPack> ||
                        hit_detail::OfKind<D, Aura::EffectCreatorPackForEffect> ||
                        hit_detail::OfKind<D, Aura::ParticleDisabler>,
                    "a hit takes no piece of this kind");
      if (hit_detail::isNull(a)) return;
      if constexpr (hit_detail::OfKind<D, fight::Power>) {
        if constexpr (hit_detail::SmartPtr<D>::value) {
          power = *a;
        } else {
          power = a;
        }
      }
      if constexpr (hit_detail::OfKind<D, fight::Away>)
        away = hit_detail::share<fight::Away>(std::forward<A>(a));
      if constexpr (hit_detail::OfKind<D, fight::JointStickAreaCalculator> ||
                    hit_detail::OfKind<D, fight::ParticleStickArea>) {
        area = hit_detail::share<fight::HitAreaCalculator>(std::forward<A>(a));
      }
      if constexpr (hit_detail::OfKind<D, fight::SpeedAfterHit>) {
        speedAfterHit = hit_detail::share<fight::SpeedAfterHit>(std::forward<A>(a));
      }
      if constexpr (hit_detail::OfKind<D, HitFunction>)
        function = hit_detail::share<HitFunction>(std::forward<A>(a));
      if constexpr (hit_detail::OfKind<D, fight::Trans>) {
        transAfterHit = hit_detail::share<fight::Trans>(std::forward<A>(a));
      }
      if constexpr (hit_detail::OfKind<D, HitHealing>)
        healing = hit_detail::share<HitHealing>(std::forward<A>(a));
      if constexpr (hit_detail::OfKind<D, Aura::EffectCreatorPack>) {
        effectCreatorPack = hit_detail::share<Aura::EffectCreatorPack>(std::forward<A>(a));
      }
      if constexpr (hit_detail::OfKind<D, Aura::EffectCreatorPackForEffect>) {
        effectCreatorPackForEffect = hit_detail::share<Aura::EffectCreatorPackForEffect>(std::forward<A>(a));
      }
      if constexpr (hit_detail::OfKind<D, Aura::ParticleDisabler>)
        ParticleDisabler = hit_detail::share<Aura::ParticleDisabler>(std::forward<A>(a));
    }
  }
};

}  // namespace Hits
