#pragma once
// The desktop's pages: the scene of the game's window as data (launch_pages.cpp holds the
// table), built over the page framework, and the pages of the launch modes that exist so far:
//
//   LOGO          the logo page, shown while the boot loads: the game's name, "ロード中" and
//                 "Loading", and the start-up load's progress
//   AMEX          the action preview: the sample person standing on her shadow, or looping one
//                 of her motions (--motion NAME) with the effects it fires; its button, or the M
//                 key, shows her next motion
//   CARD_WINDOW   the card-game prototype (--launch CARD_MODE, tools/card_game/)
//   FIGHT_WINDOW  the direct fight (--launch DIRECT_FIGHT), or the fight page (ui/fight/
//                 fight_page.h): the quest course W_01_02 of --launch FIGHT, or every fight of
//                 the game's own start
//
// On the game's own start the title's tap leads into the start-up routing (the page manager's
// flagCheckAndGoAgreementOrMainMenu): the first run (agreement, name, the introduction's demo
// fight, the first character), the main menu, and from its quest button the selection screens
// (app/selection_screens.h), the loading page, the fight page playing the course, mode and
// friend the hand-over state holds, the result page and its chain, back to the main menu; the
// tutorial's navigator lies over all of them. A route to a page this build does not make yet
// stays where it is with a line in the log. Every button answers the pointer with the press
// look, and a tap plays the tap sound once the start-up load is done.
//
// The run starts on LOGO (the first change, without a fade) and, once the boot has loaded,
// changes to its launch mode's page (the launch mode's page name, resolved by RPT::valueOf)
// behind the 0.25 s fade. Every change is a line in the diagnostic log.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene_spec.h"

namespace fight {
class FightMode;
}
namespace render {
class Renders;
}
namespace plat {
class FadeOverlay;
class Engine;
class PointerRouter;
class ScreenCapture;
class UrlOpener;
}  // namespace plat
namespace sys {
class ZorqSystem;
class DirectFight;
class DirectFightPage;
class MotionPreviewPage;
class LaunchType;
class GameFightPageServices;
enum class FightControl;
}  // namespace sys
namespace Pages {
class CharacterScreens;
class RewardScreens;
class RPT;
class ViewManager;
class ViewParam;
class FadeManager;
class PageAudio;
class PersistentView;
class StartupLoads;
class TapEffect;
class TapEffectOutput;
class PmexServices;
class PreviewServices;
class FightPage;
class FightPageScene;
class CardWindowScene;
class EventBattleSchedule;
class WindowScene;
}  // namespace Pages

namespace app {

class SelectionScreens;
class ModeScreens;

struct LaunchChoice {
  std::string motionName;                         // the preview's motion; "" her standing pose
  const fight::FightMode* directFight = nullptr;  // none: the preview
  sys::FightControl* control = nullptr;           // who steers the direct fight
  bool game = false;                              // the game's own start: logo, loading, title
  std::string selectionScreen;                    // WORLD_SEL, COURSE_SEL or FIGHT_RESULT; "" none
  bool fightPage = false;                         // a quest course on the fight page
  std::string systemLanguage;                     // the device's language; "" as any other: English

  // The fight page's mode (none: QUEST), and the preparation screen the fight page is built
  // behind (FREE_BATTLE_PREP, CHALLENGE_PREP or EVENT_BATTLE_SEL; "" none).
  const fight::FightMode* fightPageMode = nullptr;
  std::string modeScreen;
  // The pose editor (the PMEX_MODE launch mode), its screenshots saved below the asset folder.
  bool pmex = false;
  std::filesystem::path assetFolder;
  // The card-game prototype (--launch CARD_MODE).
  bool cardGame = false;
  // With game: one of the character screens (CHAR_SEL, CHAR_STATUS, CHAR_POWER_UP, SKILL_EDIT,
  // BADGE_EDIT, PARTY_EDIT, CONFIG) opened straight after the boot instead of the title; "" none.
  std::string characterScreen;
  // The action ("AMEX") or effect ("EMEX") previewer of their launch modes; "" none.
  std::string previewer;

  // --page NAME: a page-type member's name, opened over the game's own scene once the boot has
  // loaded (with `game`); "" none.
  std::string page;
};

class PageScene {
 public:
  // Builds the scene's pages over the booting system object; `published(n)` is told after the
  // n-th publish (from 1) of the launch page's scene with the fade overlay clear.
  PageScene(plat::Engine& engine, sys::ZorqSystem& zorq, render::Renders& renders, const LaunchChoice& choice,
            std::function<void(std::int64_t)> published);
  ~PageScene();

  Pages::ViewManager& viewManager() const { return *vm_; }
  plat::FadeOverlay& fade() const { return *fade_; }
  // The page the launch mode opens.
  const Pages::RPT* launchPage() const { return launchPage_; }
  // For --page: why the page cannot be opened (this build has not made it), or "".
  std::string missingPage() const;

  // The preview's next motion ("" for her standing pose); nothing on the fight.
  std::string nextMotion();
  // The effects her motion has started on the preview that still run.
  std::size_t previewEffects() const;
  // The direct fight, once made; null on the preview.
  sys::DirectFight* fight() const;
  // The fight page of --launch FIGHT; null otherwise.
  Pages::FightPage* fightPage() const { return fightPage_; }
  // Whether what the launch page shows can no longer be loaded, or its fight has stopped.
  bool failed() const;
  // Why the fight stopped, or "".
  std::string fightFailure() const;
  // Ends the fight while the system object is still there.
  void endFight();
  // The window's browser, screen capture and pointer (each may be null: headless has none).
  void connectOutside(plat::UrlOpener* urlOpener, plat::ScreenCapture* capture,
                      const plat::PointerRouter* pointer);

 private:
  Pages::ViewManager* vm_ = nullptr;
  Pages::FadeManager* fadeManager_ = nullptr;
  plat::FadeOverlay* fade_ = nullptr;
  std::unique_ptr<Pages::WindowScene> window_;
  const Pages::RPT* launchPage_ = nullptr;
  sys::MotionPreviewPage* preview_ = nullptr;
  sys::DirectFightPage* fight_ = nullptr;
  std::unique_ptr<Pages::FightPageScene> fightScene_;
  std::unique_ptr<sys::GameFightPageServices> fightServices_;
  Pages::FightPage* fightPage_ = nullptr;
  Pages::PersistentView* persistentView_ = nullptr;
  std::unique_ptr<Pages::PageAudio> music_;
  // The window's one event-battle schedule: the world page, the event battles and the footer's.
  std::unique_ptr<Pages::EventBattleSchedule> schedule_;
  std::unique_ptr<Pages::StartupLoads> loads_;
  // The tap's sound (the window has no particles over its widgets).
  struct TapSound;
  std::unique_ptr<TapSound> tapSound_;
  struct ClickSound;
  std::unique_ptr<ClickSound> clickSound_;
  Pages::TapEffect* tapEffect_ = nullptr;
  std::unique_ptr<Pages::CharacterScreens> characters_;
  std::unique_ptr<Pages::RewardScreens> rewards_;
  std::unique_ptr<SelectionScreens> selection_;
  std::unique_ptr<ModeScreens> modes_;
  std::unique_ptr<Pages::CardWindowScene> cardWindow_;
  std::vector<std::shared_ptr<void>> owned_;
  std::unique_ptr<Pages::PmexServices> pmexServices_;
  std::unique_ptr<Pages::PreviewServices> previewServices_;
  bool game_ = false;
};

}  // namespace app
