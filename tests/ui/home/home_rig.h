#pragma once
// The page rig with the tutorial navigator over it: its window, bubble, six pop-ups and task bar
// as scene objects, a save manager whose counter copy the navigator raises, and the running
// fights looked up through a settable map.
#include <map>
#include <string>
#include <vector>

#include "../framework/page_rig.h"
#include "net/save_manager.h"
#include "ui/home/tutorial_manager.h"

namespace Pages::testing {

class FakeFights final : public TutorialFights {
 public:
  fight::Facilitator* facilitatorOf(std::int32_t fid) override {
    if (throws) throw std::runtime_error("no fights");
    const auto it = byId.find(fid);
    return it == byId.end() ? nullptr : it->second;
  }
  std::map<std::int32_t, fight::Facilitator*> byId;
  bool throws = false;
};

struct HomeRig : PageRig {
  FakeFights fights;
  net::SaveManager& saveManager = engine.scene()
                                      .create("SaveManager", net::SaveManager::kTag)
                                      .addComponent<net::SaveManager>(net::SaveManagerParts{});
  plat::SceneObject& navyObject = engine.scene().create("tutorialManager");
  plat::SceneObject& navyWindow = engine.scene().create("navyWindow");
  plat::SceneObject& navyAndBubble = engine.scene().create("navyAndBubble");
  plat::SceneObject& popupNavy = engine.scene().create("popupNavy");
  plat::TextWidget& navyMessage = create<plat::TextWidget>("navyMessage");
  plat::ImageWidget& taskBarImage = create<plat::ImageWidget>("taskBarImage");
  plat::TextWidget& taskBarText = create<plat::TextWidget>("taskBarText");
  const sys::Locale* previousLocale = sys::CurrentLocale::get();
  std::vector<plat::ButtonWidget*> pops;
  std::vector<std::string> logged;
  int subscription = 0;
  TutorialManager* navy = nullptr;

  template <class W>
  W& create(const std::string& name) {
    plat::SceneObject& o = engine.scene().create(name);
    o.addComponent<plat::RectTransform>();
    return o.addComponent<W>();
  }

  HomeRig() {
    // The navigator speaks Japanese here; the locale is the process's, so it is put back after.
    sys::CurrentLocale::set(&sys::Locale::JA);
    for (int i = 1; i <= 6; ++i) pops.push_back(&create<plat::ButtonWidget>("pop0" + std::to_string(i)));
    subscription = engine.log().subscribe([this](std::string_view line) { logged.emplace_back(line); });
  }

  ~HomeRig() { sys::CurrentLocale::set(previousLocale); }

  // The navigator, made once the test has set up the user (it starts on the next frame).
  TutorialManager& makeNavigator() {
    navy = &navyObject.addComponent<TutorialManager>();
    navy->viewManager = &vm;
    navy->fights = &fights;
    navy->saveManager = &saveManager;
    navy->navyWindow = &navyWindow;
    navy->navyAndBubble = &navyAndBubble;
    navy->popupNavy = &popupNavy;
    navy->navyMessage = &navyMessage;
    for (int i = 0; i < 6; ++i) navy->pops[static_cast<std::size_t>(i)] = pops[static_cast<std::size_t>(i)];
    navy->taskBarImage = &taskBarImage;
    navy->taskBarText = &taskBarText;
    return *navy;
  }
  player::User& user() { return system.user; }
  void at(const player::TutorialPhase& phase) { system.user.history.currentTutorialPhase = &phase; }
  const player::TutorialPhase* phase() { return system.user.history.currentTutorialPhase; }
  // Changes the page at once.
  void goTo(const RPT& page) { vm.pageChangeAction(&page); }
  bool taskBarShown() { return taskBarText.object().active() && taskBarImage.object().active(); }
};

}  // namespace Pages::testing
