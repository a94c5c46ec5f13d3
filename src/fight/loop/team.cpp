/*
 * Builds teams from the persons a provider lists, and keeps their owners alive. Each person makes
 * an owner, which is entered twice: as a plain pointer in the roster that team states copy, and in
 * a private list that owns it and remembers its person. That second list lets a fallen owner be
 * made anew later. Providers come in through createTeam, which picks a boss team or a plain one,
 * and both end in the same constructor.
 */
#include "fight/loop/team.h"

#include <algorithm>

#include "fight/owner/owner.h"
#include "fight/loop/team_state.h"

namespace fight {

// The group number is the count before the increment: the first team of a boot gets 0, the next 1.
// Null persons, and persons that make no owner, are skipped, so the roster can be shorter than the
// list given. The role is kept by address and must outlive the team.
Team::Team(Fight* fight, std::span<TeamMember* const> ownerProviders, std::int32_t tagNum,
           const TeamType& teamType, bool deadWaitingUntilAllStagingOwnerIsDead)
    : fight(fight),
      tagNum(tagNum),
      teamGroupNo(teamCount()++),
      teamType(&teamType),
      deadWaitingUntilAllStagingOwnerIsDead(deadWaitingUntilAllStagingOwnerIsDead) {
  for (TeamMember* provider : ownerProviders) {
    if (provider == nullptr) continue;
    adopt(provider->createOwner(fight, teamType), provider);
  }
}

// Leaves fight null, tagNum 0 and the roster empty. The caller picks the side, so a number equal
// to a built team's makes the two allies.
Team::Team(std::int32_t teamGroupNo, const TeamType* teamType, bool deadWaitingUntilAllStagingOwnerIsDead)
    : teamGroupNo(teamGroupNo),
      teamType(teamType),
      deadWaitingUntilAllStagingOwnerIsDead(deadWaitingUntilAllStagingOwnerIsDead) {}

// Defined here because destroying the owned owners needs the complete Owner type, which the header
// only declares.
Team::~Team() = default;

// The owner points back at this team, so the team must stay at one address. Growing made_ moves
// the unique_ptrs but not the owners, which keeps the roster's pointers valid.
Owner* Team::adopt(std::unique_ptr<Owner> owner, TeamMember* provider) {
  if (!owner) return nullptr;
  Owner* o = owner.get();
  o->team = this;
  owners.push_back(o);
  made_.emplace_back(std::move(owner), provider);
  return o;
}

// Looks the owner up by address alone. The old owner stays in made_, so pointers to it remain
// good, and the fresh one is recorded with the same person, so it can be recreated in turn.
Owner* Team::recreateOwner(const Owner* owner) {
  const auto it =
      std::find_if(made_.begin(), made_.end(), [owner](const auto& m) { return m.first.get() == owner; });
  if (it == made_.end() || it->second == nullptr) return nullptr;
  // Copied out first, since the emplace_back below may reallocate made_ and invalidate the
  // iterator.
  TeamMember* provider = it->second;
  std::unique_ptr<Owner> fresh = provider->createOwner(fight, *teamType);
  if (!fresh) return nullptr;
  Owner* o = fresh.get();
  o->team = this;
  // Not a roster entry of its own: the roster keeps one owner per person.
  made_.emplace_back(std::move(fresh), provider);
  return o;
}

Team& Team::ssetOpeningEvent(EventFactory f) {
  openingEvent = std::move(f);
  return *this;
}
Team& Team::ssetEndingEvent(EventFactory f) {
  endingEvent = std::move(f);
  return *this;
}
Team& Team::ssetAquireFlags(StoryFlags flags) {
  aquireFlags = std::move(flags);
  return *this;
}
Team& Team::ssetAquirePersonMap(ChanceMap map) {
  aquirePersonMap = std::move(map);
  return *this;
}
Team& Team::ssetAquireSkillMap(ChanceMap map) {
  aquireSkillMap = std::move(map);
  return *this;
}
Team& Team::setBgm(const render::BgmLibraryKey* bgm, const render::BgmLibraryKey* annihilatedBgm) {
  bgmSoundKey = bgm;
  annihilatedBgmSoundKey = annihilatedBgm;
  return *this;
}

// The state gets only a plain pointer to this team; TeamState::of then moves the team into the
// state to keep it alive.
std::unique_ptr<TeamState> Team::createState() {
  return std::make_unique<TeamState>(this, fight);
}

std::unique_ptr<FighterTeam> FighterTeam::team(Fight* fight, std::span<TeamMember* const> providers,
                                               std::int32_t tagNum, const TeamType& teamType,
                                               bool deadWaitingUntilAllStagingOwnerIsDead) {
  return std::make_unique<FighterTeam>(fight, providers, tagNum, teamType,
                                       deadWaitingUntilAllStagingOwnerIsDead);
}

std::unique_ptr<FighterTeam> FighterTeam::bossTeam(
    Fight* fight, std::span<TeamMember* const> userPersons, std::int32_t tagNum, EventFactory openingEvent,
    EventFactory endingEvent, const render::BgmLibraryKey* bgmSoundKey,
    const render::BgmLibraryKey* annihilatedBgmSoundKey, StoryFlags aquireFlags, ChanceMap aquirePersonMap,
    ChanceMap aquireSkillMap, const TeamType& teamType, bool deadWaitingUntilAllStagingOwnerIsDead) {
  auto t = team(fight, userPersons, tagNum, teamType, deadWaitingUntilAllStagingOwnerIsDead);
  t->ssetOpeningEvent(std::move(openingEvent))
      .ssetEndingEvent(std::move(endingEvent))
      .ssetAquireFlags(std::move(aquireFlags))
      .ssetAquirePersonMap(std::move(aquirePersonMap))
      .ssetAquireSkillMap(std::move(aquireSkillMap))
      .setBgm(bgmSoundKey, annihilatedBgmSoundKey);
  return t;
}

std::unique_ptr<Team> FighterTeamProvider::createTeam(Fight* fight, std::int32_t tagNum) const {
  const std::vector<TeamMember*> persons = providers();
  // The pack's events and rewards are copied, so the provider can build another team from them
  // later.
  if (const BossPackInfo* boss = bossPack()) {
    return FighterTeam::bossTeam(fight, persons, tagNum, boss->openingEvent, boss->endingEvent, bgmSoundKey,
                                 annihilatedBgmSoundKey, boss->aquireFlags, boss->aquirePersonMap,
                                 boss->aquireSkillMap, teamType(), true);
  }
  return FighterTeam::team(fight, persons, tagNum, teamType(), false);
}

}  // namespace fight
