#pragma once
// TutorialPhases: what each step of the tutorial shows and waits for. The player's record keeps
// only the phase itself (player::TutorialPhase, saved by name); each phase's row here holds
//
//   navyTexts         the navigator's pages, shown one after another (may be none)
//   taskText          the task bar's text while no page shows; empty: no task bar
//   taskDonePred      when the phase is done, read through the navigator's properties; tested
//                     only while none of the phase's pages shows
//   actionWhenUpdate  what the phase forces in the running fight each frame (null: nothing)
//
// Page markup, which the navigator reads: "<br>" a line break; each "#" four frames of waiting
// before the page turns by itself (a page of hashes alone shows nothing); "POP01" to "POP06"
// a pop-up picture in place of text, kept until the player closes it; "__SKILL__",
// "__SP_FINISH_A_OR_B__", "__SP_FINISH_A_OR_B_ONLY_AB__" and (pages only) "__NAVY_WIN_OR_LOSE__"
// are filled in when shown (tutorials.h).
//
// The rows and their texts are built once and never change. The chain (each phase's number
// and the phase after it) belongs to the boot: createChain links it, and before it has run
// every phase reports number 0 and no next phase. Comparisons go by number.
#include <array>
#include <cstdint>
#include <vector>

#include "player/catalog/tutorial_phase.h"
#include "system/lstring.h"

namespace Pages {

class TutorialManager;

struct TutorialPhaseRow {
  std::vector<sys::Lstring> navyTexts;
  sys::Lstring taskText;
  bool (*taskDonePred)(TutorialManager&);
  void (*actionWhenUpdate)(TutorialManager&);
};

inline constexpr int kTutorialPhaseCount = 21;

// One boot's chain (core/per_boot.h).
struct TutorialChain {
  std::array<std::int32_t, kTutorialPhaseCount> phaseNum{};
  std::array<const player::TutorialPhase*, kTutorialPhaseCount> nextPhase{};
};

class TutorialPhases {
 public:
  static const TutorialPhaseRow& row(const player::TutorialPhase& phase);
  // Walks the phases in declaration order, linking each to the one after it and numbering it
  // one above it; running it again gives the same chain.
  static void createChain();
  static std::int32_t phaseNum(const player::TutorialPhase& phase);
  static const player::TutorialPhase* nextPhase(const player::TutorialPhase& phase);
  static bool isLastPhase(const player::TutorialPhase& phase) { return nextPhase(phase) == nullptr; }
  static bool isLessThanTo(const player::TutorialPhase& a, const player::TutorialPhase& o) {
    return phaseNum(a) < phaseNum(o);
  }
  static bool isLessThanOrEqualTo(const player::TutorialPhase& a, const player::TutorialPhase& o) {
    return phaseNum(a) <= phaseNum(o);
  }
};

}  // namespace Pages
