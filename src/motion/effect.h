#pragma once
// Effect: a timeline of particles and pauses read from an effect file ("aura/effect/" + key +
// ".txt"), plus the gameplay arguments the named-effect table attaches after loading.
//
// An effect file: lines are trimmed, empty ones dropped, the rest joined with ";"; every
// "load" is removed; the text is cut at "===" and the piece before the first one dropped;
// each further piece is a section cut at "|":
//
//   === p|HIT@hitA|$spark*3; mover: up_linear      a particle: name [@ hit sound], text
//   === s|pause|12                                 a sleep of 12 frames
//
// The kind letter stands on the line of its "===" (a "===" alone on its line makes the next
// section begin with ";"). A section of another kind, one with too few pieces, a pause that is
// no whole number of frames or is negative, or a particle whose units cannot be built is logged
// with the file and the section's line and skipped: the rest of the file loads. A file with no
// section at all is logged too; the parameters a particle's units cannot read are logged by the
// particle (particle.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/checked_number.h"
#include "motion/effect_creator.h"
#include "motion/markinger_for_effect.h"
#include "motion/particle.h"
#include "motion/particle_disabler.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
}

namespace Aura {

struct AuraContext;
class EffectArgState;
class EffectState;

class EffectSleep {
 public:
  // raw: the frame count, over one or more ";"-joined lines read as one whole number (0 when
  // it is not one; a file's sections are refused before, see framesOf).
  EffectSleep(std::string name, std::string_view raw);
  // The frames of a pause's text, refused when they are no whole number of at least 0.
  static core::checked::Parsed<std::int32_t> framesOf(std::string_view raw);
  std::string name;
  std::int32_t sleepFrame;
};

// One timeline argument: a particle or a pause.
using EffectArg = std::variant<std::unique_ptr<Particle>, EffectSleep>;

struct EffectArgs {
  // One section (the text between two "==="); nothing for a section that is skipped (logged
  // naming fileName and the line on which the section begins).
  static std::optional<EffectArg> resolve(const AuraContext* ZORQ, std::string_view sectionText,
                                          std::int32_t speedPercent, std::string_view fileName = "",
                                          std::int32_t line = 0);
  // Every section of a file's lines, in order.
  static std::vector<EffectArg> parse(const AuraContext* ZORQ, const std::vector<std::string>& lines,
                                      std::int32_t speedPercent, std::string_view fileName = "");
};

// What an effect drops onto the field when it lands (the items' side gives it meaning). No
// effect of the game has one.
class Dropper {
 public:
  virtual ~Dropper() = default;
};

// The gameplay arguments addArgs takes, each stored in the field of its kind.
using AuraArg =
    std::variant<MarkingerForEffect, EffectCreatorPackForEffect, ParticleDisabler, const Dropper*>;

class Effect {
 public:
  Effect() = default;
  Effect(const AuraContext* ZORQ, std::string fullPath, std::int32_t speedPercent);

  // No path, no timeline, every default: what a state of a creator without an effect plays.
  static const Effect& EMPTY();

  // Reads and parses the file from the asset store.
  plat::Task<> load(sys::InOutManagerFP* io);

  // Each argument replaces the field of its kind (a later one of the same kind wins); fields
  // of kinds not given keep their values.
  Effect& addArgs(std::vector<AuraArg> args);
  // One runner per timeline argument, in file order: a particle's creator or a sleep, appended
  // to `into` (from the effect state's pools when it has them). None while the effect has not
  // loaded.
  void appendArgStates(EffectState& effectState, std::vector<std::shared_ptr<EffectArgState>>& into) const;

  const AuraContext* ZORQ = nullptr;
  std::string name;
  std::string fullPath;
  std::int32_t speedPercent = 100;
  // Unset until loaded.
  std::optional<std::vector<EffectArg>> effectArgs;
  // The hit spots its particles carry.
  MarkingerForEffect markingerWithParticlePred;
  // Effects its particles fire.
  EffectCreatorPackForEffect effectCreator;
  // Conditions that end its particles early.
  ParticleDisabler particleDisabler;
  const Dropper* dropper = nullptr;
};

struct Effects {
  static constexpr std::string_view PATH = "aura/effect/";

  // The effects that carry gameplay (the named-effect table gives them hit spots, disablers
  // and particle-fired effects); every other effect only shows.
  static constexpr std::string_view THUNDER_BALL = "THUNDER_BALL", FIRE_BALL = "FIRE_BALL", HADOH = "HADOH",
                                    HEART = "HEART", TORNADO = "TORNADO", THUNDERBOLT = "THUNDERBOLT",
                                    GREEN_FLASH = "GREEN_FLASH", RED_FLASH = "RED_FLASH",
                                    WATER_BALL = "WATER_BALL", SAKURA_LEAF = "SAKURA_LEAF", MAGMA = "MAGMA",
                                    MAGMA_SEED = "MAGMA_SEED", ICE_THREE = "ICE_THREE",
                                    BOMB_THREE = "BOMB_THREE", BURNING_ARROW = "BURNING_ARROW",
                                    MOON_EXPROSION_01 = "MOON_EXPROSION_01",
                                    MOON_EXPROSION_02 = "MOON_EXPROSION_02", STAR = "STAR",
                                    STAR_FALL_01 = "STAR_FALL_01", STAR_FALL_02 = "STAR_FALL_02",
                                    STAR_FALL_03 = "STAR_FALL_03", STAR_FALL_04 = "STAR_FALL_04",
                                    STAR_FALL_12 = "STAR_FALL_12", STAR_FALL_13 = "STAR_FALL_13",
                                    STAR_FALL_21 = "STAR_FALL_21", STAR_FALL_23 = "STAR_FALL_23",
                                    STAR_FALL_33 = "STAR_FALL_33";
  // The nine star falls, in order (a new list each time).
  static std::vector<std::string> starFalls();

  // Where the effects go: key -> effect, key -> file path (the system object's catalogue).
  struct Catalogue {
    std::function<bool()> isEmpty;
    std::function<void(const std::string& key, std::unique_ptr<Effect> effect, const std::string& path)>
        store;
    // Run once after the last file: the named-effect table (fight/effects/effects_table.h).
    std::function<void()> argSet = {};
  };
  // Every ".txt" directly in PATH, one after another, keyed by file name, then the catalogue's
  // argSet; once per run (a catalogue that holds any effect already is left alone).
  static plat::Task<> loadEffects(const AuraContext* ZORQ, sys::InOutManagerFP* io, Catalogue catalogue);
};

}  // namespace Aura
