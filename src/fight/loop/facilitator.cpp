#include "fight/loop/facilitator.h"

#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace fight {

Tree::FrameProceeder* StartButtonMenu::ggetFrameProceeder() {
  return facilitator;
}
Tree::FrameProceeder* FreeBattleManager::ggetFrameProceeder() {
  return facilitator;
}
Tree::FrameProceeder* ChallengeModeManager::ggetFrameProceeder() {
  return facilitator;
}
Tree::FrameProceeder* TutorialDemoManager::ggetFrameProceeder() {
  return facilitator;
}

Facilitator::Facilitator(FacilitatorPage* fightPage) : fightPage(fightPage) {
  // 2. The hand-over state of the screens before.
  const std::string courseKey = fightPage->selectedCourseKey();
  const FightFriend* chosenFriend = fightPage->selectedFriend();
  fightMode = &fightPage->fightMode();
  // 3. The fight, its screen and camera, and the mode's teams and world.
  prepareFight(fightPage->ZORQ(), courseKey, chosenFriend, *fightMode);
  // 4. (No start menu is ever set.)
  if (startButtonMenu) startButtonMenu->facilitator = this;
  FightContext& context = fightPage->fightContext();
  // 5 - 7. Made only after the mode's set-up, which must not reach for them.
  transactionParam = TransactionParam(fight->ZORQ, context, courseKey);
  eventManager = context.createEventManager(*this);
  if (eventManager) eventManager->facilitator = this;
  if (fightMode == &FightMode::FREE_BATTLE) freeBattleManager = std::make_unique<FreeBattleManager>(this);
  if (fightMode == &FightMode::CHALLENGE_MODE)
    challengeModeManager = std::make_unique<ChallengeModeManager>(this);
  if (fightMode == &FightMode::TUTORIAL_DEMO)
    tutorialDemoManager = std::make_unique<TutorialDemoManager>(this);
}

Facilitator::~Facilitator() {
  // The fight goes before the camera and screen it draws through.
  fight.reset();
}

void Facilitator::prepareFight(sys::ZorqSystem* ZORQ, const std::string& courseKey,
                               const FightFriend* chosenFriend, const FightMode& mode) {
  FightContext& context = fightPage->fightContext();
  fight = std::make_unique<Fight>(ZORQ, &context);
  scrManager = std::make_unique<render::ScrManagerFP>(
      render::ScrManagerFP::SmArg{render::CameraR::WIDTH, render::CameraR::HEIGHT, ZORQ, nullptr});
  cameraR = std::make_unique<render::CameraR>(scrManager.get());
  fight->ssetCamera(cameraR.get());
  friend_ = chosenFriend;
  context.teamStatePrepareAction(mode, *this, courseKey, chosenFriend);
  fight->facilitator = this;
  // A fresh set for the fight, as the fight is now bound to its facilitator.
  fight->ggetProceedSet().Clear();
}

void Facilitator::run() {
  if (exitFlag && !alreadyEnd) {
    if (eventManager) eventManager->registFightEnd(*this, *fightMode->exitOutcome);
    alreadyEnd = true;
  }
  if (loseFlag && !alreadyEnd) {
    if (eventManager) eventManager->registFightEnd(*this, WinOrLose::LOSE);
    alreadyEnd = true;
  }
  Tree::FrameProceederEx::proceed(*this);
}

Tree::Children Facilitator::ggetChildren() {
  children_ = {scrManager.get(),          &facilitations,
               eventManager.get(),        fight.get(),
               freeBattleManager.get(),   challengeModeManager.get(),
               tutorialDemoManager.get(), startButtonMenu.get()};
  return children_;
}

}  // namespace fight
