#pragma once
// CardGameMode: the mode a card game is played in. The page always deals in QUEST; the others are
// there because the end of a card game reads its outcome by mode, as a fight's does.
#include "core/kelvane_enum.h"

namespace Facilitators {

#define VOP_CARD_GAME_MODE_MEMBERS(X) \
  X(QUEST)                            \
  X(FREE_BATTLE)                      \
  X(CHALLENGE_MODE)                   \
  X(TUTORIAL_DEMO)

class CardGameMode final : public core::KelvaneEnum<CardGameMode> {
  KELVANE_ENUM(CardGameMode, VOP_CARD_GAME_MODE_MEMBERS)
 public:
  bool isQuest() const { return this == &QUEST; }
  bool isQuestOrChallenge() const { return this == &QUEST || this == &CHALLENGE_MODE; }
  bool isFreeBattle() const { return this == &FREE_BATTLE; }
  bool isQuestOrTutorial() const { return this == &QUEST || this == &TUTORIAL_DEMO; }
  bool isQuestOrChallengeOrTutorial() const { return isQuestOrChallenge() || this == &TUTORIAL_DEMO; }
  bool isTutorialDemo() const { return this == &TUTORIAL_DEMO; }

 private:
  constexpr explicit CardGameMode(core::EnumSeed seed) : KelvaneEnum(seed) {}
};
#define VOP_CARD_GAME_MODE_DEFINE(NAME) KELVANE_ENUM_MEMBER(CardGameMode, NAME)
VOP_CARD_GAME_MODE_MEMBERS(VOP_CARD_GAME_MODE_DEFINE)
#undef VOP_CARD_GAME_MODE_DEFINE

}  // namespace Facilitators
