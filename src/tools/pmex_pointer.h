#pragma once
// PmexPointer: the mouse over the pose editor's page, as the pointer router hands it to the
// page's object (platform/pointer_router.h): presses and releases of the primary button since the
// editor last read them, and the pointer's last place (at the press, then along the drag). The
// page's buttons lie over it and keep their own presses.
#include "platform/component.h"
#include "platform/pointer_events.h"
#include "tools/mouse_state.h"

namespace Pages {

class PmexPointer final : public plat::Component, public plat::PointerHandler, public MouseInput {
 public:
  bool buttonWentDown() const override { return wentDown_; }
  bool buttonWentUp() const override { return wentUp_; }
  arithmetic::Dim3 pointer() const override { return {x_, y_, 0.0}; }
  void frameRead() override { wentDown_ = wentUp_ = false; }

  void onPointerDown(const plat::PointerEventData& e) override {
    at(e);
    wentDown_ = true;
  }
  void onPointerUp(const plat::PointerEventData& e) override {
    at(e);
    wentUp_ = true;
  }
  void onBeginDrag(const plat::PointerEventData& e) override { at(e); }
  void onDrag(const plat::PointerEventData& e) override { at(e); }

 private:
  void at(const plat::PointerEventData& e) {
    x_ = e.x;
    y_ = e.y;
  }
  bool wentDown_ = false;
  bool wentUp_ = false;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace Pages
