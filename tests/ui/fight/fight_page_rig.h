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

// The system object's services, whose interface graphics a test may stand in for by the
// shadow's (stubGraphics), so that pictures the assets lack still draw.
class RigServices final : public Pages::FightPageServices {
 public:
  explicit RigServices(sys::ZorqSystem& zorq) : game(zorq, 20, true) {}
  sys::ZorqSystem* zorq() override { return game.zorq(); }
  bool iisLoaded() const override { return game.iisLoaded(); }
  fight::FacilitatorManager& facilitatorManager() override { return game.facilitatorManager(); }
  std::uint64_t fightSeed() override { return game.fightSeed(); }
  fight::FighterServices* fighterServices() override { return game.fighterServices(); }
  const input::ControllerServices* controllerServices() const override { return game.controllerServices(); }
  fight::EventControllerSuppliers* eventControllerSuppliers() override {
    return game.eventControllerSuppliers();
  }
  const sys::Graphic* graphicOf(std::string_view name) override {
    return game.graphicOf(stubGraphics ? std::string_view("shade") : name);
  }
  void playSe(std::string_view seKey) override { game.playSe(seKey); }
  std::string personPicture(std::string_view personKey, bool pinup) override {
    return game.personPicture(personKey, pinup);
  }
  body::PersonBody* bodyOf(const fight::Fighter& fighter) override { return game.bodyOf(fighter); }
  std::span<fight::FreeBattleUpsUnit* const> freeBattleUpsUnits() override {
    return game.freeBattleUpsUnits();
  }
  fight::TeamProvider& challengeModeUpsUnit() override { return game.challengeModeUpsUnit(); }
  std::unique_ptr<fight::TeamProvider> tutorialDemoUpsUnit(std::string_view personKey) override {
    return game.tutorialDemoUpsUnit(personKey);
  }
  bool checkIDFA() override { return game.checkIDFA(); }
  course::FightSettlement* fightSettlement() override { return game.fightSettlement(); }

  sys::GameFightPageServices game;
  bool stubGraphics = false;
};

struct FightPageRig {
  explicit FightPageRig(const fight::FightMode& mode = fight::FightMode::QUEST) {
    built = plat::buildScene(game.engine.scene(), specs.specs());
    Pages::FightPage::Widgets w = specs.collect(built);
    window = built.find("fightWindow");
    auto& pad = window->addComponent<Pages::VirtualButtonsHolder>(specs.virtualButtons());
    menu =
        &built.find("fightStartButtonMenu")->addComponent<Pages::FightStartButtonMenu>(specs.menuWidgets());
    w.fightStartButtonMenu = menu;
    services.game.courseToSelect = "W_01_02";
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
  RigServices services{*game.zorq};
  plat::SceneObject* window = nullptr;
  Pages::FightStartButtonMenu* menu = nullptr;
  Pages::FightPage* page = nullptr;
};

}  // namespace fightpagetest
