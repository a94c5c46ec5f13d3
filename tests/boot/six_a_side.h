#pragma once
// A crowded fight of CPU fighters at close quarters, for the tests and benchmarks that need
// fighters striking each other: the quest's party and its minor-enemy pack, six a side, all on
// the CPU brain, which plays from the log the game's recorder took (assets/logSave/
// recorded_log.txt) instead of the untrained one the game ships, so that it attacks. The two
// sides are stood face to face once on stage, so that blows land from then on rather than
// after the brains have closed in from the entry points.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "booted_game.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "input/legacy_log.h"

namespace boottest {

constexpr std::int32_t kSixASide = 6;

// Fills the system object's CPU brain log from the recorded log; false when it cannot be read
// or is refused.
inline bool trainCpuBrain(BootedGame& game) {
  std::ifstream in(std::filesystem::path(VOP_SOURCE_DIR) / "assets" / "logSave" / "recorded_log.txt");
  std::stringstream text;
  text << in.rdbuf();
  return in && game.zorq->legacyCpuBrainLog.loadText(text.str()) ==
                   static_cast<std::size_t>(input::LegacyLog::TEXT_FIELDS);
}

// The same crowd with `side` fighters a side (the benchmarks compare 6 and 24).
inline std::unique_ptr<sys::DirectFight> sixASide(BootedGame& game, std::uint64_t seed,
                                                  std::int32_t side = kSixASide) {
  return game.fight(fight::FightMode::QUEST, seed, sys::FightControl::CPU, side);
}

// Each fighter of the player side a little left of its opponent, facing it, pair by pair down
// the lane, in the middle of the stage. A bigger crowd stands in blocks of six pairs spread
// along the stage, each block as crowded as the six-a-side fight, so that a fighter meets as
// many others in a crowd of any size.
inline void faceToFace(sys::DirectFight& df) {
  const auto& owners = df.ownersOnStage();
  if (owners.empty()) return;
  const fight::WorldState& world = *df.fight().worldState;
  const double midX = (world.leftLimit() + world.rightLimit()) / 2;
  const double lane = world.bottomLimit() - world.topLimit();
  const std::int32_t party = owners.front()->team->teamGroupNo;
  std::array<int, 2> count{};
  for (const fight::Owner* o : owners) ++count[o->team->teamGroupNo == party ? 0 : 1];
  const int blocks = (std::max(count[0], count[1]) + kSixASide - 1) / kSixASide;
  std::array<int, 2> placed{};
  for (fight::Owner* o : owners) {
    const int side = o->team->teamGroupNo == party ? 0 : 1;
    const int place = placed[side]++;
    const int block = place / kSixASide;
    const double x = blocks <= 1 ? midX
                                 : world.leftLimit() + (world.rightLimit() - world.leftLimit()) * (block + 0.5) / blocks;
    const double y = world.topLimit() + lane * (place % kSixASide + 0.5) / kSixASide;
    o->spaceState->p = arithmetic::Dim3(side == 0 ? x - 90 : x + 90, y, 0);
    o->spaceState->dir.isLeft = side == 1;
  }
}

}  // namespace boottest
