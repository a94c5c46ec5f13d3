#pragma once
// The animation of a sprite sheet: which section it shows at a frame. Units show one section
// each for a number of frames, laid end to end in order, and the whole run repeats.
#include <cstdint>
#include <string>
#include <vector>

namespace render {

struct ScrAnimationUnit {
  std::string key;
  std::int32_t frames = 0;

  static ScrAnimationUnit unit(std::string key, std::int32_t frames) { return {std::move(key), frames}; }
};

class ScrAnimationSequence {
 public:
  ScrAnimationSequence() = default;
  // One unit per line, "key,frames": both trimmed, text after a second "," ignored. A line
  // without "," throws core::FormatException naming the line's number (from 1); a count that
  // is not a whole number throws as strict integer parsing does.
  explicit ScrAnimationSequence(const std::vector<std::string>& lines);
  explicit ScrAnimationSequence(std::vector<ScrAnimationUnit> units);

  // The key shown at the frame, or nullptr when the units have no frames at all. Units of
  // 0 frames are never shown. Frames count from 0; a negative frame counts back from the end of
  // a run.
  const std::string* decideSecKey(std::int64_t frame) const;

  const std::vector<ScrAnimationUnit>& units() const { return units_; }
  std::int64_t frameSum() const { return frameSum_; }

 private:
  std::vector<ScrAnimationUnit> units_;
  std::int64_t frameSum_ = 0;
};

}  // namespace render
