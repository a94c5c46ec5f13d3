/*
 * Writes the result page's headline text for each outcome; WinOrLose keeps a pointer to one of
 * these functions per member, and textAction() calls it.
 */
#include "fight/loop/win_or_lose.h"

#include "core/composite_format.h"

namespace fight::detail {

std::string clearText(const HeadlineFacts&) {
  return "CLEAR!";
}
std::string loseText(const HeadlineFacts&) {
  return "LOSE..";
}
std::string exitText(const HeadlineFacts&) {
  return "EXIT";
}
std::string freeBattleWinText(const HeadlineFacts& facts) {
  // With nobody ranked the text falls back to "1P WIN!!".
  return core::format("{0}P WIN!!", facts.firstRankedPlayerNumber.value_or(1));
}
std::string drawText(const HeadlineFacts&) {
  return "DRAW";
}
// Written with a full-width mark, unlike the quest's.
std::string freeBattleExitText(const HeadlineFacts&) {
  return "EXIT！";
}
std::string challengeText(const HeadlineFacts& facts) {
  // With 12 beaten: "記録更新!!12体 撃破!" on a new record, otherwise "12体 撃破!".
  return core::format("{0}{1}体 撃破!", facts.challengeBestRecordFlag ? "記録更新!!" : "",
                      facts.challengeModeOvercomeCount);
}
std::string emptyText(const HeadlineFacts&) {
  return "";
}

}  // namespace fight::detail
