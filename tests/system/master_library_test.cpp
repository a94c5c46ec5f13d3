// The data-library base: lookups and row ownership, loading through the loader protocol with
// one registration task per row, and the user library's dependence on the save manager.
#include "system/master_library.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_loader.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/waits.h"
#include "system/single_library.h"
#include "system/tree_loader_ext.h"
#include "system/user_library.h"

namespace systest {
namespace {

using plat::headless::HeadlessEngine;
using Tree::TreeLoaderExt;

struct Item {
  std::string name;
};

// Registers its rows as a library does at boot: one small task per row, all through the
// throttle on the host it is given (the asset file system in the game).
class ItemLibrary : public Library::MasterLibrary<ItemLibrary, std::string, Item> {
 public:
  plat::Component* io = nullptr;
  int loads = 0;

  plat::Task<> load() override {
    ++loads;
    std::vector<plat::Task<>> rows;
    for (const char* name : {"sword", "shield", "potion"}) rows.push_back(regist(this, name));
    co_await TreeLoaderExt::ParallelStartTasks(io, std::move(rows));
  }

 private:
  static plat::Task<> regist(ItemLibrary* lib, std::string name) {
    lib->set(name, std::make_unique<Item>(Item{name}));
    co_await plat::nextFrame();
  }
};

TEST(MasterLibrary, GetNeverAddsAndSetReplacesWithoutInvalidatingTheOldRow) {
  ItemLibrary lib;
  EXPECT_EQ(lib.get("sword"), nullptr);
  EXPECT_EQ(lib["sword"], nullptr);
  EXPECT_FALSE(lib.contains("sword"));
  EXPECT_EQ(lib.count(), 0);

  lib.set("sword", std::make_unique<Item>(Item{"first"}));
  const Item* first = lib.get("sword");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(lib.contains("sword"));

  lib.set("sword", Library::makeRow<Item>(Item{"second"}));
  EXPECT_EQ(lib.count(), 1);
  EXPECT_EQ(lib.get("sword")->name, "second");
  // Whoever held the replaced row may still read it (the library keeps it).
  EXPECT_EQ(first->name, "first");

  const ItemLibrary& view = lib;
  EXPECT_EQ(view["sword"], lib.get("sword"));
}

TEST(MasterLibrary, LoadsItsRowsThroughTheThrottleOnceAndOnlyOnce) {
  HeadlessEngine engine;
  plat::headless::LogCapture capture(engine.log());
  Host& io = engine.scene().create("io").addComponent<Host>();
  ItemLibrary& lib = io.object().addComponent<ItemLibrary>();
  lib.io = &io;
  EXPECT_EQ(lib.ggetChildren(), nullptr);

  plat::TaskHandle h = io.startTask(lib.loadAndLoadChildren());
  engine.runFrames(1);        // the protocol's frame
  EXPECT_EQ(lib.count(), 3);  // each row is stored in its task's first step
  EXPECT_FALSE(lib.iisLoaded());
  engine.runFrames(3);
  ASSERT_TRUE(h.done());
  EXPECT_TRUE(lib.iisLoaded());
  EXPECT_TRUE(lib.loaded);
  EXPECT_EQ(lib.get("potion")->name, "potion");

  EXPECT_TRUE(io.startTask(lib.loadAndLoadChildren()).done());
  EXPECT_EQ(lib.loads, 1);
  EXPECT_TRUE(capture.contains("ItemLibrary is Loaded"));
}

class Boot : public Library::SingleLibrary<Boot> {
 public:
  int steps = 0;
  plat::Task<> load() override {
    ++steps;
    co_await plat::nextFrame();
    ++steps;
  }
};

TEST(SingleLibrary, RunsItsOwnLoadAndHasNoChildren) {
  HeadlessEngine engine;
  Boot& boot = engine.scene().create("system").addComponent<Boot>();
  plat::TaskHandle h = boot.startTask(boot.loadAndLoadChildren());
  engine.runFrames(2);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(boot.steps, 2);
  EXPECT_TRUE(boot.iisLoaded());
  EXPECT_EQ(boot.ggetChildren(), nullptr);
  EXPECT_EQ(boot.singleElem, nullptr);
}

// ---------------------------------------------------------------- the user library

// The user record belongs to the player data; the library only stores its pointer and hands it
// on, so an opaque object stands in for it here.
struct OpaqueUser {
  int id;
};
player::User* asUser(OpaqueUser* u) {
  return reinterpret_cast<player::User*>(u);
}
Library::Row<player::User> userRow(int id) {
  return Library::Row<player::User>(
      asUser(new OpaqueUser{id}),
      Library::RowDeleter<player::User>{[](player::User* p) { delete reinterpret_cast<OpaqueUser*>(p); }});
}

plat::Task<> saveManagerLoad(sys::UserLibrary::UserCallback callback, bool callsBack) {
  co_await plat::nextFrame();  // reading the save
  if (callsBack) callback(userRow(42));
}

TEST(UserLibrary, StoresTheSavedUserUnderMainUserAndBindsIt) {
  HeadlessEngine engine;
  Host& io = engine.scene().create("io").addComponent<Host>();
  int marker = 0;
  auto* zorq = reinterpret_cast<sys::ZorqSystem*>(&marker);  // never dereferenced
  auto* lib = TreeLoaderExt::AddComponentWithZORQ<sys::UserLibrary>(&io, zorq);
  player::User* bound = nullptr;
  sys::ZorqSystem* boundTo = nullptr;
  lib->setUserSource({[](sys::UserLibrary::UserCallback cb) { return saveManagerLoad(std::move(cb), true); },
                      [&](player::User* user, sys::ZorqSystem* z) {
                        bound = user;
                        boundTo = z;
                      }});
  EXPECT_EQ(lib->get(sys::UserLibrary::Key::MAIN_USER), nullptr);

  plat::TaskHandle h = io.startTask(lib->loadAndLoadChildren());
  engine.runFrames(3);
  ASSERT_TRUE(h.done());
  EXPECT_FALSE(h.failed());
  player::User* user = lib->get(sys::UserLibrary::Key::MAIN_USER);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(reinterpret_cast<OpaqueUser*>(user)->id, 42);
  EXPECT_EQ(bound, user);
  EXPECT_EQ(boundTo, zorq);
  EXPECT_TRUE(lib->iisLoaded());
}

TEST(UserLibrary, WithoutASaveManagerOrAUserTheLoadFailsAndSaysWhy) {
  struct Case {
    const char* what;
    bool connected;
    bool callsBack;
    const char* message;
  };
  const Case cases[] = {
      {"nothing connected", false, false, "UserLibrary: no save manager is connected (setUserSource)"},
      {"no call back", true, false, "UserLibrary: the save manager gave no user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessEngine engine;
    plat::headless::LogCapture capture(engine.log());
    Host& io = engine.scene().create("io").addComponent<Host>();
    auto& lib = io.object().addComponent<sys::UserLibrary>();
    bool bindCalled = false;
    if (c.connected) {
      const bool callsBack = c.callsBack;
      lib.setUserSource({[callsBack](sys::UserLibrary::UserCallback cb) {
                           return saveManagerLoad(std::move(cb), callsBack);
                         },
                         [&](player::User*, sys::ZorqSystem*) { bindCalled = true; }});
    }
    plat::TaskHandle h = io.startTask(lib.loadAndLoadChildren());
    engine.runFrames(3);
    EXPECT_TRUE(h.failed());
    EXPECT_FALSE(lib.iisLoaded());
    EXPECT_EQ(lib.get(sys::UserLibrary::Key::MAIN_USER), nullptr);
    EXPECT_FALSE(bindCalled);
    EXPECT_TRUE(capture.contains(c.message));
  }
}

}  // namespace
}  // namespace systest
