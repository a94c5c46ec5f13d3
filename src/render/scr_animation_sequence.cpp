/*
 * Parses "key,frames" lines into units, totals their frames once, and finds a frame's section by
 * wrapping the frame into one run and walking the units' running ends.
 */
#include "render/scr_animation_sequence.h"

#include <utility>

#include "core/exceptions.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_text.h"

namespace render {

ScrAnimationSequence::ScrAnimationSequence(const std::vector<std::string>& lines) {
  std::vector<ScrAnimationUnit> units;
  units.reserve(lines.size());
  int lineNumber = 0;
  for (const std::string& line : lines) {
    ++lineNumber;
    const std::vector<std::string> pieces = core::split(line, ",");
    if (pieces.size() < 2) {
      throw core::FormatException("line " + std::to_string(lineNumber) + " is not \"key,frames\": \"" + line +
                                  "\"");
    }
    units.push_back(ScrAnimationUnit::unit(core::trim(pieces[0]), core::detail::strictInt(pieces[1])));
  }
  *this = ScrAnimationSequence(std::move(units));
}

ScrAnimationSequence::ScrAnimationSequence(std::vector<ScrAnimationUnit> units) : units_(std::move(units)) {
  for (const ScrAnimationUnit& u : units_) frameSum_ += u.frames;
}

const std::string* ScrAnimationSequence::decideSecKey(std::int64_t frame) const {
  // Also keeps the remainder below from dividing by zero.
  if (frameSum_ <= 0) return nullptr;
  std::int64_t f = frame % frameSum_;
  // The remainder takes the frame's sign: with a sum of 5, frame -1 gives -1, then 4, the run's
  // last frame.
  if (f < 0) f += frameSum_;
  std::int64_t end = 0;
  for (const ScrAnimationUnit& u : units_) {
    end += u.frames;
    // The strict test skips empty units: for a,2 b,0 c,3, frame 2 passes both ends at 2 and gives
    // c. The pointer refers into units_.
    if (f < end) return &u.key;
  }
  return nullptr;
}

}  // namespace render
