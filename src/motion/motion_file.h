#pragma once
// MotionFile: the motion text reader. A motion file, line by line:
//
//   1. each line is trimmed;
//   2. the lines are joined with ";" and every "load" is removed from the text
//      (anywhere, names included: "reload1" reads "re1");
//   3. the text is cut at every "===": what comes before the first is a header
//      and is dropped, every later piece is a section, in file order (a file
//      without "===" has no section);
//   4. a section is cut at ";" into pieces, each trimmed, and parsed
//      (MotionChainArgPack).
//
// The steps are applied line by line, which gives the same sections (neither
// "load" nor "===" can span the ";" between two lines) and lets a failing
// piece be logged with its file and line.
#include <string>
#include <string_view>
#include <vector>

#include "motion/motion_chain_arg_pack.h"
#include "platform/task.h"

namespace sys {
class InOutManagerFP;
}

namespace motion {

class MotionFile {
 public:
  static constexpr std::string_view SECTION_MARK = "===";
  static constexpr std::string_view REMOVED = "load";
  // The most bytes a motion file may hold (lines and their breaks). The
  // sample motions are 100 to 300 bytes and a long action a few kilobytes; a
  // file beyond 1 MiB is refused with a log line naming it (no section), so
  // that a corrupt or hostile file cannot make the load parse and build for
  // seconds. Motion::MAX_UNITS bounds what a small file can build.
  static constexpr std::size_t MAX_BYTES = std::size_t{1} << 20;

  // The parsed sections of a file's lines; no line at all gives none.
  static std::vector<MotionChainArgPack> sections(const std::vector<std::string>& lines,
                                                  std::string_view fullPath);
  // The lines' bytes with a break after each.
  static std::size_t bytesOf(const std::vector<std::string>& lines);

  // Reads the file and parses it. realtime reads over the editors' development
  // link instead of the asset reader. A file that cannot be read delivers no
  // line (the asset reader logs it), hence no section; so does a file of more
  // than MAX_BYTES (logged).
  static plat::Task<std::vector<MotionChainArgPack>> txtToMotionChainArgPacks(sys::InOutManagerFP* io,
                                                                              std::string fullPath,
                                                                              bool realtime);
};

}  // namespace motion
