/*
 * Boots the system object on a headless engine over a small in-memory asset tree and checks what
 * the boot loads, logs and leaves behind. A boot here has a fixed order: the assets and the OS or
 * launch type are set first, then the component is created, then load() is started as a task, and
 * the engine is ticked until the object says it is loaded. The frames drive the load, so nothing
 * moves on between ticks. Many checks read the captured log, either for single lines or for the
 * order of the phases. The later tests swap in a scripted server, boot twice in one process and
 * keep two boots alive at once, to show that state belongs to its own boot.
 */
#include "boot/zorq_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "actions/aliases/fighter_action_alias.h"
#include "actions/skills/badge_library.h"
#include "actions/skills/saved_libraries.h"
#include "actions/skills/skill_badge_auto_setter.h"
#include "actions/skills/skill_library.h"
#include "body/body_type_library.h"
#include "body/joint_library.h"
#include "body/parts_library.h"
#include "core/save_context.h"
#include "media/audio_manager.h"
#include "media/in_out_manager_fp.h"
#include "motion/effect.h"
#include "net/day_of_the_week.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/log_capture.h"
#include "platform/headless/memory_asset_store.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/waits.h"
#include "player/catalog/person_library.h"
#include "player/catalog/remote_property.h"
#include "player/drops/drop_item_library.h"
#include "player/drops/drop_item_pack_library.h"
#include "player/items/item_library.h"
#include "player/items/item_sender.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "player/record/user_document.h"
#include "render/bgm_library.h"
#include "render/effect_sub_asset.h"
#include "render/image_assets.h"
#include "render/property_assets.h"
#include "render/se_assets.h"
#include "system/const.h"
#include "system/loading_process_tree.h"
#include "system/tree_loader_ext.h"

namespace {

using sys::ZorqSystem;

// A part is stored when it holds exactly one equals sign, and what is stored is the text after it.
// The key is not looked at: "=rest" still gives "rest". "a=b=c" has two signs and gives nothing.
TEST(ZorqSystem, LaunchUrlParameter) {
  struct Case {
    const char* part;
    // No value and an empty value differ: "novalue" stores nothing, while "ends=" stores an empty
    // string.
    std::optional<std::string> stored;
  };
  const Case cases[] = {
      {"key=value", "value"}, {"a=b=c", std::nullopt}, {"novalue", std::nullopt},
      {"", std::nullopt},     {"=rest", "rest"},       {"ends=", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ZorqSystem::urlParameterOf(c.part), c.stored) << c.part;
}

// A running game over a tiny in-memory asset tree: the index, the text bundle and a file for a
// few of the catalogues.
class Boot : public ::testing::Test {
 protected:
  // The limits, counters and progress goals are reached through static calls, not through a member
  // of this fixture, and a boot changes them: it ends with the parallel limit at 1 and the menu
  // goal at 31. Setting them here gives each test of the fixture the same start.
  void SetUp() override {
    Const::Const::reset();
    Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 50;
    Tree::TreeLoaderExt::nowExecCount() = 0;
    Tree::TreeLoaderExt::waitingCount() = 0;
    ZorqSystem::MENUDATA_LOAD_PROGRESS_MAX() = 9999;
    ZorqSystem::FIGHTDATA_LOAD_PROGRESS_MAX() = 9999;
    // Must be set before load() runs. The boot keeps the part after the equals sign, so
    // viewParam->urlParameter becomes "ABC123".
    ZorqSystem::launchUrlSpecificPart() = "friend=ABC123";
    // The index lists the addresses that exist, itself included. A test that needs more assets
    // puts a new text under this same address, so it has to repeat the entries it still wants, and
    // it must do so before the load starts.
    store.putText("assets/addresses.txt",
                  "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt\n"
                  "assets/property/loadingTips.txt\nassets/graphic/shade.png\nassets/sound/SE/se_tap.wav\n"
                  "assets/sound/BGM/bgm_theme.wav");
    // The bundle packs several text files in one: -QzvKV- stands between an address and its text,
    // -QzvF- between one file and the next. In the tips line the fields after the name are split
    // by #, and the third one, "Title", is the English title.
    store.putText("assets/compressedText.txt",
                  "assets/tips/tips.txt-QzvKV-a tip-QzvF-"
                  "assets/property/loadingTips.txt-QzvKV-Tips01: 題#本文#Title#Body");
    store.putTexture("assets/graphic/shade.png", 64, 20);
    store.putAudio("assets/sound/SE/se_tap.wav");
    store.putAudio("assets/sound/BGM/bgm_theme.wav", 2);
  }
  // Undoes the URL part and the OS or launch type a test has set, so that neither reaches the next
  // test.
  void TearDown() override {
    ZorqSystem::launchUrlSpecificPart().clear();
    Const::Const::reset();
  }
  // Creates the component without starting its load, so a test can check the state before the boot
  // and then start load() itself. The reference is good for as long as the scene object lives.
  ZorqSystem& create() {
    auto& obj = engine.scene().create("System");
    return obj.addComponent<ZorqSystem>(store);
  }
  // Returns the number of frames it ticked. Reaching the limit is not a failure here: the loop
  // just stops, so a caller has to check iisLoaded() itself before it relies on loaded data.
  int runUntilLoaded(ZorqSystem& z, int limit = 2000) {
    int frames = 0;
    while (!z.iisLoaded() && frames < limit) {
      engine.tick();
      ++frames;
    }
    return frames;
  }

  // The order of these three matters: the store and the log capture are built from the engine, so
  // it must be declared before them, and it is then destroyed after them.
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
};

// The full boot, checked in three steps: the state before load(), the state once loaded, and the
// order of the lines logged on the way.
TEST_F(Boot, ReachesLoadedThroughEveryPhase) {
  // The log stays on for this OS type. With ANDROID the boot switches it off, and the checks on
  // the log lines below would find nothing.
  Const::Const::setOsType(&Const::OsType::OTHER);
  ZorqSystem& z = create();
  EXPECT_EQ(engine.scene().findByTag("ZorqSystem"), &z.object());
  ASSERT_NE(z.loadingProcessTree, nullptr);
  // The number of steps is known as soon as the component exists, before anything has loaded. The
  // menu goal, still 9999 from SetUp, takes the same 31 during the boot.
  EXPECT_EQ(z.loadingProcessTree->loadProcessMax(), 31);
  EXPECT_FLOAT_EQ(z.menuDataLoadProgressPercent(), 0.0f);
  // There is no user before the boot, so code that runs this early must allow for null.
  EXPECT_EQ(z.usr(), nullptr);

  z.startTask(z.load());
  const int frames = runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded()) << "not loaded after " << frames << " frames";
  EXPECT_TRUE(z.hadInitialized);
  EXPECT_TRUE(z.targetFrameRateInitialized);
  EXPECT_TRUE(z.menuDataLoadComplete());
  EXPECT_TRUE(z.propertyLoadComplete());
  EXPECT_TRUE(z.jointLibrary->iisLoaded());
  EXPECT_TRUE(z.partsLibrary->iisLoaded());
  EXPECT_TRUE(z.bodyTypeLibrary->iisLoaded());
  EXPECT_TRUE(z.io->exists("assets/tips/tips.txt"));
  // Every step counts towards the progress, the user's (a new player: nothing is saved) too.
  EXPECT_EQ(ZorqSystem::MENUDATA_LOAD_PROGRESS_MAX(), 31);
  EXPECT_EQ(z.loadingProcessTree->currentLoadedProcess(), 31);
  // The boot itself lowers the limit from its start-up value to 1, and it stays there afterwards.
  EXPECT_EQ(Tree::TreeLoaderExt::PARALLEL_MAX_COUNT(), 1);
  EXPECT_EQ(z.viewParam->urlParameter, "ABC123");
  // This boot is given no services of its own, so no weekday is answered and the field stays null.
  // The scripted server further down answers 3, and the field then points to WEDNESDAY.
  EXPECT_EQ(z.viewParam->lotteryDayOfTheWeek, nullptr);
  // Four steps for each of the twelve persons' bodies, and three of its own.
  EXPECT_EQ(ZorqSystem::FIGHTDATA_LOAD_PROGRESS_MAX(), 51);
  EXPECT_TRUE(z.fightCommonDataLoadComplete());
  EXPECT_FLOAT_EQ(z.fightDataLoadProgressPercent(), 100.0f);
  EXPECT_EQ(engine.clock().targetFrameRate(), 30);
  // With nothing saved the boot makes a new player.
  ASSERT_NE(z.usr(), nullptr);
  EXPECT_EQ(z.usr()->growth.rank, 1);
  EXPECT_EQ(z.usr()->identity.name, "noname");
  EXPECT_EQ(z.usr()->history.osType, &Const::OsType::OTHER);
  // The twelve persons, each prepared for fights; none has pictures of its own in this tree.
  ASSERT_NE(z.personLibrary, nullptr);
  EXPECT_EQ(z.personLibrary->count(), 12);
  EXPECT_TRUE(logs.contains("person Flade: no pictures in person/Flade/ yet; drawn with Aria's"));

  // The boot's own lines, in order.
  const char* expected[] = {"UrlSchemeReceiver.SpecificPart = friend=ABC123",
                            "viewParam.urlParameter = ABC123",
                            "=== ★★★★★ Menu LoadComplete",
                            "=== Load Phase 0",
                            "=== Load Phase 1",
                            " -> loadPersonForFight",
                            "optimizedCount = 0",
                            "======= Load Complete! ======="};
  // The index moves on only when a line equals the next expected one, so other lines may stand
  // between them, but a missing or misplaced one stops it for good. It reaches 8, the size of the
  // list, only if the whole list came in order.
  size_t at = 0;
  for (const auto& line : logs.lines()) {
    if (at < std::size(expected) && line == expected[at]) ++at;
  }
  EXPECT_EQ(at, std::size(expected));
  EXPECT_TRUE(engine.log().enabled());
}

// The boot says in one line what it still stands in for. The test holds that line to the text of
// summary() and to its place in the log.
TEST_F(Boot, NamesItsStandInsInOneLineFirst) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  ZorqSystem& z = create();
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  std::vector<std::string> notes;
  for (const auto& line : logs.lines())
    if (line.starts_with("(not built yet)")) notes.push_back(line);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], sys::StandInBootSteps::summary());
  // The capture is set up with the fixture, before the component exists, so the first captured
  // line is also the first one the boot writes.
  EXPECT_EQ(logs.lines().front(), sys::StandInBootSteps::summary());
  // It names only what is still stood in for: the boot loads the effect files, the CPU
  // brain's log and the music itself, paces frames itself, and asks the server through the web
  // API client.
  ASSERT_NE(z.effectSubAsset, nullptr);
  // These are plain, case-sensitive substring searches in the summary. A new wording that happens
  // to contain one of these words fails the check even if it means something else.
  for (const char* built : {"effect", "CPU", "brain", "music", "pacing", "remote settings", "maintenance",
                            "server date", "weekday", "friend loads", "lottery"})
    EXPECT_EQ(notes[0].find(built), std::string::npos) << built;
  for (const char* stoodIn : {"news screen"}) EXPECT_NE(notes[0].find(stoodIn), std::string::npos) << stoodIn;
}

// The table is empty until the load and holds 39 aliases after it.
TEST_F(Boot, FilesTheFighterActionAliasesByName) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  ZorqSystem& z = create();
  EXPECT_EQ(z.aliasMap.count(), 0);
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  EXPECT_EQ(z.aliasMap.count(), 39);
  const fight::ActionAliasLookup& lookup = z.aliasMap;
  // A known name gives the address of the static alias itself, so callers may compare by pointer.
  // An unknown name gives null.
  EXPECT_EQ(lookup.aliasOf("DJ_A"), &actions::FighterActionAlias::DJ_A);
  EXPECT_EQ(lookup.aliasOf("NO_SUCH_ALIAS"), nullptr);
  const auto& lines = logs.lines();
  // Compares whole lines, so text added before or after the message would fail the check.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "FighterActionAlias is Prepared"), lines.end());
}

TEST_F(Boot, LoadsTheSkillAndBadgeTablesOneTaskPerRow) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  // Icons: one skill of its own, one group, the fallback; one badge group.
  store.putText("assets/addresses.txt",
                "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt\n"
                "assets/property/loadingTips.txt\nassets/graphic/shade.png\nassets/sound/SE/se_tap.wav\n"
                "assets/sound/BGM/bgm_theme.wav\nassets/skill/fire_07.png\nassets/skill/fire.png\n"
                "assets/skill/empty.png\nassets/badge/power_up.png\nassets/badge/empty.png");
  // Being listed in the index is not enough: the store needs an image at each of these addresses
  // too.
  for (const char* icon : {"skill/fire_07", "skill/fire", "skill/empty", "badge/power_up", "badge/empty"})
    store.putTexture(std::string("assets/") + icon + ".png", 8, 8);
  ZorqSystem& z = create();
  ASSERT_NE(z.skillLibrary, nullptr);
  ASSERT_NE(z.badgeLibrary, nullptr);
  ASSERT_NE(z.skillBadgeAutoSetter, nullptr);
  EXPECT_EQ(z.skillLibrary->count(), 0);
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  EXPECT_TRUE(z.skillLibrary->iisLoaded());
  EXPECT_EQ(z.skillLibrary->count(), 63);
  EXPECT_EQ(z.skillLibrary->skillMatrix.Count(), 63);
  EXPECT_EQ(z.badgeLibrary->count(), 27);
  EXPECT_EQ(z.badgeLibrary->badgeMatrix.Count(), 27);
  using SK = actions::SkillLibraryKey;
  using BK = fight::BadgeLibraryKey;
  const auto* fireBall = z.skillLibrary->get(SK::FIRE_BALL);
  ASSERT_NE(fireBall->scr, nullptr);
  // The icon is picked in three steps. FIRE_BALL has an image of its own, fire_07. FLAME_SWORD has
  // none in this tree and takes its group's image, fire. GALE has neither and falls back to empty.
  EXPECT_EQ(fireBall->scr, z.skillImageAssets->get(std::string("fire_07")));
  EXPECT_EQ(z.skillLibrary->get(SK::FLAME_SWORD)->scr, z.skillImageAssets->get(std::string("fire")));
  EXPECT_EQ(z.skillLibrary->get(SK::GALE)->scr, z.skillImageAssets->get(std::string("empty")));
  // The badges are checked for the group image and the fallback: HP_UP takes power_up, and
  // STAY_WING, whose group has no image here, takes empty.
  EXPECT_EQ(z.badgeLibrary->get(BK::HP_UP)->scr(), z.badgeImageAssets->get(std::string("power_up")));
  EXPECT_EQ(z.badgeLibrary->get(BK::STAY_WING)->scr(), z.badgeImageAssets->get(std::string("empty")));
  // Needed beside the line above, which would also hold if both sides were null.
  EXPECT_NE(z.badgeLibrary->get(BK::STAY_WING)->scr(), nullptr);
  const actions::SavedLibraries& saved = engine.perBoot().get<actions::SavedLibraries>();
  // Compares pointers: the registry of this boot must hand out the very libraries the system
  // object holds, since others would have been filled by no load.
  EXPECT_EQ(saved.skillLibrary, z.skillLibrary);
  EXPECT_EQ(saved.badgeLibrary, z.badgeLibrary);
}

// The order matters because the later tables point into the earlier ones: a drop refers to an item
// of the catalogue, and a row of a drop table refers to a drop.
TEST_F(Boot, Phase07LoadsTheItemCatalogueThenItsDropsThenTheDropTables) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  store.putText("assets/addresses.txt",
                "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt\n"
                "assets/property/loadingTips.txt\nassets/graphic/shade.png\nassets/sound/SE/se_tap.wav\n"
                "assets/sound/BGM/bgm_theme.wav\nassets/item/coin_1.png\nassets/item/icon_kel.png\n"
                "assets/sound/SE/se_item_coin.wav");
  store.putTexture("assets/item/coin_1.png", 8, 8);
  store.putTexture("assets/item/icon_kel.png", 8, 8);
  store.putAudio("assets/sound/SE/se_item_coin.wav");
  ZorqSystem& z = create();
  ASSERT_NE(z.itemLibrary, nullptr);
  // Already holds before the load: the services get the library when the component is created,
  // while its items come later.
  EXPECT_EQ(engine.perBoot().get<player::PlayerServices>().items, z.itemLibrary);
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  using EK = player::ItemLibraryEnumKey;
  // One term for each of the catalogue's six phases, 145 items in all. The log lines expected
  // below confirm the first term, 26, and the last, 8.
  EXPECT_EQ(z.itemLibrary->count(), 26 + 64 + 27 + 8 + 12 + 8);
  EXPECT_TRUE(z.dropItemLibrary->iisLoaded());
  EXPECT_EQ(z.dropItemPackLibrary->count(), 12);
  const player::Item* coin = z.itemLibrary->get(player::ItemKey(EK::COIN_1));
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->scr(), z.itemImageAssets->get(std::string("coin_1")));
  // COIN_5 has no image of its own in this tree, so it is shown with icon_kel, while COIN_1 above
  // gets the image named after it.
  EXPECT_EQ(z.itemLibrary->get(player::ItemKey(EK::COIN_5))->scr(),
            z.itemImageAssets->get(std::string("icon_kel")));
  EXPECT_NE(coin->fieldGetSe(), nullptr);
  // Compares addresses: the drop refers to the catalogue's own item and keeps no copy, so the
  // catalogue has to live as long as the drops do.
  EXPECT_EQ(&z.dropItemLibrary->get(player::ItemKey(EK::COIN_1))->dropped(), coin);
  // The sender of an item is an item too, under a key derived from the first one's. It must be in
  // the catalogue and, as checked next, have a drop of its own.
  const auto* sender = z.itemLibrary->get(player::ItemLibrary::senderKey(player::ItemKey(EK::EXP_200)));
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(&z.dropItemLibrary->get(sender->key())->dropped(), sender);
  // Row 5, counted from 0, must point to the same drop object that the drop library returns for
  // COIN_1.
  EXPECT_EQ(
      z.dropItemPackLibrary->get(player::DropItemPackLibraryKey::DAMAGE_COIN_PACK_LV1)->itemAndRates[5].item,
      z.dropItemLibrary->get(player::ItemKey(EK::COIN_1)));
  // In the loading log: each phase of the catalogue, then the drops, then the tables, then the enemies.
  const char* expected[] = {"ItemLibrary is to be Loaded",
                            "ItemLibrary phase 1 / 6: 26 items: element_1",
                            "ItemLibrary phase 6 / 6: 8 items",
                            "=== [Phase 07] now loading 1 / 11",
                            "DropItemLibrary: ",
                            "=== [Phase 07] now loading 2 / 11",
                            "DropItemPackLibrary: 12 tables: NO_ITEM (1 rows)",
                            "=== [Phase 07] now loading 3 / 11",
                            "EnemyLibrary"};
  size_t at = 0;
  // Matches the start of a line, since several of these lines go on with text that is not pinned
  // here. A line can satisfy one entry at most, and the entries must come in this order.
  for (const auto& line : logs.lines())
    if (at < std::size(expected) && line.rfind(expected[at], 0) == 0) ++at;
  EXPECT_EQ(at, std::size(expected));
}

TEST_F(Boot, ParallelLimitThroughTheBoot) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  ZorqSystem& z = create();
  std::vector<int> seen;  // the limit whenever a loader of the start-up tree or the body types starts
  // The limit changes during the boot, so it is read at the moment a loader logs its start; a look
  // before and after would miss the value used in between.
  engine.log().subscribe([&](std::string_view line) {
    if (line.find("is to be Loaded") != std::string_view::npos)
      seen.push_back(Tree::TreeLoaderExt::PARALLEL_MAX_COUNT());
  });
  EXPECT_EQ(Tree::TreeLoaderExt::PARALLEL_MAX_COUNT(), 50);
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  ASSERT_GE(seen.size(), 2u);
  // The remote settings' value (their default without a server) during start-up, 1 afterwards.
  EXPECT_EQ(seen.front(), 20);
  EXPECT_EQ(seen.back(), 1);
  // After the tree only the body types load: the library, then the common body at each of the
  // persons' three sizes as their bodies are prepared.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 4);
}

// Also shows what a boot does without some of its files: the missing ones leave null entries and,
// for music, a line in the log, and the boot still completes.
TEST_F(Boot, LoadsTheCataloguesAndFilesTheSoundsWithTheAudioManager) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  // The recorder notes what is played instead of playing it. It goes into the audio manager, which
  // is passed to the component as its third argument.
  plat::headless::RecordingAudio audio(&engine.clock());
  sys::AudioManager audioManager(&audio);
  ZorqSystem& z = engine.scene().create("System").addComponent<ZorqSystem>(store, nullptr, &audioManager);
  EXPECT_EQ(z.audioManager, &audioManager);
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());

  ASSERT_NE(z.propertyAssets->loadingTips(), nullptr);
  EXPECT_EQ(z.propertyAssets->loadingTips()->toTipsMap().get("Tips01").title.en, "Title");
  ASSERT_NE(z.graphicAssets->get("shade"), nullptr);
  EXPECT_NE(z.graphicAssets->get("shade")->scr.image, nullptr);
  EXPECT_EQ(z.bgmLibrary->count(), 18);
  EXPECT_NE(z.bgmLibrary->get(render::BgmLibrary::Key::ARIA_THEME)->audioClip, nullptr);
  // This tree has one music file, bgm_theme. The title track keeps its entry in the library, but
  // its clip is null, so code that plays music has to allow for that.
  EXPECT_EQ(z.bgmLibrary->get(render::BgmLibrary::Key::TITLE_BGM)->audioClip, nullptr);
  EXPECT_TRUE(logs.contains("music: no file in sound/BGM/ for bgm_title"));
  ASSERT_NE(z.effectSubAsset, nullptr);
  // No effect file is listed in this tree. The asset object exists all the same, and a lookup in
  // it gives null.
  EXPECT_EQ(z.effectSubAsset->get("FIRE_BALL"), nullptr);

  ASSERT_NE(z.seAssets->get("se_tap"), nullptr);
  // Played through the loaded sound, and recorded under its full address, not under the short name
  // it is looked up by.
  z.seAssets->get("se_tap")->playSE();
  ASSERT_EQ(audio.played().size(), 1u);
  EXPECT_EQ(audio.played()[0].address, "assets/sound/SE/se_tap.wav");

  // The audio manager outlives the system object and keeps no sound of it.
  z.object().destroy();
  engine.tick();
  audioManager.PlaySE("se_tap", 0.0f);
  EXPECT_EQ(audio.played().size(), 1u);
  EXPECT_TRUE(logs.contains("se_tapという名前のSEがありません"));
}

// The effect files load at boot over the particle images and sounds already loaded; a speed
// variant is made from the same file on first use.
TEST_F(Boot, LoadsTheEffectFilesOverTheParticleImagesAndSounds) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  store.putText("assets/addresses.txt",
                "assets/addresses.txt\nassets/compressedText.txt\nassets/graphic/shade.png\n"
                "assets/sound/SE/se_tap.wav\nassets/aura/particleImage/50/spark.png\n"
                "assets/aura/effect/HIT.txt\nassets/aura/effect/BROKEN.txt");
  // A line starting with === opens a section, and the letter after it gives its kind. HIT has a p
  // and an s section, both good. BROKEN starts with an x section, which is no known kind, followed
  // by a good p section.
  store.putText("assets/compressedText.txt",
                "assets/aura/effect/HIT.txt-QzvKV-===p|SPARK@se_tap|$spark*4\n===s|w|2-QzvF-"
                "assets/aura/effect/BROKEN.txt-QzvKV-===x|Y|1\n===p|OK|$none");
  store.putTexture("assets/aura/particleImage/50/spark.png", 16, 16);
  ZorqSystem& z = create();
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());

  const Aura::Effect* hit = z.effectSubAsset->get("HIT");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(*z.effectFullPathMap.find("HIT"), "aura/effect/HIT.txt");
  ASSERT_TRUE(hit->effectArgs);
  ASSERT_EQ(hit->effectArgs->size(), 2u);
  // Taking the particle out of the variant throws if the first section became anything else, so
  // this line checks the order of the sections as well.
  const Aura::Particle& spark = *std::get<std::unique_ptr<Aura::Particle>>((*hit->effectArgs)[0]);
  // The name after the @ in SPARK@se_tap is the sound of the hit. It resolves to the sound object
  // already loaded, which is why the sounds have to come before the effects.
  EXPECT_EQ(spark.hitSe, z.seAssets->get("se_tap"));
  ASSERT_NE(spark.get("root")->particleImage, nullptr);
  EXPECT_EQ(spark.get("root")->particleImage, z.particleImageAssets->get("spark"));
  // A bad section is logged and skipped; the rest of the file loads.
  ASSERT_NE(z.effectSubAsset->get("BROKEN"), nullptr);
  // One of the file's two sections is left. The log line checked next names the file and the line
  // of the bad one.
  EXPECT_EQ(z.effectSubAsset->get("BROKEN")->effectArgs->size(), 1u);
  EXPECT_TRUE(logs.contains("aura/effect/BROKEN.txt:1: p でも s でもない raw = x|Y|1;"));

  // The number after the @ in the key is the speed in percent. Making the variant is a task, so
  // the engine has to be ticked before get() can find it under the full key.
  plat::TaskHandle variant = z.startTask(z.effectSubAsset->ggetOrCreate("HIT@50"));
  for (int i = 0; i < 100 && !variant.done(); ++i) engine.tick();
  const Aura::Effect* slow = z.effectSubAsset->get("HIT@50");
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->speedPercent, 50);
  // The unit $spark*4 lasts 4 frames at full speed, so at 50 percent it lasts 4 * 100 / 50 = 8.
  EXPECT_EQ(std::get<std::unique_ptr<Aura::Particle>>((*slow->effectArgs)[0])->get("root")->frameNum, 8);
}

// Card mode loads no fight data but still reports it as complete, so whatever waits for that
// completion can go on.
TEST_F(Boot, CardModeSkipsFightDataButCompletesIt) {
  Const::Const::setLaunchType(&Const::LaunchType::CARD_MODE);
  ZorqSystem& z = create();
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  // A complete fight load is therefore no proof that the body types are there: in this mode they
  // are not.
  EXPECT_FALSE(z.bodyTypeLibrary->iisLoaded());
  EXPECT_EQ(z.fightDataLoadProgress, ZorqSystem::FIGHTDATA_LOAD_PROGRESS_MAX());
  EXPECT_TRUE(z.fightCommonDataLoadComplete());
  EXPECT_FALSE(logs.contains("loadPersonForFight"));
}

TEST_F(Boot, PhoneBuildsSwitchTheLogOff) {
  Const::Const::setOsType(&Const::OsType::ANDROID);
  ZorqSystem& z = create();
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  EXPECT_FALSE(engine.log().enabled());
  // The closing line of the boot is absent, so the log goes off before the end of the load and not
  // after it.
  EXPECT_FALSE(logs.contains("Load Complete"));
}

TEST_F(Boot, MissingIndexKeepsTheBootWaitingAndSaysWhy) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  // A second store on the same engine, with nothing in it. The component is built on this one, and
  // the assets of the fixture's store play no part.
  plat::headless::MemoryAssetStore empty{engine};
  auto& obj = engine.scene().create("System");
  ZorqSystem& z = obj.addComponent<ZorqSystem>(empty);
  z.startTask(z.load());
  // The boot does not give up or report an error to its caller; it keeps waiting. The cap of 300
  // frames is what ends this loop.
  runUntilLoaded(z, 300);
  EXPECT_FALSE(z.iisLoaded());
  EXPECT_FALSE(z.menuDataLoadComplete());
  EXPECT_TRUE(logs.contains("assets/addresses.txt"));
}

// A server of the test's own: it answers with other figures and notes every call.
class ScriptedServices final : public sys::BootServices {
 public:
  // The names are added in the order the boot makes the calls, so comparing the whole list checks
  // the order and that no call comes twice.
  std::vector<std::string> calls;

  plat::Task<> loadRemoteProperties() override {
    return note("remote", [] {
      // Differs from both the 50 set by the fixture and the default of 20, so a 7 seen during the
      // boot can only have come from this reply.
      Tree::TreeLoaderExt::PARALLEL_MAX_COUNT() = 7;
      player::RemoteProperty::current().threadSleepMin = 4;
      player::RemoteProperty::current().targetFrameRateInf = 24;
    });
  }
  plat::Task<> checkMaintenance() override {
    return note("maintenance", [] {});
  }
  plat::Task<> getServerDateAndLoginCountChange(std::string* serverDate) override {
    // Written through the caller's pointer one frame after the call, so the string must still be
    // alive then.
    return note("date", [serverDate] { *serverDate = "2026-12-26"; });
  }
  plat::Task<> getServerDayOfTheWeek(std::optional<std::int32_t>* weekday) override {
    return note("weekday", [weekday] { *weekday = 3; });
  }
  plat::Task<> actionAliasesPrepare(actions::AliasMap*) override {
    return note("aliases", [] {});
  }
  plat::Task<> legacyLogLoad() override {
    return note("cpu log", [] {});
  }
  // This call and the next return at once: there is no task to wait for, and just the call is
  // noted.
  void startFriendLoads() override { calls.push_back("friends"); }
  void showRates() override { calls.push_back("rates"); }

 private:
  // A server call answers a frame later, as a real one would.
  static plat::Task<> answer(std::vector<std::string>* calls, std::string name, std::function<void()> reply) {
    // The name and the reply are by-value parameters, so they live in the coroutine's own frame
    // and survive the wait below. The list is reached by pointer and has to outlive the task.
    calls->push_back(name);
    co_await plat::nextFrame();
    // Runs after the wait, so a boot that went on without awaiting the task would still see the
    // old values.
    reply();
  }
  // An ordinary function, not a coroutine: it moves its arguments into answer(), and the frame
  // that lives across the wait is that one.
  plat::Task<> note(std::string name, std::function<void()> reply) {
    return answer(&calls, std::move(name), std::move(reply));
  }
};

// The server is passed in as the component's fourth argument, and its answers must show up in the
// limit, the weekday and the frame pacing.
TEST_F(Boot, AnotherServerSlotsInWithoutTouchingTheBoot) {
  Const::Const::setOsType(&Const::OsType::OTHER);
  ScriptedServices server;
  ZorqSystem& z = engine.scene().create("System").addComponent<ZorqSystem>(store, nullptr, nullptr, &server);
  std::vector<int> seen;
  engine.log().subscribe([&](std::string_view line) {
    if (line.find("is to be Loaded") != std::string_view::npos)
      seen.push_back(Tree::TreeLoaderExt::PARALLEL_MAX_COUNT());
  });
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  // In the boot's order; the loading tree's three steps run inside it.
  EXPECT_EQ(server.calls, (std::vector<std::string>{"remote", "maintenance", "aliases", "cpu log", "date",
                                                    "friends", "weekday", "rates"}));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 7);
  EXPECT_EQ(z.viewParam->lotteryDayOfTheWeek, &net::DayOfTheWeek::WEDNESDAY);
  EXPECT_EQ(ZorqSystem::FIGHTDATA_LOAD_PROGRESS_MAX(), 51);
  // The limiter started with the remote settings: their minimum sleep, and their upper rate
  // capping the 30 frames a second.
  EXPECT_EQ(engine.clock().threadSleepMin(), 4);
  // The lower of the two rates wins: 30 from the boot and 24 from the settings give 24.
  EXPECT_EQ(engine.clock().targetFrameRate(), 24.0f);
  EXPECT_FALSE(logs.contains("(not built yet) remote settings"));
}

// One whole boot on its own engine: every log line, and the menu progress after each frame.
struct BootRecord {
  // Copied out of the capture, so the record can be compared after the engine it came from is
  // gone.
  std::vector<std::string> lines;
  std::vector<float> progress;
  // What the boot finds when it starts, and what it leaves.
  int limitBefore = 0;
  // Read once the component exists but before its load starts, like the limit above, since that is
  // when an earlier boot's leftovers would show.
  int menuMaxBefore = 0;
  int limitAfter = 0;
  bool loaded = false;
};

// Unlike the fixture, this sets neither the parallel limit nor the progress goals before it boots.
// Resetting them here would hide exactly what the test below looks for.
BootRecord bootOnce() {
  plat::headless::HeadlessEngine engine;
  plat::headless::MemoryAssetStore store{engine};
  plat::headless::LogCapture logs{engine.log()};
  Const::Const::setOsType(&Const::OsType::OTHER);
  ZorqSystem::launchUrlSpecificPart() = "friend=ABC123";
  store.putText(
      "assets/addresses.txt",
      "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt\nassets/graphic/shade.png");
  store.putText("assets/compressedText.txt", "assets/tips/tips.txt-QzvKV-a tip");
  store.putTexture("assets/graphic/shade.png", 64, 20);
  ZorqSystem& z = engine.scene().create("System").addComponent<ZorqSystem>(store);
  BootRecord out;
  out.limitBefore = Tree::TreeLoaderExt::PARALLEL_MAX_COUNT();
  out.menuMaxBefore = ZorqSystem::MENUDATA_LOAD_PROGRESS_MAX();
  z.startTask(z.load());
  for (int frame = 0; frame < 2000 && !z.iisLoaded(); ++frame) {
    engine.tick();
    // One value a frame, so two equal lists mean the same progress in the same number of frames.
    out.progress.push_back(z.menuDataLoadProgressPercent());
  }
  out.loaded = z.iisLoaded();
  out.limitAfter = Tree::TreeLoaderExt::PARALLEL_MAX_COUNT();
  out.lines = logs.lines();
  return out;
}

// Nothing of a boot carries over into the next one in the same process: the throttle's limit
// that the first leaves at 1, the progress goals, the counters and switches all start again.
TEST(BootTwice, TheSecondBootInOneProcessRepeatsTheFirst) {
  const BootRecord first = bootOnce();
  const BootRecord second = bootOnce();
  ASSERT_TRUE(first.loaded);
  EXPECT_EQ(first.limitBefore, 50);
  EXPECT_EQ(first.menuMaxBefore, 9999);
  EXPECT_EQ(first.limitAfter, 1);
  EXPECT_TRUE(second.loaded);
  EXPECT_EQ(second.limitBefore, 50);
  EXPECT_EQ(second.menuMaxBefore, 9999);
  // Whole logs are compared, so no line the boot writes may hold anything that varies between
  // runs, such as a time of day or an address in memory.
  EXPECT_EQ(second.lines, first.lines);
  EXPECT_EQ(second.progress, first.progress);
  EXPECT_EQ(second.limitAfter, 1);
}

// Two boots alive side by side: each holds a user of its own, and a document being written in
// one leaves the other's save hooks idle.
TEST(BootTwice, TwoBootsSideBySideKeepTheirOwnUserAndSaveContext) {
  // The store is built from the engine beside it, so an OneBoot stays where it was made and is
  // passed by reference.
  struct OneBoot {
    plat::headless::HeadlessEngine engine;
    plat::headless::MemoryAssetStore store{engine};
    ZorqSystem* z = nullptr;
  };
  auto boot = [](OneBoot& b) {
    b.store.putText("assets/addresses.txt", "assets/addresses.txt\nassets/compressedText.txt");
    b.store.putText("assets/compressedText.txt", "");
    b.z = &b.engine.scene().create("System").addComponent<ZorqSystem>(b.store);
    b.z->startTask(b.z->load());
    for (int frame = 0; frame < 2000 && !b.z->iisLoaded(); ++frame) b.engine.tick();
  };
  OneBoot first;
  boot(first);
  OneBoot second;
  // The first boot is still alive here. Being started last, the second one is the running boot for
  // the steps below.
  boot(second);
  ASSERT_TRUE(first.z->iisLoaded());
  ASSERT_TRUE(second.z->iisLoaded());
  ASSERT_NE(first.z->usr(), nullptr);
  ASSERT_NE(second.z->usr(), nullptr);
  EXPECT_NE(first.z->usr(), second.z->usr());

  core::SaveContext& firstContext = first.engine.perBoot().get<core::SaveContext>();
  core::SaveContext& secondContext = second.engine.perBoot().get<core::SaveContext>();
  EXPECT_NE(&firstContext, &secondContext);
  {
    // The context counts as prepared while this scope object lives. The inner block ends it before
    // the document is written, so the two uses do not overlap.
    core::SaveContext::Scope saving(firstContext);
    EXPECT_TRUE(firstContext.prepared());
    EXPECT_FALSE(secondContext.prepared());
  }
  // The running boot (the second) writes and reads its own user's document.
  second.z->usr()->asset.money = 777;
  const std::string text = player::writeUserDocument(*second.z->usr());
  // Writing the document has left the context idle again, so nothing stays prepared after the
  // call.
  EXPECT_FALSE(secondContext.prepared());
  const auto back = player::readUserDocument(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->asset.money, 777);
  EXPECT_EQ(back->identity.userId, second.z->usr()->identity.userId);
  // The first boot's user still has a new player's money, so the 777 given to the second user did
  // not reach it.
  EXPECT_EQ(first.z->usr()->asset.money, 10000);
}

// The keyboard supplier reads the engine's devices through the default key map from the
// first frame on, before any user exists.
TEST_F(Boot, KeyboardControllersReadTheEnginesDevices) {
  // No load is started in this test: creating the component is enough for the keyboard to work.
  ZorqSystem& z = create();
  ASSERT_NE(z.keyJoyControllerSupplier, nullptr);
  // Scheduled before the first tick, so that the key is already held in the frame that tick runs.
  // The default key map turns key 122 into A, and B must stay unpressed.
  engine.scriptedInput().at(1, [](plat::headless::ScriptedInput& in) { in.hold(122); });
  engine.tick();
  ASSERT_TRUE(z.keyJoyControllerSupplier->prepared(nullptr));
  ASSERT_EQ(z.keyJoyControllerSupplier->controllers().size(), 1u);
  auto& keyboard = *z.keyJoyControllerSupplier->controllers()[0];
  EXPECT_TRUE(keyboard.push(input::Controller::Key::A));
  EXPECT_FALSE(keyboard.push(input::Controller::Key::B));
  EXPECT_TRUE(z.noMoveControllerSupplier.prepared(nullptr));
}

// The CPU brain's log is read in the first phase; a fight reaches it and the six suppliers
// through the system object's controller services.
TEST_F(Boot, LoadsTheCpuBrainLogAndKeepsTheSixSuppliers) {
  // A whole log (1,664 blocks of 42 counts and 8 empty fields), one block a line, whose second
  // count is 7.
  std::string log;
  for (int b = 0; b < 1664; ++b) {
    // The conditional binds looser than the comparisons, so one field is added each time: "7," for
    // the second count of the first block and "0," for the rest. That makes 1,664 * 42 = 69,888
    // counts in all.
    for (int i = 0; i < 42; ++i) log += b == 0 && i == 1 ? "7," : "0,";
    log += ",,,,,,,,\n";
  }
  store.putText("assets/addresses.txt",
                "assets/addresses.txt\nassets/compressedText.txt\nassets/tips/tips.txt\n"
                "assets/property/loadingTips.txt\nassets/graphic/shade.png\nassets/sound/SE/se_tap.wav\n"
                "assets/sound/BGM/bgm_theme.wav\nassets/logSave/log.txt");
  store.putText("assets/logSave/log.txt", log);
  ZorqSystem& z = create();
  z.startTask(z.load());
  runUntilLoaded(z);
  ASSERT_TRUE(z.iisLoaded());
  EXPECT_EQ(z.legacyCpuBrainLog.value(input::LegacyLogKey::key(0, 0, 0, 0, 0, 1)), 7);
  // The sum is also 7 because the other counts in the log are 0. The last index of both keys, 1,
  // is the place of the second count.
  EXPECT_EQ(z.legacyCpuBrainLog.sumValue(input::LegacyLogSumKey::sumKey(0, 0, 0, 0, 0, 1)), 7);
  const input::ControllerServices& s = z.controllerServices();
  // The services hold pointers to the system object's own suppliers and log, not copies, so they
  // must not be used after that object is gone.
  EXPECT_EQ(s.virtualControllerSupplier, &z.virtualControllerSupplier);
  EXPECT_EQ(s.keyJoyControllerSupplier, z.keyJoyControllerSupplier.get());
  EXPECT_EQ(s.cpuBrainControllerSupplier, &z.cpuBrainControllerSupplier);
  EXPECT_EQ(s.destinationControllerSupplier, &z.destinationControllerSupplier);
  EXPECT_EQ(s.noMoveControllerSupplier, &z.noMoveControllerSupplier);
  EXPECT_EQ(s.directionControllerSupplier, &z.directionControllerSupplier);
  EXPECT_EQ(s.legacyCpuBrainLog, &z.legacyCpuBrainLog);
  ASSERT_NE(s.currentKeyMap, nullptr);
  EXPECT_NE(s.currentKeyMap->currentKeyMap(), nullptr);
}

}  // namespace
