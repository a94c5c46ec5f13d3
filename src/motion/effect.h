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
// section begin with ";"). A section of another kind, one with too few pieces, or a particle
// whose units cannot be built is logged with the file and the section's line and skipped:
// the rest of the file loads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motion/effect_creator.h"
#include "motion/particle.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
}

namespace Aura {

struct AuraContext;

class EffectSleep {
 public:
  // raw: the frame count, over one or more ";"-joined lines read as one whole number (0 when
  // it is not one).
  EffectSleep(std::string name, std::string_view raw);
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

class Effect {
 public:
  Effect() = default;
  Effect(const AuraContext* ZORQ, std::string fullPath, std::int32_t speedPercent);

  // Reads and parses the file from the asset store.
  plat::Task<> load(sys::InOutManagerFP* io);

  const AuraContext* ZORQ = nullptr;
  std::string name;
  std::string fullPath;
  std::int32_t speedPercent = 100;
  // Unset until loaded.
  std::optional<std::vector<EffectArg>> effectArgs;
  EffectCreatorPackForEffect effectCreator;
};

struct Effects {
  static constexpr std::string_view PATH = "aura/effect/";

  // Where the effects go: key -> effect, key -> file path (the system object's catalogue).
  struct Catalogue {
    std::function<bool()> isEmpty;
    std::function<void(const std::string& key, std::unique_ptr<Effect> effect, const std::string& path)>
        store;
  };
  // Every ".txt" directly in PATH, one after another, keyed by file name; once per run (a
  // catalogue that holds any effect already is left alone).
  static plat::Task<> loadEffects(const AuraContext* ZORQ, sys::InOutManagerFP* io, Catalogue catalogue);
};

}  // namespace Aura
