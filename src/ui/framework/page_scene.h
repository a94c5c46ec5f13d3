#pragma once
// The page framework over a scene built from data (platform/scene_spec.h): the page manager
// takes every page object the scene names (by the object's name, page_object.h), and every
// button's click handler name is bound to a handler of the page that holds the button (the
// nearest object above it, itself included, that carries a KelvanePage), or else to one of the
// page manager's routes and dialog operations by its name (ViewManager::routes: "goPreviousPage",
// "flagCheckAndGoAgreementOrMainMenu", "closeNewsDialog" ...).
//
// A name found nowhere is a fault of the scene data: bindPageScene throws std::invalid_argument
// naming the button and the handler, so a broken table is caught by the first test that builds
// it, not by a click that silently does nothing.
#include "platform/scene_spec.h"

namespace Pages {

class ViewManager;

void bindPageScene(const plat::BuiltScene& scene, ViewManager& vm);

}  // namespace Pages
