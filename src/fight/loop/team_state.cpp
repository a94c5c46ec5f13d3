#include "fight/loop/team_state.h"

#include <algorithm>

#include "core/truncate.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "fight/loop/team.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"

namespace fight {

namespace {

bool isChallengeFight(const Fight* fight) {
  return fight && fight->facilitator && fight->facilitator->fightMode == &FightMode::CHALLENGE_MODE;
}

}  // namespace

TeamState::TeamState(Team* team, Fight* fight) : team(team), fight(fight) {
  if (team) {
    remainings = team->owners;
    all = team->owners;
    // Every owner may stand and fall once: a fall in a steady fight grows neither list.
    stagings.reserve(team->owners.size());
    deads.reserve(team->owners.size());
  }
}

std::unique_ptr<TeamState> TeamState::of(std::unique_ptr<Team> team) {
  auto state = team->createState();
  state->ownedTeam_ = std::move(team);
  return state;
}

TeamState::~TeamState() = default;

void TeamState::run() {
  const std::int32_t now = frame++;
  if (now % 10 != 8) return;
  if (!openingEventIsEnd && team->openingEvent) {
    if (FightEventManager* events = fight ? fight->facilitator->eventManager.get() : nullptr)
      events->registRequests(team->openingEvent(EventArg(fight)));
    openingEventIsEnd = true;
  }
  if (!initBgmChanged && team->bgmSoundKey) {
    switchBgm(*team->bgmSoundKey);
    initBgmChanged = true;
  }
  checkAndSupply();
  if (!annihilated()) return;
  if (!endingEventIsEnd && team->endingEvent) {
    if (FightEventManager* events = fight ? fight->facilitator->eventManager.get() : nullptr)
      events->registRequests(team->endingEvent(EventArg(fight)));
    endingEventIsEnd = true;
    grantRewards();
  }
  if (!annihilatedBgmChanged && team->annihilatedBgmSoundKey) {
    switchBgm(*team->annihilatedBgmSoundKey);
    annihilatedBgmChanged = true;
  }
}

void TeamState::switchBgm(const render::BgmLibraryKey& key) {
  if (FacilitatorPage* page = fight ? fight->page() : nullptr) page->playBgm(key, 1.0, 0.9);
}

// Every chance is drawn, whether or not the item exists: the draws of one
// fight stay the same whatever the item library holds.
void TeamState::grantRewards() {
  TransactionUser* user = fight ? fight->txUser() : nullptr;
  if (user == nullptr || fight->context == nullptr) return;
  plat::Random& random = fight->context->random();
  if (!team->aquireFlags.empty()) user->storyFlagsDone(team->aquireFlags);
  for (const auto& [personKey, chance] : team->aquirePersonMap) {
    const int r = random.range(0, 100);
    if (chance > r) user->usePersonItem(personKey);
  }
  for (const auto& [skillKey, chance] : team->aquireSkillMap) {
    const int r = random.range(0, 100);
    if (chance > r) user->useSkillItem(skillKey);
  }
}

std::vector<Owner*> TeamState::allOwnersStream() const {
  std::vector<Owner*> result;
  result.reserve(stagings.size() + remainings.size() + deads.size());
  result.insert(result.end(), stagings.begin(), stagings.end());
  result.insert(result.end(), remainings.begin(), remainings.end());
  result.insert(result.end(), deads.begin(), deads.end());
  return result;
}

std::int32_t TeamState::memberNum() const {
  return static_cast<std::int32_t>(stagings.size() + remainings.size() + deads.size());
}

std::int32_t TeamState::stagingAndAliveCount() const {
  return static_cast<std::int32_t>(
      std::count_if(stagings.begin(), stagings.end(), [](const Owner* o) { return o && !o->deadState; }));
}

bool TeamState::allStagingsDeadWaiting() const {
  return std::all_of(stagings.begin(), stagings.end(),
                     [](const Owner* o) { return o && o->isDeadWaiting(); });
}

bool TeamState::notEnoughStaging() const {
  if (team->isZako()) return stagingAndAliveCount() < team->tagNum;
  return static_cast<std::int32_t>(stagings.size()) < team->tagNum;
}

void TeamState::checkAndSupply() {
  if (!notEnoughStaging() || remainings.empty()) return;
  staging(remainings.front());
  if (team->isZako()) {
    if (FacilitatorPage* page = fight ? fight->page() : nullptr) page->zakoChanged();
  }
}

void TeamState::staging(Owner* owner) {
  std::erase(remainings, owner);
  stagings.push_back(owner);
  if (owner && team->isFighterTeam()) placeAtEntry(*owner);
}

// The entry points: the player side from the left edge facing right,
// free-battle players in rows of four (2500 apart, the rows 1000 apart in
// depth, alternately facing right and left), a challenge's enemies around
// the middle and everybody else from the right edge, facing left.
void TeamState::placeAtEntry(Owner& owner) {
  if (!fight || !fight->worldState || !fight->context || !owner.spaceState) return;
  const WorldState& world = *fight->worldState;
  plat::Random& random = fight->context->random();
  const auto randomDepth = [&] {
    return static_cast<double>(
        random.range(core::truncToInt(world.topLimit()), core::truncToInt(world.bottomLimit())));
  };
  if (team->teamType == nullptr) return;
  const TeamType& type = *team->teamType;
  double x = 0;
  double y = 0;
  bool left = true;
  if (type.isQuestOrChallengeOrDemoPlayer()) {
    x = world.leftLimit() + 200 + random.range(0, 500);
    y = randomDepth();
    left = false;
  } else if (type.isFreeBattleFighter()) {
    const std::int32_t i = teamIndexForFreeBattle;
    x = world.leftLimit() + 200 + ((i - 1) % 4) * 2500;
    y = world.topLimit() + 100 + ((i - 1) / 4) * 1000;
    left = i % 2 == 0;
  } else if (isChallengeFight(fight)) {
    x = world.xCenter() - random.range(-2000, 2000);
    y = randomDepth();
  } else {
    x = world.rightLimit() - 200 - random.range(0, 500);
    y = randomDepth();
  }
  MoveState& move = owner.spaceState->moveState;
  move.reserveCoord = arithmetic::Dim3(x, y, 0);
  move.reserveDir = Direction(left);
}

// In a challenge fight a minor enemy that is out comes round again at the end
// of the queue, as a fresh owner of the same person: the fallen one has its
// death state for good and would stand on stage dead. A free-battle team that
// has nobody left on stage takes the place behind every team still standing.
void TeamState::dead(Owner* owner) {
  std::erase(stagings, owner);
  std::erase(remainings, owner);
  bool cycled = false;
  if (isChallengeFight(fight) && team->isZako()) {
    Owner* fresh = owner && owner->deadState ? team->recreateOwner(owner) : nullptr;
    remainings.push_back(fresh ? fresh : owner);
    std::erase(deads, owner);
    cycled = true;
  }
  if (!cycled) deads.push_back(owner);
  if (team->isFreeBattleFighter() && stagings.empty() && fight && fight->worldState) {
    std::int32_t standing = 0;
    for (const TeamState* ts : fight->worldState->playerTeamStates()) {
      if (ts && !ts->stagings.empty()) ++standing;
    }
    rankingForFreeBattle = 1 + standing;
  }
}

void TeamState::change(Owner* from, Owner* to) {
  std::erase(stagings, from);
  remainings.push_back(from);
  std::erase(remainings, to);
  stagings.push_back(to);
}

}  // namespace fight
