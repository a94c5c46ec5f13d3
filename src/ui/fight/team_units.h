#pragma once
// The team units the preparation pages leave in the hand-over state for the fight page:
//
//   FreeBattleUpsUnit     a filled free-battle slot as the fight's team provider: one fighter of
//                         its character, team index = the player number, the slot's controller on
//                         every owner
//   ChallengeModeUpsUnit  the challenger: one fighter of the chosen character
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/loop/fight_mode_services.h"
#include "fight/loop/team.h"

namespace input {
class FightControllerType;
}
namespace player {
class UserPerson;
}

namespace Pages {

class FreeBattleUpsUnit final : public fight::FighterTeamProvider, public fight::FreeBattleUpsUnit {
 public:
  FreeBattleUpsUnit(std::int32_t playerNumber, std::shared_ptr<player::UserPerson> ups,
                    const input::FightControllerType& controllerType, std::string ownUserText);

  std::int32_t playerNumber;
  std::shared_ptr<player::UserPerson> ups;
  const input::FightControllerType* controllerType;
  // The placing after the fight (set by the settlement); 0 before.
  std::int32_t resultRanking = 0;
  std::string ownUserText;

  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  // Just the character, made once; empty for a unit without one.
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override;
  // Null without a character.
  std::unique_ptr<fight::TeamState> toTeamState(fight::Fight* fight) override;

 private:
  std::int32_t tagNum_ = 1;
  mutable std::optional<std::vector<fight::TeamMember*>> providers_;
};

class ChallengeModeUpsUnit final : public fight::FighterTeamProvider {
 public:
  explicit ChallengeModeUpsUnit(std::shared_ptr<player::UserPerson> ups) : ups(std::move(ups)) {}
  std::shared_ptr<player::UserPerson> ups;
  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override;

 private:
  std::int32_t tagNum_ = 1;
  mutable std::optional<std::vector<fight::TeamMember*>> providers_;
};

}  // namespace Pages
