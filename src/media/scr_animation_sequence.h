#pragma once
// The animation of a sprite sheet: which section it shows at a frame. Units show one section
// each for a number of frames, laid end to end in order, and the whole run repeats.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace render {

struct ScrAnimationUnit {
  std::string secKey;
  std::int32_t frameNum = 0;

  ScrAnimationUnit() = default;
  ScrAnimationUnit(std::string secKey, std::int32_t frameNum)
      : secKey(std::move(secKey)), frameNum(frameNum) {}
  // A line of a sequence file, "key,frames": both trimmed, text after a second "," ignored. A
  // line without "," throws core::FormatException; a count that is not a whole number throws
  // as strict integer parsing does.
  explicit ScrAnimationUnit(std::string_view secKeyAndFrameNum);

  static ScrAnimationUnit unit(std::string secKey, std::int32_t frameNum) {
    return ScrAnimationUnit(std::move(secKey), frameNum);
  }
};

class ScrAnimationSequence {
 public:
  ScrAnimationSequence() = default;
  // One unit per line. A line that cannot be read throws as ScrAnimationUnit does, with the
  // line's number (from 1) in front of the message.
  explicit ScrAnimationSequence(const std::vector<std::string>& lines);
  explicit ScrAnimationSequence(std::vector<ScrAnimationUnit> units);

  // The key shown at the frame, or nullptr when the units have no frames at all. Units of
  // 0 frames are never shown. Frames count from 0; a negative frame counts back from the end of
  // a run.
  const std::string* decideSecKey(std::int64_t frame) const;

  const std::vector<ScrAnimationUnit>& list() const { return list_; }
  std::int64_t frameSum() const { return frameSum_; }

 private:
  std::vector<ScrAnimationUnit> list_;
  std::int64_t frameSum_ = 0;
};

}  // namespace render
