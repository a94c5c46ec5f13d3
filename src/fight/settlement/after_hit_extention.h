#pragma once
// AfterHitExtention: the short window a fighter gets when one of its hits
// lands, in which the alias it attacked from may lead on to a follow-up alias
// as soon as that follow-up's condition holds. It runs first at the fighter's
// next after-hit step (normally in the frame of the hit) with frame 0, then
// once a frame, and ends once it has reserved or its frame is past 8: at most
// ten runs. Each landing hit opens its own window.
#include <cstdint>
#include <memory>

#include "fight/settlement/settlement_type.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/tree_runner_with_frame.h"

namespace fight {

class ActionAlias;
class Owner;

class AfterHitExtention final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  static constexpr std::int32_t EXTENTION_FRAME = 8;

  // Opens a window for the fighter, appended to its after-hit windows; an
  // owner that is no fighter is refused (IllegalStateException).
  static AfterHitExtention& create(Owner& owner);
  AfterHitExtention(Owner& fighter, const ActionAlias* startAlias)
      : fighter(&fighter), startAlias(startAlias) {}

  void run() override { commandCheckAndAliasReservation(); }
  void runAndRunChildren() override { Tree::runFrameLeaf(*this); }
  bool deadCheck() override { return alreadyUsed || frame > EXTENTION_FRAME; }
  Tree::FrameProceeder* ggetFrameProceeder() override;

  // For every follow-up of the start alias, in order: when the fighter has an
  // action for it in the map it would use now and its condition holds, the
  // follow-up is reserved (with no procedure) and the window is used.
  void commandCheckAndAliasReservation();

  Owner* fighter;
  const ActionAlias* startAlias;
  bool alreadyUsed = false;
};

}  // namespace fight
