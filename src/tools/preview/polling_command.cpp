/*
 * Carries out the command words found in a previewer's polled text. A found word is first taken
 * out of the command file, then its procedure acts on the text as it was read: it sets a flag on
 * the previewer or writes the text to a file named after its heading. The tag selects the command
 * file and the save folder, so both previewers share the rest.
 */
#include "tools/preview/polling_command.h"

#include <algorithm>
#include <cctype>

#include "body/body_type_library.h"
#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect.h"
#include "motion/motions.h"

namespace Pages {

void PollTarget::notesave(std::string_view fileName, std::string_view text) {
  pollIo().notesave(fileName, text);
}

namespace {

std::string removed(std::string_view text, std::string_view word) {
  return core::replaceAll(text, word, "");
}

void slowOff(PollTarget& p, std::string_view) {
  p.slowMode = false;
}
void slowOn(PollTarget& p, std::string_view) {
  p.slowMode = true;
}
// Only clears the flag; the previewer's next frame step sees it and starts the load, unless one is
// still running.
void load(PollTarget& p, std::string_view) {
  p.loaded = false;
}

template <class Tag>
void save(PollTarget& p, std::string_view polled) {
  if (auto request = PollingCommandOf<Tag>::saveOf(polled)) p.notesave(request->file, request->body);
}

}  // namespace

template <class Tag>
std::optional<SaveRequest> PollingCommandOf<Tag>::saveOf(std::string_view polled) {
  // The text "save\n# slash ===\nrow" gives the name SLASH: line breaks go first, then all from
  // "===" or ";" on, then "#" and outer blanks. The body is taken from the text before these cuts,
  // so it keeps its heading.
  const std::string t1 = removed(polled, "save");
  std::string body = core::emptyLineCut(core::commentCut(t1));
  std::string name = removed(t1, "\n");
  name = core::split(name, "===").front();
  name = core::split(name, ";").front();
  name = core::trim(removed(name, "#"));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    core::log::write("save: the name \"" + name + "\" would leave " + saveFolder() + ": nothing is saved");
    return std::nullopt;
  }
  return SaveRequest{saveFolder() + name + ".txt", std::move(body)};
}

template <class Tag>
void PollingCommandOf<Tag>::execIfContained(PollTarget& previewer, std::string_view loadedData) const {
  if (loadedData.find(com) == std::string_view::npos) return;
  // Written back before the command acts, so that later polls do not find the word and repeat it,
  // even when a save is refused.
  previewer.notesave(COMMAND_FILE, removed(loadedData, com));
  proc(previewer, loadedData);
}

template <class Tag>
const PollingCommandOf<Tag> PollingCommandOf<Tag>::SLOWOFF{"slowOff", &slowOff};
template <class Tag>
const PollingCommandOf<Tag> PollingCommandOf<Tag>::SLOWON{"slowOn", &slowOn};
template <class Tag>
const PollingCommandOf<Tag> PollingCommandOf<Tag>::LOAD{"load", &load};
template <class Tag>
const PollingCommandOf<Tag> PollingCommandOf<Tag>::SAVE{"save", &save<Tag>};

template <class Tag>
const std::array<const PollingCommandOf<Tag>*, 4>& PollingCommandOf<Tag>::values() {
  static const std::array<const PollingCommandOf*, 4> all{&SLOWOFF, &SLOWON, &LOAD, &SAVE};
  return all;
}

template <>
const std::string_view PollingCommandOf<AmexTag>::COMMAND_FILE = "communication/amex.txt";
template <>
const std::string_view PollingCommandOf<EmexTag>::COMMAND_FILE = "communication/emex.txt";

template <>
std::string PollingCommandOf<AmexTag>::saveFolder() {
  return motion::Motions::path(&body::BodyTypeLibrary::Key::COMMON);
}
template <>
std::string PollingCommandOf<EmexTag>::saveFolder() {
  return std::string(Aura::Effects::PATH);
}

// The instantiations come after the specializations above, which must be declared before their
// first implicit or explicit use.
template class PollingCommandOf<AmexTag>;
template class PollingCommandOf<EmexTag>;

}  // namespace Pages
