#pragma once
// The command line of vopfight:
//
//   vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR]
//            [--motion NAME | --launch preview-motion NAME |
//             --launch DIRECT_FIGHT|FIGHT [--fight-mode MODE] [--fight-control played|scripted] |
//             --launch WORLD_SEL|COURSE_SEL|FIGHT_RESULT|FREE_BATTLE_PREP|CHALLENGE_PREP|EVENT_BATTLE_SEL]
//             --launch PMEX_MODE | --launch CARD_MODE | --page NAME]
//            [--launch-url TEXT] [--screenshot FILE [--screenshot-at SECONDS | --screenshot-during-fade]]
//
// --launch DIRECT_FIGHT shows a fight of the sample cast (the scripted harness) instead of the
// sample person; --fight-mode picks its mode (QUEST, FREE_BATTLE, CHALLENGE_MODE, TUTORIAL_DEMO;
// QUEST when not given); --fight-control who steers it: "played" (the player's fighter from the
// keyboard, everyone else by the CPU brain) or "scripted" (everyone by their key script). Not
// given: played in a window, scripted headless. --launch FIGHT (the launch mode's own name) plays
// on the fight page instead, in --fight-mode's mode: a quest of course W_01_02 (the player's
// party against the course's enemies), a free battle of the party's two members, a challenge of
// its first, with the heads-up display, pause and continue; played, the player's first fighter
// is on the keyboard (and the on-screen pad), else everyone fights by the CPU brain.
// FREE_BATTLE_PREP, CHALLENGE_PREP and EVENT_BATTLE_SEL show the free-battle slots, the challenge
// preparation or the event-battle selection, each leading into the fight page and back.
//
// --page NAME opens that member of the page-type table (ui/framework/rpt.h) once the boot has
// loaded, over the booted player's record, with the hand-over state its routes would give it.
//
// Every flag that takes a value must be given one, and it must not be empty nor look like
// another flag ("--assets --headless" is a missing value, not a folder named "--headless").
// --frames is a whole number from 0 to 2147483647, written in plain decimal digits.
// --screenshot-at (with --screenshot only) takes the picture that many seconds of the game's
// time (30 frames to the second) after the first full frame instead of that frame: a whole
// number from 0 to 3600. Two launches that differ (--launch FIGHT --launch WORLD_SEL, --motion
// with --launch DIRECT_FIGHT), or --screenshot-at with --screenshot-during-fade, are refused
// naming both; any other flag given twice keeps its last value. A command
// line that cannot be run is refused with one line saying why and exit code 2, before anything
// is loaded; --help prints the help (helpText) and exits with 0.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::int32_t> frames;
  // Neither given: the game's own asset folder and the bundle the build made from it. Only
  // --assets: the index and the text bundle are made from that folder at start, so that what
  // it holds now is what the game reads (platform/asset_bundle.h).
  std::optional<std::string> assets;
  std::optional<std::string> bundle;
  std::string launchUrl;
  std::string screenshot;
  // Seconds after the first full frame that --screenshot shows; 0: that frame itself.
  std::int32_t screenshotAt = 0;
  // Take the picture while the fade to the launch page half covers the screen instead.
  bool screenshotDuringFade = false;
  std::string motion;  // the sample person's motion to loop; none: her standing pose
  bool directFight = false;
  // WORLD_SEL, COURSE_SEL or FIGHT_RESULT: that screen instead; "" none.
  std::string selectionScreen;
  // --launch FIGHT: a fight on the fight page (of --fight-mode's mode).
  bool fightPage = false;
  // FREE_BATTLE_PREP, CHALLENGE_PREP or EVENT_BATTLE_SEL: that preparation screen, leading into the
  // fight page; "" none.
  std::string modeScreen;
  // --launch CARD_MODE: the card-game prototype, whose end leads through the result page to the
  // main menu.
  bool cardGame = false;
  // A character screen opened straight after the boot; "" none.
  std::string characterScreen;
  // A page-type member's name (not PREVIOUS_PAGE): that page; "" none.
  std::string page;
  std::string fightMode = "QUEST";  // a FightMode member's name
  // "played" or "scripted"; none: played in a window, scripted headless.
  std::optional<std::string> fightControl;
  // --launch PMEX_MODE: the pose editor (its launch mode is set before the boot).
  bool pmex = false;
  // --launch AMEX_MODE or EMEX_MODE: "AMEX" the action previewer, "EMEX" the effect previewer; "" none.
  std::string previewer;
};

struct CommandLine {
  static constexpr int kUsageError = 2;

  std::optional<Options> options;  // none: exit with exitCode after printing message
  int exitCode = 0;
  std::string message;  // for standard error when refused, for standard output with --help
};

// `args` are the arguments after the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The usage lines, which a refused command line ends with.
std::string usageText();
// The usage, then every flag with a line of its own, then the controls: the keys of the
// player's fighter as the default key map binds them, and of the window.
std::string helpText();

// The desktop's language as the game names device languages ("Japanese", "English" ...), read
// from the locale variables in POSIX order: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides; "ja" or "ja_JP.UTF-8" is Japanese, any other (or none) English.
// Null stands for an unset variable.
std::string_view desktopLanguage(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace app
