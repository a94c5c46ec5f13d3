#pragma once
// ViewManager: the page manager, the one component that decides which page objects are active.
// A page change is one step (pageChangeAction), normally run behind the fade overlay:
//
//   1. back move: a change to PREVIOUS_PAGE asks the current page type's back function; none,
//      or a function that gives none, ends the step with nothing changed; PREVIOUS_PAGE from it
//      pops the history (an empty history stays on the current page)
//   2. history: the current page is pushed when this is not a back move and the target is
//      another page, and whenever the history is empty
//   3. music: the target's piece when it differs, or its volume factor when only that differs
//   4. currentPage = target
//   5. activation: every page object is set active exactly when the target requires it, in
//      the order of values()
//   6. pageUpdateCount += 1: every page now active rebuilds in its next late phase
//
// pageChangeCoroutine runs it behind a fade of fadeTime seconds (cover, step at full cover,
// uncover), or at once with a fadeTime of 0. Nothing queues changes: a cover started by a later
// change stops an earlier one's cover with its follow-up, so the earlier change never happens
// (fade_manager.h). Every change step writes one line to the diagnostic log.
//
// The four counters only ever rise by 1; the save manager compares the two save counters with
// its own copies each frame, and the portfolio dialog the portfolio counter.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/task.h"
#include "platform/task_handle.h"
#include "ui/framework/page_object.h"

namespace plat {
class SceneObject;
}

namespace Pages {

class FadeManager;
class PageAudio;
class PageSystem;
class PersistentView;
class RPT;
class ViewParam;

class ViewManager : public plat::Component {
 public:
  static constexpr const char* kTag = "ViewManager";

  ViewManager();

  const RPT* currentPage;
  PageSystem* ZORQ = nullptr;
  // Pages left by forward changes, the most recent last.
  std::vector<const RPT*> pageHistory;
  FadeManager* fadeManager = nullptr;
  ViewParam* viewParam = nullptr;
  // The music; none: page changes leave the music alone.
  PageAudio* audioManager = nullptr;
  PersistentView* persistentView = nullptr;

  std::int64_t pageUpdateCount = 0;
  std::int64_t localSaveCount = 0;
  std::int64_t remoteAndLocalSaveCount = 0;
  std::int64_t upsPortfolioUpdateCount = 0;
  std::int32_t loadingTaskNum = 0;

  // The page object of an id (null until the scene sets it); set by the scene before the first
  // change.
  plat::SceneObject* object(PageObject id) const { return objects_[static_cast<int>(id)]; }
  void setObject(PageObject id, plat::SceneObject* o);

  // Starts the change task on this manager; with fadeTime 0 the change is made when this
  // returns, with more the cover has begun.
  plat::TaskHandle pageChangeStartCoroutine(const RPT* toPage, float fadeTime);
  plat::Task<> pageChangeCoroutine(const RPT* toPage, float fadeTime);
  void pageChangeAction(const RPT* toPage);
  // The back buttons: a change to PREVIOUS_PAGE behind a 0.25 s fade.
  plat::TaskHandle goPreviousPage();

  // The page objects, collected on the first call; the same list afterwards.
  const std::vector<plat::SceneObject*>& values();
  void allDisable();
  bool initialPageLoaded() const { return pageUpdateCount > 0; }

  // The loading wrapper: runs the task with the persistent view's loading window shown from
  // the start of the first wrapped task to the end of the last, however each one ends.
  plat::Task<> loadingCoroutine(plat::Task<> task);

 private:
  std::array<plat::SceneObject*, kPageObjectCount> objects_{};
  std::vector<plat::SceneObject*> values_;
  bool valuesCollected_ = false;
};

}  // namespace Pages
