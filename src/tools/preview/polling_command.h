#pragma once
// The command words of the previewers' command files ("communication/amex.txt",
// "communication/emex.txt"): the developer writes one anywhere in the text under edit, and the
// previewer's next poll (every 30 frames) runs every command whose word the text holds, in the
// order of values(): "slowOff", "slowOn", "load", "save". A word is found as it stands (exact
// case), also inside a longer word ("loader" loads).
//
// Each command found first hands the text writer the command file without its word (the
// writer stores nothing, so the word stays in the file and runs again at every poll until the
// developer removes it), then acts on the previewer with the text as it was polled:
//
//   slowOff / slowOn  clear / set the previewer's slow mode (which nothing reads yet)
//   load              the previewer loads again from its next frame
//   save              the text without "save", its comments and its empty lines, handed to the
//                     text writer as a motion file (action previewer) or an effect file (effect
//                     previewer) named after the text's head: the text before the first "==="
//                     and its first ";", line feeds, "#" and the edges' white space gone,
//                     upper-cased. A name holding "/", "\" or ".." saves nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sys {
class InOutManagerFP;
}

namespace Pages {

// What the commands act on: the previewer's flags and its text writer.
class PollTarget {
 public:
  virtual ~PollTarget() = default;
  virtual sys::InOutManagerFP& pollIo() = 0;
  // The text writer (InOutManagerFP::notesave, which stores nothing).
  virtual void notesave(std::string_view fileName, std::string_view text);

  bool loaded = false;
  bool slowMode = false;
};

struct SaveRequest {
  std::string file;
  std::string body;
};

template <class Tag>
class PollingCommandOf {
 public:
  using Proc = void (*)(PollTarget& previewer, std::string_view loadedData);

  static const PollingCommandOf SLOWOFF, SLOWON, LOAD, SAVE;
  static const std::array<const PollingCommandOf*, 4>& values();

  // The command file the commands rewrite, and the folder a save goes to.
  static const std::string_view COMMAND_FILE;
  static std::string saveFolder();
  // What "save" hands the writer for the polled text; none for a refused name (logged).
  static std::optional<SaveRequest> saveOf(std::string_view polled);

  // Runs the command when the text holds its word.
  void execIfContained(PollTarget& previewer, std::string_view loadedData) const;
  // Every command found in the text, in order.
  static void execAll(PollTarget& previewer, std::string_view loadedData) {
    for (const PollingCommandOf* c : values()) c->execIfContained(previewer, loadedData);
  }

  std::string_view com;
  Proc proc;
};

struct AmexTag;
struct EmexTag;
using PollingCommand = PollingCommandOf<AmexTag>;
using PollingCommandEmex = PollingCommandOf<EmexTag>;

}  // namespace Pages
