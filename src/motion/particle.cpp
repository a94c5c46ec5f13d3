/*
 * Builds a particle's chain of snaps from its text in two passes. The first cuts the text into
 * units and parses each into an argument pack, with the speed scaling already applied; the second
 * turns the packs, in text order, into new snaps or jumps back. The passes can't be merged,
 * because the set of labels a jump looks up must hold those of later units too. A failure in the
 * first pass is logged and costs one parameter, while an exception in the second leaves the
 * constructor.
 */
#include "motion/particle.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/checked_number.h"
#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "motion/aura_context.h"

namespace Aura {

ParticleSnap::ParticleSnap(Chainable::UnitSeed<Particle> seed, const render::ParticleImage* particleImage,
                           std::int32_t frameNum)
    : ChainableUnit(seed, frameNum), particleImage(particleImage) {}

void ParticleSnap::applyEffectors(const render::EffectorTarget* attachedTo,
                                  const render::EffectorTarget* particle,
                                  render::ScrManagerFP* window) const {
  if (effectorPack) render::Effector::applyEffectorTo(*effectorPack, attachedTo, particle, window);
}

// Nothing is blended: the result is one of the two existing units, this one while m is below n,
// else the other. With n = 4, m = 3 gives this unit and m = 4 the other. The caller gets no new
// unit to own, and each call writes a log line.
ParticleSnap* ParticleSnap::midOf(const ParticleSnap& other, double n, double m) const {
  core::log::write("ParticleSnap は mid 非推奨です！");
  return const_cast<ParticleSnap*>(m < n ? this : &other);
}

// ---------------------------------------------------------------------------- parameters
bool ParticleSnapParamType::pred(std::string_view parameter) const {
  // The key is compared in lower case, so "Mover: x" is recognised, but the colon must follow the
  // key directly: "mover : x" is of no kind.
  const std::string t = core::trim(parameter);
  if (id.empty()) return core::startsWith(t, "$");
  return core::startsWith(core::toLowerCase(t), std::string(id) + ":");
}

void ParticleSnapParamType::effection(ParticleChainArgPack& pack, std::string_view parameter) const {
  if (id.empty()) {
    // The whole parameter is lower-cased before the cut, so "$Spark*3" gives the image "spark" and
    // the stay "3". pred() has made sure of the "$" that substr(1) takes off.
    const auto p = core::trim(core::split(core::toLowerCase(core::trim(parameter)), "*"));
    // Written before the stay is checked, so "$spark*x" still changes the image. Without a "*" the
    // stay is left as it was.
    pack.image = p[0].substr(1);
    if (p.size() > 1) {
      // A stay is a count of frames: what is no whole number, or below none, cannot be one.
      const auto stay = core::checked::parseInt32(p[1], 0);
      if (!stay) {
        throw core::FormatException("the stay " + stay.problem + ": the unit keeps a stay of " +
                                    std::to_string(pack.stayFrame));
      }
      pack.stayFrame = *stay;
    }
    return;
  }
  // Only the lower-case key is cut out: a key written in capitals reaches the value parser.
  const std::string value = core::trim(core::replaceAll(parameter, std::string(id) + ":", ""));
  // The cases follow the order of the member list in the header (MOVER is 1, SE falls to the
  // default), so a kind inserted or moved there must be matched here. MAIN has already returned.
  switch (ordinal()) {
    case 1:
      if (value == "clear")
        pack.moverClear = true;
      else
        pack.movers.push_back(PcapMover::parse(value));
      break;
    case 2:
      // A second offset replaces the first, as a second label or sound does; movers, effectors and
      // spawns add up instead.
      pack.adjXYZ = PcapAdjXYZ::parse(value);
      break;
    case 3:
      pack.effectors.push_back(PcapEffector::parse(value));
      break;
    case 4:
      // The label keeps its case, so "@Top" does not find a unit labelled "top".
      pack.label = value;
      break;
    case 5:
      pack.aats.push_back(PcapEffectAndTarget::parse(value));
      break;
    default:
      pack.soundKey = value;
      break;
  }
}

const ParticleSnapParamType* ParticleSnapParamType::toTypeFrom(std::string_view parameter) {
  for (const ParticleSnapParamType* m : values())
    if (m->pred(parameter)) return m;
  return nullptr;
}

ParticleChainArgPack::ParticleChainArgPack(std::string_view section, std::string_view where) {
  for (const std::string& piece : core::trim(core::split(section, ";"))) {
    const ParticleSnapParamType* kind = ParticleSnapParamType::toTypeFrom(piece);
    if (!kind) continue;
    // Each parameter is tried on its own, so one that fails leaves the rest of the unit in force.
    // MAIN's message already says what becomes of the stay, so it gets no ending.
    try {
      kind->effection(*this, piece);
    } catch (const std::exception& e) {
      // A parameter that does not parse is dropped; what it wrote before failing stays.
      core::log::write((where.empty() ? std::string("particle text") : std::string(where)) + ": " +
                       core::checked::quoted(piece) + ": " + e.what() +
                       (kind == &ParticleSnapParamType::MAIN ? "" : "; the parameter is dropped"));
    }
  }
}

std::int32_t ParticleChainArgPack::stayFrameFix(std::int32_t percent) const {
  // A speed of 0 % would stretch the stay without end: taken as 1 %.
  const double p = percent < 1 ? 1.0 : static_cast<double>(percent);
  // A stay of 3 at 50 % becomes 6; a stay of 1 at 200 % would be 0.5 and is held at 1.
  return core::toInt(std::max(1.0, stayFrame * 100.0 / p));
}

ParticleChainArgPack& ParticleChainArgPack::speedChange(std::int32_t percent) {
  // At exactly 100 % the stay is not touched, so a written stay of 0 remains 0; at any other speed
  // the lower limit lifts it to 1.
  if (percent != 100) stayFrame = stayFrameFix(percent);
  return *this;
}

// ---------------------------------------------------------------------------- particle
Particle::Particle(const AuraContext* ZORQ, std::string name, std::string raw,
                   const sys::KelvaneSoundFP* hitSe, std::int32_t speedPercent, std::string source)
    : ChainableOperator(std::move(name)),
      speedPercent(speedPercent),
      raw(std::move(raw)),
      hitSe(hitSe),
      source(std::move(source)),
      ZORQ_(ZORQ) {
  // The constructor's parameters hide the members here. The corrected speed has to go into the
  // member, which the parse below reads, and the name is read through this-> because the parameter
  // has been moved from.
  if (speedPercent < 1) {
    core::log::write("particle \"" + this->name + "\": a speed of " + std::to_string(speedPercent) +
                     " % is taken as 1 %");
    this->speedPercent = 1;
  }
  const std::vector<ParticleChainArgPack> packs = txtToParticleChainArgPacks();
  // Looked up once: a text of a hundred thousand jumps must not search every unit for each.
  std::unordered_set<std::string> labels;
  for (const ParticleChainArgPack& p : packs) labels.insert(core::trim(p.label));
  for (std::size_t i = 0; i < packs.size(); ++i) apply(packs[i], i == 0, labels);
}

std::vector<ParticleChainArgPack> Particle::txtToParticleChainArgPacks() const {
  std::vector<ParticleChainArgPack> packs;
  const std::string prefix =
      (source.empty() ? std::string() : source + ": ") + "particle \"" + name + "\" unit ";
  std::size_t n = 0;
  for (const std::string_view unit : core::detail::splitViews(raw, AND_THEN))
    packs.emplace_back(unit, prefix + std::to_string(++n)).speedChange(speedPercent);
  return packs;
}

// Since the arguments are built before a jump is decided on, a jump unit with an unknown mover
// type throws just as an ordinary one does.
void Particle::apply(const ParticleChainArgPack& pack, bool first,
                     const std::unordered_set<std::string>& labels) {
  // The unit arguments are built first, whether or not the unit turns out to be a jump.
  std::optional<SpaceState::MoverPack> moverPack;
  // The first unit gets a mover pack even when it names no mover; a later one without movers
  // leaves the optional empty. The effectors below follow the same rule.
  if (first || !pack.movers.empty()) {
    std::vector<SpaceState::Mover> movers;
    for (const PcapMover& m : pack.movers) movers.push_back(m.toMover());
    moverPack.emplace(std::move(movers));
  }
  std::optional<render::EffectorPack> effectorPack;
  if (first || !pack.effectors.empty()) {
    effectorPack.emplace();
    for (const PcapEffector& e : pack.effectors)
      effectorPack->effectorAndTargets.push_back(e.toEffectorAndTarget());
  }
  std::vector<EffectCreator::Pair> aats;
  for (const PcapEffectAndTarget& a : pack.aats) aats.push_back(a.toAat(ZORQ_));
  const sys::KelvaneSoundFP* sound = nullptr;
  const bool hasSound = !pack.soundKey.empty();
  if (hasSound && ZORQ_) sound = ZORQ_->soundOf(pack.soundKey);

  const std::string label = core::trim(pack.label);
  if (core::startsWith(label, "@")) {
    const std::string target = label.substr(1);
    // A jump's own unit is there, so "root" always names one.
    const bool packExists = labels.contains(target) || target == ROOT_LABEL;
    // When either test fails, as for a label that only a later unit bears, the code falls through
    // and builds an ordinary unit that carries the "@" label. When the jump is taken, the unit's
    // own image, stay and arguments are discarded.
    if (packExists && contains(target)) {
      chain(target, Chainable::GradFrame::linear(0));
      l(label);
      return;
    }
  }
  // Without a context the image is null, though imageName still records the key, which is the
  // pack's default when the text has no "$" parameter.
  ParticleSnap& unit = create(ZORQ_ ? ZORQ_->imageOf(pack.image) : nullptr, pack.stayFrame);
  unit.backUnit = snapCursor();
  unit.imageName = pack.image;
  if (moverPack) unit.moverPack = std::move(moverPack);
  if (effectorPack) unit.effectorPack = std::move(effectorPack);
  unit.moverClear = pack.moverClear;
  unit.adjXYZ = pack.adjXYZ;
  for (auto& pair : aats) unit.effectCreatorPack.effectCreators.push_back(std::move(pair));
  // A sound that is named while there is no context is stored as null; a unit that names none
  // leaves the field as it was created.
  if (hasSound) unit.kelvaneSoundFp = sound;
  chain(&unit, Chainable::GradFrame::linear(0));
  l(label);
}

}  // namespace Aura
