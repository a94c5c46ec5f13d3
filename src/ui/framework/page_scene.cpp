/*
 * Connects a built scene to the page manager: objects go over first, then buttons get their click
 * listeners. A page's own handler wins over a route of the same name, and a throw leaves the
 * buttons before the faulty one already bound.
 */
#include "ui/framework/page_scene.h"

#include <stdexcept>
#include <string>

#include "platform/scene_object.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/view_manager.h"

namespace Pages {

namespace {

KelvanePage* pageHolding(plat::SceneObject& o) {
  // The walk starts at the object's own transform; the return after the loop serves objects that
  // have no RectTransform.
  for (plat::RectTransform* t = o.getComponent<plat::RectTransform>(); t; t = t->parent())
    if (auto* page = t->object().getComponent<KelvanePage>()) return page;
  return o.getComponent<KelvanePage>();
}

}  // namespace

void bindPageScene(const plat::BuiltScene& scene, ViewManager& vm) {
  for (int i = 0; i < kPageObjectCount; ++i) {
    const auto id = static_cast<PageObject>(i);
    // An id the scene does not name is passed over without an error.
    if (plat::SceneObject* o = scene.find(nameOf(id))) vm.setObject(id, o);
  }
  std::vector<std::pair<std::string_view, std::function<void()>>> routes = vm.routes();
  for (plat::SceneObject* o : scene.objects()) {
    auto* button = o->getComponent<plat::ButtonWidget>();
    if (!button || button->clickHandlerName.empty()) continue;
    const std::string& name = button->clickHandlerName;
    bool bound = false;
    if (KelvanePage* page = pageHolding(*o)) {
      for (auto& [handlerName, handler] : page->handlers()) {
        if (handlerName != name) continue;
        button->addClickListener(std::move(handler));
        bound = true;
        break;
      }
    }
    for (auto it = routes.begin(); !bound && it != routes.end(); ++it) {
      if (it->first != name) continue;
      // Copied, not moved: the one routes list serves all the buttons, and a later one may name
      // the same route.
      button->addClickListener(it->second);
      bound = true;
    }
    if (!bound)
      throw std::invalid_argument("the button " + o->name() + " names the handler " + name +
                                  ", which nothing has");
  }
}

}  // namespace Pages
