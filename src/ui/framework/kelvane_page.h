#pragma once
// KelvanePage: the base of every page and dialog component. At creation it finds the shared
// components by the tags of their objects ("ViewManager", "ZorqSystem", "ViewParam"); in its
// late per-frame hook it applies the refresh rule:
//
//   the page manager's pageUpdateCount differs from this page's nowUpdateCount
//     -> nowUpdateCount = pageUpdateCount; ViewParam::commonUpdates(); pageUpdate()
//
// The late hook runs only while the page's object is active, after every per-frame hook of the
// frame. So a page refreshes once however many changes came in a frame; a page hidden while the
// counter moved refreshes in its first late phase after it is shown again (the page manager
// raises the counter in the step that shows it), before it is first drawn; and an idle page
// costs one comparison a frame. A direct call of pageUpdate leaves nowUpdateCount alone.
//
// Clicks: each page names its handlers (handlers()); the scene's buttons name one by its name,
// and the scene binding (page_scene.h) resolves it through the page that holds the button.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace player {
class AllyPerson;
class User;
}  // namespace player
namespace course {
class Chapter;
class Course;
}  // namespace course

namespace Pages {

class PageSystem;
class RPT;
class ViewManager;
class ViewParam;

class KelvanePage : public plat::Component {
 public:
  using Handler = std::pair<std::string_view, std::function<void()>>;

  PageSystem* ZORQ = nullptr;
  ViewManager* viewManager = nullptr;
  ViewParam* viewParam = nullptr;
  // Set by a derived page once its refresh has prepared its widgets.
  bool componentLoaded = false;
  std::int64_t nowUpdateCount = 0;

  // The page type this page shows.
  virtual const RPT* pageType() const = 0;
  // Rebuilds the page's widgets from the current state.
  virtual void pageUpdate() = 0;
  // The click handlers the scene may name, by name; none by default.
  virtual std::vector<Handler> handlers() { return {}; }

  // ------------------------------------------------------------ shortcuts, read through
  player::User* user() const;
  player::AllyPerson* ups() const;
  std::int32_t coin() const;
  std::int32_t element() const;
  const course::Chapter* world() const;
  const course::Course* course() const;
  bool coinNG(std::int32_t requiredCoinInt) const { return coin() < requiredCoinInt; }
  // The game has no stamina rule; the check is there for the callers that ask.
  bool staminaNG(std::int32_t /*requiredStaminaInt*/) const { return false; }

 protected:
  void onCreate() override;
  void onLateUpdate() final;
  // The derived page's own late work, after the refresh rule.
  virtual void pageLateUpdate() {}
};

}  // namespace Pages
