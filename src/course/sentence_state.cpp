#include "course/sentence_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "fight/loop/facilitator.h"
#include "system/vop_const.h"

namespace Story {

SentenceState::SentenceState(fight::Facilitator* facilitator, std::string sentence, double framePerChar)
    : facilitator(facilitator),
      sentence(std::move(sentence)),
      framePerChar(framePerChar < 0 ? Const::VopConst::DEFAULT_FRAME_PER_CHAR() : framePerChar) {}

std::int32_t SentenceState::nowIndex() const {
  return core::truncToInt(frame / framePerChar);
}

std::int32_t SentenceState::length() const {
  return core::utf16Length(sentence);
}

void SentenceState::run() {
  // The previous step's reveal of the whole text has been shown by now.
  if (wholeRevealed_) wholeShown_ = true;
  updateFlag = std::fmod(static_cast<double>(frame), framePerChar) == 0.0;
  const std::int32_t index = nowIndex();
  const std::int32_t whole = length();
  if (index >= whole && !wholeRevealed_) updateFlag = true;
  if (!updateFlag) return;
  substring = core::substring(sentence, 0, std::min(index, whole));
  if (index >= whole) wholeRevealed_ = true;
}

bool SentenceState::deadCheck() {
  if (sentence.empty()) return substring.has_value();
  return wholeShown_;
}

Tree::FrameProceeder* SentenceState::ggetFrameProceeder() {
  return facilitator;
}

}  // namespace Story
