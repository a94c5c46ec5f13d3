/*
 * Builds the two actions of a field object, lying still and being thrown, and keeps them under
 * their keys. load makes the pieces and wraps each row in a registration task; running a task
 * hands the finished action to the kind, and actReg takes it into the library. act then finds rows
 * by key name. The kind must be set in ft before load starts.
 */
#include "actions/rows/weapon_action_library.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "actions/pieces/markinger.h"
#include "body/joint_library.h"
#include "core/exceptions.h"
#include "fight/hits/away.h"
#include "fight/hits/hit.h"
#include "fight/hits/hit_area_calculator.h"
#include "fight/hits/joint_stick_area_calculator.h"
#include "fight/movement/move.h"
#include "fight/owner/owner.h"
#include "fight/hits/power.h"
#include "fight/movement/speed.h"
#include "fight/movement/speed_after_hit.h"
#include "system/tree_loader_ext.h"

namespace actions {

namespace {

using body::JointLibraryKey;
using fight::AwayLevel;
using fight::HitAreaSize;
using fight::SpeedBase;
using fight::SpeedType;
using Hits::Hit;
using Hits::HitFunction;
using OwnerState::Markinger;
using OwnerState::SpotSupplierWithJudge;

// Lying still: the weapon's knee box bends back whoever touches it, from the
// frame its holder raises the label "ki002" for 64 frames (0 to 63).
std::unique_ptr<Markinger> stayMarker() {
  auto hit = Hit::hit(
      fight::Power::pow(1, 1, 1),
      fight::StaticAway::sAway(AwayLevel::BEND_BACK, fight::SpeedWithBase::speed(SpeedBase::zzz(), 1, 0, 1)),
      fight::JointStickAreaCalculator::areaJ(HitAreaSize::L_800, &JointLibraryKey::KNEE_R),
      HitFunction::func([](fight::Owner&, const Hits::HitSpotView& spot) { return spot.frame > 63; }));
  return Markinger::markinger(SpotSupplierWithJudge::hitspot("ki002", std::move(hit)));
}

// The throw: the weapon leaves forward and up, striking on the action's first
// two frames; a spot lives until something ends it (its own death rule never
// holds), and a landed strike bounces the weapon off its victim.
std::unique_ptr<fight::Move> throwMove() {
  auto move = fight::Move::move();
  // The throw needs this move because its strike has to travel: 5 along x and 1 along z. The lying
  // action is registered without a move.
  move->v0xz(5, 1, SpeedType::SET, SpeedType::SET);
  return move;
}

std::unique_ptr<Markinger> throwMarker() {
  auto hit = Hit::hit(fight::Power::pow(2, 1, 2),
                      fight::StaticAway::sAway(AwayLevel::FINISH_AWAY,
                                               fight::SpeedWithBase::speed(SpeedBase::zzz(), 3, 0, 2)),
                      fight::JointStickAreaCalculator::areaJ(HitAreaSize::L_800, &JointLibraryKey::KNEE_R),
                      fight::SpeedAfterHit::afterSpeed(SpeedBase::zzz(), 3, 0, 3,
                                                       &fight::SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION),
                      HitFunction::func([](fight::Owner&, const Hits::HitSpotView&) { return false; }));
  // The spot is opened by a test on the owner instead of a label, so the throw does not wait for a
  // holder's motion to raise one as the lying action does.
  return Markinger::markinger(SpotSupplierWithJudge::hitspot(
      [](fight::Owner& o) { return o.isFirstFrameOfAction(); }, std::move(hit)));
}

}  // namespace

const fight::WeaponAction* WeaponActionLibrary::act(std::string_view key) const {
  // Rows are stored by key object, so the name is resolved first; an unknown name returns before
  // the library is searched.
  const Key* k = Key::valueOf(key);
  return k ? get(k) : nullptr;
}

void WeaponActionLibrary::actReg(std::unique_ptr<fight::WeaponAction> action) {
  // Checked while action still owns the object: if this throws, the refused action is destroyed
  // with the parameter and the library is unchanged.
  auto* weapon = dynamic_cast<WeaponAction*>(action.get());
  if (weapon == nullptr || weapon->weaponKey == nullptr)
    throw core::IllegalArgumentException("a weapon action library takes only weapon actions with a key");
  // Ownership is given up only after the check and taken again in the next statement through the
  // derived pointer, so the object is never left without an owner or with two.
  action.release();
  set(weapon->weaponKey, std::unique_ptr<WeaponAction>(weapon));
}

plat::Task<> WeaponActionLibrary::load() {
  if (ft == nullptr)
    throw core::IllegalStateException("a weapon action library without its field-object kind");
  std::vector<plat::Task<>> tasks;
  tasks.push_back(WeaponAction::regAct(ft, &Key::STAY, stayMarker()));
  // The pieces are sorted by kind, so the move and the marker could be given in either order.
  tasks.push_back(WeaponAction::regAct(ft, &Key::T_NORMAL, throwMove(), throwMarker()));
  co_await Tree::TreeLoaderExt::ParallelStartTasks(this, std::move(tasks));
}

}  // namespace actions
