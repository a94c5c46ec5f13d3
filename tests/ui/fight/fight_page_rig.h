#pragma once
// The fight page over the booted game (the direct fight's cast loaded), in its scene: its
// widgets built from the page's own scene data, the pause menu and the pad's view, the system
// object's fight page services, the quest course W_01_01 selected. The page is shown and
// refreshed by show(); nothing is stepped until the test ticks the engine.
#include <memory>

#include "../../boot/booted_game.h"
#include "boot/fight_page_services.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight.h"
#include "fight/loop/fight_mode.h"
#include "platform/scene_object.h"
#include "platform/scene_spec.h"
#include "ui/fight/fight_page.h"
#include "ui/fight/fight_page_scene.h"
#include "ui/fight/fight_start_button_menu.h"
#include "ui/framework/view_param.h"
#include "ui/framework/virtual_buttons.h"

namespace fightpagetest {

struct FightPageRig {
  explicit FightPageRig(const fight::FightMode& mode = fight::FightMode::QUEST) {
    built = plat::buildScene(game.engine.scene(), specs.specs());
    Pages::FightPage::Widgets w = specs.collect(built);
    window = built.find("fightWindow");
    auto& pad = window->addComponent<Pages::VirtualButtonsHolder>(specs.virtualButtons());
    menu = &built.find("fightStartButtonMenu")->addComponent<Pages::FightStartButtonMenu>(specs.menuWidgets());
    w.fightStartButtonMenu = menu;
    services.courseToSelect = "W_01_02";
    page = &window->addComponent<Pages::FightPage>(services, w);
    page->setVirtualButtons(&pad);
    game.zorq->viewParam->fightMode = &mode;
  }
  ~FightPageRig() {
    // The fight's fighters hand their controllers back to the system object: it goes first.
    game.zorq->facilitatorManager->map.clear();
  }

  // The change into the page: shown, then refreshed.
  void show() {
    window->setActive(true);
    page->pageUpdate();
  }
  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) game.engine.tick();
  }
  // Ticks until the fight has run at least `fightFrames` steps (or a limit).
  void tickUntilFightFrame(int fightFrames, int limit = 20000) {
    for (int i = 0; i < limit && (!page->fight() || page->fight()->frame < fightFrames); ++i) tick();
  }
  fight::Facilitator& facilitator() { return *page->facilitator(); }

  boottest::BootedGame game;
  Pages::FightPageScene specs;
  plat::BuiltScene built;
  sys::GameFightPageServices services{*game.zorq, 20, true};
  plat::SceneObject* window = nullptr;
  Pages::FightStartButtonMenu* menu = nullptr;
  Pages::FightPage* page = nullptr;
};

}  // namespace fightpagetest
