#pragma once
// FadeManager: the owner of the full-screen fade overlay (platform/fade_overlay.h). Its one
// operation runs an action behind the overlay: cover, run the action at full cover, uncover.
//
// A cover started by another change meanwhile stops this one's cover together with its
// follow-up: the action then never runs, and fadeAction ends in that frame (the later change
// has taken over the overlay).
#include <functional>

#include "platform/component.h"
#include "platform/task.h"

namespace plat {
class FadeOverlay;
}

namespace Pages {

class FadeManager : public plat::Component {
 public:
  // The overlay, set in the scene.
  plat::FadeOverlay* fade = nullptr;

  // Ends once the action has run at full cover (the uncover then runs on alone), or once a
  // later cover or uncover has stopped this cover.
  plat::Task<> fadeAction(std::function<void()> action, float time);
};

}  // namespace Pages
