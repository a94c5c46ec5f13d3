#pragma once
// EffectCreator: how one effect is set off: which effect, on whom, from which point, whether
// it follows its holder, in which frames it fires and how many times. Creators are shared
// data held in packs by motion snaps, particle snaps, hits and the named-effect table; an
// effect manager turns each into a firing (EffectCreatorFire) that watches its holder.
//
//   EffectCreatorPack           plain creators (a motion unit, a hit)
//   EffectCreatorPackForEffect  (particle condition, creator) pairs: the condition picks the
//                               particles of an effect that get the firing
//
// Base points: jointTo(joint, coord) is the joint's land-fixed point in the holder's pose
// (the holder's own point without a pose) plus coord, mirrored when the holder faces left;
// the particle builders take the holder's land-fixed point plus coord, never mirrored.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/coord_provider.h"
#include "core/dim3.h"
#include "core/kelvane_enum.h"
#include "motion/effect_holder_type.h"
#include "render/flash.h"
#include "render/zoom.h"
#include "system/tree_runner_with_frame.h"

namespace body {
class JointLibraryKey;
}
namespace render {
class EffectorStatesProvider;
}

namespace Aura {

using arithmetic::Dim3;
class Effect;
struct AuraContext;

class ParticleStateIF;

#define VOP_EFFECT_TARGET_TYPE_MEMBERS(X) X(HOST_OWNER) X(NEAREST_ENEMY) X(WHOLE)

class EffectTargetType final : public core::KelvaneEnum<EffectTargetType> {
  KELVANE_ENUM(EffectTargetType, VOP_EFFECT_TARGET_TYPE_MEMBERS)
 private:
  constexpr explicit EffectTargetType(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_EFFECT_TARGET_TYPE_DEFINE(NAME) KELVANE_ENUM_MEMBER(EffectTargetType, NAME)
VOP_EFFECT_TARGET_TYPE_MEMBERS(VOP_EFFECT_TARGET_TYPE_DEFINE)
#undef VOP_EFFECT_TARGET_TYPE_DEFINE

class EffectCreator {
 public:
  using CoordDecision = std::function<Dim3(const EPCDprovider&)>;
  // The holder's condition; the holder is never null when a firing asks.
  using ApplyPred = std::function<bool(const OwnerParticleIF&)>;
  // A particle condition: which particles of an effect get a firing.
  using ParticlePred = std::function<bool(const ParticleStateIF&)>;
  using Pair = std::pair<ParticlePred, EffectCreator>;
  // An owner condition: asked with the holder when it is an owner, with nullptr otherwise.
  using OwnerPred = std::function<bool(const OwnerParticleIF* owner)>;

  // A null zoom or flash: Zoom::ONE and Flash::ZERO.
  EffectCreator(const AuraContext* ZORQ, std::string effectKey, bool homing, CoordDecision coordDecision,
                std::int32_t applyNum, ApplyPred applyPred, const EffectTargetType* targetType,
                const render::Zoom* addZoom = nullptr, const render::Flash* addFlash = nullptr);
  // With the effect itself (the effect preview): no key, no zoom or flash.
  EffectCreator(const Effect* effect, const AuraContext* ZORQ, bool homing, CoordDecision coordDecision,
                std::int32_t applyNum, ApplyPred applyPred, const EffectTargetType* targetType);

  // The effect; while none is known, looked up again on each use and kept once found, until
  // the catalogue is emptied.
  const Effect* effect() const;

  const AuraContext* ZORQ;
  std::string effectKey;
  bool homing;
  CoordDecision coordDecision;
  std::int32_t applyNum;
  ApplyPred applyPred;
  const EffectTargetType* targetType;
  render::Zoom addZoom = render::Zoom::ONE;
  render::Flash addFlash = render::Flash::ZERO;

  // ------------------------------------------------------------ builders
  static CoordDecision jointTo(const body::JointLibraryKey* joint, Dim3 coord);
  // Owner rows: fires when the owner's motion has just changed to a unit of the pose.
  static EffectCreator eatOnPose(std::string effectKey, bool homing, CoordDecision coordDecision,
                                 std::int32_t applyNum, std::string poseName,
                                 const EffectTargetType* targetType, const AuraContext* ZORQ);
  // Owner rows: fires while the owner condition holds.
  static EffectCreator eat(std::string effectKey, bool homing, CoordDecision coordDecision,
                           std::int32_t applyNum, OwnerPred ownerPred, const EffectTargetType* targetType,
                           const AuraContext* ZORQ);
  static EffectCreator eatOnPose(std::string effectKey, bool homing, const body::JointLibraryKey* joint,
                                 std::int32_t applyNum, std::string poseName,
                                 const EffectTargetType* targetType, const AuraContext* ZORQ);
  static EffectCreator eat(std::string effectKey, bool homing, const body::JointLibraryKey* joint,
                           std::int32_t applyNum, OwnerPred ownerPred, const EffectTargetType* targetType,
                           const AuraContext* ZORQ);
  // Every frame, on the host owner (the fighter action table).
  static EffectCreator eat(std::string effectKey, bool homing, const body::JointLibraryKey* joint,
                           std::int32_t applyNum, const AuraContext* ZORQ);
  // The joint plus an offset (motion files).
  static EffectCreator eat(std::string effectKey, bool homing, const EffectTargetType* targetType,
                           const body::JointLibraryKey* joint, Dim3 coord, std::int32_t applyNum,
                           OwnerPred ownerPred, const AuraContext* ZORQ);
  // A fixed point (hits); the holder is ignored.
  static EffectCreator hitEat(std::string effectKey, bool homing, Dim3 coord, std::int32_t applyNum,
                              const AuraContext* ZORQ, const render::Zoom* addZoom,
                              const render::Flash* addFlash);

  // Particle rows.
  static Pair eatForParticle(std::string particleName, std::function<bool(const ParticleStateIF&)> createWhen,
                             std::string newEffectKey, bool homing, std::int32_t applyNum,
                             const AuraContext* ZORQ);
  static Pair eatForParticle(std::string particleName, std::string newEffectKey, bool homing,
                             std::int32_t applyNum, const AuraContext* ZORQ);
  static Pair eatForParticle(std::string newEffectKey, bool homing, Dim3 coord, std::int32_t applyNum,
                             const AuraContext* ZORQ);
  // Particle text's spawns: the holder's point plus coord while applyPred holds.
  static Pair eatForParticle(std::string newEffectKey, bool homing, Dim3 coord, ApplyPred applyPred,
                             std::int32_t applyNum, const AuraContext* ZORQ);

 private:
  mutable const Effect* effect_ = nullptr;
  // The catalogue generation effect_ was found in.
  mutable std::uint32_t effectGeneration_ = 0;
};

// What a particle condition is asked about: a particle state (the running particle).
class ParticleStateIF : public OwnerParticleIF {
 public:
  virtual const std::string& particleName() const = 0;
  virtual Dim3 particleLandFixedCoord() const = 0;
};

class EffectCreatorPack {
 public:
  EffectCreatorPack() = default;
  explicit EffectCreatorPack(std::vector<EffectCreator> creators) : effectCreators(std::move(creators)) {}
  template <class... C>
  static EffectCreatorPack ecs(C&&... creators) {
    return EffectCreatorPack(std::vector<EffectCreator>{std::forward<C>(creators)...});
  }
  static const EffectCreatorPack& EMPTY();
  std::vector<EffectCreator> effectCreators;
};

class EffectCreatorPackForEffect {
 public:
  EffectCreatorPackForEffect() = default;
  explicit EffectCreatorPackForEffect(std::vector<EffectCreator::Pair> pairs)
      : effectCreators(std::move(pairs)) {}
  template <class... P>
  static EffectCreatorPackForEffect ecs(P&&... pairs) {
    return EffectCreatorPackForEffect(std::vector<EffectCreator::Pair>{std::forward<P>(pairs)...});
  }
  static const EffectCreatorPackForEffect& EMPTY();
  // The creators whose particle condition holds for the particle now, in pack order: the
  // condition is asked once, when the particle's sub-owner is made.
  std::vector<const EffectCreator*> creatorsFor(const ParticleStateIF& particle) const;
  // The same creators handed to `f` one by one, with no list made (a sub-owner is made in a
  // steady fight frame).
  template <class F>
  void forEachCreatorFor(const ParticleStateIF& particle, F&& f) const {
    for (const auto& [pred, creator] : effectCreators)
      if (pred && pred(particle)) f(creator);
  }
  std::vector<EffectCreator::Pair> effectCreators;
};

// A firing: a runner node that watches its holder every frame and, in a frame in which the
// creator's condition holds, starts one effect for it, until it has started applyNum (the
// effect managers drop it once deadCheck holds, before it would run again). The fight's
// firings on owners and particle sub-owners (fight/effects/effect_fires.h) and the previews' firings
// derive from this: they start the effect states and name the proceeder that advances them.
class EffectCreatorFire : public Tree::DeadableTreeRunnerWithFrame {
 public:
  explicit EffectCreatorFire(const EffectCreator& creator) : effectCreator(&creator) {}

  bool deadCheck() override { return appliedNum >= effectCreator->applyNum; }
  // One frame: asks the condition of the holder; when it holds, starts the effect on the
  // creator's target and counts the frame (also when no target was found).
  void run() override;

  const EffectCreator* effectCreator;
  std::int32_t appliedNum = 0;

 protected:
  // The holder the condition is asked about.
  virtual const OwnerParticleIF& holder() const = 0;
  // Starts the effect on whom the target type names; a target it cannot serve starts nothing.
  virtual void startEffect(const EffectTargetType* targetType) = 0;
};

}  // namespace Aura
