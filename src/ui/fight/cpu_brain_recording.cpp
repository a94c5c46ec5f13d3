/*
 * Keeps one recorder attached to the fighter in the first free-battle slot. The slots are read
 * from the team states, compared with those of the last check, and a change with both slots held
 * brings a new recorder. The recorder is owned here while the fighter has only a plain pointer to
 * it.
 */
#include "ui/fight/cpu_brain_recording.h"

#include <algorithm>

#include "fight/loop/fight.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_brain_fight.h"
#include "input/cpu_brain_fight.h"
#include "input/cpu_brain_register.h"

namespace Pages {

CpuBrainRecording::CpuBrainRecording() = default;
CpuBrainRecording::~CpuBrainRecording() = default;

CpuBrainRecording::Slots CpuBrainRecording::slotsOf(const fight::Fight& f) {
  Slots slots;
  fight::WorldState* world = f.worldState.get();
  if (world == nullptr) return slots;
  for (fight::TeamState* ts : world->playerTeamStates()) {
    const std::int32_t index = ts->teamIndexForFreeBattle;
    if (index != 1 && index != 2) continue;
    fight::Owner* fighter = nullptr;
    bool dead = false;
    if (ts->stagings.size() == 1) fighter = ts->stagings.front();
    // Read after the stage, so a single fallen fighter takes the slot even when another stands on
    // stage.
    if (ts->deads.size() == 1) {
      fighter = ts->deads.front();
      dead = true;
    }
    (index == 1 ? slots.first : slots.second) = fighter;
    (index == 1 ? slots.firstDead : slots.secondDead) = dead;
  }
  return slots;
}

bool CpuBrainRecording::check(const fight::Fight& f, const Slots& now) {
  if (now == slots_) return false;
  const Slots before = slots_;
  // Stored before the test for empty slots, so a slot that empties and is then refilled by the
  // same fighter counts as changed and brings a fresh recorder.
  slots_ = now;
  if (now.first == nullptr || now.second == nullptr) return false;
  // A fighter that leaves the first slot while it stays in the fight lets go of the recorder
  // about to be replaced.
  if (recorder_ && before.first && before.first != now.first &&
      before.first->cpuBrainRegister == recorder_.get()) {
    const auto& owners = f.owners();
    if (std::find(owners.begin(), owners.end(), before.first) != owners.end())
      before.first->cpuBrainRegister = nullptr;
  }
  recorder_ =
      std::make_unique<input::CpuBrainRegister>(*now.first, now.second, fight::OwnerBrainFight::instance());
  now.first->cpuBrainRegister = recorder_.get();
  return true;
}

void CpuBrainRecording::recordInto(const input::ControllerServices& game, input::LegacyLog& log) {
  // A copy, so that pointing its log elsewhere leaves the game's own services as they are.
  into_ = std::make_unique<input::ControllerServices>(game);
  into_->legacyCpuBrainLog = &log;
}

const input::ControllerServices* CpuBrainRecording::controllerServices(
    const input::ControllerServices* game) const {
  return into_ ? into_.get() : game;
}

void CpuBrainRecording::forget() {
  // into_ is kept: a log set by recordInto also serves the next fight.
  slots_ = {};
  recorder_.reset();
}

}  // namespace Pages
