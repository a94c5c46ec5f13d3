/*
 * Hooks the click sound to the button once menu data is loaded, and decides at each click whether
 * the current page wants it.
 */
#include "ui/framework/button_audio_creator.h"

#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"

namespace Pages {

void ButtonAudioCreator::onUpdate() {
  if (loaded || !ZORQ || !ZORQ->menuDataLoadComplete()) return;
  if (auto* button = object().getComponent<plat::ButtonWidget>()) {
    button->addClickListener([vm = viewManager, sound = sound_] {
      const RPT* page = vm ? vm->currentPage : nullptr;
      if ((!page || page->tapEffectOn()) && sound) sound->playButtonSE();
    });
  }
  // Set even without a button, so the search is not repeated.
  loaded = true;
}

}  // namespace Pages
