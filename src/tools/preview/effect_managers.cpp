/*
 * Turns the creators of motion units and particles into firings, and decides how long data
 * replaced by a load stays alive. Each firing, when run, spawns effects into the previewer's own
 * list, stamped with the firing's era. The release code compares those stamps, over effects and
 * firings together, with the eras already retired. An era's data is let go only when nothing as
 * old is left, or when too many eras have piled up and their users are ended. The managers must be
 * registered with their previewer, or their firings would not count in that comparison.
 */
#include "tools/preview/effect_managers.h"

#include <algorithm>
#include <memory>

#include "core/diag_log.h"
#include "motion/effect_state.h"
#include "motion/particle_state.h"

namespace Pages {

namespace {

// A creator without a loaded effect: told once per firing, at its first run.
bool hasEffect(const Aura::EffectCreator& creator, std::int32_t appliedNum) {
  // Logging only while the count is 0 keeps a creator with an apply count of 3 to one message
  // instead of three, provided the caller raises the count after each run.
  if (creator.effect() != nullptr) return true;
  if (appliedNum == 0)
    core::log::write("no effect \"" + creator.effectKey + "\": its firing is counted as done");
  return false;
}

std::shared_ptr<Aura::EffectState> spawn(AmexEmexIF& previewer, const Aura::EffectCreator& creator,
                                         const Aura::EPCDprovider* host, std::uint32_t era) {
  auto state = std::make_shared<Aura::EffectState>(creator, &previewer.camera(), host, nullptr,
                                                   &previewer.emForTool(), previewer.moverKeys());
  // The era is set before the state enters the list, since from then on releaseRetired reads it to
  // decide what may go.
  state->previewEra = era;
  previewer.effectStates().list().push_back(state);
  return state;
}

// The particle as its effect holds it, to be kept while effects stand on it.
std::shared_ptr<Aura::ParticleState> heldParticle(Aura::ParticleState& particle) {
  // Firings receive a plain reference, so ownership is found by searching the effect's list for
  // the same address. The result is null for a particle without an effect or no longer in the
  // list, and keepHost then keeps nothing.
  if (!particle.effectState) return nullptr;
  for (const auto& p : particle.effectState->particleStates.list())
    if (p.get() == &particle) return p;
  return nullptr;
}

// These overloads must stand above the templates that call them: argument-dependent lookup does
// not search an unnamed namespace, so one declared further down would not be found.
std::uint32_t eraOf(const Aura::EffectState& s) {
  return s.previewEra;
}
std::uint32_t eraOf(const EffectCreatorFireForAmex& f) {
  return f.era;
}
std::uint32_t eraOf(const EffectCreatorFireForAmexParticleState& f) {
  return f.era;
}

// The oldest era in a list of things carrying one, UINT32_MAX for none.
template <class List>
std::uint32_t oldestIn(const List& list, std::uint32_t oldest) {
  for (const auto& t : list.list())
    if (t) oldest = std::min(oldest, eraOf(*t));
  return oldest;
}
template <class List>
void endUpTo(List& list, std::uint32_t era) {
  // The bound is inclusive, and null entries stay in the list.
  std::erase_if(list.list(), [era](const auto& t) { return t && eraOf(*t) <= era; });
}

}  // namespace

void AmexEmexIF::retire(std::shared_ptr<const void> what, std::int32_t frame) {
  Retired era{era_, std::move(current_)};
  // A moved-from vector has no guaranteed content, so it is cleared before the next era gathers
  // into it.
  current_.clear();
  if (what) era.kept.push_back(std::move(what));
  retired_.push_back(std::move(era));
  ++era_;
  releaseRetired(frame);
}

void AmexEmexIF::keepWithEra(std::shared_ptr<const void> what) {
  if (what) current_.push_back(std::move(what));
}

// An era let go in frame 100 is freed in frame 102 at the earliest. The dying queue is in order of
// release, so checking its front is enough.
void AmexEmexIF::releaseRetired(std::int32_t frame) {
  while (!dying_.empty() && frame - dying_.front().letGoAt >= 2) dying_.pop_front();
  if (retired_.empty()) return;
  const auto release = [this, frame](std::uint32_t oldestLive) {
    // The hosts that only ended effects stood on go before what they read.
    std::erase_if(kept_, [](const Kept& k) { return k.standing.expired(); });
    // Strictly older: an era equal to the oldest live one is still being read. With nothing live
    // the bound is UINT32_MAX and every retired era goes.
    while (!retired_.empty() && retired_.front().era < oldestLive) {
      retired_.front().letGoAt = frame;
      dying_.push_back(std::move(retired_.front()));
      retired_.pop_front();
    }
  };
  const auto oldestLive = [this] {
    return oldestIn(effectStates(), firings_ ? firings_->oldestEra() : UINT32_MAX);
  };
  release(oldestLive());
  if (retired_.size() <= kMaxRetired) return;
  // With a limit of 1 and eras 4 and 5 retired, the index is 2 - 1 - 1 = 0, so upTo is 4: users of
  // era 4 and older are ended, those of era 5 run on.
  const std::uint32_t upTo = retired_[retired_.size() - kMaxRetired - 1].era;
  endUpTo(effectStates(), upTo);
  if (firings_) firings_->endUpTo(upTo);
  // The oldest live era is worked out anew, because the ending above has just changed it.
  release(oldestLive());
}

void AmexEmexIF::keepHost(const std::shared_ptr<Aura::EffectState>& standing,
                          std::shared_ptr<Aura::ParticleState> host) {
  // Hosts whose effect has gone are dropped here too, so the list does not grow between loads.
  std::erase_if(kept_, [](const Kept& k) { return k.standing.expired(); });
  if (host) kept_.push_back(Kept{standing, std::move(host)});
}

void EffectCreatorFireForAmex::run() {
  if (hasEffect(*creator, appliedNum)) {
    const Aura::EffectTargetType* type = creator->targetType;
    Aura::EPCDprovider* targets[2] = {nullptr, nullptr};
    if (type == &Aura::EffectTargetType::HOST_OWNER) {
      targets[0] = amex.runningTarget();
    } else if (type == &Aura::EffectTargetType::NEAREST_ENEMY) {
      targets[0] = amex.enemyTarget();
    } else if (type == &Aura::EffectTargetType::WHOLE) {
      targets[0] = amex.runningTarget();
      targets[1] = amex.enemyTarget();
    }
    for (Aura::EPCDprovider* target : targets)
      if (target) spawn(amex, *creator, target, era);
  }
  // One count a run, however many targets were hit: WHOLE with an apply count of 3 and both
  // targets present spawns six effects.
  ++appliedNum;
}

EffectCreatorFireForAmexParticleState::EffectCreatorFireForAmexParticleState(
    AmexEmexIF& previewer, const Aura::EffectCreator& creator, Aura::ParticleState& particle)
    : previewer(previewer),
      creator(&creator),
      particle(&particle),
      held(heldParticle(particle)),
      era(particle.effectState ? particle.effectState->previewEra : previewer.era()) {}

void EffectCreatorFireForAmexParticleState::run() {
  // A refused condition returns before the count, so the firing stays alive and asks again on its
  // next run. A target type other than HOST_OWNER spawns nothing but is counted.
  if (creator->applyPred && !creator->applyPred(*particle)) return;
  if (hasEffect(*creator, appliedNum) && creator->targetType == &Aura::EffectTargetType::HOST_OWNER)
    previewer.keepHost(spawn(previewer, *creator, particle, era), held);
  ++appliedNum;
}

EffectManagerForAmex::EffectManagerForAmex(AmexIF& amex) : amex(amex) {
  amex.firingsHeldBy(*this);
}

// The firing stores the creator's address, not a copy, so the pack must outlive it; the era taken
// here is what keeps a replaced motion's pack alive.
void EffectManagerForAmex::appendFires(const Aura::EffectCreatorPack& pack) {
  for (const Aura::EffectCreator& creator : pack.effectCreators)
    effectCreatorFires.list().push_back(
        std::make_shared<EffectCreatorFireForAmex>(amex, creator, amex.era()));
}

void EffectManagerForAmex::appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) {
  for (const auto& pair : pack.effectCreators)
    effectCreatorFireSubOwners.list().push_back(
        std::make_shared<EffectCreatorFireForAmexParticleState>(amex, pair.second, p));
}

EffectManagerForEmex::EffectManagerForEmex(AmexEmexIF& emex) : emex(emex) {
  emex.firingsHeldBy(*this);
}

void EffectManagerForEmex::appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) {
  for (const auto& pair : pack.effectCreators)
    effectCreatorFireSubOwners.list().push_back(
        std::make_shared<EffectCreatorFireForAmexParticleState>(emex, pair.second, p));
}

std::uint32_t EffectManagerForAmex::oldestEra() const {
  // The inner result is the starting value of the outer search, giving the minimum over both
  // lists.
  return oldestIn(effectCreatorFireSubOwners, oldestIn(effectCreatorFires, UINT32_MAX));
}

void EffectManagerForAmex::endUpTo(std::uint32_t era) {
  // Qualified because the member of the same name hides the template.
  Pages::endUpTo(effectCreatorFires, era);
  Pages::endUpTo(effectCreatorFireSubOwners, era);
}

std::uint32_t EffectManagerForEmex::oldestEra() const {
  return oldestIn(effectCreatorFireSubOwners, UINT32_MAX);
}

void EffectManagerForEmex::endUpTo(std::uint32_t era) {
  Pages::endUpTo(effectCreatorFireSubOwners, era);
}

}  // namespace Pages
