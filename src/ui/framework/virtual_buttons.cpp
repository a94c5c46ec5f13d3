/*
 * The button's enum value is its array index; both guards run before the widget is read.
 */
#include "ui/framework/virtual_buttons.h"

#include "platform/widgets.h"

namespace Pages {

bool VirtualButtons::touched(input::VirtualButton button) const {
  const plat::ButtonWidget* b = buttons_[static_cast<std::size_t>(button)];
  return exists_ && b && b->touched;
}

}  // namespace Pages
