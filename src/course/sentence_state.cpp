#include "course/sentence_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/kelvanes_text.h"
#include "core/truncate.h"
#include "fight/loop/facilitator.h"
#include "system/vop_const.h"

namespace Story {

namespace {
// The bytes of the first `units` UTF-16 units of the text, never cutting a character in two (a
// place inside one falls back to its start), as core::substring counts them.
std::size_t prefixBytes(std::string_view text, std::int32_t units) {
  std::size_t i = 0;
  std::int32_t counted = 0;
  while (counted < units && i < text.size()) {
    std::size_t next = i;
    bool ok = false;
    const char32_t c = core::detail::decodeUtf8(text, next, ok);
    const std::int32_t width = ok && c >= 0x10000 ? 2 : 1;
    if (counted + width > units) break;
    counted += width;
    i = next;
  }
  return i;
}
}  // namespace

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
  // Into the same text each reveal: it grows once, to the whole sentence, at the first.
  if (!substring) {
    substring.emplace();
    substring->reserve(sentence.size());
  }
  substring->assign(sentence, 0, prefixBytes(sentence, std::min(index, whole)));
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
