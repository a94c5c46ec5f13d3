#pragma once
// The previewers' effect managers: they collect the firings that the previewer's motion states
// (a unit's creators) and particles (a particle unit's creators) hand them, and run each once
// a frame until it has applied its count. The effects they start go into the previewer's own
// list; the managers never hold effect states.
//
//   EffectCreatorFireForAmex               a motion unit's creator: one effect per target a
//                                          run, HOST_OWNER the shown motion, NEAREST_ENEMY the
//                                          enemy motion, WHOLE both in that order (an absent
//                                          one skipped); no condition, one count a run
//   EffectCreatorFireForAmexParticleState  a particle unit's creator: while its condition holds
//                                          for the particle, one effect on the particle
//                                          (HOST_OWNER only) and one count
//
// A creator whose effect key names no loaded effect starts nothing and still counts: a
// misspelt key in the file under edit must not stop the preview.
#include <array>
#include <cstdint>
#include <memory>

#include "motion/effect_firer.h"
#include "motion/effect_manager.h"
#include "system/dtree_runner_with_frame_list.h"
#include "tools/preview/amex_emex_if.h"

namespace Pages {

class EffectCreatorFireForAmex final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // era: the previewer's when the motion handed the creator over (amex_emex_if.h).
  EffectCreatorFireForAmex(AmexIF& amex, const Aura::EffectCreator& creator, std::uint32_t era)
      : amex(amex), creator(&creator), era(era) {}
  void run() override;
  bool deadCheck() override { return appliedNum >= creator->applyNum; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return &amex; }

  AmexIF& amex;
  const Aura::EffectCreator* creator;
  std::int32_t appliedNum = 0;
  // The era its effects take.
  std::uint32_t era;
};

class EffectCreatorFireForAmexParticleState final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // The firing keeps its particle alive: it may ask the particle's condition long after the
  // particle's effect has gone. Its era is the particle's effect's.
  EffectCreatorFireForAmexParticleState(AmexEmexIF& previewer, const Aura::EffectCreator& creator,
                                        Aura::ParticleState& particle);
  void run() override;
  bool deadCheck() override { return appliedNum >= creator->applyNum; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return &previewer; }

  AmexEmexIF& previewer;
  const Aura::EffectCreator* creator;
  Aura::ParticleState* particle;
  std::shared_ptr<Aura::ParticleState> held;
  std::int32_t appliedNum = 0;
  std::uint32_t era;
};

class EffectManagerForAmex final : public Aura::EffectManager, public motion::EffectFirer, public FiringEras {
 public:
  explicit EffectManagerForAmex(AmexIF& amex);

  void appendFires(const Aura::EffectCreatorPack& pack) override;
  // Every pair gives a firing; its particle condition is not asked.
  void appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) override;
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return &amex; }
  std::uint32_t oldestEra() const override;
  void endUpTo(std::uint32_t era) override;

  AmexIF& amex;
  Tree::DTreeRunnerWithFrameList<EffectCreatorFireForAmex> effectCreatorFires{Tree::DeadTiming::DEAD_TO_RUN};
  Tree::DTreeRunnerWithFrameList<EffectCreatorFireForAmexParticleState> effectCreatorFireSubOwners{
      Tree::DeadTiming::DEAD_TO_RUN};

 private:
  std::array<Tree::TreeRunner*, 2> children_{&effectCreatorFires, &effectCreatorFireSubOwners};
};

class EffectManagerForEmex final : public Aura::EffectManager, public FiringEras {
 public:
  explicit EffectManagerForEmex(AmexEmexIF& emex);

  // The effect previewer shows no motion: a motion unit's creators are not its concern.
  void appendFires(const Aura::EffectCreatorPack&) override {}
  void appendFires(Aura::ParticleState& p, const Aura::EffectCreatorPackForEffect& pack) override;
  Tree::Children ggetChildren() override { return children_; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return &emex; }
  std::uint32_t oldestEra() const override;
  void endUpTo(std::uint32_t era) override;

  AmexEmexIF& emex;
  Tree::DTreeRunnerWithFrameList<EffectCreatorFireForAmexParticleState> effectCreatorFireSubOwners{
      Tree::DeadTiming::DEAD_TO_RUN};

 private:
  std::array<Tree::TreeRunner*, 1> children_{&effectCreatorFireSubOwners};
};

}  // namespace Pages
