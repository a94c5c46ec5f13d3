#pragma once
// Team: the fixed roster of owners that a team state stages from, with what
// the team brings to the fight: how many of its owners may stand on stage at
// once (tagNum), its side (teamGroupNo: owners whose teams share it are
// allies), its role, opening and ending events, music, and the rewards for
// beating it.
//
// Ownership: a team owns the owners it made; they live as long as the team,
// which lives as long as its team state (and so as long as the fight's world).
//
// Team providers (the player's record, a friend, enemy and boss packs, the
// free-battle, challenge and tutorial-demo units) live above the fight and
// implement TeamProvider; the persons of a roster implement TeamMember.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/per_boot.h"
#include "fight/base/team_type.h"
#include "fight/seams/event_factory_type.h"

namespace render {
class BgmLibraryKey;
}

namespace fight {

class Fight;
class Owner;
class TeamState;

// A person that can stand in a team: it makes its owner for a fight (an ally
// makes a fighter named "player", an enemy one named "enemy").
class TeamMember {
 public:
  virtual ~TeamMember() = default;
  virtual std::unique_ptr<Owner> createOwner(Fight* fight, const TeamType& teamType) = 0;
};

// Story flags granted when a team is beaten, by name.
using StoryFlags = std::vector<std::string>;
// Keys with their chance in percent, in the order they are drawn.
using ChanceMap = std::vector<std::pair<std::string, double>>;

class Team {
 public:
  // Every team ever built in this boot; each new team takes the count as its
  // group number, so every team is its own side unless a builder copies
  // another's number (the quest friend joins the player's).
  struct Counter {
    std::int32_t count = 0;
  };
  static std::int32_t& teamCount() { return core::PerBoot::current().get<Counter>().count; }

  Team(Fight* fight, std::span<TeamMember* const> ownerProviders, std::int32_t tagNum,
       const TeamType& teamType, bool deadWaitingUntilAllStagingOwnerIsDead);
  // A team without a roster on a given side (stand-ins and small fights put
  // their owners on stage themselves); it does not count as a built team.
  explicit Team(std::int32_t teamGroupNo, const TeamType* teamType = nullptr,
                bool deadWaitingUntilAllStagingOwnerIsDead = false);
  virtual ~Team();
  Team(const Team&) = delete;
  Team& operator=(const Team&) = delete;

  Team& ssetOpeningEvent(EventFactory f);
  Team& ssetEndingEvent(EventFactory f);
  Team& ssetAquireFlags(StoryFlags flags);
  Team& ssetAquirePersonMap(ChanceMap map);
  Team& ssetAquireSkillMap(ChanceMap map);
  Team& setBgm(const render::BgmLibraryKey* bgmSoundKey, const render::BgmLibraryKey* annihilatedBgmSoundKey);

  // The team's state in its fight: every owner waiting.
  std::unique_ptr<TeamState> createState();

  // The role's predicates, false for a team without one.
  bool isZako() const { return teamType && teamType->isZako(); }
  bool isFreeBattleFighter() const { return teamType && teamType->isFreeBattleFighter(); }

  // Only teams of persons are placed at their entry point when they enter.
  virtual bool isFighterTeam() const { return false; }

  // A fresh owner of the same person as `owner` (a challenge's minor enemy
  // coming round again), owned by the team; null when the team did not make
  // `owner` from a person.
  Owner* recreateOwner(const Owner* owner);

  // ------------------------------------------------------------ fields, in declaration order
  Fight* fight = nullptr;
  std::int32_t tagNum = 0;
  std::int32_t teamGroupNo = 0;
  // Null for a team made without a role (small fights of the fight loop's tests).
  const TeamType* teamType = nullptr;
  std::vector<Owner*> owners;
  EventFactory openingEvent;
  EventFactory endingEvent;
  const render::BgmLibraryKey* bgmSoundKey = nullptr;
  const render::BgmLibraryKey* annihilatedBgmSoundKey = nullptr;
  StoryFlags aquireFlags;
  ChanceMap aquirePersonMap;
  ChanceMap aquireSkillMap;
  bool deadWaitingUntilAllStagingOwnerIsDead = false;

 private:
  Owner* adopt(std::unique_ptr<Owner> owner, TeamMember* provider);

  // What the team made, with the person each came from.
  std::vector<std::pair<std::unique_ptr<Owner>, TeamMember*>> made_;
};

// A team whose providers are persons.
class FighterTeam final : public Team {
 public:
  using Team::Team;
  bool isFighterTeam() const override { return true; }

  static std::unique_ptr<FighterTeam> team(Fight* fight, std::span<TeamMember* const> providers,
                                           std::int32_t tagNum, const TeamType& teamType,
                                           bool deadWaitingUntilAllStagingOwnerIsDead);
  static std::unique_ptr<FighterTeam> bossTeam(
      Fight* fight, std::span<TeamMember* const> userPersons, std::int32_t tagNum, EventFactory openingEvent,
      EventFactory endingEvent, const render::BgmLibraryKey* bgmSoundKey,
      const render::BgmLibraryKey* annihilatedBgmSoundKey, StoryFlags aquireFlags, ChanceMap aquirePersonMap,
      ChanceMap aquireSkillMap, const TeamType& teamType, bool deadWaitingUntilAllStagingOwnerIsDead);
};

class TeamProvider {
 public:
  virtual ~TeamProvider() = default;
  virtual std::int32_t tagNum() const = 0;
  virtual void ssetTagNum(std::int32_t tagNum) = 0;
  virtual std::unique_ptr<Team> createTeam(Fight* fight, std::int32_t tagNum) const = 0;
};

// What a boss pack brings besides its persons.
struct BossPackInfo {
  EventFactory openingEvent;
  EventFactory endingEvent;
  StoryFlags aquireFlags;
  ChanceMap aquirePersonMap;
  ChanceMap aquireSkillMap;
};

class FighterTeamProvider : public TeamProvider {
 public:
  FighterTeamProvider& setBgm(const render::BgmLibraryKey* bgm, const render::BgmLibraryKey* annihilatedBgm) {
    bgmSoundKey = bgm;
    annihilatedBgmSoundKey = annihilatedBgm;
    return *this;
  }
  virtual std::vector<TeamMember*> providers() const = 0;
  virtual const TeamType& teamType() const = 0;
  // A boss pack's events and acquisitions; null for every other provider.
  virtual const BossPackInfo* bossPack() const { return nullptr; }

  // A boss pack makes a boss team (events, acquisitions, this provider's
  // music, its dead kept on stage until all have fallen); any other provider a
  // plain team of its persons.
  std::unique_ptr<Team> createTeam(Fight* fight, std::int32_t tagNum) const override;

  const render::BgmLibraryKey* bgmSoundKey = nullptr;
  const render::BgmLibraryKey* annihilatedBgmSoundKey = nullptr;
};

struct TeamProviderEx {
  static std::unique_ptr<Team> createTeam(const TeamProvider& provider, Fight* fight) {
    return provider.createTeam(fight, provider.tagNum());
  }
};

}  // namespace fight
