#pragma once
// AwayDecorator: a knockback modifier on an owner. Each knockback state of the
// owner uses the owner's active decorators in list order; a decorator may map
// the knockback's level, scale its velocity and add to it, working on a copy
// (the state's own, see away_state.h).
//
// apply(state), when applyWhenSubPred holds for the state:
//   1 a working copy: of a static knockback, or of a homing knockback's
//     fallback (the homing itself, hence the reaction, never changes)
//   2 the level mapped through levelMapping
//   3 unless the (mapped) level is exempt: velocity x awayRate, then awayPlus
//     combined in by its own axis types (ADD adds, SET replaces)
//   4 the copy becomes the state's knockback, or the state's fallback
//
// Every owner starts with four standing decorators (defaults), in this order:
//   awayResistOfAlias  victim not awayable, hit not from a finishing alias:
//                      bend-back and blow-off become no knockback, x 0.2
//                      (finishing blow-aways exempt)
//   forKagami          awayable victim with MP below 30 %, hit not from a
//                      finishing alias: x 0.2 (finishing blow-aways exempt)
//   forKagamiFinish    hit from a finishing alias: bend-back and blow-off
//                      become finishing blow-aways
//   autoFinish         awayable victim with MP, now and before this frame's
//                      regeneration, below 10 %: the same mapping, plus
//                      (28, 0, 28) added
// and a successful guard appends a single-use one (guard): bend-back and
// blow-off become the guard reaction, x 0.8.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/map.h"
#include "fight/base/decorator.h"
#include "fight/hits/away.h"
#include "fight/hits/away_type.h"
#include "fight/movement/speed.h"

namespace fight {

class AwayState;

class AwayDecorator final : public Decorator<AwayDecorator, AwayState> {
 public:
  using LevelPair = std::pair<const AwayLevel*, const AwayLevel*>;
  using SubPred = std::function<bool(const AwayState&)>;

  // Each pair in order sets levelMapping[from] = to, so a later pair wins.
  AwayDecorator(Owner* parent, double awayRate, std::initializer_list<LevelPair> awayLevelPairs = {});
  static LevelPair pair(const AwayLevel& from, const AwayLevel& to) { return {&from, &to}; }

  AwayDecorator& setNoApplyAwayLevels(std::initializer_list<const AwayLevel*> levels);
  AwayDecorator& setAwayPlus(SpeedWithBase plus) {
    awayPlus = std::move(plus);
    return *this;
  }
  AwayDecorator& applyWhenSub(SubPred predicate) {
    applyWhenSubPred = std::move(predicate);
    return *this;
  }

  AwayDecorator& apply(AwayState& awayState) override;

  // The four standing decorators of an owner, in order.
  static std::vector<std::shared_ptr<AwayDecorator>> defaults(Owner* owner);
  static std::shared_ptr<AwayDecorator> awayResistOfAlias(Owner* owner);
  static std::shared_ptr<AwayDecorator> forKagami(Owner* owner);
  static std::shared_ptr<AwayDecorator> forKagamiFinish(Owner* owner);
  static std::shared_ptr<AwayDecorator> autoFinish(Owner* owner);
  // The single-use decorator of a successful guard.
  static std::shared_ptr<AwayDecorator> guard(Owner* owner);

  double awayRate;
  std::optional<SpeedWithBase> awayPlus;
  // By the level's ordinal.
  std::array<bool, AwayLevel::memberCount()> noApplyAwayLevels{};
  std::array<const AwayLevel*, AwayLevel::memberCount()> levelMapping{};
  SubPred applyWhenSubPred;
};

}  // namespace fight
