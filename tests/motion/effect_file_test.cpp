// Effect files: their sections, and loading every file of the effect folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/diag_log.h"
#include "media/in_out_manager_fp.h"
#include "motion/aura_context.h"
#include "motion/effect.h"
#include "motion_fixture.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/task_handle.h"
#include "render/particle_image.h"

namespace {

using namespace Aura;

// Feeds effect text to the parser and the folder loader and checks the sections, log messages and
// catalogue entries that result. The parser tests pass lines straight to EffectArgs::parse through
// a context whose sounds come from the fixture. The loader tests pack files into an in-memory
// store, let the asset manager load them, and only then run Effects::loadEffects, which fills the
// fixture's maps through two callbacks. The last test parses the sample effects from disk and
// compares the image keys they ask for with the image files present.
struct EffectFileTest : ::testing::Test {
  motiontest::Sounds sounds;
  AuraContext ctx;
  EffectFileTest() {
    ctx.sound = [this](const std::string& key) { return sounds.get(key); };
  }
  std::vector<EffectArg> parse(const std::vector<std::string>& lines) {
    return EffectArgs::parse(&ctx, lines, 100, "aura/effect/T.txt");
  }
  // std::get throws when the section is of the other kind, so a wrong kind fails the test. The
  // reference points into the parsed vector: a parse() result used inline lives only to the end of
  // that statement.
  static const Particle& particle(const EffectArg& a) { return *std::get<std::unique_ptr<Particle>>(a); }
  static const EffectSleep& sleep(const EffectArg& a) { return std::get<EffectSleep>(a); }
};

TEST_F(EffectFileTest, AParticleWithItsHitSoundThenASleep) {
  const auto args = parse({"load", "===p|HIT@SE_A|$a*2", "===s|pause|12"});
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(particle(args[0]).name, "HIT");
  EXPECT_EQ(particle(args[0]).hitSe, sounds.get("SE_A"));
  // The particle text keeps the ";" of the line join.
  EXPECT_EQ(particle(args[0]).raw, "$a*2;");
  EXPECT_EQ(sleep(args[1]).name, "pause");
  EXPECT_EQ(sleep(args[1]).sleepFrame, 12);
}

TEST_F(EffectFileTest, SectionRules) {
  // No "===": the only piece is dropped, and the file is told to show nothing.
  {
    plat::headless::LogCapture log;
    EXPECT_TRUE(parse({"p|HIT|$a"}).empty());
    EXPECT_TRUE(log.contains("aura/effect/T.txt: no \"===\" begins a section: the effect shows nothing"));
    // Lines that are all blank get a message of their own, different from text that merely lacks
    // "===".
    EXPECT_TRUE(parse({"", " "}).empty());
    EXPECT_TRUE(log.contains("aura/effect/T.txt: the effect file is empty: the effect shows nothing"));
  }
  // Text before the first "===" is ignored, blank lines and carriage returns too.
  const auto commented = parse({"a comment\r", "", "  === p | X | $a \r"});
  ASSERT_EQ(commented.size(), 1u);
  EXPECT_EQ(particle(commented[0]).name, "X");
  // "load" goes wherever it stands.
  EXPECT_EQ(particle(parse({"===p|download|$a"})[0]).name, "down");
  // A sleep over two lines reads 1 and 0 as 10.
  EXPECT_EQ(sleep(parse({"===s|w|1", "0"})[0]).sleepFrame, 10);
  // Zero is the lowest sleep accepted, not an error.
  EXPECT_EQ(sleep(parse({"===s|w|0"})[0]).sleepFrame, 0);
  // Two "@": the text between them is the hit sound, the rest is ignored.
  EXPECT_EQ(particle(parse({"===p|HIT@SE_B@SE_A|$a"})[0]).hitSe, sounds.get("SE_B"));
  // A hit sound the catalogue lacks: no sound.
  EXPECT_EQ(particle(parse({"===p|HIT@nope|$a"})[0]).hitSe, nullptr);
  EXPECT_TRUE(parse({}).empty());
}

TEST_F(EffectFileTest, ASectionOfNeitherKindIsLoggedWithItsLineAndSkipped) {
  plat::headless::LogCapture log;
  const auto args = parse({"===p|A|$a", "", "===", "p|B|$a", "===x|C|1", "===s|D|3"});
  // "===" alone on its line makes the next section begin with ";".
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(particle(args[0]).name, "A");
  EXPECT_EQ(sleep(args[1]).name, "D");
  EXPECT_TRUE(log.contains("aura/effect/T.txt:3: p でも s でもない raw = ;p|B|$a;"));
  EXPECT_TRUE(log.contains("aura/effect/T.txt:5: p でも s でもない raw = x|C|1;"));
}

TEST_F(EffectFileTest, MalformedSectionsAndUnbuildableParticlesAreSkipped) {
  plat::headless::LogCapture log;
  const auto args = parse({"===p|short", "===p|BAD|$a; effector: linear, nobody, al, 1, 0, 10", "===s|ok|2",
                           "===s|ten|ten", "===s|back|-3", "===s|huge|99999999999"});
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(sleep(args[0]).sleepFrame, 2);
  // Each message carries the line of its own section. "-3" falls below the range and 99999999999
  // above it, while "ten" is no number at all.
  for (const char* logged : {
           "T.txt:1: a section needs kind|name|text",
           "T.txt:2: particle \"BAD\" cannot be built",
           "T.txt:4: pause \"ten\": its frames, \"ten\" is not a whole number (section skipped)",
           "T.txt:5: pause \"back\": its frames, \"-3\" is out of range (0 to 2147483647) (section skipped)",
           "T.txt:6: pause \"huge\": its frames, \"99999999999\" is out of range",
       }) {
    EXPECT_TRUE(log.contains(logged)) << logged;
  }
}

TEST_F(EffectFileTest, AParticleParameterThatCannotBeReadIsToldWithTheFileLineAndUnit) {
  plat::headless::LogCapture log;
  const auto args = parse({"", "===p|P|$a*2 -andthen- $a*x; adj: 1*2 -andthen- $a*-4"});
  ASSERT_EQ(args.size(), 1u);
  const Particle& p = particle(args[0]);
  // A bad parameter costs only itself, so all three units remain. Messages count units from 1 and
  // allSnaps() from 0: unit 2 is allSnaps()[1].
  ASSERT_EQ(p.allSnaps().size(), 3u);
  EXPECT_EQ(p.allSnaps()[0]->frameNum, 2);
  EXPECT_EQ(p.allSnaps()[1]->frameNum, 1);  // the stay refused: the unit keeps 1
  EXPECT_EQ(p.allSnaps()[2]->frameNum, 1);
  for (const char* logged : {
           "aura/effect/T.txt:2: particle \"P\" unit 2: \"$a*x\": the stay \"x\" is not a whole number: the "
           "unit keeps a stay of 1",
           "aura/effect/T.txt:2: particle \"P\" unit 2: \"adj: 1*2\": ",
           "; the parameter is dropped",
           "aura/effect/T.txt:2: particle \"P\" unit 3: \"$a*-4\": the stay \"-4\" is out of range (0 to "
           "2147483647): the unit keeps a stay of 1",
       }) {
    EXPECT_TRUE(log.contains(logged)) << logged;
  }
}

struct EffectLoadTest : ::testing::Test {
  plat::headless::HeadlessEngine engine;
  // The store is built on the engine, so the engine must stay declared before it.
  plat::headless::MemoryAssetStore store{engine};
  sys::InOutManagerFP* io = nullptr;
  AuraContext ctx;
  std::map<std::string, std::unique_ptr<Effect>> effects;
  std::map<std::string, std::string> paths;

  EffectLoadTest() {
    io = &engine.scene().create("ZorqSystem", "ZorqSystem").addComponent<sys::InOutManagerFP>(store);
  }
  void files(const std::vector<std::pair<std::string, std::string>>& fs) {
    std::string addresses, bundle;
    for (const auto& [path, text] : fs) {
      const std::string address = "assets/" + path;
      addresses += (addresses.empty() ? "" : "\n") + address;
      bundle += "-QzvF-" + address + "-QzvKV-" + text;
    }
    store.putText("assets/addresses.txt", addresses);
    store.putText("assets/compressedText.txt", bundle);
    run(io->load());
  }
  Effects::Catalogue catalogue() {
    return {[this] { return effects.empty(); },
            [this](const std::string& key, std::unique_ptr<Effect> e, const std::string& path) {
              // The map takes ownership. A repeated key would destroy the earlier effect, and
              // pointers to it would dangle.
              effects[key] = std::move(e);
              paths[key] = path;
            }};
  }
  void run(plat::Task<> task) {
    plat::TaskHandle h = io->startTask(std::move(task));
    // The limit of 200 ticks turns a task that never finishes into a failure instead of a hang.
    for (int i = 0; i < 200 && !h.done(); ++i) engine.tick();
    // A failed ASSERT leaves only run(); the calling test carries on.
    ASSERT_TRUE(h.done());
  }
};

TEST_F(EffectLoadTest, EveryTextFileOfTheFolderOnceKeyedByName) {
  // Only the first two files count: notes.md has the wrong extension and DEEP.txt lies in a
  // subfolder.
  files({{"aura/effect/FIRE_BALL.txt", "===p|BALL|$a*2\n===s|w|3"},
         {"aura/effect/SPARK.txt", "===p|S|$a"},
         {"aura/effect/notes.md", "===p|N|$a"},
         {"aura/effect/sub/DEEP.txt", "===p|D|$a"}});
  run(Effects::loadEffects(&ctx, io, catalogue()));
  ASSERT_EQ(effects.size(), 2u);
  const Effect& ball = *effects.at("FIRE_BALL");
  EXPECT_EQ(ball.fullPath, "aura/effect/FIRE_BALL.txt");
  EXPECT_EQ(ball.name, ball.fullPath);
  ASSERT_TRUE(ball.effectArgs);
  EXPECT_EQ(ball.effectArgs->size(), 2u);
  EXPECT_EQ(paths.at("SPARK"), "aura/effect/SPARK.txt");
  // A second call does nothing.
  effects.erase("SPARK");
  // FIRE_BALL is still there, so the catalogue does not report itself empty. A reload would bring
  // SPARK back and make the size 2.
  run(Effects::loadEffects(&ctx, io, catalogue()));
  EXPECT_EQ(effects.size(), 1u);
}

TEST_F(EffectLoadTest, NoEffectFolderLoadsNothing) {
  files({{"other/x.txt", "hello"}});
  run(Effects::loadEffects(&ctx, io, catalogue()));
  EXPECT_TRUE(effects.empty());
}

}  // namespace

namespace {

// The sample effects parse without a skipped section, and every image they name is a particle
// image of the sample assets.
TEST(SampleEffects, ParseCleanlyAndNameExistingImages) {
  const std::string root = std::string(VOP_SOURCE_DIR) + "/assets/aura/";
  std::map<std::string, bool> images;
  // Keys are file names without folder or extension, so images of one name in different subfolders
  // share an entry.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "particleImage"))
    if (entry.path().extension() == ".png") images[entry.path().stem().string()] = true;
  Aura::AuraContext ctx;
  std::vector<std::string> named;
  // Records each key asked for and returns no image, so the parse must stay silent even without
  // images.
  ctx.particleImage = [&named](const std::string& key) -> const render::ParticleImage* {
    named.push_back(key);
    return nullptr;
  };
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root + "effect")) {
    std::ifstream in(entry.path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A fresh capture per file ties each logged line to the file being parsed.
    plat::headless::LogCapture log;
    const auto args = Aura::EffectArgs::parse(&ctx, lines, 100, entry.path().string());
    EXPECT_FALSE(args.empty()) << entry.path();
    EXPECT_TRUE(log.lines().empty()) << entry.path() << ": " << (log.lines().empty() ? "" : log.lines()[0]);
    ++files;
  }
  // Without this minimum, an empty effect folder would pass, since the loop would check nothing.
  EXPECT_GE(files, 2);
  for (const std::string& key : named) EXPECT_TRUE(images.count(key)) << key;
}

}  // namespace
