/*
 * Plays a fighter by drawing choices from logged counts and turning them into keys. Each refresh
 * first runs thinking, which picks a target and, on even fight frames, redraws attack, stance and
 * direction for the present situation. Then cpuInput builds the frame's key set from those
 * choices, the target's offset and the hold counts. The choices stay in members, so odd frames act
 * on the last draw. An owner must be bound before a refresh.
 */
#include "input/cpu_brain_controller.h"

#include "core/exceptions.h"
#include "input/controller_supplier.h"

namespace input {

namespace {

using K = Controller::Key;
constexpr double V = LegacyLog::MOVE_V;

}  // namespace

CpuBrainController& CpuBrainController::bindOwner(const KeyOwner& o, const CpuBrainFight& f) {
  owner = &o;
  fight = &f;
  // A fight that gives no level leaves CPUlevel as it was.
  if (const std::optional<std::int32_t> level = f.cpuLevel(o)) CPUlevel = *level;
  return *this;
}

Tree::FrameProceeder* CpuBrainController::ggetFrameProceeder() {
  return owner ? fight->frameProceeder(*owner) : nullptr;
}

void CpuBrainController::keyStateReleased() {
  owner = nullptr;
  aimFob = nullptr;
  // Comes last, since a supplier that keeps its controllers may drop this one here.
  if (controllerSupplier) controllerSupplier->released(*this);
}

void CpuBrainController::routineUpdate() {
  if (!owner) throw core::IllegalStateException("the CPU brain controller has no owner");
  thinking();
  inputKeys = cpuInput();
}

// Scales a random number to the total s, along which the caller lays its counts end to end: s 40
// and u 2500 give 10. A total of 0 gives 0 and draws no random number.
double CpuBrainController::drawPoint(std::int32_t s) {
  const int u = s != 0 ? fight->rnd(*owner, 0, 10000) : 0;
  return u / 10000.0 * s;
}

void CpuBrainController::thinking() {
  const std::int32_t cond = fight->condition(*owner);
  const ControllerServices* services = fight->services(*owner);
  const LegacyLog* log = services ? services->legacyCpuBrainLog : nullptr;
  const std::int32_t fightFrame = fight->fightFrame(*owner);

  if (!aimFob || fightFrame % 5 == 0) aimFob = fight->nearestOtherTeamFighter(*owner);
  if (!aimFob || fightFrame % 2 != 0) return;

  const LegacySituation s =
      LegacyLog::situationOf(cond, fight->vecTo(*owner, *aimFob), fight->velocity(*owner).x());
  const LegacyLog::SituationView row = log ? log->situation(s) : LegacyLog::SituationView();
  auto count = [&row](std::int32_t logType) { return row.count(logType); };
  auto sum = [&row](std::int32_t group) { return row.sum(group); };

  // Attack.
  double k = drawPoint(sum(0));
  if (0 <= k && k < count(0)) {
    CPUbrain_ATK = 0;
    CPUbrain_AorB = fight->rnd(*owner, 0, 2);
  } else {
    CPUbrain_ATK = 1;
  }

  // Stance.
  k = drawPoint(sum(1));
  const double c2 = count(2), c3 = count(3), c4 = count(4);
  // Counts 5, 3 and 2 give stance 0 below 5, stance 1 from 5 and stance 2 from 8 up to 10. With
  // all counts 0, k is 0 and the stance is 1.
  if (c2 + c3 <= k && k < c2 + c3 + c4) {
    CPUbrain_SDJ = 2;
  } else if (k < 0) {
    CPUbrain_SDJ = 1;
  } else if (k < c2) {
    CPUbrain_SDJ = 0;
  } else {
    CPUbrain_SDJ = 1;
  }

  // Direction.
  k = drawPoint(sum(2));
  CPUbrain_DIR = 0;
  double from = 0;
  for (std::int32_t code = 0; code <= 8; ++code) {
    // Counts 3, 0 and 5 put k 4 in code 2, whose stretch runs from 3 to 8. A count of 0 makes an
    // empty stretch that no k falls in.
    const double to = from + count(LegacyLog::DIR_LOGTYPE_BASE + code);
    if (from <= k && k < to) {
      CPUbrain_DIR = code;
      break;
    }
    from = to;
  }
}

ControllerKeySet CpuBrainController::cpuInput() {
  ControllerKeySet keys;
  const std::int32_t cond = fight->condition(*owner);
  const std::int32_t actFrame = fight->actionFrame(*owner);
  const bool left = owner->isLeft();
  const double f = left ? -1 : 1;
  const K& attackKey = CPUbrain_AorB == 1 ? K::B : K::A;
  // The key state the hold counts are read from, asked once: nothing here changes it.
  const KeyStateView* const held = owner->ggetKeyState();
  const auto chargeOf = [held](const K& key) { return held ? held->charge(key.index()) : 0; };

  if (!aimFob) {
    if (fight->indexAsPlayer(*owner) >= 0 && fight->bossCompleted(*owner)) {
      // The course step is won: walk out to the right, letting go now and then so that a
      // standing fighter walks instead of breaking into a run, and at the wall.
      keys.add(K::RIGHT);
      if (cond == 0 && chargeOf(K::RIGHT) >= 2) keys.remove(K::RIGHT);
      if (fight->isRightLimit(*owner) && chargeOf(K::RIGHT) >= 32) keys.remove(K::RIGHT);
      return keys;
    }
    if (fight->aliasName(*owner) == "RUN") keys.add(left ? K::RIGHT : K::LEFT);
    return keys;
  }

  const arithmetic::Dim3 d = fight->vecTo(*owner, *aimFob);
  const double dx = d.x(), dy = d.y();
  const K* toward = dx < 0 ? &K::LEFT : dx > 0 ? &K::RIGHT : nullptr;
  const K* away = dx < 0 ? &K::RIGHT : dx > 0 ? &K::LEFT : nullptr;
  const K* nearKey = dy < 0 ? &K::UP : dy > 0 ? &K::DOWN : nullptr;
  const K* farKey = dy < 0 ? &K::DOWN : dy > 0 ? &K::UP : nullptr;
  auto add = [&](const K* key) {
    if (key) keys.add(*key);
  };
  // Away from a target the fighter faces: C too.
  auto addAway = [&]() {
    add(away);
    if (dx * f > 0) keys.add(K::C);
  };
  switch (CPUbrain_DIR) {
    case 1:
      add(toward);
      break;
    case 2:
      add(toward);
      add(nearKey);
      break;
    case 3:
      add(nearKey);
      break;
    case 4:
      addAway();
      add(nearKey);
      break;
    case 5:
      // With dx 0 there is no away key, so LEFT stands in for it.
      if (dx == 0) {
        keys.add(K::LEFT);
      } else {
        addAway();
      }
      break;
    case 6:
      addAway();
      add(farKey);
      break;
    case 7:
      add(farKey);
      break;
    case 8:
      add(toward);
      add(farKey);
      break;
    default:
      break;
  }

  // Holding rhythm.
  ++CPUheartFrame;
  // Keys already held stay down until the counter reaches 51 - CPUlevel; that frame carries
  // nothing over and restarts the count. At level 41 nine frames carry keys over and the tenth
  // does not; from level 50 up none does.
  if (CPUheartFrame < 51 - CPUlevel) {
    for (const K* key : K::values()) {
      if (chargeOf(*key) >= 1) keys.add(*key);
    }
  } else {
    CPUheartFrame = 0;
  }

  // Stance.
  if (CPUbrain_SDJ == 2) {
    keys.add(K::A);
    keys.add(K::B);
  }
  if (cond == 2 || cond == 3) {
    if (actFrame <= 5 && dx * dx >= (100 * V) * (100 * V)) {
      keys.add(K::A);
      keys.add(K::B);
    }
  } else if (cond == 5) {
    keys.add(K::A);
    keys.add(K::B);
    // At level 41 a key is let go once its hold count reaches 12, even if the stance or the rhythm
    // above added it.
    if (chargeOf(K::A) >= 53 - CPUlevel) keys.remove(K::A);
    if (chargeOf(K::B) >= 53 - CPUlevel) keys.remove(K::B);
  } else if (cond == 0 && CPUbrain_SDJ == 1) {
    // Let go of a held direction so that the next press starts afresh (a double push runs).
    if (chargeOf(K::LEFT) >= 1) keys.remove(K::LEFT);
    if (chargeOf(K::RIGHT) >= 1) keys.remove(K::RIGHT);
  }

  // Attack timing: the frames until the fighter, moving at two units toward its facing, meets
  // the target.
  if (fight->isFighter(*aimFob)) {
    double w = 2 * V * f;
    const double vt = fight->velocity(*aimFob).x();
    // Equal speeds would make the divisor below 0, so w is moved one unit along the facing.
    if (w == vt) w = w + f;
    // Facing right with dx 20 V and a still target, t is 10 and the attack key is due. A negative
    // t means the two are drawing apart.
    const double t = dx / (w - vt);
    if (0 <= t && t <= 15) {
      if (chargeOf(attackKey) > 53 - CPUlevel) {
        keys.remove(attackKey);
      } else {
        keys.add(attackKey);
        // The target is behind but catching up, as with dx -10 V and vt 4 V facing right, where t
        // is 5; the direction keys are swapped to turn towards it.
        if (dx * f < 0) {
          if (left) {
            keys.remove(K::LEFT);
            keys.add(K::RIGHT);
          } else {
            keys.add(K::LEFT);
            keys.remove(K::RIGHT);
          }
        }
      }
    }
  }
  return keys;
}

}  // namespace input
