/*
 * Turns the pieces of one motion section into field values and rescales the section's frame counts
 * for a playback speed. Both constructors feed parse, which asks MotionSnapParamType for the kind
 * of each piece and lets that kind write into this pack. Pieces take effect in order, so a later
 * one can overwrite an earlier one.
 */
#include "motion/motion_chain_arg_pack.h"

#include <exception>
#include <string>

#include "core/diag_log.h"
#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "motion/motion_snap_param_type.h"

namespace motion {

MotionChainArgPack::MotionChainArgPack(std::string_view section, bool /*txtFlag*/) {
  std::vector<Piece> pieces;
  for (std::string_view p : core::detail::splitViews(section, ";"))
    pieces.push_back({core::detail::trimView(p), 0});
  parse(pieces, {});
}

MotionChainArgPack::MotionChainArgPack(const std::vector<Piece>& pieces, std::string_view fullPath) {
  parse(pieces, fullPath);
}

void MotionChainArgPack::parse(const std::vector<Piece>& pieces, std::string_view fullPath) {
  for (const Piece& piece : pieces) {
    const MotionSnapParamType* kind = MotionSnapParamType::toTypeFrom(piece.text);
    // Empty pieces and text of no known kind drop out here without a log entry.
    if (!kind) continue;
    const auto where = [&] {
      std::string w = fullPath.empty() ? std::string("motion text") : std::string(fullPath);
      if (piece.line > 0) {
        w += ':';
        w += std::to_string(piece.line);
      }
      w += ": \"";
      w += piece.text;
      w += '"';
      return w;
    };
    try {
      kind->effection(*this, piece.text);
    } catch (const std::exception& e) {
      core::log::write("問題発生: $snapParam");
      core::log::write(where() + " skipped: " + e.what());
      continue;
    }
    // The counts keep their fallbacks, but not without a word.
    if (kind == &MotionSnapParamType::MAIN) {
      for (const std::string& note : MotionSnapParamType::mainCountNotes(piece.text))
        core::log::write(where() + ": " + note);
    }
  }
}

std::int32_t MotionChainArgPack::stayFrameFix(std::int32_t percent) const {
  // At 150 percent a stay of 5 gives 3.33, cut to 3; at 300 a stay of 1 gives 0.33, cut to 0 and
  // raised to 1.
  const std::int32_t f = core::truncToInt(stayFrame * 100.0 / percent);
  return f < 1 ? 1 : f;
}

std::int32_t MotionChainArgPack::gradFrameFix(std::int32_t percent) const {
  const std::int32_t f = core::truncToInt(gradFrame * 100.0 / percent);
  return f < 0 ? 0 : f;
}

MotionChainArgPack& MotionChainArgPack::speedChange(std::int32_t percent) {
  if (percent == 100) return *this;
  if (percent < 1) {
    core::log::write("motion speed " + std::to_string(percent) + " % taken as 1 %");
    percent = 1;
  }
  // Overwrites the stored counts, so calls compound: 200 twice takes a stay of 8 to 4, then to 2.
  stayFrame = stayFrameFix(percent);
  gradFrame = gradFrameFix(percent);
  return *this;
}

}  // namespace motion
