#pragma once
// TutorialDemoUpsUnit: the player's side of a tutorial demo fight, one fighter of one person at
// full strength. The person is copied fresh for the current user (not put in the character box,
// never saved), raised to 30000 experience (level 100 on the growth curve), given the fixed demo
// skill set of its person on both action maps and seven badges. A person without a demo set
// fights with its plain actions, still at level 100 with its badges.
//
// The demo sets enter each map in the order written in the table (a map keeps its insertion
// order, and the fighter's action candidates follow it).
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/loop/team.h"
#include "player/record/ally_person.h"

namespace player {

class PersonLibraryKey;
struct PlayerServices;

class TutorialDemoUpsUnit final : public fight::FighterTeamProvider {
 public:
  static constexpr double kDemoExp = 30000.0;

  // A key of no person leaves ups null: the team then has nobody in it.
  TutorialDemoUpsUnit(PlayerServices& ZORQ, const PersonLibraryKey& personKey);

  std::shared_ptr<AllyPerson> ups;

  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  // The one-element list of ups, made on the first read and the same list afterwards.
  std::vector<fight::TeamMember*> providers() const override;
  const std::vector<fight::TeamMember*>& providerList() const;
  const fight::TeamType& teamType() const override { return fight::TeamType::TUTORIAL_DEMO_PLAYER; }

 private:
  std::int32_t tagNum_ = 1;
  mutable std::unique_ptr<std::vector<fight::TeamMember*>> providers_;
};

}  // namespace player
