// The fighter action library: its keys, its registration order and the motions
// its rows play, loaded over the sample fighter's assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../motion/motion_fixture.h"
#include "actions/rows/fighter_action.h"
#include "actions/rows/fighter_action_library.h"
#include "actions/rows/fighter_action_registrations.h"
#include "actions/rows/fighter_action_rows.h"
#include "body/body_load_context.h"
#include "media/in_out_manager_fp.h"
#include "motion/motions.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task_handle.h"

namespace {

namespace fs = std::filesystem;
using actions::FighterAction;
using actions::FighterActionLibrary;
using actions::fighterActionRegistrations;
using K = actions::FighterActionLibraryKey;

// Ordinals count from 0, so DIVING_KICK at 108 is the last of the 109 keys. Its place in
// registration order is a different number, 61, so the two must not be swapped for one another.
TEST(FighterActionLibraryKey, HasTheHundredAndNineKeysNamedLikeTheirMotions) {
  EXPECT_EQ(K::values().size(), 109u);
  EXPECT_EQ(K::STAND.nname(), "STAND");
  EXPECT_EQ(K::STAND.keyName(), "STAND");
  EXPECT_EQ(K::DIVING_KICK.ordinal(), 108);
  for (const K* key : K::values()) {
    EXPECT_EQ(key->nname(), key->name());
    EXPECT_EQ(key->keyName(), key->name());
  }
  // Lookup goes by the exact spelling of the key and hands back the one static key object, which
  // is why keys can be compared by address. A name that matches no key gives null.
  EXPECT_EQ(K::valueOf("MOON_EXPROSION"), &K::MOON_EXPROSION);
  EXPECT_EQ(K::valueOf("MOON_EXPLOSION"), nullptr);
}

// The keys are checked for repeats and their number equals that of K::values(), so 109 different
// keys mean that none is left out.
TEST(FighterActionRegistrations, EveryKeyOnceInRegistrationOrderWithTheThirteenNamedMotions) {
  const auto regs = fighterActionRegistrations();
  ASSERT_EQ(regs.size(), 109u);
  std::set<const K*> seen;
  // The insert reports false in its second part when the key was already seen, which catches a key
  // registered twice.
  for (const auto& r : regs) EXPECT_TRUE(seen.insert(r.key).second) << r.key->name();
  EXPECT_EQ(regs[0].key, &K::STAND);
  EXPECT_EQ(regs[23].key, &K::PUNCH);
  EXPECT_EQ(regs[44].key, &K::KAGAMI);
  EXPECT_EQ(regs[61].key, &K::DIVING_KICK);
  EXPECT_EQ(regs[62].key, &K::FLOST_BITE);
  EXPECT_EQ(regs[108].key, &K::CARTWHEEL_AIR);

  // These are the rows whose motion has another name than their key. A row that starts or stops
  // borrowing a motion has to be changed here and in the count of 13 below.
  const std::map<const K*, std::string> named = {{&K::HOVER_WING, "AIR"},
                                                 {&K::AIR_DASH_STOP_WING, "STOP"},
                                                 {&K::DEAD_DOWN, "DOWN"},
                                                 {&K::SPINNABLE_BLOW_OFF, "BLOW_OFF"},
                                                 {&K::UPPER_SPIN, "SPIN"},
                                                 {&K::JUMP_PUNCH, "PUNCH"},
                                                 {&K::JUMP_KICK, "KICK"},
                                                 {&K::SPIN_ATTACK, "SPIN"},
                                                 {&K::SCREW, "SPIN"},
                                                 {&K::STAND_NITRO_ATTACK, "NITRO_ATTACK"},
                                                 {&K::LAND_MOONSAULT_KICK, "MOONSAULT_KICK"},
                                                 {&K::CARTWHEEL_LAND, "SPIN_ATTACK"},
                                                 {&K::CARTWHEEL_AIR, "RUN_AIR"}};
  // Counts the registrations found in the map. Reaching 13, the size of the map, proves that each
  // entry was met and that none names an unregistered key.
  int naming = 0;
  for (const auto& r : regs) {
    auto it = named.find(r.key);
    if (it == named.end()) {
      // A row that names no motion falls back to its key's name, so for these rows renaming the
      // key also changes which motion file is looked up.
      EXPECT_FALSE(r.namesMotion()) << r.key->name();
      EXPECT_EQ(r.motion(), r.key->name());
    } else {
      ++naming;
      EXPECT_TRUE(r.namesMotion()) << r.key->name();
      EXPECT_EQ(r.motion(), it->second) << r.key->name();
    }
  }
  EXPECT_EQ(naming, 13);
  // DEAD_DOWN takes the name from DOWN's key rather than spelling it.
  EXPECT_EQ(regs[15].motionOfKey, &K::DOWN);
}

// Binary mode keeps line endings as they are on disk, so the bundle holds the same bytes on every
// platform. A file that cannot be opened gives an empty text.
std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The common body type over the repository's sample fighter, its poses and
// motions loaded by the body type's own load, then its action library.
class LoadedLibrary : public ::testing::Test {
 protected:
  using Body = motiontest::Body;

  // Works in a fixed order: the files are packed into the memory store, the manager loads them,
  // and only then are the motion and library loaders installed. The body type gets the address of
  // the loaders while they are still unfilled, so no body load may start before this constructor
  // ends.
  LoadedLibrary() : type(&body::BodyTypeLibrary::Key::COMMON, &loaders) {
    host = &engine.scene().create("ZorqSystem", "ZorqSystem");
    io = &host->addComponent<sys::InOutManagerFP>(store);
    const fs::path root = fs::path(VOP_SOURCE_DIR) / "assets";
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(root / "action" / "common"))
      if (e.is_regular_file()) files.push_back(e.path());
    // A directory iterator promises no order, so sorting makes the bundle the same on each run and
    // machine.
    std::sort(files.begin(), files.end());
    std::string addresses;
    std::string bundle;
    for (const fs::path& f : files) {
      // The generic form uses forward slashes on every platform, so a file under the root becomes
      // "assets/action/common/..." in both the address list and the bundle.
      const std::string address = "assets/" + fs::relative(f, root).generic_string();
      // The line break goes before each address but the first: two files give "a", a break, "b",
      // with no empty line at the end.
      addresses += (addresses.empty() ? "" : "\n") + address;
      bundle += "-QzvF-" + address + "-QzvKV-" + fileText(f);
    }
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    run(io->startTask(io->load()));

    motion::MotionLoadContext ctx;
    ctx.io = io;
    ctx.partsLibrary = &motiontest::tables();
    motion::Motions::installInto(loaders, ctx);
    FighterActionLibrary::installInto(loaders, io, nullptr, nullptr);
    // The view is copied into a string because the line may not outlive the call.
    loaders.log = [this](std::string_view line) { bodyLog.emplace_back(line); };
  }

  // Ticks until the task ends or the frame budget runs out. The handle is asked before each tick,
  // so a finished task costs none, and a small budget can show that a task ends almost at once.
  // ASSERT macros need a function returning void, so failure is not returned to the caller.
  void run(const plat::TaskHandle& h, int frames = 2000) {
    for (int i = 0; i < frames && !h.done(); ++i) engine.tick();
    ASSERT_TRUE(h.done());
    ASSERT_FALSE(h.failed());
  }
  // Hands back the handle without waiting, so that a test can look at the library in the middle of
  // a load.
  plat::TaskHandle startLoad(const body::BodySize* size) {
    body::BodyLoadContext ctx;
    ctx.io = io;
    ctx.partsLibrary = &motiontest::tables();
    return io->startTask(type.loadIfNotLoaded(ctx, size, nullptr));
  }
  // Null until a load has filed a library under that size.
  FighterActionLibrary* libraryOf(const body::BodySize* size) { return type.fighterActionLibrary.get(size); }
  // Waits on the library's own flag, because the end of the body load is not taken as proof that
  // the rows are in.
  void untilLoaded(const body::BodySize* size) {
    for (int i = 0; i < 2000 && !(libraryOf(size) && libraryOf(size)->loaded); ++i) engine.tick();
    ASSERT_NE(libraryOf(size), nullptr);
    ASSERT_TRUE(libraryOf(size)->loaded);
  }

  // Member order matters: the store and the log capture are built from the engine, and the body
  // type from the loaders, so each must stand after what it uses.
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  plat::SceneObject* host = nullptr;
  sys::InOutManagerFP* io = nullptr;
  body::BodyTypeLoaders loaders;
  std::vector<std::string> bodyLog;
  body::BodyType type;
};

TEST_F(LoadedLibrary, EveryRowRegistersAndPlaysItsMotionFromAFile) {
  run(startLoad(Body::SIZE));
  untilLoaded(Body::SIZE);
  FighterActionLibrary& lib = *libraryOf(Body::SIZE);
  EXPECT_EQ(lib.bt, &type);
  EXPECT_EQ(lib.bs, Body::SIZE);
  EXPECT_EQ(lib.count(), 109);
  const body::BodyType::MotionSubAsset& cache = *type.motionSubAsset.get(Body::SIZE);
  const body::BodyType::MotionPathMap& paths = *type.motionFullPathMap.find(Body::SIZE);
  for (const auto& reg : fighterActionRegistrations()) {
    const FighterAction* row = lib[reg.key];
    ASSERT_NE(row, nullptr) << reg.key->name();
    EXPECT_EQ(row->key, reg.key);
    ASSERT_NE(row->motion(), nullptr) << reg.key->name();
    // The row's motion is the cached one of its name, read from the sample file of that name.
    EXPECT_EQ(row->motion(), cache.get(reg.motion())) << reg.key->name();
    EXPECT_TRUE(paths.ContainsKey(reg.motion())) << reg.motion();
    // Snaps in the motion show that the file was really parsed and not just found by name.
    EXPECT_FALSE(row->motion()->allSnaps().empty()) << reg.motion();
  }
  // Rows that play one motion share the one loaded motion.
  EXPECT_EQ(lib[&K::UPPER_SPIN]->motion(), lib[&K::SCREW]->motion());
  EXPECT_EQ(lib[&K::SPIN_ATTACK]->motion(), lib[&K::SCREW]->motion());
  EXPECT_EQ(lib[&K::DEAD_DOWN]->motion(), lib[&K::DOWN]->motion());
  // CARTWHEEL_LAND plays the motion named "SPIN_ATTACK", while the SPIN_ATTACK row plays "SPIN",
  // so a shared name between key and motion does not mean a shared motion.
  EXPECT_NE(lib[&K::CARTWHEEL_LAND]->motion(), lib[&K::SPIN_ATTACK]->motion());
  EXPECT_TRUE(lib[&K::UPPER_SPIN]->args->empty());
  EXPECT_FALSE(logs.contains("txt ファイル読み込み失敗"));
  for (const std::string& line : bodyLog) EXPECT_EQ(line.find("失敗"), std::string::npos) << line;
}

TEST_F(LoadedLibrary, NoRowBeforeItsRegistrationAndNoSecondLoad) {
  plat::TaskHandle load = startLoad(Body::SIZE);
  // Stops at the first tick on which the library exists, the short stretch in which it is filed
  // but still empty.
  for (int i = 0; i < 2000 && !libraryOf(Body::SIZE); ++i) engine.tick();
  FighterActionLibrary* lib = libraryOf(Body::SIZE);
  ASSERT_NE(lib, nullptr);
  // Filed under the size before it has loaded a row.
  EXPECT_FALSE(lib->loaded);
  EXPECT_EQ(lib->get(&K::STAND), nullptr);
  // A second request while the library fills answers at once and makes no second library.
  bool called = false;
  type.loadIfNotLoaded(Body::SIZE, [&called](body::BodyType&) { called = true; });
  // No tick lies between the request and this check, so the callback must have run inside the call
  // itself.
  EXPECT_TRUE(called);
  EXPECT_EQ(libraryOf(Body::SIZE), lib);
  run(load);
  untilLoaded(Body::SIZE);
  const FighterAction* stand = lib->get(&K::STAND);
  ASSERT_NE(stand, nullptr);
  // Loading a loaded library ends at once and registers nothing again.
  run(lib->startTask(lib->loadAndLoadChildren()), 3);
  // The same address as before shows that the row was kept and not built anew.
  EXPECT_EQ(lib->get(&K::STAND), stand);
  EXPECT_EQ(lib->count(), 109);
}

TEST_F(LoadedLibrary, LibrariesOfTwoSizesShareTheRowsButNotTheMotions) {
  run(startLoad(Body::SIZE));
  run(startLoad(&body::BodySize::FLARE_SIZE));
  untilLoaded(Body::SIZE);
  untilLoaded(&body::BodySize::FLARE_SIZE);
  FighterActionLibrary& a = *libraryOf(Body::SIZE);
  FighterActionLibrary& b = *libraryOf(&body::BodySize::FLARE_SIZE);
  ASSERT_NE(&a, &b);
  for (const K* key : K::values()) {
    ASSERT_NE(a[key], nullptr);
    ASSERT_NE(b[key], nullptr);
    // The arguments are compared by address: both libraries point at one set of row data, so
    // changing it through one size would show in the other.
    EXPECT_EQ(a[key]->args, b[key]->args) << key->name();
    // Motions are cached per body size, so the same motion name gives a separate object for each.
    EXPECT_NE(a[key]->motion(), b[key]->motion()) << key->name();
  }
}

}  // namespace
