#include "app/desktop_effects.h"

#include <algorithm>
#include <memory>

#include "body/solved_pose.h"
#include "core/diag_log.h"
#include "core/dim3_ext.h"
#include "render/camera_r.h"
#include "system/const.h"

namespace app {

arithmetic::Dim3 DesktopEffects::Holder::jointLandFixedCoord(const body::JointLibraryKey* joint) const {
  if (!pose || !joint) return at;
  return arithmetic::Dim3Ext::add(arithmetic::Dim3Ext::add(at, origin), pose->coord(joint));
}

void DesktopEffects::appendFires(const Aura::EffectCreatorPack& pack) {
  for (const Aura::EffectCreator& creator : pack.effectCreators) {
    if (creator.effect() == nullptr) {
      core::log::write("no effect \"" + creator.effectKey + "\": its firing is counted as done");
      continue;
    }
    fires_.push_back(Fire{&creator});
  }
}

void DesktopEffects::run(const body::SolvedPose* pose, double screenX, double floorY, double originY) {
  // The world point shown at (screenX, floorY), on the floor: the inverse of the camera's
  // getDrawPos with a height of 0. The pose's origin stands originY above it on the screen.
  const double rate = Const::Const::azieleMinimizeRatee();
  holder_.at = arithmetic::Dim3(camera_->roiLT.x() + screenX / rate, camera_->roiLT.z() + floorY / rate, 0.0);
  holder_.origin = arithmetic::Dim3(0.0, 0.0, (floorY - originY) / rate);
  holder_.pose = pose;
  // The previews' firings ask no condition: one effect a frame until the count is reached.
  for (Fire& f : fires_) {
    effects_.list().push_back(
        std::make_shared<Aura::EffectState>(*f.creator, camera_, &holder_, nullptr, nullptr, keys_));
    ++f.appliedNum;
  }
  std::erase_if(fires_, [](const Fire& f) { return f.appliedNum >= f.creator->applyNum; });
  effects_.runAndRunChildren();
}

}  // namespace app
