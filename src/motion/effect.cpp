/*
 * Turns effect text files into timelines and timelines into running states. Effects::loadEffects
 * lists the files and loads them one at a time; each load passes the lines to EffectArgs::parse,
 * which cuts them into sections, and resolve builds a particle or a pause from each. A section
 * that fails is logged and left out, so the others still load. When an effect is played,
 * appendArgStates makes the runners from effectArgs, which stays unset until load has finished.
 */
#include "motion/effect.h"

#include <exception>
#include <utility>

#include "core/diag_log.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "core/object_pool.h"
#include "media/in_out_manager_fp.h"
#include "motion/aura_context.h"
#include "motion/effect_state.h"
#include "motion/particle_state.h"

namespace Aura {

namespace {
void skip(std::string_view fileName, std::int32_t line, const std::string& why) {
  core::log::write(std::string(fileName) + ":" + std::to_string(line) + ": " + why + " (section skipped)");
}
}  // namespace

// The pieces are trimmed and glued together with nothing between them, so a count broken over two
// lines as "1" and "2" arrives as "1;2" and is read as 12, not 3.
core::checked::Parsed<std::int32_t> EffectSleep::framesOf(std::string_view raw) {
  std::string joined;
  for (const std::string& part : core::trim(core::split(raw, ";"))) joined += part;
  return core::checked::parseInt32(joined, 0);
}

EffectSleep::EffectSleep(std::string name, std::string_view raw)
    : name(std::move(name)), sleepFrame(framesOf(raw).valueOr(0)) {}

std::optional<EffectArg> EffectArgs::resolve(const AuraContext* ZORQ, std::string_view sectionText,
                                             std::int32_t speedPercent, std::string_view fileName,
                                             std::int32_t line) {
  const std::vector<std::string> p = core::split(sectionText, "|");
  const std::string kind = core::trim(p[0]);
  // The kind must match exactly after trimming. A "===" alone on its line followed by "p|A|x"
  // joins to "===;p|A|x", so the kind is ";p" and the section is refused here.
  if (kind != "p" && kind != "s") {
    skip(fileName, line, "p でも s でもない raw = " + std::string(sectionText));
    return std::nullopt;
  }
  // Guards the reads of p[1] and p[2] below; pieces after the third are ignored.
  if (p.size() < 3) {
    skip(fileName, line, "a section needs kind|name|text: \"" + std::string(sectionText) + "\"");
    return std::nullopt;
  }
  if (kind == "s") {
    // A pause is a count of frames: none that is not a whole number, or below none.
    const auto frames = EffectSleep::framesOf(p[2]);
    if (!frames) {
      skip(fileName, line, "pause \"" + core::trim(p[1]) + "\": its frames, " + frames.problem);
      return std::nullopt;
    }
    return EffectArg(EffectSleep(p[1], p[2]));
  }
  const std::vector<std::string> nameAndSe = core::trim(core::split(p[1], "@"));
  // Stays null, meaning no hit sound, when the name has no "@" part or there is no context to look
  // it up in.
  const sys::KelvaneSoundFP* hitSe = nullptr;
  if (nameAndSe.size() > 1 && ZORQ) hitSe = ZORQ->soundOf(nameAndSe[1]);
  try {
    return EffectArg(std::make_unique<Particle>(ZORQ, nameAndSe[0], p[2], hitSe, speedPercent,
                                                std::string(fileName) + ":" + std::to_string(line)));
  } catch (const std::exception& e) {
    skip(fileName, line, "particle \"" + nameAndSe[0] + "\" cannot be built: " + e.what());
    return std::nullopt;
  }
}

std::vector<EffectArg> EffectArgs::parse(const AuraContext* ZORQ, const std::vector<std::string>& lines,
                                         std::int32_t speedPercent, std::string_view fileName) {
  // "load" and "===" never span the ";" that joins two lines, so both are found line by line,
  // which also tells on which line of the file each section begins.
  std::vector<std::string> kept;
  // Runs parallel to the sections cut below: entry k is the line of sections[k + 1], since the
  // piece before the first "===" has no entry.
  std::vector<std::int32_t> sectionLine;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string t = core::trim(lines[n]);
    if (t.empty()) continue;
    // Must come before the search for "===", because removing the word can bring equals signs
    // together and the search has to see the same text that is joined and cut later.
    t = core::replaceAll(t, "load", "");
    // Resumes after the whole marker, so "======" counts as two sections starting on the same
    // line.
    for (std::size_t at = t.find("==="); at != std::string::npos; at = t.find("===", at + 3))
      sectionLine.push_back(static_cast<std::int32_t>(n + 1));
    kept.push_back(std::move(t));
  }
  const std::vector<std::string> sections = core::split(core::joining(kept, ";"), "===");
  if (sections.size() < 2) {
    // Nothing before the first "===" is read: such a file shows nothing, which its author
    // cannot have meant.
    core::log::write(std::string(fileName.empty() ? "an effect file" : fileName) +
                     (kept.empty() ? ": the effect file is empty" : ": no \"===\" begins a section") +
                     ": the effect shows nothing");
  }
  std::vector<EffectArg> args;
  for (std::size_t i = 1; i < sections.size(); ++i) {
    const std::int32_t line = i - 1 < sectionLine.size() ? sectionLine[i - 1] : 0;
    if (auto arg = resolve(ZORQ, sections[i], speedPercent, fileName, line)) args.push_back(std::move(*arg));
  }
  return args;
}

// The name is copied from the path before the path is moved. Members are initialised in the order
// the class declares them, so name has to stay declared before fullPath.
Effect::Effect(const AuraContext* ZORQ, std::string fullPath, std::int32_t speedPercent)
    : ZORQ(ZORQ), name(fullPath), fullPath(std::move(fullPath)), speedPercent(speedPercent) {}

const Effect& Effect::EMPTY() {
  static const Effect empty;
  return empty;
}

Effect& Effect::addArgs(std::vector<AuraArg> args) {
  for (AuraArg& arg : args) {
    std::visit(
        [this](auto&& a) {
          using A = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<A, MarkingerForEffect>) {
            markingerWithParticlePred = std::move(a);
          } else if constexpr (std::is_same_v<A, EffectCreatorPackForEffect>) {
            effectCreator = std::move(a);
          } else if constexpr (std::is_same_v<A, ParticleDisabler>) {
            // The remaining kind is the dropper pointer; a null one leaves the current dropper in
            // place.
            particleDisabler = std::move(a);
          } else if (a != nullptr) {
            dropper = a;
          }
        },
        arg);
  }
  return *this;
}

void Effect::appendArgStates(EffectState& effectState,
                             std::vector<std::shared_ptr<EffectArgState>>& into) const {
  if (!effectArgs) return;
  // From the pools of the effect state's fight, back there once the timeline's queue drops them
  // (the particle made, the sleep over) and the screen manager has advanced them.
  core::PoolSet* pools = effectState.pools();
  // A sleep state keeps a pointer to its EffectSleep inside effectArgs, so the effect must outlive
  // its runners and must not be loaded again while they run.
  for (const EffectArg& arg : *effectArgs) {
    if (const auto* particle = std::get_if<std::unique_ptr<Particle>>(&arg)) {
      if (*particle)
        into.push_back(core::makeShared(core::poolOf<ParticleCreatorState>(pools), effectState, **particle));
    } else {
      into.push_back(
          core::makeShared(core::poolOf<EffectSleepState>(pools), effectState, std::get<EffectSleep>(arg)));
    }
  }
}

plat::Task<> Effect::load(sys::InOutManagerFP* io) {
  const std::vector<std::string> lines =
      co_await io->readData(sys::InOutManagerFP::LoadType::ASSETS, fullPath);
  // Assigned only after the read has completed, and as a whole, so a second load replaces the
  // timeline instead of extending it.
  effectArgs = EffectArgs::parse(ZORQ, lines, speedPercent, fullPath);
}

// The catalogue is taken by value so that its functions live in the coroutine's frame across each
// suspension.
plat::Task<> Effects::loadEffects(const AuraContext* ZORQ, sys::InOutManagerFP* io, Catalogue catalogue) {
  if (catalogue.isEmpty && !catalogue.isEmpty()) co_return;
  const std::vector<std::string> files = io->dirlist(PATH, "txt", false, sys::PathType::FILENAME_ONLY);
  for (const std::string& fileName : files) {
    const std::string path = std::string(PATH) + fileName;
    auto effect = std::make_unique<Effect>(ZORQ, path, 100);
    co_await effect->load(io);
    // The key is the name up to the first ".txt", so "HADOH.txt" is stored as "HADOH".
    const std::string key = core::trim(fileName.substr(0, fileName.find(".txt")));
    catalogue.store(key, std::move(effect), path);
  }
  // Runs after the loop because the table it applies needs the loaded effects to be stored
  // already.
  if (catalogue.argSet) catalogue.argSet();
}

std::vector<std::string> Effects::starFalls() {
  return {std::string(STAR_FALL_01), std::string(STAR_FALL_02), std::string(STAR_FALL_03),
          std::string(STAR_FALL_04), std::string(STAR_FALL_12), std::string(STAR_FALL_13),
          std::string(STAR_FALL_21), std::string(STAR_FALL_23), std::string(STAR_FALL_33)};
}

}  // namespace Aura
