/*
 * Turns "key,frames" lines into units and finds the unit that covers a given frame. The frame
 * counts are summed once at construction, and each lookup folds the frame into one run before
 * walking the units.
 */
#include "media/scr_animation_sequence.h"

#include <utility>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace render {

ScrAnimationUnit::ScrAnimationUnit(std::string_view secKeyAndFrameNum) {
  const std::vector<std::string> pieces = core::split(secKeyAndFrameNum, ",");
  if (pieces.size() < 2) {
    throw core::FormatException("not \"key,frames\": \"" + std::string(secKeyAndFrameNum) + "\"");
  }
  secKey = core::trim(pieces[0]);
  frameNum = core::detail::strictInt(pieces[1]);
  if (frameNum < 0) throw core::FormatException("a frame count cannot be negative: \"" + pieces[1] + "\"");
}

namespace {

// Rethrows a unit's parse error with the line number in front, keeping its kind.
[[noreturn]] void rethrowAtLine(int lineNumber) {
  // Must be called from inside a catch block, since it rethrows the exception being handled. An
  // error of neither kind below passes through without the line number.
  const std::string at = "line " + std::to_string(lineNumber) + ": ";
  try {
    throw;
  } catch (const core::FormatException& e) {
    throw core::FormatException(at + e.what());
  } catch (const core::OverflowException& e) {
    throw core::OverflowException(at + e.what());
  }
}

}  // namespace

ScrAnimationSequence::ScrAnimationSequence(const std::vector<std::string>& lines) {
  std::vector<ScrAnimationUnit> units;
  units.reserve(lines.size());
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    try {
      // Blank lines are not skipped: one has no comma, so it throws with its number.
      units.emplace_back(std::string_view(line));
    } catch (const core::KelvaneError&) {
      rethrowAtLine(lineNumber);
    }
  }
  *this = ScrAnimationSequence(std::move(units));
}

ScrAnimationSequence::ScrAnimationSequence(std::vector<ScrAnimationUnit> units) : list_(std::move(units)) {
  for (const ScrAnimationUnit& u : list_) frameSum_ += u.frameNum;
}

const std::string* ScrAnimationSequence::decideSecKey(std::int64_t frame) const {
  // Also keeps the remainder below from dividing by zero.
  if (frameSum_ <= 0) return nullptr;
  std::int64_t f = frame % frameSum_;
  // The remainder keeps the frame's sign: with a sum of 10, frame -3 gives -3 and becomes 7.
  if (f < 0) f += frameSum_;
  std::int64_t end = 0;
  for (const ScrAnimationUnit& u : list_) {
    end += u.frameNum;
    // With counts 4, 0 and 6, frame 4 fails against ends 4 and 4 and matches 10, the third unit.
    if (f < end) return &u.secKey;
  }
  return nullptr;
}

}  // namespace render
