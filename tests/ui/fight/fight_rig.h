#pragma once
// The selection and result screens on the headless engine (1/30 s a frame) over the player's
// data with the item catalogue loaded: the page framework's rig (its shared components and page
// objects, a system object whose courses and worlds the test makes) over the player's record,
// the screens' data, and routes that note every call (and, where a test asks, open the dialog it
// names).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../player/catalogue_fixture.h"
#include "../framework/page_rig.h"
#include "course/chapter.h"
#include "course/course.h"
#include "course/event_battle_group.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/fight_mode.h"
#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "render/bgm_library.h"
#include "system/lstring.h"
#include "ui/fight/selection_cells.h"
#include "ui/fight/selection_seams.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages::fighttest {

class RigData final : public FightScreenData {
 public:
  std::array<const course::Chapter*, 7> worlds() override { return worldList; }
  const course::Course* courseOf(std::int32_t worldInt, std::int32_t stepInt) override {
    auto it = byStep.find({worldInt, stepInt});
    // A step that no test has registered gives null, as do unknown groups and facilitators below.
    return it == byStep.end() ? nullptr : it->second;
  }
  const course::EventBattleGroup* eventBattleGroupOf(const course::EventBattleGroupLibraryKey& key) override {
    // Groups are found by the address of their key, not by its value, so a test has to register
    // the very key object that the screen will ask with.
    auto it = groups.find(&key);
    return it == groups.end() ? nullptr : it->second;
  }
  const player::ItemLibrary* items() override { return itemLibrary; }
  fight::Facilitator* facilitatorOf(std::int32_t fid) override {
    auto it = facilitators.find(fid);
    return it == facilitators.end() ? nullptr : it->second;
  }

  std::array<const course::Chapter*, 7> worldList{};
  std::map<std::pair<int, int>, const course::Course*> byStep;
  std::map<const course::EventBattleGroupLibraryKey*, const course::EventBattleGroup*> groups;
  const player::ItemLibrary* itemLibrary = nullptr;
  // The maps hold plain pointers and own nothing; what a test registers must outlive the screen's
  // use of it.
  std::map<std::int32_t, fight::Facilitator*> facilitators;
};

// Notes each route by name; a hook named like the route runs after the note.
class RecordingRoutes final : public FightRoutes {
 public:
  std::vector<std::string> calls;
  std::map<std::string, std::function<void()>> hooks;
  const fight::FightMode* fightMode = nullptr;
  plat::Component* slot = nullptr;
  int loadingTasks = 0;

  // The note is written before the hook runs. A hook may lead the page on to further routes, and
  // their notes then follow this one, so calls keeps the order in which the routes were entered.
  void note(const std::string& name) {
    calls.push_back(name);
    if (auto it = hooks.find(name); it != hooks.end()) it->second();
  }
  void pageChange(const RPT& page) override { note("pageChange " + std::string(page.name())); }
  void openCourseSelDialog() override { note("openCourseSelDialog"); }
  void closeCourseSelDialog() override { note("closeCourseSelDialog"); }
  void openPartySelDialog() override { note("openPartySelDialog"); }
  void closePartySelDialog() override { note("closePartySelDialog"); }
  void openFriendSelDialog() override { note("openFriendSelDialog"); }
  // The mode's name is part of the note, and a hook is looked up by the whole note. A hook for
  // this route therefore has to be registered with the name included, as for the page changes and
  // the network dialog.
  void goLoadingFight(const fight::FightMode& mode) override {
    fightMode = &mode;
    note("goLoadingFight " + std::string(mode.name()));
  }
  void openPrizeGetDialog() override { note("openPrizeGetDialog"); }
  void closePrizeGetDialog() override { note("closePrizeGetDialog"); }
  // Only a true flag is written out, so the plain name in an expected list also states that the
  // flag was false.
  void openPersonGetDialog(bool flag) override {
    note(flag ? "openPersonGetDialog true" : "openPersonGetDialog");
  }
  void closePersonGetDialog() override { note("closePersonGetDialog"); }
  void openSkillLearnDialog() override { note("openSkillLearnDialog"); }
  void closeSkillLearnDialog() override { note("closeSkillLearnDialog"); }
  void goFreeBattlePrepare() override { note("goFreeBattlePrepare"); }
  void goChallengePrepare() override { note("goChallengePrepare"); }
  void goMainMenuFromResult() override { note("goMainMenuFromResult"); }
  void openFreeBattleUpsSelectDialog(plat::Component& s) override {
    slot = &s;
    note("openFreeBattleUpsSelectDialog");
  }
  void closeFreeBattleUpsSelectDialog() override { note("closeFreeBattleUpsSelectDialog"); }
  void openFreeBattleMyCharSel12Dialog() override { note("openFreeBattleMyCharSel12Dialog"); }
  void closeFreeBattleMyCharSel12Dialog() override { note("closeFreeBattleMyCharSel12Dialog"); }
  void openFreeBattleFriendUpsSelDialog() override { note("openFreeBattleFriendUpsSelDialog"); }
  void closeFreeBattleFriendUpsSelDialog() override { note("closeFreeBattleFriendUpsSelDialog"); }
  void openFreeBattleNoFriendDialog() override { note("openFreeBattleNoFriendDialog"); }
  void openUpsPortfolioDialog(const player::UserPerson&) override { note("openUpsPortfolioDialog"); }
  void openItemDetailDialog(const player::Item&) override { note("openItemDetailDialog"); }
  // The Japanese text alone is noted, whatever the current locale, so an expected call reads the
  // same in both languages.
  void openNetworkNgDialog(std::string_view ja, std::string_view) override {
    note("openNetworkNgDialog " + std::string(ja));
  }
  plat::Task<> loading(plat::Task<> task) override { return count(this, std::move(task)); }

 private:
  // The task is taken by value and so lives in the coroutine's own frame until it has been
  // awaited. The routes are held by plain pointer and must outlive it.
  static plat::Task<> count(RecordingRoutes* self, plat::Task<> task) {
    ++self->loadingTasks;
    co_await task;
  }
};

class FightRig : public player_test::Catalogue {
 protected:
  // The system's record and the current user are the same player, so a change a test makes to
  // player_ is seen by either way in. The locale is set again for every test because it is shared
  // by the whole program, and several tests end in English.
  FightRig() {
    system.record = &player_;
    currentUser = &player_;
    services().handOver = &vp;
    data.itemLibrary = &items;
    sys::CurrentLocale::set(&sys::Locale::JA);
  }

  // A course of the world and step (a real key of that pair), registered with the system object
  // and the screens' data.
  course::Course& makeCourse(const player::CourseLibraryKey& key, std::string ja, std::string en,
                             Story::StoryFlagSet needs = {},
                             const course::BossFlag& boss = course::BossFlag::NONE,
                             std::vector<const fight::UserPerson*> bosses = {}) {
    // The course is entered under two keys, its name for the system object and its world and step
    // for the screens' data, so both ways of looking it up give the same object. Making another
    // course with the same key replaces the entries, but the earlier one stays alive and its
    // reference valid.
    courses_.push_back(std::make_unique<course::Course>(
        key, sys::Lstring(std::move(ja), std::move(en)), render::BgmLibraryKey::MENU, boss, 0,
        std::move(needs), bosses, std::vector<course::Dungeon*>{}));
    course::Course& c = *courses_.back();
    system.courses[std::string(key.name())] = &c;
    data.byStep[{key.worldInt, key.stepInt}] = &c;
    return c;
  }
  void select(const course::Course& c) { vp.setSelectedCourse(std::string(c.key->name())); }

  plat::SceneObject& child(std::string name, plat::SceneObject* parent = nullptr) {
    plat::SceneObject& o = engine.scene().create(std::move(name));
    // Every object gets a rectangle tied to its parent's, or to none at the top, so that code
    // which places or resizes it finds one to work on.
    o.addComponent<plat::RectTransform>(plat::Rect{},
                                        parent ? parent->getComponent<plat::RectTransform>() : nullptr);
    return o;
  }
  plat::TextWidget* text(std::string name, plat::SceneObject* parent = nullptr) {
    return &child(std::move(name), parent).addComponent<plat::TextWidget>();
  }
  template <class Cell>
  Cell* cell(std::string name, plat::SceneObject* parent = nullptr) {
    return &child(std::move(name), parent).addComponent<Cell>();
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) engine.tick();
  }

  // The page framework's scene, shared with every page's tests; its parts by their names.
  testing::PageRig pages;
  // These references are bound to parts of pages, which therefore has to be declared before them:
  // members are initialised in the order of declaration.
  plat::headless::HeadlessEngine& engine = pages.engine;
  testing::FakeSystem& system = pages.system;
  ViewManager& vm = pages.vm;
  ViewParam& vp = pages.vp;
  plat::SceneObject& fadeObject = pages.fadeObject;
  plat::FadeOverlay& fade = pages.fade;
  FadeManager& fadeManager = pages.fadeManager;
  PersistentView& persistent = pages.persistent;
  plat::SceneObject& loadingWindow = pages.loadingWindow;
  RigData data;
  RecordingRoutes routes;

 private:
  // Courses are held through pointers so that the references handed out by makeCourse, and the
  // addresses kept in the maps, stay good when the vector grows.
  std::vector<std::unique_ptr<course::Course>> courses_;
};

}  // namespace Pages::fighttest
