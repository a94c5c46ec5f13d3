#pragma once
// The on-screen pad's view of the fight page (input/virtual_controller.h): the page's eleven
// touch buttons (A, B, AB and the eight-way pad), read through their touched flags. The fight
// page owns it through a shared pointer and hands the controller a weak one; the page's
// destruction ends it, so a controller bound to it sees the page gone.
#include <array>
#include <memory>

#include "input/virtual_controller.h"
#include "platform/component.h"

namespace plat {
class ButtonWidget;
}

namespace Pages {

class VirtualButtons final : public input::VirtualButtonPage {
 public:
  // Null entries count as never touched.
  explicit VirtualButtons(std::array<plat::ButtonWidget*, input::VIRTUAL_BUTTON_COUNT> buttons)
      : buttons_(buttons) {}

  bool touched(input::VirtualButton button) const override;
  bool pageExists() const override { return exists_; }
  // The page has been destroyed: nothing is read any more.
  void pageDestroyed() {
    exists_ = false;
    buttons_.fill(nullptr);
  }

 private:
  std::array<plat::ButtonWidget*, input::VIRTUAL_BUTTON_COUNT> buttons_;
  bool exists_ = true;
};

// Held by the fight page's object: makes the view at creation and ends it at destruction.
class VirtualButtonsHolder final : public plat::Component {
 public:
  explicit VirtualButtonsHolder(std::array<plat::ButtonWidget*, input::VIRTUAL_BUTTON_COUNT> buttons)
      : view_(std::make_shared<VirtualButtons>(buttons)) {}
  std::weak_ptr<input::VirtualButtonPage> view() const { return view_; }

 protected:
  void onDestroy() override { view_->pageDestroyed(); }

 private:
  std::shared_ptr<VirtualButtons> view_;
};

}  // namespace Pages
