/*
 * Reads the values of particle parameters in two stages. The parse functions cut a text at its
 * commas and keep numbers and words; toMover, toEffectorAndTarget and toAat later make the objects
 * a snap holds. The stage decides what a mistake costs: ParticleChainArgPack catches what a parse
 * throws and loses one parameter, while a throw from the later stage ends the whole particle.
 * Mover types, effector targets and value kinds are kept as text by the parse, so a wrong one
 * shows only in the second stage.
 */
#include "motion/particle_params.h"

#include "core/diag_log.h"
#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"
#include "render/move_sensitive_effector.h"
#include "render/simple_effector.h"

namespace Aura {

namespace {
std::vector<std::string> pieces(std::string_view text) {
  return core::trim(core::split(text, ","));
}
// A count read leniently: a text that is not a whole number is 0.
std::int32_t lenientInt(const std::string& t) {
  return core::isInteger(t) ? core::toInt(t) : 0;
}
// The strict counterpart, for angles and effector times: "abc" throws here where lenientInt gives
// 0.
std::int32_t strictInt(const std::string& t) {
  if (!core::isInteger(t)) throw core::FormatException("not a whole number: \"" + t + "\"");
  return core::toInt(t);
}
std::string lowerTrim(std::string_view t) {
  return core::toLowerCase(core::trim(t));
}
const char* const NO_TARGET = "存在しない target = $target";
}  // namespace

// ---------------------------------------------------------------------------- mover
PcapMover PcapMover::parse(std::string_view text) {
  const auto p = pieces(text);
  PcapMover m;
  // Raised to capitals for the lookup by name in toMover, so "up_accel" becomes "UP_ACCEL". Only a
  // to z change; other bytes stay as they are.
  std::string upper = p[0];
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  m.type = upper;
  // The numbers go by position and may be left off from the end: "up_accel, 0.5" sets multiV
  // alone, and a frame count needs both factors written before it.
  if (p.size() > 1) m.multiV = core::toDouble(p[1]);
  if (p.size() > 2) m.multiA = core::toDouble(p[2]);
  // An unreadable count such as "ten" becomes 0, and MoverUnitState::deadCheck lets a mover with a
  // count below 1 run on without end.
  if (p.size() > 3) m.frameNum = lenientInt(p[3]);
  return m;
}

SpaceState::Mover PcapMover::toMover() const {
  const SpaceState::MoverType* t = SpaceState::MoverType::valueOf(type);
  if (t == nullptr) throw core::IllegalStateException("no mover type \"" + type + "\"");
  SpaceState::Mover mover(t);
  mover.mulSetV(multiV).mulSetA(multiA).setFrameNum(frameNum);
  return mover;
}

// ---------------------------------------------------------------------------- offset
Dim3 PcapAdjXYZ::parse(std::string_view text) {
  // Only what stands before the first comma counts, and of that the first three numbers: "10*-5*0,
  // 7" gives (10, -5, 0).
  const auto first = core::split(text, ",");
  const auto n = core::trim(core::split(first[0], "*"));
  if (n.size() < 3) throw core::FormatException("an offset needs x*y*z: \"" + std::string(text) + "\"");
  return Dim3(core::toDouble(n[0]), core::toDouble(n[1]), core::toDouble(n[2]));
}

// ---------------------------------------------------------------------------- effector
bool PcapCalculateType::match(std::string_view text) const {
  // The whole word must match here, whereas value kinds and targets below need only begin with
  // theirs.
  return lowerTrim(text) == word;
}

const PcapCalculateType* PcapCalculateType::parse(std::string_view text) {
  for (const PcapCalculateType* m : values())
    if (m->match(text)) return m;
  throw core::IllegalStateException(NO_TARGET);
}

bool PcapCalculatableType::match(std::string_view text) const {
  return core::startsWith(lowerTrim(text), prefix);
}

const PcapCalculatableType* PcapCalculatableType::parse(std::string_view text) {
  // The first member that fits wins, so a prefix that is the beginning of another has to stand
  // after the longer one in the member list.
  for (const PcapCalculatableType* m : values())
    if (m->match(text)) return m;
  throw core::IllegalStateException(NO_TARGET);
}

EffectorValue PcapCalculatableType::creator(std::string_view value) const {
  const std::string v = core::trim(value);
  // The cases rest on the order of the member list: alpha, angle, zoom, then flash for whatever is
  // left. An angle takes whole numbers only, so "4.5" throws.
  switch (ordinal()) {
    case 0:
      return render::Alpha::getInstance(core::toDouble(v));
    case 1:
      return body::Angle::getInstance(strictInt(v));
    case 2:
      return render::Zoom::getInstance(core::toDouble(v));
    default: {
      const auto n = core::trim(core::split(v, "*"));
      if (n.size() < 4) throw core::FormatException("a flash needs power*red*green*blue: \"" + v + "\"");
      // The colours are read as decimals first, so "255.0" is accepted as well as "255".
      return render::Flash::flash(core::toDouble(n[0]), core::toInt(core::toDouble(n[1])),
                                  core::toInt(core::toDouble(n[2])), core::toInt(core::toDouble(n[3])));
    }
  }
}

bool PcapEffectTargetType::match(std::string_view text) const {
  return core::startsWith(lowerTrim(text), word);
}

const PcapEffectTargetType* PcapEffectTargetType::parse(std::string_view text) {
  for (const PcapEffectTargetType* m : values())
    if (m->match(text)) return m;
  throw core::IllegalStateException(NO_TARGET);
}

PcapEffector PcapEffector::parse(std::string_view text) {
  const auto p = pieces(text);
  PcapEffector e;
  e.calculateType = PcapCalculateType::parse(p[0]);
  if (p.size() < 2) throw core::FormatException("an effector needs a kind and a target");
  e.effectTarget = p[1];
  // The calculation type settles the layout of the rest. A curve has kind, target, value, start,
  // goal, reach and perhaps a frame count at index 6; a move-sensitive one has kind, target and
  // perhaps a frame count at index 2.
  if (!e.calculateType->moveSensitive()) {
    if (p.size() < 6)
      throw core::FormatException("a curve effector needs kind, target, value, start, goal, reach");
    e.calculatableType = p[2];
    e.start = p[3];
    e.goal = p[4];
    e.reachTime = strictInt(p[5]);
    e.frameNum = p.size() >= 7 ? strictInt(p[6]) : -1;
  } else {
    e.reachTime = 10;
    e.frameNum = p.size() >= 3 ? strictInt(p[2]) : -1;
  }
  return e;
}

render::EffectorPack::EffectorAndTarget PcapEffector::toEffectorAndTarget() const {
  std::shared_ptr<const render::Effector> effector = toEffector();
  return render::EffectorPack::EffectorAndTarget::eat(
      std::move(effector), PcapEffectTargetType::parse(effectTarget)->effectTargetType);
}

std::shared_ptr<const render::Effector> PcapEffector::toEffector() const {
  // parse() sets the type or throws, so this concerns an effector that was filled in some other
  // way.
  if (calculateType == nullptr)
    throw core::IllegalStateException("calculateType が 不正です: $calculateType");
  // Has to return before the value texts are read, since parse() leaves them unset for this kind.
  if (calculateType->moveSensitive())
    return render::MoveSensitiveEffector::effectorM(calculateType->moveSensitiveType, frameNum);
  const PcapCalculatableType* valueType = PcapCalculatableType::parse(calculatableType);
  const EffectorValue goalValue = valueType->creator(goal);
  // An empty start takes the base value of the goal's own type, which is why the goal is built
  // first.
  const EffectorValue startValue =
      !start.empty() ? valueType->creator(start)
                     : std::visit([](const auto& g) { return EffectorValue(g.baseInstance()); }, goalValue);
  // The start and the goal come from the same value type, so they are of one kind.
  return std::visit(
      [&](const auto& g) -> std::shared_ptr<const render::Effector> {
        using V = std::decay_t<decltype(g)>;
        // V is the goal's type and picks the effector's type as well; std::get would throw if the
        // start held another kind.
        return render::SimpleEffector::effector(std::get<V>(startValue), g, calculateType->curve, reachTime,
                                                frameNum);
      },
      goalValue);
}

// ---------------------------------------------------------------------------- effect spawn
PcapEffectAndTarget PcapEffectAndTarget::parse(std::string_view text) {
  const auto p = pieces(text);
  if (p.size() < 2) throw core::FormatException("an effect spawn needs an effect key and homing");
  PcapEffectAndTarget a;
  a.auraKey = p[0];
  a.homing = p[1];
  if (p.size() > 2) {
    // The default offset is cleared so that the written numbers replace it instead of following
    // it. "5*0" leaves two numbers, which passes here and throws in toAat.
    a.xyz.clear();
    for (const std::string& n : core::trim(core::split(p[2], "*"))) a.xyz.push_back(core::toDouble(n));
  }
  if (p.size() > 3) a.applyNum = lenientInt(p[3]);
  if (p.size() > 4) a.applyPred = p[4];
  return a;
}

bool PcapEffectAndTarget::parceHoming(std::string_view text) {
  // One letter decides: "homing", "H" and "hit" all home, and any other text means no homing,
  // without an error.
  return core::startsWith(lowerTrim(text), "h");
}

EffectCreator::ApplyPred PcapEffectAndTarget::parcePred(std::string_view text) {
  const std::string t(text);
  // A text without a lower-case "per" gives a condition that holds in every frame.
  if (t.find("per") == std::string::npos) return [](const OwnerParticleIF&) { return true; };
  // What remains once "per" is cut out is the count, so "per 5" and "5per" both give 5. An
  // unreadable rest gives 0 and is raised to 1 below, which also keeps the remainder from dividing
  // by zero.
  std::int32_t n = lenientInt(core::trim(core::replaceAll(t, "per", "")));
  if (n < 1) {
    core::log::write("effect spawn condition \"" + t + "\": a count below 1 is taken as 1");
    n = 1;
  }
  // Holds in the last frame of each run of n: with 5 in frames 4, 9 and 14, with 1 in every frame.
  // The count is captured by value because the condition outlives this call.
  return [n](const OwnerParticleIF& h) { return h.ggetFrame() % n == n - 1; };
}

EffectCreator::Pair PcapEffectAndTarget::toAat(const AuraContext* ZORQ) const {
  // Checked before the indexing below; numbers beyond the third are ignored.
  if (xyz.size() < 3) throw core::IllegalStateException("an effect spawn's offset needs three numbers");
  std::string key = auraKey;
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return EffectCreator::eatForParticle(std::move(key), parceHoming(homing), Dim3(xyz[0], xyz[1], xyz[2]),
                                       parcePred(applyPred), applyNum, ZORQ);
}

}  // namespace Aura
