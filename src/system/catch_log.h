#pragma once
// The on-screen log viewer of developer scenes: every diagnostic log line, appended to the text
// label on the same scene object while the viewer is enabled.
//
// With viewInRect set and a label that cuts text off at its bottom, the oldest lines go once the
// text no longer fits: the hidden characters are counted once, and whole lines are dropped from
// the top until at least that many characters are gone. The count is in characters, not lines,
// so when the newest line wraps it can take more than the lines above it with it.
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace Main {

class CatchLog : public plat::Component {
 public:
  // The label of the own scene object, taken when the viewer is created.
  plat::TextWidget* uiText = nullptr;
  bool viewInRect = true;

 protected:
  // Throws when the object has no text label: "No text component found.".
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void receive(std::string_view message);
  // The label, as long as the object still holds it; a label removed on its own is not written
  // to after it is gone.
  plat::TextWidget* label() const;
  static void trim(plat::TextWidget& label);

  int subscription_ = 0;
};

}  // namespace Main
