/*
 * Hands argument lists to parseCommandLine and checks which of its two results comes back: options
 * holding the parsed values, or no options with an exit code and a message for the terminal.
 * Tables of cases cover the refusals, the limits and the pairs of flags that exclude each other,
 * while single lines check defaults and launch modes. The help text is compared with the flags,
 * with the controls and with the keyboard map's own defaults, so these have to change together.
 * The last test gives desktopLanguage its three locale values as arguments, so the environment of
 * the test run plays no part. No test depends on another.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_if.h"
#include "input/keyboard_key_map.h"

namespace {

using app::CommandLine;
using app::parseCommandLine;

// The list starts at the first flag, without a program name, so {} stands for the program started
// bare. The views point into string literals, which outlive the call.
CommandLine parse(std::vector<std::string_view> args) {
  return parseCommandLine(args);
}

TEST(CommandLineTest, RefusesBadValuesWithExitCode2AndSaysWhy) {
  struct Case {
    std::vector<std::string_view> args;
    // A part of the expected message, not all of it. Rows such as not "-1" check only that the
    // refused value is quoted back; the first row of the flag holds the full sentence.
    std::string_view message;
  };
  // The numbers step over one limit after another: 2147483648 is 2^31, one too many, 99999999999
  // no longer fits 32 bits, and the longest no longer fits 64. In {"--frames", "--headless"} the
  // second flag must not be swallowed as the value, so the message has to report a missing number.
  const std::vector<Case> cases = {
      // --frames: 0 to 2^31 - 1, plain decimal digits only.
      {{"--frames", "2147483648"},
       "--frames takes a whole number of frames from 0 to 2147483647, not \"2147483648\""},
      {{"--frames", "99999999999"}, "not \"99999999999\""},
      {{"--frames", "4294967336"}, "not \"4294967336\""},  // 2^32 + 40: must not wrap to 40
      {{"--frames", "99999999999999999999999"}, "not \"99999999999999999999999\""},
      {{"--frames", "-1"}, "not \"-1\""},
      {{"--frames", "+5"}, "not \"+5\""},
      {{"--frames", " 5"}, "not \" 5\""},
      {{"--frames", "5x"}, "not \"5x\""},
      {{"--frames", "1e3"}, "not \"1e3\""},
      {{"--frames", "0x10"}, "not \"0x10\""},
      // Every flag with a value: missing, empty, or another flag in its place.
      {{"--frames"}, "--frames needs a number of frames"},
      {{"--frames", ""}, "--frames needs a number of frames, not an empty text"},
      {{"--frames", "--headless"}, "--frames needs a number of frames"},
      {{"--screenshot"}, "--screenshot needs a file name"},
      {{"--screenshot", ""}, "--screenshot needs a file name, not an empty text"},
      {{"--assets"}, "--assets needs a folder"},
      {{"--assets", ""}, "--assets needs a folder, not an empty text"},
      {{"--assets", "--headless"}, "--assets needs a folder"},
      {{"--bundle"}, "--bundle needs a folder"},
      {{"--bundle", ""}, "--bundle needs a folder, not an empty text"},
      {{"--motion"}, "--motion needs a motion name"},
      {{"--motion", ""}, "--motion needs a motion name, not an empty text"},
      {{"--launch-url"}, "--launch-url needs a text"},
      {{"--launch-url", ""}, "--launch-url needs a text, not an empty text"},
      {{"--launch"}, "--launch needs a launch mode"},
      {{"--launch", "editor", "WALK"}, "unknown launch mode \"editor\" (known: preview-motion)"},
      {{"--launch", "preview-motion"}, "--launch needs a motion name after preview-motion"},
      {{"--launch", "preview-motion", ""},
       "--launch needs a motion name after preview-motion, not an empty text"},
      // A bad flag after good ones still refuses the whole line.
      {{"--headless", "--frames", "10", "--screenshot", ""},
       "--screenshot needs a file name, not an empty text"},
      // --screenshot-at: whole seconds up to an hour, and only for a screenshot.
      {{"--screenshot", "a.png", "--screenshot-at"}, "--screenshot-at needs a number of seconds"},
      {{"--screenshot", "a.png", "--screenshot-at", "3601"},
       "--screenshot-at takes a whole number of seconds from 0 to 3600, not \"3601\""},
      {{"--screenshot", "a.png", "--screenshot-at", "2.5"}, "not \"2.5\""},
      {{"--screenshot", "a.png", "--screenshot-at", "-2"}, "not \"-2\""},
      {{"--screenshot-at", "10"}, "--screenshot-at says when to take the picture of --screenshot FILE"},
      {{"--page"}, "--page needs a page name"},
      {{"--page", "MAINMENU"}, "unknown page \"MAINMENU\" (known: LOGO, LOADING_TITLE,"},
      {{"--page", "PREVIOUS_PAGE"}, "unknown page \"PREVIOUS_PAGE\""},
      {{"--page", "MAIN_MENU", "--launch", "FIGHT"}, "--page opens one page of the game: leave out --launch"},
      {{"--motion", "WALK", "--page", "INBOX"}, "--page opens one page of the game"},
      {{"--fames", "10"}, "unknown option --fames"},
      {{"frames"}, "unknown option frames"},
  };
  for (const Case& c : cases) {
    std::string line;
    // Brackets around each argument keep empty texts and blanks visible in a failure: {"--frames",
    // ""} prints as [--frames][].
    for (std::string_view a : c.args) line += "[" + std::string(a) + "]";
    const CommandLine result = parse(c.args);
    EXPECT_FALSE(result.options) << line;
    EXPECT_EQ(result.exitCode, CommandLine::kUsageError) << line;
    // The program's name has to come first, so this is checked apart from the search below, which
    // finds its text anywhere in the message.
    EXPECT_TRUE(result.message.starts_with("vopfight: ")) << line << ": " << result.message;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << line << ": " << result.message;
  }
}

TEST(CommandLineTest, AcceptsTheLimitsAndKeepsEveryValue) {
  struct Case {
    std::vector<std::string_view> args;
    // Empty when --frames was not given, which has to stay distinct from a given 0.
    std::optional<std::int32_t> frames;
  };
  // 2147483647 is 2^31 - 1, the greatest value a 32-bit frame count holds. Leading zeros do not
  // matter: 007 is 7. A repeated --frames is no conflict, unlike two different launches on one
  // line.
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{"--frames", "0"}, 0},
      {{"--frames", "2147483647"}, 2147483647},
      {{"--frames", "007"}, 7},
      {{"--frames", "3", "--frames", "5"}, 5},  // the last one counts
  };
  for (const Case& c : cases) {
    const CommandLine result = parse(c.args);
    // ASSERT, because the next line reads through options, which is empty after a refusal.
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_EQ(result.options->frames, c.frames);
  }

  // One line with many flags shows that none disturbs its neighbours. The launch preview-motion
  // takes the word after it too, so WALK ends up in motion and is not read as an option of its
  // own.
  const CommandLine all = parse({"--headless", "--assets", "mods/a", "--bundle", "b", "--launch-url", "x=1",
                                 "--screenshot", "shot.png", "--launch", "preview-motion", "WALK"});
  ASSERT_TRUE(all.options) << all.message;
  EXPECT_TRUE(all.options->headless);
  EXPECT_EQ(all.options->assets, "mods/a");
  EXPECT_EQ(all.options->bundle, "b");
  EXPECT_EQ(all.options->launchUrl, "x=1");
  EXPECT_EQ(all.options->screenshot, "shot.png");
  // Without --screenshot-at the time is 0.
  EXPECT_EQ(all.options->screenshotAt, 0);
  // The time comes before the file here. Since --screenshot-at alone is refused, that check can
  // only be made once the whole line has been read.
  const CommandLine later = parse({"--screenshot-at", "30", "--screenshot", "shot.png"});
  ASSERT_TRUE(later.options) << later.message;
  EXPECT_EQ(later.options->screenshotAt, 30);
  // The hour itself is still allowed; 3601 is the first value refused.
  EXPECT_EQ(parse({"--screenshot", "s.png", "--screenshot-at", "3600"}).options->screenshotAt, 3600);
  EXPECT_EQ(all.options->motion, "WALK");

  EXPECT_EQ(parse({"--page", "WORLD_03", "--headless"}).options->page, "WORLD_03");
  // A page not given is an empty text, while assets and bundle are empty optionals.
  EXPECT_EQ(parse({}).options->page, "");

  // Not given is not the same as given: --assets alone makes the bundle from that folder.
  const CommandLine none = parse({});
  ASSERT_TRUE(none.options);
  EXPECT_FALSE(none.options->assets);
  EXPECT_FALSE(none.options->bundle);
}

TEST(CommandLineTest, TheDirectFightAndItsMode) {
  // DIRECT_FIGHT is the sample cast's fight; FIGHT, the launch mode's own name, a course on the
  // fight page; the last one given counts.
  for (std::string_view name : {"DIRECT_FIGHT", "FIGHT"}) {
    const CommandLine plain = parse({"--launch", name, "--headless"});
    ASSERT_TRUE(plain.options) << plain.message;
    // Each name must set its own switch and leave the other off: DIRECT_FIGHT gives directFight
    // true and fightPage false, FIGHT the reverse.
    EXPECT_EQ(plain.options->directFight, name == "DIRECT_FIGHT");
    EXPECT_EQ(plain.options->fightPage, name == "FIGHT");
    EXPECT_TRUE(plain.options->headless);
    // QUEST is the mode when --fight-mode is not given.
    EXPECT_EQ(plain.options->fightMode, "QUEST");
  }
  // The preparation screens, each leading into the fight page.
  for (std::string_view name : {"FREE_BATTLE_PREP", "CHALLENGE_PREP", "EVENT_BATTLE_SEL"}) {
    const CommandLine screen = parse({"--launch", name});
    ASSERT_TRUE(screen.options) << screen.message;
    EXPECT_EQ(screen.options->modeScreen, name);
    EXPECT_FALSE(screen.options->fightPage);
  }
  // The character and reward screens open the game's own pages; another launch beside one is refused.
  for (std::string_view name :
       {"CHAR_SEL", "CHAR_STATUS", "CHAR_POWER_UP", "SKILL_EDIT", "BADGE_EDIT", "PARTY_EDIT", "PLUS_EDIT",
        "ITEM_SELL", "PROFILE", "CONFIG", "ITEM_DETAIL", "EXPAN_COMPLETE", "LOTTERY_DRAW", "RANKING_SUMMARY",
        "FRIEND_SEL", "ADVERT"}) {
    const CommandLine screen = parse({"--launch", name});
    ASSERT_TRUE(screen.options) << screen.message;
    EXPECT_EQ(screen.options->characterScreen, name);
    // The two groups of screens are kept in separate fields, so a name from this list must not
    // show up in modeScreen as well.
    EXPECT_EQ(screen.options->modeScreen, "");
    // The screen is tried as the second launch here and as the first in the two lines below, so
    // the refusal does not hang on the order.
    EXPECT_FALSE(parse({"--launch", "FREE_BATTLE_PREP", "--launch", name}).options) << name;
    EXPECT_FALSE(parse({"--launch", name, "--launch", "FIGHT"}).options) << name;
    EXPECT_FALSE(parse({"--launch", name, "--launch", "PMEX_MODE"}).options) << name;
  }
  // Beginning like CHAR_SEL and CHAR_STATUS is not enough: a launch name has to match as a whole.
  EXPECT_FALSE(parse({"--launch", "CHAR_DETAIL"}).options);
  EXPECT_FALSE(parse({"--launch", "FIGHT", "--motion", "WALK"}).options);
  // The same launch twice is one launch.
  EXPECT_TRUE(parse({"--launch", "FIGHT", "--launch", "FIGHT"}).options);
  // The mode may stand before the launch it belongs to.
  const CommandLine challenge = parse({"--fight-mode", "CHALLENGE_MODE", "--launch", "DIRECT_FIGHT"});
  ASSERT_TRUE(challenge.options) << challenge.message;
  EXPECT_EQ(challenge.options->fightMode, "CHALLENGE_MODE");
  EXPECT_FALSE(parse({}).options->directFight);
  // Not given, the control stays empty instead of defaulting to played or scripted.
  EXPECT_FALSE(parse({}).options->fightControl);
  for (std::string_view control : {"played", "scripted"}) {
    const CommandLine c = parse({"--launch", "DIRECT_FIGHT", "--fight-control", control});
    ASSERT_TRUE(c.options) << c.message;
    EXPECT_EQ(c.options->fightControl, std::string(control));
  }

  struct Case {
    std::vector<std::string_view> args;
    std::string_view message;
  };
  // Names are compared with their case: quest is refused although QUEST is a mode. The lines carry
  // no --launch, so the value alone brings the refusal.
  for (const Case& c : std::vector<Case>{
           {{"--fight-mode", "quest"}, "unknown fight mode \"quest\" (known: QUEST, FREE_BATTLE"},
           {{"--fight-mode"}, "--fight-mode needs a fight mode"},
           {{"--fight-control", "human"}, "unknown fight control \"human\" (known: played, scripted)"},
           {{"--fight-control"}, "--fight-control needs played or scripted"},
       }) {
    const CommandLine result = parse(c.args);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, CommandLine::kUsageError);
    EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
  }
}

TEST(CommandLineTest, ThePoseEditorIsALaunchModeOfItsOwn) {
  const CommandLine editor = parse({"--launch", "PMEX_MODE", "--screenshot", "p.png"});
  ASSERT_TRUE(editor.options) << editor.message;
  EXPECT_TRUE(editor.options->pmex);
  EXPECT_FALSE(parse({}).options->pmex);
  // The pose editor stands first in some rows and second in others, beside a fight, a motion and a
  // course screen. Each must give the editor's own message, not the general one about two flags
  // that cannot both be given.
  for (const std::vector<std::string_view>& args :
       std::vector<std::vector<std::string_view>>{{"--launch", "PMEX_MODE", "--launch", "FIGHT"},
                                                  {"--launch", "DIRECT_FIGHT", "--launch", "PMEX_MODE"},
                                                  {"--launch", "PMEX_MODE", "--motion", "WALK"},
                                                  {"--launch", "COURSE_SEL", "--launch", "PMEX_MODE"}}) {
    const CommandLine result = parse(args);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, CommandLine::kUsageError);
    EXPECT_NE(result.message.find("the pose editor is a launch mode of its own"), std::string::npos)
        << result.message;
  }
}

TEST(CommandLineTest, TheCardGameOpensAlone) {
  const CommandLine cards = parse({"--launch", "CARD_MODE", "--headless"});
  ASSERT_TRUE(cards.options) << cards.message;
  EXPECT_TRUE(cards.options->cardGame);
  EXPECT_FALSE(cards.options->directFight);
  for (std::string_view other : {"FIGHT", "DIRECT_FIGHT", "WORLD_SEL", "FREE_BATTLE_PREP"}) {
    const CommandLine both = parse({"--launch", "CARD_MODE", "--launch", other});
    EXPECT_FALSE(both.options) << other;
    EXPECT_EQ(both.exitCode, CommandLine::kUsageError);
    // Only the name is looked for, so the wording of this refusal is left open.
    EXPECT_NE(both.message.find("CARD_MODE"), std::string::npos);
  }
}

TEST(CommandLineTest, TwoFlagsThatAskForDifferentThingsAreRefusedNamingBoth) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view message;
  };
  // The message names the two in the order of the line, each with its value. In the WORLD_SEL row
  // an unrelated --headless between them must not hide the conflict.
  for (const Case& c : std::vector<Case>{
           {{"--launch", "DIRECT_FIGHT", "--launch", "FIGHT"}, "--launch DIRECT_FIGHT and --launch FIGHT"},
           {{"--launch", "FIGHT", "--launch", "FREE_BATTLE_PREP"},
            "--launch FIGHT and --launch FREE_BATTLE_PREP"},
           {{"--launch", "WORLD_SEL", "--headless", "--launch", "COURSE_SEL"},
            "--launch WORLD_SEL and --launch COURSE_SEL"},
           {{"--launch", "DIRECT_FIGHT", "--motion", "WALK"}, "--launch DIRECT_FIGHT and --motion WALK"},
           {{"--motion", "WALK", "--launch", "preview-motion", "KICK"},
            "--motion WALK and --launch preview-motion KICK"},
           {{"--screenshot", "a.png", "--screenshot-at", "2", "--screenshot-during-fade"},
            "--screenshot-at 2 and --screenshot-during-fade"},
       }) {
    std::string line;
    for (std::string_view a : c.args) line += "[" + std::string(a) + "]";
    const CommandLine result = parse(c.args);
    EXPECT_FALSE(result.options) << line;
    EXPECT_EQ(result.exitCode, CommandLine::kUsageError) << line;
    // Compared whole, unlike the tables above: prefix, both flags and the advice must match to the
    // letter.
    EXPECT_EQ(result.message, "vopfight: " + std::string(c.message) + " cannot both be given: leave out one")
        << line;
  }
}

TEST(CommandLineTest, ARefusedValueIsShownWithItsControlsEscaped) {
  // The value holds an escape sequence that clears a terminal, the right-to-left override U+202E,
  // which turns round the text shown after it, and a line break. Printed raw, they would garble
  // the message.
  const CommandLine result = parse({"--launch", "X\x1b[2J\u202Eevil\nline"});
  ASSERT_FALSE(result.options);
  EXPECT_EQ(result.message.find('\x1b'), std::string::npos);
  EXPECT_EQ(result.message.find('\n'), std::string::npos);
  // Escaping goes byte by byte with upper-case hex digits: U+202E is three bytes in UTF-8 and
  // appears as \xE2\x80\xAE, the line break as \x0A. Printable characters such as [2J stay as they
  // are.
  EXPECT_NE(result.message.find("unknown launch mode \"X\\x1B[2J\\xE2\\x80\\xAEevil\\x0Aline\""),
            std::string::npos)
      << result.message;
}

TEST(CommandLineTest, HelpPrintsTheUsageAndExitsWith0) {
  for (std::string_view flag : {"--help", "-h"}) {
    const CommandLine result = parse({"--frames", "3", flag});
    // Help leaves options empty just as a refusal does, even after a valid --frames 3. Only the
    // exit code tells the two apart.
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.message.starts_with("usage: vopfight")) << result.message;
  }
}

TEST(CommandLineTest, HelpGivesEveryFlagALineOfItsOwnAndTheControls) {
  const std::string help = parse({"--help"}).message;
  // text, then a blank or a comma, at the start of a line of the two columns.
  const auto startsALine = [&help](const std::string& text) {
    // The character after the text matters: without it the line of --screenshot-at would pass for
    // --screenshot, and that of --launch-url for --launch. The comma lets "--help, -h" count for
    // --help.
    for (const char after : {' ', ','})
      if (help.find("\n  " + text + after) != std::string::npos) return true;
    return false;
  };
  // Every flag the parser takes (an unknown one is refused), each at the start of a line.
  for (const char* flag : {"--headless", "--frames", "--assets", "--bundle", "--motion", "--launch", "--page",
                           "--fight-mode", "--fight-control", "--launch-url", "--screenshot", "--help"}) {
    // Several of these flags lack their value here and are refused for that, which is fine: only
    // the unknown-option message would show that the parser does not know the flag.
    const CommandLine known = parse({flag});
    EXPECT_EQ(known.message.find("unknown option"), std::string::npos) << flag;
    EXPECT_TRUE(startsALine(flag)) << flag << " has no line of its own:\n" << help;
  }
  EXPECT_NE(help.find("--help, -h "), std::string::npos);
  // --page names every page it opens.
  for (const char* page : {"LOGO", "MAIN_MENU", "WORLD_07", "CARD_WINDOW"})
    EXPECT_NE(help.find(page), std::string::npos) << page;
  // The keys the default key map binds, the pad, and the window's own keys.
  input::KeyboardKeyMap defaults;
  // Read from the map itself, so a newly bound input fails here until the help names it.
  for (const auto& [key, input] : defaults.keyboardKeyMap()) {
    ASSERT_NE(input, nullptr) << key->name();
    EXPECT_NE(help.find(std::string(input->inputName())), std::string::npos) << input->inputName();
  }
  // These must start a line, since a bare M would be found inside MAIN_MENU anyway.
  for (const char* control : {"pad or joystick", "M", "Escape"}) EXPECT_TRUE(startsALine(control)) << control;
  for (std::size_t at = 0, end; at < help.size(); at = end + 1) {
    end = help.find('\n', at);
    // The last line may end without a line break. Left at npos, end + 1 would wrap to 0 and the
    // loop would start over for ever.
    if (end == std::string::npos) end = help.size();
    EXPECT_LE(end - at, 100u) << help.substr(at, end - at);
  }
}

}  // namespace

namespace {

TEST(DesktopLanguage, TheFirstSetLocaleVariableNamesTheLanguage) {
  // nullptr stands for a variable that is not set. The first non-empty one decides alone: en_GB in
  // the first place gives English although ja_JP follows. Japanese needs the language part to be
  // exactly ja, with or without a territory, encoding or modifier; any other value in the table,
  // or none at all, gives English.
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    std::string_view language;
  } cases[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", "Japanese"},
      {nullptr, nullptr, "ja", "Japanese"},
      {nullptr, nullptr, "en_US.UTF-8", "English"},
      {nullptr, nullptr, "fr_FR.UTF-8", "English"},
      {nullptr, nullptr, "C", "English"},
      {nullptr, nullptr, nullptr, "English"},
      {"", "", "ja_JP.UTF-8", "Japanese"},  // empty counts as unset
      {"en_GB.UTF-8", nullptr, "ja_JP.UTF-8", "English"},
      {nullptr, "ja_JP.eucJP", "en_US.UTF-8", "Japanese"},
      {"ja_JP@modifier", "en_US", "en_US", "Japanese"},
      {nullptr, nullptr, "jam_JM", "English"},  // another language starting with "ja"
  };
  // A dash is printed for an unset variable, because streaming a null char pointer is undefined.
  for (const auto& c : cases)
    EXPECT_EQ(app::desktopLanguage(c.lcAll, c.lcMessages, c.lang), c.language)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

}  // namespace
