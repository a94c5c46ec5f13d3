/*
 * Looks up the shared components once when a page is created, then refreshes the page when the
 * page manager's update count has moved. The shortcuts read through viewParam on every call, so
 * they follow a changed selection without a refresh, and give null or zero when there is no
 * viewParam or user to read.
 */
#include "ui/framework/kelvane_page.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "player/record/user.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages {

namespace {

template <class T>
T* componentOnTagged(plat::Scene& scene, const char* tag) {
  plat::SceneObject* o = scene.findByTag(tag);
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

void KelvanePage::onCreate() {
  plat::Scene& scene = object().scene();
  viewManager = componentOnTagged<ViewManager>(scene, ViewManager::kTag);
  ZORQ = componentOnTagged<PageSystem>(scene, "ZorqSystem");
  viewParam = componentOnTagged<ViewParam>(scene, ViewParam::kTag);
}

void KelvanePage::onLateUpdate() {
  if (viewManager && viewManager->pageUpdateCount != nowUpdateCount) {
    // Stored before the refresh, so if commonUpdates or pageUpdate raises the count, the
    // difference remains and the page refreshes again in its next late hook.
    nowUpdateCount = viewManager->pageUpdateCount;
    if (viewParam) viewParam->commonUpdates();
    pageUpdate();
  }
  pageLateUpdate();
}

player::User* KelvanePage::user() const {
  return viewParam ? viewParam->user() : nullptr;
}

player::AllyPerson* KelvanePage::ups() const {
  return viewParam ? viewParam->selectedUps() : nullptr;
}

std::int32_t KelvanePage::coin() const {
  const player::User* u = user();
  return u ? u->asset.money : 0;
}

std::int32_t KelvanePage::element() const {
  const player::User* u = user();
  return u ? u->asset.element() : 0;
}

const course::Chapter* KelvanePage::world() const {
  return viewParam ? viewParam->selectedWorld() : nullptr;
}

const course::Course* KelvanePage::course() const {
  return viewParam ? viewParam->selectedCourse() : nullptr;
}

}  // namespace Pages
