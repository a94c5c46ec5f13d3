#include "ui/framework/fade_manager.h"

#include <memory>
#include <stdexcept>

#include "platform/fade_overlay.h"
#include "platform/waits.h"

namespace Pages {

plat::Task<> FadeManager::fadeAction(std::function<void()> action, float time) {
  if (!fade) throw std::logic_error("FadeManager has no fade overlay");
  plat::FadeOverlay* overlay = fade;
  struct Progress {
    bool done = false;
  };
  auto progress = std::make_shared<Progress>();
  overlay->cover(time, [overlay, progress, action = std::move(action), time] {
    // Uncover first: the action may itself ask for the next change.
    overlay->uncover(time, nullptr);
    progress->done = true;
    action();
  });
  const std::uint64_t mine = overlay->generation();
  // Over once our follow-up has run, or once another cover or uncover took the overlay over.
  auto over =
      plat::waitUntil([overlay, progress, mine] { return progress->done || overlay->generation() != mine; });
  co_await over;
}

}  // namespace Pages
