#pragma once
// PointerShield: takes the pointer over its object's rectangle and does nothing with it. A
// dialog's root holds one, so that a press on the dialog's background or on one of its labels
// never reaches the page beneath (the pointer router hands a press to the topmost object that
// takes pointers).
#include "platform/component.h"
#include "platform/pointer_events.h"

namespace plat {

class PointerShield : public Component, public PointerHandler {};

}  // namespace plat
