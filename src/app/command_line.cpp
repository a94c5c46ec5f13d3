/*
 * Turns the arguments into either options to run with or a message and an exit code to end with,
 * and builds the usage and help texts. One pass from left to right fills the options and returns
 * at the first bad flag or value; rules that join several flags are checked after the pass, once
 * their order no longer matters. Refusals go through one helper, which leaves the options unset,
 * so a caller tells a run from an exit by that alone. Page names and key names in the texts are
 * read from the program's own tables. The language choice at the end shares nothing with the
 * parser.
 */
#include "app/command_line.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <system_error>

#include "core/diag_log.h"
#include "fight/loop/fight_mode.h"
#include "input/controller.h"
#include "input/input_if.h"
#include "input/keyboard_key_map.h"
#include "ui/framework/rpt.h"

namespace app {

namespace {

constexpr std::string_view kProgram = "vopfight: ";
// An hour of the game's time is the latest picture --screenshot-at takes.
constexpr std::int32_t kMaxScreenshotAt = 3600;

// Leaves `options` unset, which is what marks the result as an exit instead of a run. The reason
// may quote arguments as typed, so it passes through printable as a whole.
CommandLine refused(std::string why) {
  CommandLine c;
  c.exitCode = CommandLine::kUsageError;
  // The line quotes what was typed: no control of it reaches the terminal raw.
  c.message = std::string(kProgram) + core::log::printable(why);
  return c;
}

// A whole number of frames in plain decimal digits, 0 to 2^31 - 1; nullopt otherwise.
std::optional<std::int32_t> frameCount(std::string_view text) {
  // from_chars would read a minus sign into a signed number, so the first character must be a
  // digit: "-5" and " 5" stop here, as does an empty text, whose front() must not be read.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Wider than the result, so that 2147483648 still parses and is turned down by the range check
  // below; a number too long even for 64 bits comes back as an error code instead.
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Parsing stops at the first character that is no digit, so the end must be reached as well:
  // "12x" parses as 12 with "x" left over and is refused. Leading zeros pass: "007" is 7.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (n > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(n);
}

}  // namespace

// Lists the pages in the table's own order. PREVIOUS_PAGE is left out because --page refuses it
// too; the help and the refusal of an unknown page both show this list, so the two must agree.
std::string pageNames() {
  std::string names;
  for (const Pages::RPT* page : Pages::RPT::values()) {
    if (page == &Pages::RPT::PREVIOUS_PAGE) continue;
    if (!names.empty()) names += ", ";
    names += page->name();
  }
  return names;
}

// The text ends without a line break: helpText and the refusal of an unknown option add their own
// around it.
std::string usageText() {
  return "usage: vopfight [--headless] [--frames N] [--assets DIR] [--bundle DIR]\n"
         "                [--motion NAME | --launch preview-motion NAME |\n"
         "                 --launch DIRECT_FIGHT|FIGHT\n"
         "                 [--fight-mode QUEST|FREE_BATTLE|CHALLENGE_MODE|TUTORIAL_DEMO]\n"
         "                 [--fight-control played|scripted] |\n"
         "                 --launch WORLD_SEL|COURSE_SEL|FIGHT_RESULT|\n"
         "                          FREE_BATTLE_PREP|CHALLENGE_PREP|EVENT_BATTLE_SEL |\n"
         "                 --launch CHAR_SEL|CHAR_STATUS|CHAR_POWER_UP|SKILL_EDIT|BADGE_EDIT|\n"
         "                          PARTY_EDIT|PLUS_EDIT|ITEM_SELL|PROFILE|CONFIG|\n"
         "                          ITEM_DETAIL|EXPAN_COMPLETE |\n"
         "                 --launch LOTTERY_DRAW|RANKING_SUMMARY|FRIEND_SEL|ADVERT |\n"
         "                 --launch PMEX_MODE|AMEX_MODE|EMEX_MODE | --launch CARD_MODE | --page NAME]\n"
         "                [--launch-url TEXT]\n"
         "                [--screenshot FILE [--screenshot-at SECONDS | --screenshot-during-fade]]";
}

namespace {

// Two columns: what to type or press, padded to `width`, and what it does, wrapped at word
// breaks to kLineWidth under its own column.
constexpr std::size_t kLineWidth = 100;
// The right column starts at width + 2. With a width of 21, "--frames N" takes 12 columns with its
// margin and gets 11 spaces, up to column 23. "--screenshot-during-fade" takes 26, already past
// that, so it gets a single space and its description starts at column 27; the lines that follow
// still start at 23.
std::string row(std::string_view left, std::size_t width, std::string_view right) {
  std::string text = "  " + std::string(left);
  std::string line;
  const std::string indent(width + 2, ' ');
  text.append(text.size() < indent.size() ? indent.size() - text.size() : 1, ' ');
  std::size_t column = text.size();
  while (!right.empty()) {
    const std::size_t space = right.find(' ');
    const std::string_view word = right.substr(0, space);
    // The 1 is the space before the word: at column 95 a word of four letters ends at 100 and
    // stays, one of five goes to the next line. The first test keeps a word too long for any line
    // from leaving an empty line before it.
    if (column > indent.size() && column + 1 + word.size() > kLineWidth) {
      text += "\n" + indent;
      column = indent.size();
    } else if (column > indent.size() && text.back() != ' ') {
      // Only between words: the padding after the left column already ends in a space, and so does
      // the indent of a wrapped line.
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
    // After the last word there is no space to step over, so the rest becomes empty and ends the
    // loop.
    right = space == std::string_view::npos ? std::string_view() : right.substr(space + 1);
  }
  return text + "\n";
}

}  // namespace

std::string helpText() {
  struct Flag {
    std::string_view flag, does;
  };
  // One row per flag the parser accepts.
  static const std::string kPageDoes =
      "open a page of the page-type table over the booted player's record, with what its routes hand it: " +
      pageNames();
  // The rows hold views, not strings, and live as long as the program. The page text is put
  // together at run time, so it has to be static as well, or its row would point at freed memory
  // on the second call.
  static const Flag kFlags[] = {
      {"--headless", "no window: boot on the deterministic headless engine and print its log"},
      {"--frames N", "run N frames (0 to 2147483647), then end; headless without it ends once loaded"},
      {"--assets DIR", "the asset folder; its index and texts are made from it at the start"},
      {"--bundle DIR", "with --assets: read DIR's index and texts as they are (vop_asset_bundle)"},
      {"--motion NAME", "loop one of Aria's motions, by name (STAND, WALK, PUNCH, KICK, FIRE_BALL ...)"},
      {"--launch MODE",
       "preview-motion NAME (as --motion); DIRECT_FIGHT: the scripted harness; FIGHT: a fight "
       "on the fight page; WORLD_SEL, COURSE_SEL or FIGHT_RESULT: the world selection, "
       "the course dialog or a quest's result; FREE_BATTLE_PREP, CHALLENGE_PREP or "
       "EVENT_BATTLE_SEL: the free-battle slots, the challenge preparation or the event "
       "battles, each leading into the fight page; CHAR_SEL, CHAR_STATUS, CHAR_POWER_UP, SKILL_EDIT, "
       "BADGE_EDIT, PARTY_EDIT, PLUS_EDIT, ITEM_SELL, PROFILE, CONFIG, ITEM_DETAIL or EXPAN_COMPLETE: a "
       "character screen of the game, its party's first character selected; LOTTERY_DRAW, "
       "RANKING_SUMMARY, FRIEND_SEL, ADVERT: a rare lottery drawn, the ranking summary, the quest's "
       "friend selection or an advert's overlay, for a player past the tutorial; PMEX_MODE: the pose editor; "
       "AMEX_MODE, EMEX_MODE: the action and the effect "
       "previewer; "
       "CARD_MODE: the card-game prototype"},
      {"--page NAME", kPageDoes},
      {"--fight-mode MODE",
       "the direct fight's or the fight page's mode: QUEST (the default), FREE_BATTLE, CHALLENGE_MODE or "
       "TUTORIAL_DEMO"},
      {"--fight-control WHO",
       "played: you steer the player side's first fighter against the CPU brain (in "
       "a window, the default); scripted: everyone follows a key script (headless, "
       "the default)"},
      {"--launch-url TEXT", "the part of a launch link after its scheme, as a phone hands it over"},
      {"--screenshot FILE", "write a PNG of the window's first full frame, then exit"},
      {"--screenshot-during-fade",
       "take it instead while the fade to the launch page half covers the screen"},
      {"--help, -h", "print this text and exit"},
  };
  constexpr std::size_t kFlagWidth = 21;
  std::string text = usageText() + "\n\nOptions:\n";
  for (const Flag& f : kFlags) text += row(f.flag, kFlagWidth, f.does);

  // The keys come from the default key map, so that the text names what is bound.
  input::KeyboardKeyMap defaults;
  const auto& map = defaults.keyboardKeyMap();
  // The key comes in by reference because the lookup is given its address: a copy would have a
  // different one. An unbound key shows as "(none)" instead of dropping out of its row.
  const auto bound = [&map](const input::Controller::Key& key) {
    const input::InputIF* in = map.get(&key);
    return in ? std::string(in->inputName()) : std::string("(none)");
  };
  using K = input::Controller::Key;
  constexpr std::size_t kKeyWidth = 23;
  text += "\nControls of your fighter in a played fight (the default key map):\n";
  text += row(bound(K::LEFT) + ", " + bound(K::RIGHT), kKeyWidth,
              "walk along the stage; twice quickly toward the front: run");
  text += row(bound(K::UP) + ", " + bound(K::DOWN), kKeyWidth, "step across the stage, away and near");
  text += row(bound(K::A), kKeyWidth, "attack A (a punch)");
  text += row(bound(K::B), kKeyWidth, "attack B (a kick)");
  text += row(bound(K::A) + " and " + bound(K::B), kKeyWidth, "pressed together: jump");
  text += row("pad or joystick", kKeyWidth,
              "steers only through a key map that binds its buttons and sticks: the default map binds "
              "the keyboard alone, and no screen edits the map yet");
  text += "\nIn the window:\n";
  text += row("M", kKeyWidth, "Aria's next motion (not in a direct fight; the page's button does the same)");
  text += row("Escape", kKeyWidth, "quit (as closing the window does)");
  return text;
}

// The arguments are views and need to live only for this call: what is kept of them is copied into
// the strings of the options or the message.
CommandLine parseCommandLine(std::span<const std::string_view> args) {
  Options o;
  // Needed because 0 is both the default of screenshotAt and a value that can be typed:
  // --screenshot-at 0 without --screenshot must still be refused.
  bool screenshotAtGiven = false;
  // What the launch (and the moment of the screenshot) was first given as ("--launch FIGHT"): a
  // second, different answer is refused naming both, never quietly taken over the first. Other
  // flags given twice keep the last value.
  std::map<std::string, std::string> given;
  std::string conflict;
  // Records what was given for one choice, "launch" or "screenshot time". emplace leaves an
  // earlier entry as it is, so the text found there is the first answer. Texts are compared, not
  // the options they set: --launch FIGHT twice passes, while FIGHT and then WORLD_SEL gives
  // "--launch FIGHT and --launch WORLD_SEL cannot both be given: leave out one". The conflict is
  // only noted here, since a lambda cannot return from the parser.
  const auto claim = [&](const std::string& choice, std::string text) {
    const auto [at, fresh] = given.emplace(choice, text);
    // A plain name for the first answer: a lambda may not capture a structured binding in every
    // compiler the build meets.
    const std::string& first = at->second;
    if (!fresh && first != text && conflict.empty()) {
      const auto names = [&](std::string_view mode) {
        return first.find(mode) != std::string::npos || text.find(mode) != std::string::npos;
      };
      // The pose editor is tested first, so PMEX_MODE together with CARD_MODE gets the pose
      // editor's reason.
      conflict = first + " and " + text + " cannot both be given: " +
                 (names("PMEX_MODE")   ? "the pose editor is a launch mode of its own"
                  : names("CARD_MODE") ? "the card game opens no other screen"
                                       : "leave out one");
    }
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Stops before the next argument is read, so that a later mistake, or a later --help, does not
    // hide the conflict. An argument that makes a conflict still finishes its own turn: --launch
    // FIGHT --launch FOO is refused for the unknown mode FOO.
    if (!conflict.empty()) break;
    // The value after a flag; nothing when it is missing, empty or another flag.
    std::string_view v;
    std::string why;
    // Moves `i` onto the value, so the loop's own step then goes past it. Only a leading "--"
    // counts as another flag: in --frames -5 the "-5" is taken as the value and then refused as no
    // number. On failure the reason is left in `why` for the caller to return.
    const auto value = [&](std::string_view what) {
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        why = std::string(arg) + " needs " + std::string(what);
        return false;
      }
      v = args[++i];
      if (v.empty()) {
        why = std::string(arg) + " needs " + std::string(what) + ", not an empty text";
        return false;
      }
      return true;
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      if (!value("a number of frames")) return refused(why);
      // A number that does not parse leaves `frames` unset, but that never gets out, since the
      // next step refuses. Unset in a finished result therefore means the flag was not given,
      // which differs from --frames 0.
      o.frames = frameCount(v);
      if (!o.frames) {
        return refused("--frames takes a whole number of frames from 0 to 2147483647, not \"" +
                       std::string(v) + "\"");
      }
    } else if (arg == "--motion") {
      if (!value("a motion name")) return refused(why);
      claim("launch", "--motion " + std::string(v));
      o.motion = v;
    } else if (arg == "--launch") {
      // The motion preview: `--launch preview-motion NAME`, the same as `--motion NAME`.
      if (!value("a launch mode")) return refused(why);
      // preview-motion makes its claim further down, once its name is read, so that two previews
      // of different motions count as different launches.
      if (v != "preview-motion") claim("launch", "--launch " + std::string(v));
      // Each known mode ends in `continue`. What reaches the test after the last of them is either
      // preview-motion or a mode nobody knows, so a new mode needs its own `continue` before that
      // point.
      if (v == "DIRECT_FIGHT") {
        o.directFight = true;
        o.fightPage = false;
        o.modeScreen.clear();
        o.characterScreen.clear();
        continue;
      }
      if (v == "FIGHT") {
        o.fightPage = true;
        o.directFight = false;
        o.modeScreen.clear();
        o.characterScreen.clear();
        continue;
      }
      if (v == "CARD_MODE") {
        o.cardGame = true;
        continue;
      }
      if (v == "WORLD_SEL" || v == "COURSE_SEL" || v == "FIGHT_RESULT") {
        o.selectionScreen = std::string(v);
        continue;
      }
      if (v == "CHAR_SEL" || v == "CHAR_STATUS" || v == "CHAR_POWER_UP" || v == "SKILL_EDIT" ||
          v == "BADGE_EDIT" || v == "PARTY_EDIT" || v == "PLUS_EDIT" || v == "ITEM_SELL" || v == "PROFILE" ||
          v == "CONFIG" || v == "ITEM_DETAIL" || v == "EXPAN_COMPLETE" || v == "LOTTERY_DRAW" ||
          v == "RANKING_SUMMARY" || v == "FRIEND_SEL" || v == "ADVERT") {
        // The lottery, the ranking, the friend selection and the advert share this field with the
        // character screens, so the checks after the loop treat them alike.
        o.characterScreen = std::string(v);
        o.fightPage = false;
        o.directFight = false;
        o.modeScreen.clear();
        continue;
      }
      if (v == "FREE_BATTLE_PREP" || v == "CHALLENGE_PREP" || v == "EVENT_BATTLE_SEL") {
        o.modeScreen = std::string(v);
        o.fightPage = false;
        o.directFight = false;
        o.characterScreen.clear();
        continue;
      }
      if (v == "PMEX_MODE") {
        o.pmex = true;
        continue;
      }
      if (v == "AMEX_MODE" || v == "EMEX_MODE") {
        // The first four letters are the previewer's name: "AMEX_MODE" gives "AMEX".
        o.previewer = std::string(v.substr(0, 4));
        continue;
      }
      if (v != "preview-motion")
        return refused(
            "unknown launch mode \"" + std::string(v) +
            "\" (known: preview-motion); DIRECT_FIGHT starts a direct fight, FIGHT a course on "
            "the fight page; WORLD_SEL, COURSE_SEL, FIGHT_RESULT, FREE_BATTLE_PREP, CHALLENGE_PREP or "
            "EVENT_BATTLE_SEL shows that screen, as do CHAR_SEL, CHAR_STATUS, CHAR_POWER_UP, SKILL_EDIT, "
            "BADGE_EDIT, PARTY_EDIT, PLUS_EDIT, ITEM_SELL, PROFILE, CONFIG, ITEM_DETAIL and EXPAN_COMPLETE, "
            "LOTTERY_DRAW, RANKING_SUMMARY, FRIEND_SEL and ADVERT; PMEX_MODE opens the pose editor, "
            "AMEX_MODE and EMEX_MODE the previewers, CARD_MODE the card "
            "game");
      // A second value for the same flag: `v` held "preview-motion" and now holds the name, so
      // this form uses up three arguments.
      if (!value("a motion name after preview-motion")) return refused(why);
      claim("launch", "--launch preview-motion " + std::string(v));
      o.motion = v;
    } else if (arg == "--page") {
      if (!value("a page name")) return refused(why);
      const Pages::RPT* page = Pages::RPT::valueOf(v);
      // PREVIOUS_PAGE is a member of the table, so the lookup alone would let it through.
      if (!page || page == &Pages::RPT::PREVIOUS_PAGE)
        return refused("unknown page \"" + std::string(v) + "\" (known: " + pageNames() + ")");
      o.page = std::string(v);
    } else if (arg == "--fight-mode") {
      if (!value("a fight mode")) return refused(why);
      if (fight::FightMode::valueOf(v) == nullptr)
        return refused("unknown fight mode \"" + std::string(v) +
                       "\" (known: QUEST, FREE_BATTLE, CHALLENGE_MODE, TUTORIAL_DEMO)");
      o.fightMode = v;
    } else if (arg == "--fight-control") {
      if (!value("played or scripted")) return refused(why);
      if (v != "played" && v != "scripted")
        return refused("unknown fight control \"" + std::string(v) + "\" (known: played, scripted)");
      o.fightControl = std::string(v);
    } else if (arg == "--assets") {
      if (!value("a folder")) return refused(why);
      o.assets = std::string(v);
    } else if (arg == "--bundle") {
      if (!value("a folder")) return refused(why);
      o.bundle = std::string(v);
    } else if (arg == "--launch-url") {
      if (!value("a text")) return refused(why);
      o.launchUrl = v;
    } else if (arg == "--screenshot") {
      if (!value("a file name")) return refused(why);
      o.screenshot = v;
    } else if (arg == "--screenshot-at") {
      if (!value("a number of seconds")) return refused(why);
      // Claimed before the number is checked, under the same choice as --screenshot-during-fade,
      // so the two flags exclude each other in either order.
      claim("screenshot time", "--screenshot-at " + std::string(v));
      const std::optional<std::int32_t> seconds = frameCount(v);
      if (!seconds || *seconds > kMaxScreenshotAt) {
        return refused("--screenshot-at takes a whole number of seconds from 0 to " +
                       std::to_string(kMaxScreenshotAt) + ", not \"" + std::string(v) + "\"");
      }
      o.screenshotAt = *seconds;
      screenshotAtGiven = true;
    } else if (arg == "--screenshot-during-fade") {
      claim("screenshot time", "--screenshot-during-fade");
      o.screenshotDuringFade = true;
    } else if (arg == "--help" || arg == "-h") {
      // A fresh result with no options and exit code 0: flags read so far are dropped and later
      // ones are not looked at. A bad flag before --help has already been refused by then.
      CommandLine help;
      help.message = helpText();
      return help;
    } else {
      CommandLine c = refused("unknown option " + std::string(arg));
      // Added after the refusal is built, so the line breaks of the usage do not go through
      // printable.
      c.message += "\n" + usageText();
      return c;
    }
  }
  // Also catches a conflict made by the very last argument, after which the loop has no further
  // turn to stop at.
  if (!conflict.empty()) return refused(conflict);
  if (o.screenshotDuringFade && o.screenshot.empty())
    return refused("--screenshot-during-fade says when to take the picture of --screenshot FILE: give both");
  if (screenshotAtGiven && o.screenshot.empty())
    return refused("--screenshot-at says when to take the picture of --screenshot FILE: give both");
  if (o.directFight && !o.motion.empty())
    return refused("a direct fight shows no single motion: leave out --motion or --launch DIRECT_FIGHT");
  // --page makes no launch claim, so this check is what keeps it apart from a launch or a motion,
  // in whichever order they were typed.
  if (!o.page.empty() &&
      (o.directFight || o.fightPage || o.pmex || o.cardGame || !o.previewer.empty() || !o.motion.empty() ||
       !o.selectionScreen.empty() || !o.modeScreen.empty() || !o.characterScreen.empty()))
    return refused("--page opens one page of the game: leave out --launch or --motion");
  if (o.fightPage && !o.motion.empty())
    return refused("a fight shows no single motion: leave out --motion or --launch FIGHT");
  if (o.pmex && (o.directFight || o.fightPage || !o.motion.empty() || !o.selectionScreen.empty() ||
                 !o.modeScreen.empty() || !o.characterScreen.empty()))
    return refused("the pose editor is a launch mode of its own: leave out the other --launch or --motion");
  if (o.cardGame && (o.pmex || o.directFight || o.fightPage || !o.modeScreen.empty() ||
                     !o.selectionScreen.empty() || !o.motion.empty() || !o.characterScreen.empty()))
    return refused("the card game opens no other screen: leave out --launch CARD_MODE or the other launch");
  if (!o.previewer.empty() &&
      (o.pmex || o.directFight || o.fightPage || !o.motion.empty() || !o.selectionScreen.empty() ||
       !o.modeScreen.empty() || !o.characterScreen.empty() || o.cardGame))
    return refused("a previewer is a launch mode of its own: leave out the other --launch or --motion");
  CommandLine c;
  c.options = std::move(o);
  return c;
}

// The views returned point at string literals, so they stay valid after the environment's texts
// change.
std::string_view desktopLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* v : {lcAll, lcMessages, lang}) {
    if (v == nullptr || *v == '\0') continue;
    const std::string_view value(v);
    // The language part ends at the territory, the code set or the modifier.
    const std::string_view language = value.substr(0, value.find_first_of("_.@"));
    // The whole language part is compared, in lower case: "ja_JP.UTF-8" is cut to "ja" and
    // matches, "C.UTF-8" is cut to "C" and gives English. The first variable with a text returns
    // here, so LC_ALL "en_US" wins over LANG "ja_JP".
    return language == "ja" ? "Japanese" : "English";
  }
  return "English";
}

}  // namespace app
