#pragma once
// SentenceState: an in-fight message typed out a few characters at a time. Each frame it runs,
// every framePerChar frames (1.5 in English, 3 otherwise, when given a negative rate) it
// reveals the first frame / framePerChar characters; the message request shows, in each step,
// what the previous step's reveal gave (a reveal is flagged by updateFlag).
//
//   1.5 frames a character:  frames 0, 3, 6 ... reveal 0, 2, 4 ... characters
//   3.0 frames a character:  frames 0, 3, 6 ... reveal 0, 1, 2 ... characters
//
// Characters count as UTF-16 units, the way the texts were timed, and a reveal never cuts a
// character in two (core::substring). The timed reveals alone would end a sentence in the step
// whose reveal reaches its length, so the request would never show that reveal, and at 1.5 a
// length the count reaches between two reveals would never be revealed at all (a five-character
// sentence would show four). So the whole text is revealed in the first step the count reaches
// the length, and the sentence ends one step later, once the request has shown it. An empty
// sentence has nothing to show and ends after its first run.
#include <cstdint>
#include <optional>
#include <string>

#include "system/tree_runner_with_frame.h"

namespace fight {
class Facilitator;
}

namespace Story {

class SentenceState final : public Tree::DeadableTreeRunnerWithFrame {
 public:
  // A negative framePerChar takes the locale's default (Const::VopConst::DEFAULT_FRAME_PER_CHAR).
  SentenceState(fight::Facilitator* facilitator, std::string sentence, double framePerChar);

  fight::Facilitator* facilitator;  // the fight's driver, which also advances the frame
  std::string sentence;
  double framePerChar;
  // What is revealed so far; none until the first run.
  std::optional<std::string> substring;
  // A reveal happened in the last run.
  bool updateFlag = false;

  // frame / framePerChar, truncated toward zero.
  std::int32_t nowIndex() const;
  // The sentence's length in characters.
  std::int32_t length() const;

  void run() override;
  bool deadCheck() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;

 private:
  bool wholeRevealed_ = false;
  bool wholeShown_ = false;
};

}  // namespace Story
