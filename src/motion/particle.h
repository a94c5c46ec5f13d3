#pragma once
// Particle: one visual strand of an effect, a chain of particle snaps read from particle text:
//
//   $spark*3; mover: up_accel, 0.5; label: top -andthen- $spark*2; label: @top
//
// "-andthen-" cuts the text into units, ";" a unit into parameters (trimmed; any order; a
// parameter of no kind is ignored). Parameters: "$image*stay", "mover:", "adj:", "effector:",
// "label:", "aura:", "se:" (the value syntax is particle_params.h's). A label "@x" is a jump
// back to the unit labelled x (or "root", the first) once that unit exists: such a unit makes
// no unit of its own, and what follows is chained from the unit jumped to.
//
// Building, per unit: ParticleChainArgPack (the parse; a parameter that fails is dropped, and
// so is a stay that is not a whole number of frames or is negative: the unit keeps the stay of
// 1; each is logged naming the file, line, particle and unit), then the unit arguments (movers,
// effectors, spawns are built; a failure there ends the whole particle), then a new unit or a
// jump. A speed other than 100 % scales every stay.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/dim3.h"
#include "core/kelvane_enum.h"
#include "motion/chainable_operator.h"
#include "motion/chainable_unit.h"
#include "motion/effect_creator.h"
#include "motion/mover.h"
#include "motion/particle_params.h"

namespace render {
class ParticleImage;
class ScrManagerFP;
struct EffectorTarget;
}  // namespace render

namespace Aura {

struct AuraContext;
class Particle;

class ParticleSnap : public Chainable::ChainableUnit<Particle, ParticleSnap> {
 public:
  ParticleSnap(Chainable::UnitSeed<Particle> seed, const render::ParticleImage* particleImage,
               std::int32_t frameNum);

  // Particles never chain with gradation units.
  ParticleSnap* midOf(const ParticleSnap& other, double n, double m) const;

  // Starts the unit's render effectors (none when it names none): the ME entries on what the
  // particle's mover is attached to, the AURA ones on the particle itself, the WINDOW ones on
  // the screen; a target not given is skipped. A particle state does this for its first unit
  // when it is made.
  void applyEffectors(const render::EffectorTarget* attachedTo, const render::EffectorTarget* particle,
                      render::ScrManagerFP* window) const;

  const render::ParticleImage* particleImage;
  // The image key as the text wrote it (lower-cased), also when it names no image.
  std::string imageName;
  // The unit's render effectors, each with its target; the particle state starts the first
  // unit's (render::Effector::applyEffectorTo).
  std::optional<render::EffectorPack> effectorPack;
  std::optional<SpaceState::MoverPack> moverPack;
  bool moverClear = false;
  Dim3 adjXYZ;
  EffectCreatorPackForEffect effectCreatorPack;
};

// One unit of particle text, as read.
class ParticleChainArgPack {
 public:
  ParticleChainArgPack() = default;
  // `where` names the unit in the log ("aura/effect/x.txt:3: particle \"HIT\" unit 2").
  explicit ParticleChainArgPack(std::string_view section, std::string_view where = "");

  std::int32_t stayFrameFix(std::int32_t percent) const;
  ParticleChainArgPack& speedChange(std::int32_t percent);

  std::string image = "dir_particle";
  std::int32_t stayFrame = 1;
  std::vector<PcapMover> movers;
  std::vector<PcapEffector> effectors;
  bool moverClear = false;
  Dim3 adjXYZ;
  std::string label;
  std::vector<PcapEffectAndTarget> aats;
  std::string soundKey;
};

using ParticleSnapEffection = void (*)(ParticleChainArgPack& pack, const std::string& value);

#define VOP_PARTICLE_SNAP_PARAM_TYPE_MEMBERS(X) \
  X(MAIN, "")                                   \
  X(MOVER, "mover")                             \
  X(ADJ_XYZ, "adj")                             \
  X(EFFECTOR, "effector")                       \
  X(LABEL, "label")                             \
  X(AURA, "aura")                               \
  X(SE, "se")

// The kinds of a unit's parameters, in the order they are recognised.
class ParticleSnapParamType final : public core::KelvaneEnum<ParticleSnapParamType> {
  KELVANE_ENUM(ParticleSnapParamType, VOP_PARTICLE_SNAP_PARAM_TYPE_MEMBERS)
 public:
  // "" for MAIN ("$..."); the key before ":" for the others.
  std::string_view id;
  bool pred(std::string_view parameter) const;
  // Puts the parameter into the pack; throws when it does not parse, or (MAIN) when its stay is
  // not a whole number of frames of at least 0.
  void effection(ParticleChainArgPack& pack, std::string_view parameter) const;
  static const ParticleSnapParamType* toTypeFrom(std::string_view parameter);

 private:
  constexpr ParticleSnapParamType(core::EnumSeed seed, std::string_view id) : KelvaneEnum(seed), id(id) {}
};
#define VOP_PARTICLE_SNAP_PARAM_TYPE_DEFINE(NAME, ...) \
  KELVANE_ENUM_MEMBER(ParticleSnapParamType, NAME, __VA_ARGS__)
VOP_PARTICLE_SNAP_PARAM_TYPE_MEMBERS(VOP_PARTICLE_SNAP_PARAM_TYPE_DEFINE)
#undef VOP_PARTICLE_SNAP_PARAM_TYPE_DEFINE

class Particle : public Chainable::ChainableOperator<Particle, ParticleSnap> {
 public:
  static constexpr std::string_view AND_THEN = "-andthen-";

  // Builds every unit; a unit argument that cannot be built (an effector target of no kind, an
  // effect spawn without three offset numbers ...) throws and no particle is made. `source`
  // names where the text was read ("aura/effect/x.txt:3") in the lines a parse logs.
  Particle(const AuraContext* ZORQ, std::string name, std::string raw, const sys::KelvaneSoundFP* hitSe,
           std::int32_t speedPercent, std::string source = "");

  // The units of raw, parsed, with the speed scaling applied.
  std::vector<ParticleChainArgPack> txtToParticleChainArgPacks() const;

  std::int32_t speedPercent;
  std::string raw;
  const sys::KelvaneSoundFP* hitSe;
  std::string source;

 private:
  // labels: every unit's trimmed label, for the jumps to look up.
  void apply(const ParticleChainArgPack& pack, bool first, const std::unordered_set<std::string>& labels);
  const AuraContext* ZORQ_;
};

}  // namespace Aura
