#pragma once
// Facilitator: the frame driver of one fight and the root of its runner tree.
//
// The fight screen steps it once per displayed frame (while not paused, in
// the fight phases that allow it, and until `end`). One step:
//   run():  exitFlag -> one fight-end request with the mode's exit outcome;
//           else loseFlag -> one with LOSE (alreadyEnd makes it once only, so
//           both flags in one frame give the exit outcome alone); then advance
//           every runner registered with the facilitator last frame.
//   children, each when present and not disabled, in this order:
//           1 the screen draw manager (publishes last frame's draws)
//           2 facilitations   3 eventManager   4 fight
//           5 freeBattleManager   6 challengeModeManager
//           7 tutorialDemoManager   8 startButtonMenu
//   then it registers itself with itself.
// A proceeder always steps before the runners it advances, so a runner's
// counter reads 0 in its first step and k - 1 in its k-th; a runner not
// stepped in a frame is not advanced.
//
// Ownership: the facilitator owns the screen draw manager and camera (made
// before the fight and dropped after it), the fight, the event manager, the
// transaction parameters and its mode's referee; the manager owns the
// facilitator until the next fight screen empties it.
#include <memory>
#include <string>

#include "fight/loop/challenge_mode_manager.h"
#include "fight/loop/facilitation.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_event_manager.h"
#include "fight/loop/free_battle_manager.h"
#include "fight/loop/start_button_menu.h"
#include "fight/loop/transaction_param.h"
#include "fight/loop/tutorial_demo_manager.h"
#include "system/dead_timing.h"
#include "system/tree_runner_list.h"

namespace render {
class CameraR;
class ScrManagerFP;
}  // namespace render

namespace fight {

class FacilitatorPage;
class TeamProvider;
class FightFriend;
class FightMode;

class Facilitator final : public Tree::DeadableTreeRunnerWithFrame, public Tree::FrameProceeder {
 public:
  explicit Facilitator(FacilitatorPage* fightPage);
  ~Facilitator() override;

  void prepareFight(sys::ZorqSystem* ZORQ, const std::string& courseKey, const FightFriend* friend_,
                    const FightMode& fightMode);

  // ------------------------------------------------------------ runner tree
  void run() override;
  Tree::Children ggetChildren() override;
  bool deadCheck() override { return end; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return this; }
  bool isFacilitator() const override { return true; }

  // ------------------------------------------------------------ fields
  // The screen draw manager and camera come first, so that they outlive the
  // fight that draws through them.
  std::unique_ptr<render::ScrManagerFP> scrManager;
  std::unique_ptr<render::CameraR> cameraR;
  // The tutorial demo's unit: it owns the demo's character, which the fight's team holds by
  // address, so it outlives the fight.
  std::unique_ptr<TeamProvider> demoUnit;
  std::unique_ptr<Fight> fight;
  FacilitatorPage* fightPage;
  std::unique_ptr<StartButtonMenu> startButtonMenu;
  const FightMode* fightMode = nullptr;
  const FightFriend* friend_ = nullptr;
  bool exitFlag = false;
  bool loseFlag = false;
  bool alreadyEnd = false;
  Tree::DTreeRunnerList<Facilitation> facilitations;
  std::unique_ptr<FightEventManager> eventManager;
  std::unique_ptr<FreeBattleManager> freeBattleManager;
  std::unique_ptr<ChallengeModeManager> challengeModeManager;
  std::unique_ptr<TutorialDemoManager> tutorialDemoManager;
  TransactionParam transactionParam;
  bool end = false;

 private:
  std::array<Tree::TreeRunner*, 8> children_{};
};

// A (fight, course) pair; the fight loop does not use it.
struct FacilitatorArg {
  FacilitatorArg(Fight* fight, const FightCourse* course) : fight(fight), course(course) {}
  Fight* fight;
  const FightCourse* course;
};

}  // namespace fight
