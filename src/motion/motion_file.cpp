/*
 * Reads a motion file's lines, through the development link or the asset reader, and cuts them
 * into sections that are each parsed into a MotionChainArgPack. The size check runs on the raw
 * lines before any cutting, so a refused file costs no parsing. Line numbers travel with the
 * pieces for the log.
 */
#include "motion/motion_file.h"

#include <cstdint>

#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "media/in_out_manager_fp.h"
#include "motion/motion_text.h"

namespace motion {

std::vector<MotionChainArgPack> MotionFile::sections(const std::vector<std::string>& lines,
                                                     std::string_view fullPath) {
  std::vector<MotionChainArgPack> out;
  if (lines.empty()) return out;
  // Kept until the sections are parsed: the pieces are views into them.
  std::vector<std::string> texts;
  // All texts are in place before the first view is taken; growing this vector later could move
  // short strings and leave the views dangling.
  texts.reserve(lines.size());
  for (const std::string& line : lines) texts.push_back(text::removeAll(core::trim(line), REMOVED));

  std::vector<std::vector<MotionChainArgPack::Piece>> pieces;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto lineNo = static_cast<std::int32_t>(i + 1);
    const std::vector<std::string_view> segments = core::detail::splitViews(texts[i], SECTION_MARK);
    for (std::size_t k = 0; k < segments.size(); ++k) {
      // Each segment after the first follows a marker and opens a section, while the first
      // continues the one already open. In "rot:5===Q2*st001*5" the rot piece joins the earlier
      // section and the Q2 piece starts the next.
      if (k > 0) pieces.emplace_back();
      if (pieces.empty()) continue;  // still the header
      for (std::string_view p : core::detail::splitViews(segments[k], ";"))
        pieces.back().push_back({core::detail::trimView(p), lineNo});
    }
  }
  out.reserve(pieces.size());
  for (const auto& section : pieces) out.emplace_back(section, fullPath);
  return out;
}

std::size_t MotionFile::bytesOf(const std::vector<std::string>& lines) {
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 1;
  return bytes;
}

// The path is taken by value so that the coroutine still owns it after the wait, when the log and
// the parser need it.
plat::Task<std::vector<MotionChainArgPack>> MotionFile::txtToMotionChainArgPacks(sys::InOutManagerFP* io,
                                                                                 std::string fullPath,
                                                                                 bool realtime) {
  std::vector<std::string> lines;
  if (realtime) {
    auto read = io->httpReadComfileAsList(fullPath);
    lines = co_await read;
  } else {
    auto read = io->readData(sys::InOutManagerFP::LoadType::ASSETS, fullPath);
    lines = co_await read;
  }
  const std::size_t bytes = bytesOf(lines);
  // A file of exactly MAX_BYTES still passes.
  if (bytes > MAX_BYTES) {
    core::log::write(fullPath + ": " + std::to_string(bytes) + " bytes, more than the " +
                     std::to_string(MAX_BYTES) + " a motion file may hold: the file is refused");
    co_return std::vector<MotionChainArgPack>{};
  }
  co_return sections(lines, fullPath);
}

}  // namespace motion
