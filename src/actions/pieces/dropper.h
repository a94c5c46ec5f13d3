#pragma once
// Dropper: when an action drops items. Two lists of judges: a down judge draws
// from the owner's down-drop pack, a dead judge from its dead-drop pack, in
// each frame its condition holds (only quest and challenge fights drop). The
// per-frame state that runs the judges comes with the items; this is the
// master data actions and alias functions carry.
//
// Droppers are built once and shared; merge() changes the receiver, so a
// holder merges them into a fresh dropper of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base/owner_pred.h"

namespace actions {

class Dropper {
 public:
  struct DropJudger {
    // Null: always.
    fight::OwnerPred judge;
    // Items one state of the judge may create; 0 means no limit.
    std::int32_t createMaxNum = 0;

    static std::shared_ptr<const DropJudger> dip(fight::OwnerPred judge) {
      return std::make_shared<const DropJudger>(DropJudger{std::move(judge), 0});
    }
  };
  using Judge = std::shared_ptr<const DropJudger>;

  Dropper() = default;
  Dropper(const Dropper&) = delete;
  Dropper& operator=(const Dropper&) = delete;

  static std::unique_ptr<Dropper> dropper() { return std::make_unique<Dropper>(); }
  // One judge in each list (null: none in that list).
  static std::unique_ptr<Dropper> dropper(Judge downJudge, Judge deadJudge);
  static const Dropper& EMPTY();

  // o's judges appended to this one's lists; returns this.
  Dropper& merge(const Dropper& o);
  void reset() {
    downDropJudgers.clear();
    deadDropJudgers.clear();
  }

  std::vector<Judge> downDropJudgers;
  std::vector<Judge> deadDropJudgers;
};

}  // namespace actions
