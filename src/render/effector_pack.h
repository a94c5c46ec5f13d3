#pragma once
// EffectorPack: render effectors, each with the target it acts on. Packs come from particle
// text, actions and fight effects, dropped items and knock-away finishes; a pack does nothing
// until it is started on targets (Effector::applyEffectorTo, or createStates appended to a
// target's list by the caller).
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "core/coord_provider.h"
#include "core/filtered_walk.h"
#include "render/effector.h"
#include "render/effector_state.h"
#include "render/scr_manager_fp.h"
#include "system/frame_proceeder.h"

namespace render {

class EffectorStateSequence;

class EffectorPack {
 public:
  // Who an entry changes: the thing the pack belongs to, every window-effect draw of the
  // screen, or the particle or dropped item itself.
  enum class EffectTargetType : std::int32_t { ME = 0, WINDOW = 1, AURA = 2 };

  struct EffectorAndTarget {
    std::shared_ptr<const Effector> effector;
    EffectTargetType targetType = EffectTargetType::ME;

    static EffectorAndTarget eat(std::shared_ptr<const Effector> effector, EffectTargetType targetType) {
      return EffectorAndTarget{std::move(effector), targetType};
    }
    // The same effector object and the same target.
    bool operator==(const EffectorAndTarget& o) const {
      return effector == o.effector && targetType == o.targetType;
    }
    // The effector's hash times 397, XOR the target; the target alone without an effector.
    std::int32_t hashCode() const;
  };

  EffectorPack() = default;
  static EffectorPack effectors(std::initializer_list<EffectorAndTarget> effectors) {
    EffectorPack pack;
    pack.effectorAndTargets.assign(effectors.begin(), effectors.end());
    return pack;
  }
  static EffectorPack effectors(std::vector<EffectorAndTarget> effectors) {
    EffectorPack pack;
    pack.effectorAndTargets = std::move(effectors);
    return pack;
  }

  // A pack with no entries, wherever a pack is absent.
  static const EffectorPack EMPTY;

  // New states of the entries of one target type, in list order: a lazy sequence that makes
  // fresh states each time it is walked, so append it to a list at once (appendStates does).
  EffectorStateSequence createStates(const core::CoordAndDirProvider* coordAndDirProvider,
                                     Tree::FrameProceeder* frameProceeder, EffectTargetType targetType) const;
  // The ME states of a thing (an owner): what it follows and who advances it.
  EffectorStateSequence createStates(const EffectorTarget& target) const;
  // The WINDOW states of a screen: nothing to follow, advanced by the screen manager.
  EffectorStateSequence createStates(ScrManagerFP& sm) const;

  // Appends the states of one target type to the list, in order; the number appended.
  std::int32_t appendStates(EffectorStateList& list, const core::CoordAndDirProvider* coordAndDirProvider,
                            Tree::FrameProceeder* frameProceeder, EffectTargetType targetType) const;

  std::vector<EffectorAndTarget> effectorAndTargets;
};

inline const EffectorPack EffectorPack::EMPTY{};

// The states of a pack's entries of one target type, made as the sequence is walked: a new
// state of the entry at every dereference.
namespace effector_pack_detail {
using Entries = std::vector<EffectorPack::EffectorAndTarget>;
struct OfTargetType {
  EffectorPack::EffectTargetType targetType;
  bool operator()(const Entries& entries, std::size_t i) const { return entries[i].targetType == targetType; }
};
struct NewState {
  const core::CoordAndDirProvider* coordAndDirProvider;
  Tree::FrameProceeder* frameProceeder;
  std::shared_ptr<EffectorState> operator()(const Entries& entries, std::size_t i) const {
    return Effectors::createState(entries[i].effector.get(), coordAndDirProvider, frameProceeder);
  }
};
}  // namespace effector_pack_detail

class EffectorStateSequence
    : public core::FilteredWalk<const effector_pack_detail::Entries, effector_pack_detail::OfTargetType,
                                effector_pack_detail::NewState> {
 public:
  EffectorStateSequence(const effector_pack_detail::Entries& entries,
                        const core::CoordAndDirProvider* coordAndDirProvider, Tree::FrameProceeder* frameProceeder,
                        EffectorPack::EffectTargetType targetType)
      : FilteredWalk(&entries, {targetType}, {coordAndDirProvider, frameProceeder}) {}
};

inline EffectorStateSequence EffectorPack::createStates(const core::CoordAndDirProvider* coordAndDirProvider,
                                                        Tree::FrameProceeder* frameProceeder,
                                                        EffectTargetType targetType) const {
  return EffectorStateSequence(effectorAndTargets, coordAndDirProvider, frameProceeder, targetType);
}
inline EffectorStateSequence EffectorPack::createStates(const EffectorTarget& target) const {
  return createStates(target.cdProvider, target.proceeder, EffectTargetType::ME);
}
inline EffectorStateSequence EffectorPack::createStates(ScrManagerFP& sm) const {
  return createStates(nullptr, static_cast<Tree::FrameProceeder*>(&sm), EffectTargetType::WINDOW);
}

}  // namespace render
