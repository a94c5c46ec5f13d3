#pragma once
// The start-up screens in the window's scene (startup_scene.cpp holds their layout), on the
// 900 x 506 screen:
//
//   logo              the game's icon and name, "ロード中" / "Loading" and the start-up load's
//                     progress bar
//   loading_mainmenu  the loading tip with its arrows, "Now Loading..." and the percentage
//   title             the title picture, "画面をタップしてください" / "Tap to start" fading
//                     between the two, the player's "User ID" and the data transfer button;
//                     the whole screen takes the tap that leads on
//
// The logo page (the fades that hand over to the loading page) is made only for the game's own
// start; the launch modes change pages from the window's entry.
namespace Pages {

class LogoPage;
class Loading_MainMenu;
class StartupLoads;
class TitlePage;
class WindowScene;

struct StartupScreens {
  LogoPage* logo = nullptr;  // null unless made
  Loading_MainMenu* loading = nullptr;
  TitlePage* title = nullptr;
};

StartupScreens buildStartupScreens(WindowScene& window, StartupLoads& loads, bool logoHandsOver);

}  // namespace Pages
