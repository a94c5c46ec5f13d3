#pragma once
// A hand-over with no screens behind it: the skill-learnt queue, the reserved advert kind and the
// story flags' messages kept as plain members, for the player's tests to read back.
#include <string>
#include <vector>

#include "player/catalog/hand_over.h"

namespace player {

class PlainHandOver final : public PlayerHandOver, public FightResultHandOver {
 public:
  SkillLearnDialogDataQueue& skillLearnDialogDataQueue() override { return queue; }
  void adsenceRegist(const AdsenseType& adsenseType) override {
    if (reserved == nullptr || reserved->priority < adsenseType.priority) reserved = &adsenseType;
  }
  std::vector<std::string>* flagDoneMessageList() override { return &flagMessages; }
  FightResultHandOver* fightResult() override { return this; }
  SkillLearnDialogDataQueue queue;
  const AdsenseType* reserved = nullptr;
  std::vector<std::string> flagMessages;
};

}  // namespace player
