#pragma once
// EffectorPack: render effectors, each with the target it acts on. Packs come from particle
// text, actions and fight effects, dropped items and knock-away finishes; a pack does nothing
// until it is started on targets (Effector::applyEffectorTo, or createStates appended to a
// target's list by the caller).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <vector>

#include "core/coord_provider.h"
#include "render/effector.h"
#include "render/effector_state.h"
#include "render/scr_manager_fp.h"
#include "system/frame_proceeder.h"

namespace render {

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
  auto createStates(const core::CoordAndDirProvider* coordAndDirProvider,
                    Tree::FrameProceeder* frameProceeder, EffectTargetType targetType) const {
    return effectorAndTargets | std::views::filter([targetType](const EffectorAndTarget& e) {
             return e.targetType == targetType;
           }) |
           std::views::transform([coordAndDirProvider, frameProceeder](const EffectorAndTarget& e) {
             return Effectors::createState(e.effector.get(), coordAndDirProvider, frameProceeder);
           });
  }
  // The ME states of a thing (an owner): what it follows and who advances it.
  auto createStates(const EffectorTarget& target) const {
    return createStates(target.cdProvider, target.proceeder, EffectTargetType::ME);
  }
  // The WINDOW states of a screen: nothing to follow, advanced by the screen manager.
  auto createStates(ScrManagerFP& sm) const {
    return createStates(nullptr, static_cast<Tree::FrameProceeder*>(&sm), EffectTargetType::WINDOW);
  }

  // Appends the states of one target type to the list, in order; the number appended.
  std::int32_t appendStates(EffectorStateList& list, const core::CoordAndDirProvider* coordAndDirProvider,
                            Tree::FrameProceeder* frameProceeder, EffectTargetType targetType) const;

  std::vector<EffectorAndTarget> effectorAndTargets;
};

inline const EffectorPack EffectorPack::EMPTY{};

}  // namespace render
