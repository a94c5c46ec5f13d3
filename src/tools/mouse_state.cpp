#include "tools/mouse_state.h"

#include "core/dim3_ext.h"
#include "system/const.h"

namespace Pages {

using arithmetic::Dim3;

Dim3 EditorCamera::screenToWorld(const Dim3& p) const {
  // The view's own pixels, then its middle as the origin, height upwards.
  const double viewX = p.x() * 900.0 / screenWidth;
  const double viewY = p.y() * 500.0 / screenHeight;
  const double pixelsPerUnit = 300.0 * Const::Const::azieleMinimizeRatee();
  return Dim3((viewX - 450.0) / pixelsPerUnit, (250.0 - viewY) / pixelsPerUnit, p.z());
}

void MouseState::run() {
  if (input_) {
    // A press and a release within one frame leave the button up.
    if (input_->buttonWentDown()) isClicked = true;
    if (input_->buttonWentUp()) isClicked = false;
  }
  const std::int32_t old = charge;
  charge = isClicked ? old + 1 : 0;
  chargeFormer = old;
  rest = old == 0 ? rest + 1 : 0;
  const Dim3 pointer = input_ ? input_->pointer() : Dim3::ZERO;
  const Dim3 screenPoint = arithmetic::Dim3Ext::add(
      Dim3(pointer.x(), pointer.y(), 0.0), arithmetic::Dim3Ext::multiple(EditorCamera::forward(), 10.0));
  const Dim3 world = camera_.screenToWorld(screenPoint);
  pos = Dim3(world.x() * 300.0, world.y() * 300.0, 0.0);
  if (input_) input_->frameRead();
}

}  // namespace Pages
