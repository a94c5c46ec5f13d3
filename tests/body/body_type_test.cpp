/*
 * Drives the loading of a body type through callbacks that record their calls, so the tests need
 * no pose, motion or action data. A library creates its body types in loadNow(); each body type
 * then loads its tables per body size on request and calls back when done. The motion cache of a
 * size is filled by the motion loader and asks a separate loader for names it does not hold. The
 * tests pin the order of these calls, how often they happen and what remains when loaders are
 * absent.
 */
#include "body/body_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/body_size.h"
#include "body/body_type_library.h"

namespace {

using body::BodySize;
using body::BodyType;
using body::BodyTypeLibrary;
using body::BodyTypeLoaders;

// Motions and action libraries are only handled by address here: the tokens
// stand for objects the body type stores and hands back, never reads.
alignas(std::max_align_t) unsigned char motionToken[8];
// A second array gives the library token an address of its own, distinct from the motion token.
alignas(std::max_align_t) unsigned char libraryToken[8];
motion::Motion* tokenMotion() {
  return reinterpret_cast<motion::Motion*>(motionToken);
}
actions::FighterActionLibrary* tokenLibrary() {
  return reinterpret_cast<actions::FighterActionLibrary*>(libraryToken);
}

// Records what the loaders were asked, in order.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::string> log;
  // The lambdas capture this, so the Recorder must outlive the library and must not be moved. The
  // tests declare it first, which destroys it last.
  BodyTypeLoaders loaders() {
    BodyTypeLoaders l;
    l.log = [this](std::string_view line) { log.emplace_back(line); };
    l.loadPoses = [this](BodyType& bt, const BodySize* size) {
      // The size's maps exist before anything is loaded into them.
      EXPECT_TRUE(bt.poseMap.ContainsKey(size));
      EXPECT_TRUE(bt.motionSubAsset.ContainsKey(size));
      calls.push_back("poses " + std::string(size->name()));
    };
    l.loadMotions = [this](BodyType& bt, const BodySize* size) {
      EXPECT_TRUE(bt.motionFullPathMap.ContainsKey(size));
      bt.motionFullPathMap.find(size)->set("walk", "action/common/motion/walk.txt");
      // The token has static storage, so the owner gets a deleter that does nothing; really
      // deleting it would be undefined behaviour.
      bt.motionSubAsset.get(size)->set("walk",
                                       body::Owned<motion::Motion>(tokenMotion(), {[](motion::Motion*) {}}));
      calls.push_back("motions " + std::string(size->name()));
    };
    l.addFighterActionLibrary = [this](BodyType&, const BodySize* size) {
      calls.push_back("actions " + std::string(size->name()));
      return tokenLibrary();
    };
    l.loadMotion = [this](BodyType&, const BodySize* size, const std::string&, const std::string* fullPath) {
      calls.push_back("motion " + std::string(size->name()) + (fullPath ? " " + *fullPath : " (no file)"));
      return body::Owned<motion::Motion>(tokenMotion(), {[](motion::Motion*) {}});
    };
    return l;
  }
};

TEST(BodyTypeLibrary, RegistersCommon) {
  BodyTypeLibrary lib;
  EXPECT_EQ(lib.get(BodyTypeLibrary::Key::COMMON), nullptr);
  lib.loadNow();
  ASSERT_TRUE(lib.iisLoaded());
  BodyType* common = lib.get(BodyTypeLibrary::Key::COMMON);
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->key, &BodyTypeLibrary::Key::COMMON);
  // Loading again must keep the existing object, since callers hold plain pointers to it.
  lib.loadNow();
  EXPECT_EQ(lib.get(BodyTypeLibrary::Key::COMMON), common);
  EXPECT_EQ(BodyTypeLibrary::Key::values().size(), 1u);
}

TEST(BodyType, LoadsASizeOnceInOrder) {
  Recorder rec;
  BodyTypeLibrary lib(rec.loaders());
  lib.loadNow();
  BodyType& bt = *lib.get(BodyTypeLibrary::Key::COMMON);

  int callbacks = 0;
  const auto done = [&](BodyType& b) {
    EXPECT_EQ(&b, &bt);
    ++callbacks;
  };
  bt.loadIfNotLoaded(&BodySize::ARIA_SIZE, done);
  bt.loadIfNotLoaded(&BodySize::ARIA_SIZE, done);
  // The callback runs for both requests, although the second one loads nothing: rec.calls below
  // still has one set of three entries.
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(rec.calls,
            (std::vector<std::string>{"poses ARIA_SIZE", "motions ARIA_SIZE", "actions ARIA_SIZE"}));
  EXPECT_EQ(bt.fighterActionLibrary[&BodySize::ARIA_SIZE], tokenLibrary());
  EXPECT_EQ(rec.log.front(), "読み込み開始 bodyType, bodySize  [COMMON, ARIA_SIZE]");
  EXPECT_EQ(rec.log.back(), "読み込み済み bodyType, bodySize  [COMMON, ARIA_SIZE]");

  // Another size gets tables of its own.
  bt.loadIfNotLoaded(&BodySize::FLADE_SIZE, done);
  EXPECT_EQ(rec.calls.size(), 6u);
  EXPECT_NE(bt.motionSubAsset.get(&BodySize::FLADE_SIZE).get(),
            bt.motionSubAsset.get(&BodySize::ARIA_SIZE).get());
  EXPECT_EQ(bt.poseMap.Count(), 2);
  // A size nobody asked for has no entry, so the checks above did not create one.
  EXPECT_FALSE(bt.poseMap.ContainsKey(&BodySize::FLARE_SIZE));
}

TEST(BodyType, MotionCacheLoadsOnlyNamesWithoutAFile) {
  Recorder rec;
  BodyTypeLibrary lib(rec.loaders());
  lib.loadNow();
  BodyType& bt = *lib.get(BodyTypeLibrary::Key::COMMON);
  bt.loadIfNotLoaded(&BodySize::WYNTHIA_SIZE, nullptr);
  BodyType::MotionSubAsset& cache = *bt.motionSubAsset.get(&BodySize::WYNTHIA_SIZE);
  // Forget what loading the size recorded, so that the checks below see only the cache's own
  // calls.
  rec.calls.clear();
  rec.log.clear();

  motion::Motion* got = nullptr;
  cache.ggetOrCreate("walk", [&](motion::Motion* m) { got = m; });
  EXPECT_EQ(got, tokenMotion());  // from the cache, in the same call
  EXPECT_TRUE(rec.calls.empty());

  got = nullptr;
  cache.ggetOrCreate("dance", [&](motion::Motion* m) { got = m; });
  EXPECT_EQ(got, tokenMotion());
  // Both motions are the same token, so the pointer alone cannot tell a cached motion from a
  // loaded one; the recorded call does. "dance" has no entry in the path map, hence the null path.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"motion WYNTHIA_SIZE (no file)"}));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"motion dance (no motion file) => txt ファイル読み込み失敗"}));
  EXPECT_EQ(cache.get("dance"), tokenMotion());
  // A plain get() neither loads nor records a motion, unlike ggetOrCreate().
  EXPECT_EQ(cache.get("jump"), nullptr);
}

TEST(BodyType, MissingLoadersLoadNothingAndSaySo) {
  std::vector<std::string> log;
  BodyTypeLoaders onlyLog;
  onlyLog.log = [&](std::string_view line) { log.emplace_back(line); };
  BodyType bt(&BodyTypeLibrary::Key::COMMON, &onlyLog);
  bool called = false;
  bt.loadIfNotLoaded(&BodySize::FLARE_SIZE, [&](BodyType&) { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(bt.motionSubAsset.ContainsKey(&BodySize::FLARE_SIZE));
  EXPECT_EQ(bt.fighterActionLibrary[&BodySize::FLARE_SIZE], nullptr);
  int missing = 0;
  // rfind with position 0 can match only at the start of the line, so this counts the lines
  // beginning with "no ". The comparison adds 0 or 1.
  for (const auto& line : log) missing += line.rfind("no ", 0) == 0;
  EXPECT_EQ(missing, 3);

  // Starts non-null, so a null afterwards proves that the callback ran and was handed null.
  motion::Motion* got = tokenMotion();
  bt.motionSubAsset.get(&BodySize::FLARE_SIZE)->ggetOrCreate("walk", [&](motion::Motion* m) { got = m; });
  EXPECT_EQ(got, nullptr);
}

}  // namespace
