/*
 * Switches the game's screens by setting page objects active or inactive, and keeps the history
 * that back moves use. A request starts as a task, passes through the fade when there is one, and
 * ends in pageChangeAction, which picks the target, records the page left, adjusts the music and
 * applies the activation. Page objects have to be registered through setObject first, because a
 * target whose object is missing is diverted to the main menu. The loading window and the network
 * dialog are reached through the persistent view, and its absence is tolerated.
 */
#include "ui/framework/view_manager.h"

#include <algorithm>
#include <exception>

#include "core/diag_log.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "platform/widgets.h"
#include "system/lstring.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"

namespace Pages {

ViewManager::ViewManager() : currentPage(&RPT::LOGO) {}

void ViewManager::setObject(PageObject id, plat::SceneObject* o) {
  objects_[static_cast<int>(id)] = o;
  valuesCollected_ = false;
}

// Builds the list lazily in PageObject order, leaving out ids without an object. setObject clears
// the flag, so an object registered late joins on the next call. The reference is to the member
// itself, so a rebuild changes what an earlier caller still holds.
const std::vector<plat::SceneObject*>& ViewManager::values() {
  if (!valuesCollected_) {
    values_.clear();
    for (plat::SceneObject* o : objects_)
      if (o) values_.push_back(o);
    valuesCollected_ = true;
  }
  return values_;
}

void ViewManager::allDisable() {
  for (plat::SceneObject* o : values()) o->setActive(false);
}

plat::TaskHandle ViewManager::pageChangeStartCoroutine(const RPT* toPage, float fadeTime) {
  return startTask(pageChangeCoroutine(toPage, fadeTime));
}

plat::TaskHandle ViewManager::goPreviousPage() {
  return pageChangeStartCoroutine(&RPT::PREVIOUS_PAGE, 0.25f);
}

plat::Task<> ViewManager::pageChangeCoroutine(const RPT* toPage, float fadeTime) {
  // toPage is held as a bare pointer until the cover is complete, so it must outlive the fade.
  // Without a fade manager a positive fadeTime is ignored and the step runs at once.
  if (fadeTime > 0 && fadeManager) {
    auto fade = fadeManager->fadeAction([this, toPage] { pageChangeAction(toPage); }, fadeTime);
    co_await fade;
  } else {
    pageChangeAction(toPage);
    co_await plat::nextFrame();
  }
}

void ViewManager::pageChangeAction(const RPT* toPage) {
  const RPT* target = toPage;
  const bool backMove = toPage == &RPT::PREVIOUS_PAGE;
  if (backMove) {
    const BackFunction back = currentPage->previousPageRPT;
    const RPT* to = back ? back(*this) : nullptr;
    if (!to) {
      engine().log().write("ViewManager: no way back from " + std::string(currentPage->name()));
      return;
    }
    // With history [TITLE] and MAIN_MENU current, this resolves to TITLE and empties the history,
    // so the push further down then stores MAIN_MENU.
    if (to == &RPT::PREVIOUS_PAGE) {
      if (pageHistory.empty()) {
        to = currentPage;
      } else {
        to = pageHistory.back();
        pageHistory.pop_back();
      }
    }
    target = to;
  }
  if (target->content != PageObject::COUNT && !object(target->content)) {
    // A screen this build has not made (the login bonus, the ranking, the character and lottery
    // screens ...): the route goes on as if the player had skipped it, to the main menu, which
    // every such screen leads back to. Only where the main menu is missing too, or is where the
    // player already is, do they stay.
    const RPT* skipTo = &RPT::MAIN_MENU;
    if (!object(skipTo->content) || currentPage == skipTo) {
      engine().log().write("ViewManager: no page for " + std::string(target->name()) + ", staying on " +
                           std::string(currentPage->name()));
      return;
    }
    engine().log().write("ViewManager: no page for " + std::string(target->name()) + ", going on to " +
                         std::string(skipTo->name()));
    target = skipTo;
  }
  if ((!backMove && target != currentPage) || pageHistory.empty()) pageHistory.push_back(currentPage);

  // Has to run before currentPage moves, since both comparisons need the page being left.
  if (audioManager) {
    if (target->bgmSoundKey != currentPage->bgmSoundKey ||
        target->bgmVolumeRate != currentPage->bgmVolumeRate)
      audioManager->PlayBGM(*target->bgmSoundKey, target->bgmVolumeRate, 0.9f);
  }
  const RPT* from = currentPage;
  currentPage = target;

  const std::vector<plat::SceneObject*> required = target->requires_(*this);
  for (plat::SceneObject* o : values()) {
    const bool on = std::find(required.begin(), required.end(), o) != required.end();
    o->setActive(on);
  }
  // The early returns above never get here, so a change that was not made causes no rebuild.
  pageUpdateCount += 1;
  engine().log().write("ViewManager: page " + std::string(from->name()) + " -> " +
                       std::string(target->name()) + (backMove ? " (back)" : ""));
}

plat::TaskHandle ViewManager::loadingStart(plat::Task<> task) {
  return startTask(loadingCoroutine(std::move(task)));
}

plat::Task<> ViewManager::loadingCoroutine(plat::Task<> task) {
  // Released however the task ends: by returning, by throwing, by being cancelled (its handle
  // or its host gone), or with this manager.
  struct Busy {
    ViewManager* vm;
    explicit Busy(ViewManager* vm) : vm(vm) {
      // Two overlapping tasks take the count through 0, 1, 2, 1, 0: the window goes on at the
      // first step and off at the last, and is left alone in between.
      if (vm->loadingTaskNum++ == 0 && vm->persistentView && vm->persistentView->loadingWindow)
        vm->persistentView->loadingWindow->setActive(true);
    }
    ~Busy() {
      if (--vm->loadingTaskNum == 0 && vm->persistentView && vm->persistentView->loadingWindow)
        vm->persistentView->loadingWindow->setActive(false);
    }
  } busy(this);
  co_await task;
}

void ViewManager::openNetworkNgDialog(const sys::Lstring& message) {
  plat::SceneObject* dialog = persistentView ? persistentView->networkNgDialog : nullptr;
  if (!dialog) {
    core::log::write("network: " + message.loc());
    return;
  }
  if (auto* text = dialog->getComponent<plat::RichTextWidget>()) text->setText(message.loc());
  dialog->setActive(true);
}

void ViewManager::closeNetworkNgDialog() {
  if (plat::SceneObject* dialog = persistentView ? persistentView->networkNgDialog : nullptr)
    dialog->setActive(false);
}

}  // namespace Pages
