#pragma once
// FightMode: the four kinds of fight. Each member carries its set-up
// (teamStatePrepareAction: builds the player side's team states, the player
// state, the course state of its course and the world, and hands the world to
// the fight) and the outcome its exit button gives. The fight's context
// decides when the set-up runs (fight_context.h); the boot's context runs
// the member's own.
#include <string_view>

#include "core/kelvane_enum.h"
#include "fight/loop/win_or_lose.h"

namespace fight {

class Facilitator;
class FightFriend;
class FightModeServices;

namespace fight_mode_detail {
void prepareQuest(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                  const FightFriend* friend_);
void prepareFreeBattle(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                       const FightFriend* friend_);
void prepareChallenge(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                      const FightFriend* friend_);
void prepareTutorialDemo(Facilitator& facilitator, FightModeServices& services, std::string_view courseKey,
                         const FightFriend* friend_);
}  // namespace fight_mode_detail

#define VOP_FIGHT_MODE_MEMBERS(X)                                                     \
  X(QUEST, &WinOrLose::EXIT, &fight_mode_detail::prepareQuest)                        \
  X(FREE_BATTLE, &WinOrLose::FREE_BATTLE_EXIT, &fight_mode_detail::prepareFreeBattle) \
  X(CHALLENGE_MODE, &WinOrLose::CHALLENGE_END, &fight_mode_detail::prepareChallenge)  \
  X(TUTORIAL_DEMO, &WinOrLose::TUTORIAL_DEMO_END, &fight_mode_detail::prepareTutorialDemo)

class FightMode final : public core::KelvaneEnum<FightMode> {
  KELVANE_ENUM(FightMode, VOP_FIGHT_MODE_MEMBERS)
 public:
  using PrepareAction = void (*)(Facilitator& facilitator, FightModeServices& services,
                                 std::string_view courseKey, const FightFriend* friend_);

  // The courses the free battle and the challenge always fight on.
  static constexpr std::string_view FREE_BATTLE_COURSE = "FREE_BATTLE_COURSE";
  static constexpr std::string_view CHALLENGE_MODE_COURSE = "CHALLENGE_MODE_COURSE";

  // The outcome of the exit button: a challenge ends as if its time ran out,
  // the tutorial demo as if it were over.
  const WinOrLose* exitOutcome;
  PrepareAction prepareAction;

  void teamStatePrepareAction(Facilitator& facilitator, FightModeServices& services,
                              std::string_view courseKey, const FightFriend* friend_) const {
    prepareAction(facilitator, services, courseKey, friend_);
  }

  bool isQuest() const { return this == &QUEST; }
  bool isQuestOrChallenge() const { return this == &QUEST || this == &CHALLENGE_MODE; }
  bool isFreeBattle() const { return this == &FREE_BATTLE; }
  bool isQuestOrTutorial() const { return this == &QUEST || this == &TUTORIAL_DEMO; }
  bool isQuestOrChallengeOrTutorial() const { return isQuestOrChallenge() || this == &TUTORIAL_DEMO; }
  bool isTutorialDemo() const { return this == &TUTORIAL_DEMO; }

 private:
  constexpr FightMode(core::EnumSeed seed, const WinOrLose* exitOutcome, PrepareAction prepareAction)
      : KelvaneEnum(seed), exitOutcome(exitOutcome), prepareAction(prepareAction) {}
};
#define VOP_FIGHT_MODE_DEFINE(NAME, ...) KELVANE_ENUM_MEMBER(FightMode, NAME, __VA_ARGS__)
VOP_FIGHT_MODE_MEMBERS(VOP_FIGHT_MODE_DEFINE)
#undef VOP_FIGHT_MODE_DEFINE

}  // namespace fight
