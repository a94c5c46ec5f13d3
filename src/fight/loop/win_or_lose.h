#pragma once
// WinOrLose: how a fight ended, as its one fight-end request carries it to the
// settlement. The fight loop produces them (exit, lose, the referees), so they
// sit with it rather than with the events that consume them.
//
// Each outcome also chooses what the result page puts at its top: which of the
// page's four headline texts (getHeadline) and what it says (textAction). The
// result pages sit far above the fight, so the outcome names the headline and
// writes its text from the few facts of the fight it reads (HeadlineFacts); the
// page places it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/kelvane_enum.h"

namespace fight {

// The result page's four headline texts.
enum class Headline { win, lose, exit, challengeResult };

// What a headline's text reads of the hand-over state after a fight.
struct HeadlineFacts {
  // The player number of the free battle's first-ranked unit; none when nobody ranked.
  std::optional<std::int32_t> firstRankedPlayerNumber;
  bool challengeBestRecordFlag = false;
  std::int32_t challengeModeOvercomeCount = 0;
};

namespace detail {
using HeadlineText = std::string (*)(const HeadlineFacts& facts);
std::string clearText(const HeadlineFacts&);
std::string loseText(const HeadlineFacts&);
std::string exitText(const HeadlineFacts&);
std::string freeBattleWinText(const HeadlineFacts& facts);
std::string drawText(const HeadlineFacts&);
std::string freeBattleExitText(const HeadlineFacts&);
std::string challengeText(const HeadlineFacts& facts);
std::string emptyText(const HeadlineFacts&);
}  // namespace detail

#define VOP_WIN_OR_LOSE_MEMBERS(X)                                    \
  X(WIN, Headline::win, &detail::clearText)                           \
  X(LOSE, Headline::lose, &detail::loseText)                          \
  X(EXIT, Headline::exit, &detail::exitText)                          \
  X(FREE_BATTLE_END, Headline::win, &detail::freeBattleWinText)       \
  X(FREE_BATTLE_DRAW_END, Headline::win, &detail::drawText)           \
  X(FREE_BATTLE_EXIT, Headline::win, &detail::freeBattleExitText)     \
  X(CHALLENGE_END, Headline::challengeResult, &detail::challengeText) \
  X(TUTORIAL_DEMO_END, Headline::win, &detail::emptyText)

class WinOrLose final : public core::KelvaneEnum<WinOrLose> {
  KELVANE_ENUM(WinOrLose, VOP_WIN_OR_LOSE_MEMBERS)

 public:
  // Which of the result page's headline texts this outcome shows.
  Headline getHeadline() const { return headline_; }
  // That headline's text.
  std::string textAction(const HeadlineFacts& facts) const { return text_(facts); }

  bool isQuestEnd() const { return this == &WIN || this == &LOSE || this == &EXIT; }
  bool isFreeBattleEnd() const {
    return this == &FREE_BATTLE_END || this == &FREE_BATTLE_DRAW_END || this == &FREE_BATTLE_EXIT;
  }
  bool isChallengeEnd() const { return this == &CHALLENGE_END; }
  // A tutorial demo's end counts with a loss: neither earns the settlement's adverts.
  bool isNotLose() const { return this != &LOSE && this != &TUTORIAL_DEMO_END; }

 private:
  constexpr WinOrLose(core::EnumSeed seed, Headline headline, detail::HeadlineText text)
      : KelvaneEnum(seed), headline_(headline), text_(text) {}
  Headline headline_;
  detail::HeadlineText text_;
};
#define VOP_WIN_OR_LOSE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(WinOrLose, NAME, __VA_ARGS__)
VOP_WIN_OR_LOSE_MEMBERS(VOP_WIN_OR_LOSE_DEFINE)
#undef VOP_WIN_OR_LOSE_DEFINE

}  // namespace fight
