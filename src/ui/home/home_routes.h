#pragma once
// HomeRoutes: the page changes and dialogs the first run and the main menu lead to, over the
// page manager's routes (its dialogs and their refresh raises) and its change step (a 0.25 s
// fade).
#include "platform/task_handle.h"

namespace fight {
class FightMode;
}

namespace Pages {

class ViewManager;

struct HomeRoutes {
  static constexpr float kFade = 0.25f;

  // The title's tap: the agreement while the tutorial has not ended, else the main menu.
  static void afterTitle(ViewManager& vm);
  static void openAgreementDialog(ViewManager& vm);
  static void closeAgreementAndOpenUserInitDialog(ViewManager& vm);
  static void closeUserInitDialog(ViewManager& vm);
  static void goIntroduction(ViewManager& vm);
  static void goInitialPersonSel(ViewManager& vm);
  // The loading page in its fight form, with the mode handed over.
  static void goLoadingFight(ViewManager& vm, const fight::FightMode& mode);
  // The new-character dialog; its close leads to ViewParam::personGetDialogCloseButtonPage.
  static void openPersonGetDialog(ViewManager& vm, bool notCalledFromFightResult);
  static void closePersonGetDialog(ViewManager& vm);
  static void goMainMenu(ViewManager& vm);
  static void goWorldSel(ViewManager& vm);
  static void goCharacterSel(ViewManager& vm);
  static void openFlagDoneDialog(ViewManager& vm);
  static void closeFlagDoneDialog(ViewManager& vm);
  static void openItemBoxExcessDialog(ViewManager& vm);
  static void closeItemBoxExcessDialog(ViewManager& vm);
  static void openFriendBoxExcessDialog(ViewManager& vm);
  static void closeFriendBoxExcessDialog(ViewManager& vm);
  static void openOtherMenuDialog(ViewManager& vm);
};

}  // namespace Pages
