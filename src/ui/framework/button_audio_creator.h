#pragma once
// ButtonAudioCreator: gives its object's button the click sound once the start-up load has
// completed (checked every frame until then; attached once, for the rest of the run). The sound
// plays on every page with tap feedback, so never on the fight page, and also while no page is
// current.
#include "platform/component.h"

namespace Pages {

class PageSystem;
class ViewManager;

// The click sound (the sound catalogue's button sound, through the audio manager).
class ButtonSound {
 public:
  virtual ~ButtonSound() = default;
  virtual void playButtonSE() = 0;
};

class ButtonAudioCreator final : public plat::Component {
 public:
  ButtonAudioCreator(PageSystem* ZORQ, ViewManager* viewManager, ButtonSound* sound)
      : ZORQ(ZORQ), viewManager(viewManager), sound_(sound) {}

  PageSystem* ZORQ;
  ViewManager* viewManager;
  bool loaded = false;

 protected:
  void onUpdate() override;

 private:
  ButtonSound* sound_;
};

}  // namespace Pages
