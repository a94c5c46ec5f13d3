// The effect holder: keys with a speed, what it caches, what it never makes.
#include "render/effect_sub_asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../media/io_test_support.h"
#include "platform/waits.h"

namespace rendertest {
namespace {

// Carries just what the loader was asked for, so a test can read the path and speed back from the
// result.
struct FakeEffect {
  std::string fullPath;
  std::int32_t speedPercent;
};

using Holder = render::EffectSubAssetOf<FakeEffect>;

// Every call of the loader, in order. The loader is a free function that cannot reach the fixture,
// so the list is static; it outlives each test, and SetUp has to clear it.
std::vector<std::pair<std::string, std::int32_t>>& loads() {
  static std::vector<std::pair<std::string, std::int32_t>> made;
  return made;
}

// Builds and "reads" an effect over a frame, as the effect files are read.
plat::Task<Holder::Row> loadFake(std::string fullPath, std::int32_t speedPercent) {
  loads().emplace_back(fullPath, speedPercent);
  // The result comes a frame late, so a fetch that loads needs the engine to run. The path is a
  // parameter by value because it is used again after this wait.
  co_await plat::nextFrame();
  co_return Library::makeRow<FakeEffect>(FakeEffect{fullPath, speedPercent});
}

class EffectSubAssetTest : public ::testing::Test, public systest::IoEnv {
 protected:
  void SetUp() override {
    loads().clear();
    paths.set("FIRE", "aura/effect/FIRE.txt");
    // What the effect-file load leaves: every file at 100 %.
    holder.set("FIRE", Library::makeRow<FakeEffect>(FakeEffect{"aura/effect/FIRE.txt", 100}));
  }
  // Runs the engine until the request ends. A request may finish with a null effect, as for an
  // unknown name; that passes here, whereas a request that ended without a value fails the test.
  FakeEffect* fetch(const std::string& key) {
    auto out = start(holder.ggetOrCreate(key));
    runUntil(out);
    EXPECT_TRUE(out->done && out->value) << key << ": " << out->error;
    return out->value ? *out->value : nullptr;
  }

  // Declared before the holder, which is built on it. SetUp fills it after that, so the holder
  // must see paths added later.
  core::Map<std::string, std::string> paths;
  Holder holder{paths, &loadFake};
};

// The bare name is served from the cache without the loader. "FIRE@50" goes to the loader once
// with the bare name's path and speed 50, and is then kept under its full key. A second fetch
// returns the same object, so the count of loads stays at one.
TEST_F(EffectSubAssetTest, ASpeedVariantIsLoadedOnceAndCachedApartFromTheBareName) {
  FakeEffect* bare = holder.get("FIRE");
  EXPECT_EQ(fetch("FIRE"), bare);
  EXPECT_TRUE(loads().empty());

  FakeEffect* slow = fetch("FIRE@50");
  ASSERT_NE(slow, nullptr);
  EXPECT_NE(slow, bare);
  EXPECT_EQ(slow->fullPath, "aura/effect/FIRE.txt");
  EXPECT_EQ(slow->speedPercent, 50);
  EXPECT_EQ(holder.get("FIRE@50"), slow);
  EXPECT_EQ(holder.get("FIRE"), bare);
  EXPECT_EQ(bare->speedPercent, 100);

  EXPECT_EQ(fetch("FIRE@50"), slow);
  EXPECT_EQ(loads().size(), 1u);
}

// Without "@" the speed is 100, and spaces around name and number are dropped. Zero, negative
// numbers and text all become 1 and are logged.
TEST_F(EffectSubAssetTest, KeysNameAnEffectAndASpeed) {
  struct Case {
    const char* key;
    const char* name;
    std::int32_t speed;
    bool logged;
  };
  const Case cases[] = {
      {"FIRE", "FIRE", 100, false}, {" FIRE @ 50 ", "FIRE", 50, false}, {"FIRE@200", "FIRE", 200, false},
      {"FIRE@0", "FIRE", 1, true},  {"FIRE@-30", "FIRE", 1, true},      {"FIRE@fast", "FIRE", 1, true},
  };
  for (const Case& c : cases) {
    // Otherwise the message of an earlier case would satisfy the check for a later one.
    logs.clear();
    const auto parsed = Holder::parseKey(c.key);
    EXPECT_EQ(parsed.name, c.name) << c.key;
    EXPECT_EQ(parsed.speedPercent, c.speed) << c.key;
    EXPECT_EQ(logs.contains("taken as 1 %"), c.logged) << c.key;
  }
}

// The failure is not cached: no entry, not even a null one, is left under the key.
TEST_F(EffectSubAssetTest, AnUnknownNameMakesNothingAndSaysSo) {
  EXPECT_EQ(fetch("WATER@50"), nullptr);
  EXPECT_TRUE(loads().empty());
  EXPECT_FALSE(holder.contains("WATER@50"));
  EXPECT_TRUE(logs.contains("WATER@50"));
}

// The path is known here, so the missing loader is what stops the request. It ends with an error
// text instead of never finishing.
TEST_F(EffectSubAssetTest, WithoutALoaderAVariantCannotBeMade) {
  Holder bare(paths);
  auto out = start(bare.ggetOrCreate("FIRE@50"));
  runUntil(out);
  ASSERT_TRUE(out->done);
  EXPECT_NE(out->error.find("no effect loader"), std::string::npos);
}

// Neither set nor Clear may free an effect at once, since plain pointers to it can still be in
// use. After both, lookups no longer find the effects, but the pointers taken before still read
// their old contents.
TEST_F(EffectSubAssetTest, ReplacedAndClearedEffectsStayReadable) {
  FakeEffect* first = holder.get("FIRE");
  holder.set("FIRE", Library::makeRow<FakeEffect>(FakeEffect{"again", 100}));
  EXPECT_EQ(holder.get("FIRE")->fullPath, "again");
  FakeEffect* second = holder.get("FIRE");
  holder.Clear();
  EXPECT_EQ(holder.get("FIRE"), nullptr);
  // Creators holding either one may still read it.
  EXPECT_EQ(first->fullPath, "aura/effect/FIRE.txt");
  EXPECT_EQ(second->fullPath, "again");
}

}  // namespace
}  // namespace rendertest
