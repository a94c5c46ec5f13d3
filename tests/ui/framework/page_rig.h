/*
 * Wires a ViewManager and a ViewParam to each other and to fakes for the system and the audio, so
 * a test can drive page changes and look at the outcome. PageRig creates the shared components as
 * members; its constructor then makes one scene object for each PageObject and sets the pointers.
 * FakeAudio and NotingPage write into one trace, so the order of music calls and page refreshes
 * can be read from a single list. A test sets the fake system's fields or adds pages, runs engine
 * frames, and then reads the trace or the manager's state.
 */
#pragma once
// A scene holding the page framework's shared components and every page object, on the
// headless engine (1/30 s a frame), with a system object and music that record what is asked.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fade_overlay.h"
#include "platform/headless/headless_engine.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "player/record/user.h"
#include "render/bgm_library.h"
#include "ui/framework/fade_manager.h"
#include "ui/framework/kelvane_page.h"
#include "ui/framework/page_seams.h"
#include "ui/framework/persistent_view.h"
#include "ui/framework/rpt.h"
#include "ui/framework/view_manager.h"
#include "ui/framework/view_param.h"

namespace Pages::testing {

class FakeSystem final : public plat::Component, public PageSystem {
 public:
  // With hasUser false the answer is null even when `record` is set; otherwise `record` goes
  // before `user`.
  player::User* usr() override {
    if (!hasUser) return nullptr;
    return record ? record : &user;
  }
  bool menuDataLoadComplete() const override { return loaded; }
  bool frameRateInitialized() const override { return frameRateReady; }
  SavedViewParam* savedViewParam() override { return hasUser ? &saved : nullptr; }
  // An unknown key gives null. The maps only borrow their pointers, so a test must keep the
  // chapters and courses alive while the pages use them.
  const course::Chapter* chapterOf(const std::string& key) const override {
    const auto it = chapters.find(key);
    return it == chapters.end() ? nullptr : it->second;
  }
  const course::Course* courseOf(const std::string& key) const override {
    const auto it = courses.find(key);
    return it == courses.end() ? nullptr : it->second;
  }
  void releaseUnusedAssets() override { ++releases; }

  // The chapters and courses a test gives the pages, by key.
  std::map<std::string, const course::Chapter*> chapters;
  std::map<std::string, const course::Course*> courses;

  player::User user;
  // A record of the test's own the pages read instead of `user` (null: `user`).
  player::User* record = nullptr;
  SavedViewParam saved;
  // These three flags start true, so a test that sets nothing gets a user, loaded data and a ready
  // frame rate.
  bool hasUser = true;
  bool loaded = true;
  bool frameRateReady = true;
  int releases = 0;
};

class FakeAudio final : public PageAudio {
 public:
  explicit FakeAudio(std::vector<std::string>* trace) : trace_(trace) {}
  // std::to_string writes six decimals, so a rate of 0.5 ends the entry with 0.500000. The last
  // argument is not recorded.
  void PlayBGM(const render::BgmLibraryKey& key, float volumeRate, float) override {
    trace_->push_back("PlayBGM " + std::string(key.name()) + " " + std::to_string(volumeRate));
  }
  void ChangeBaseVolume(float) override { trace_->push_back("common"); }

 private:
  std::vector<std::string>* trace_;
};

// A page whose refresh notes its name.
class NotingPage final : public KelvanePage {
 public:
  // Keeps the two pointers as given, so the type and the trace must outlive the page.
  NotingPage(const RPT* type, std::vector<std::string>* trace, std::string name)
      : type_(type), trace_(trace), name_(std::move(name)) {}
  const RPT* pageType() const override { return type_; }
  void pageUpdate() override {
    ++updates;
    trace_->push_back(name_);
  }
  int updates = 0;

 private:
  const RPT* type_;
  std::vector<std::string>* trace_;
  std::string name_;
};

// The engine comes first because the references below point into its scene, and the trace comes
// before the audio that holds its address.
struct PageRig {
  plat::headless::HeadlessEngine engine;
  std::vector<std::string> trace;
  FakeAudio audio{&trace};
  FakeSystem& system = engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<FakeSystem>();
  ViewManager& vm = engine.scene().create("ViewManager", ViewManager::kTag).addComponent<ViewManager>();
  ViewParam& vp = engine.scene().create("ViewParam", ViewParam::kTag).addComponent<ViewParam>();
  plat::SceneObject& fadeObject = engine.scene().create("fade");
  plat::FadeOverlay& fade = fadeObject.addComponent<plat::FadeOverlay>();
  FadeManager& fadeManager = fadeObject.addComponent<FadeManager>();
  PersistentView& persistent = engine.scene().create("persistent").addComponent<PersistentView>();
  plat::SceneObject& loadingWindow = engine.scene().create("loadingWindow");

  PageRig() {
    // The cast relies on the PageObject values running from 0 to kPageObjectCount - 1 without a
    // gap. An object's scene name comes from nameOf, which is what activeNames later returns.
    for (int i = 0; i < kPageObjectCount; ++i) {
      const auto id = static_cast<PageObject>(i);
      plat::SceneObject& o = engine.scene().create(std::string(nameOf(id)));
      o.addComponent<plat::RectTransform>();
      vm.setObject(id, &o);
    }
    vm.ZORQ = &system;
    vm.viewParam = &vp;
    vm.fadeManager = &fadeManager;
    vm.audioManager = &audio;
    vm.persistentView = &persistent;
    persistent.loadingWindow = &loadingWindow;
    // Starts hidden, so finding it active later shows that a loading task raised it.
    loadingWindow.setActive(false);
    fadeManager.fade = &fade;
    vp.ZORQ = &system;
    vp.viewManager = &vm;
  }

  // Dereferences the manager's pointer unchecked, so the id must be one whose object has not been
  // set to null.
  plat::SceneObject& object(PageObject id) { return *vm.object(id); }
  // Adds a page of the type to the content object of that type.
  NotingPage& page(const RPT& type, std::string name) {
    return object(type.content).addComponent<NotingPage>(&type, &trace, std::move(name));
  }
  std::vector<std::string> activeNames() {
    std::vector<std::string> names;
    for (plat::SceneObject* o : vm.values())
      if (o->active()) names.push_back(o->name());
    return names;
  }
};

}  // namespace Pages::testing
