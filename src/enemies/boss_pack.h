#pragma once
// BossPack: the boss team of a dungeon step: one or two of the enemy library's own persons, the
// opening conversation that announces them (none for the tutorial boss), and the music: the
// first boss's person's theme while they fight (WORLD for the tutorial boss), FIGHT_WIN once
// they are beaten. The fight builds a boss team from it (team type BOSS; the fallen stay on
// stage until every boss on stage has fallen), reading its events and acquisitions through
// bossPack(). No pack has an ending event, so no pack grants flags, persons or skills.
#include <cstdint>
#include <vector>

#include "enemies/boss_pack_library_key.h"
#include "fight/loop/team.h"

namespace player {
class UserPerson;
}

namespace enemies {

class BossPack final : public fight::FighterTeamProvider {
 public:
  BossPack(const BossPackLibraryKey& key, std::vector<player::UserPerson*> enemyPersons);

  BossPack& setEvent(fight::EventFactory opening, fight::EventFactory ending);
  BossPack& ssetAquireFlags(fight::StoryFlags flags);

  std::int32_t tagNum() const override { return tagNum_; }
  void ssetTagNum(std::int32_t tagNum) override { tagNum_ = tagNum; }
  std::vector<fight::TeamMember*> providers() const override;
  const fight::TeamType& teamType() const override { return fight::TeamType::BOSS; }
  const fight::BossPackInfo* bossPack() const override { return &info_; }

  const fight::EventFactory& openingEvent() const { return info_.openingEvent; }
  const fight::EventFactory& endingEvent() const { return info_.endingEvent; }
  const fight::StoryFlags& aquireFlags() const { return info_.aquireFlags; }
  const fight::ChanceMap& aquirePersonMap() const { return info_.aquirePersonMap; }
  const fight::ChanceMap& aquireSkillMap() const { return info_.aquireSkillMap; }

  const BossPackLibraryKey* key;
  std::vector<player::UserPerson*> enemyPersons;

 private:
  fight::BossPackInfo info_;
  std::int32_t tagNum_ = 1;
};

}  // namespace enemies
