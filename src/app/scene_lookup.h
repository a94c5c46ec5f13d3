#pragma once
// The window's screens that are still built here ask a built table for its widgets by name and
// show their English labels as the rooms of ui/ do (ui/framework/window_scene.h).
#include "ui/framework/window_scene.h"

namespace app {

using Pages::EnglishLabel;
using Pages::labelInEnglish;
using Pages::widget;

}  // namespace app
