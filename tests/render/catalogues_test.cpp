// The folder catalogues: which files each one takes, how it keys them, what it makes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_tree.h"
#include "media/audio_manager.h"
#include "platform/headless/recording_audio.h"
#include "render/image_assets.h"
#include "render/loaded_assets.h"
#include "render/property_assets.h"
#include "render/se_assets.h"

namespace rendertest {
namespace {

using render::ExtenType;
using render::ExtenTypes;

// Values outside the enumeration, 5 and -1, must give an empty name rather than fail.
TEST(ExtenTypes, NamesEachKindAndNothingElse) {
  const std::pair<ExtenType, const char*> cases[] = {
      {ExtenType::TXT, "txt"},          {ExtenType::PNG, "png"}, {ExtenType::JPG, "jpg"},
      {ExtenType::WAV, "wav"},          {ExtenType::MP3, "mp3"}, {static_cast<ExtenType>(5), ""},
      {static_cast<ExtenType>(-1), ""},
  };
  for (const auto& [type, name] : cases) EXPECT_EQ(ExtenTypes::name(type), name) << static_cast<int>(type);
}

class Catalogues : public AssetTree {};

// Every catalogue over one tree: recursion, extensions and keys.
TEST_F(Catalogues, TakeTheirFolderTheirExtensionAndKeyAsTheirKindSays) {
  // The tree mixes matches with near misses: a text among the badges, a jpg and a subfolder in
  // "graphic", a folder whose name merely begins with "graphic", and a picture among the
  // properties. A catalogue that matched too loosely would show it in its count.
  build({
      {"badge/wing.png"},
      {"badge/gold/star.png"},
      {"badge/gold/notes.txt", "not a picture"},
      {"graphic/shade.png"},
      {"graphic/ui.jpg"},
      {"graphic/deep/hidden.png"},
      {"graphics/namesake.png"},
      {"personImage/p/aria.png"},
      {"skill/fire.png"},
      {"property/loadingTips.txt", "a: 1"},
      {"property/tips/old.txt", "b: 2"},
      {"property/old_property/x.v2.txt", "c: 3"},
      {"property/stray.png"},
  });
  // All six stand on the one file system object and are loaded one after the other, so none of
  // them may take entries that belong to another.
  auto& badges = add<render::BadgeImageAssets>(*io);
  auto& graphics = add<render::GraphicAssets>(*io);
  auto& persons = add<render::PersonImageAssets>(*io);
  auto& skills = add<render::SkillImageAssets>(*io);
  auto& items = add<render::ItemImageAssets>(*io);
  auto& properties = add<render::PropertyAssets>(*io);
  loadAll(badges);
  loadAll(graphics);
  loadAll(persons);
  loadAll(skills);
  loadAll(items);
  loadAll(properties);

  EXPECT_EQ(badges.count(), 2);
  ASSERT_NE(badges.get("star"), nullptr);  // found in a subfolder, keyed by file name
  EXPECT_EQ(badges.get("star")->pathFromAsset, "badge/gold/star.png");
  EXPECT_NE(badges.get("wing"), nullptr);
  EXPECT_EQ(badges.get("notes"), nullptr);

  EXPECT_EQ(graphics.count(), 1);  // no subfolders, no jpg, no namesake folder
  ASSERT_NE(graphics.get("shade"), nullptr);
  EXPECT_EQ(graphics.get("hidden"), nullptr);
  EXPECT_EQ(graphics.get("namesake"), nullptr);

  EXPECT_NE(persons.get("aria"), nullptr);
  EXPECT_NE(skills.get("fire"), nullptr);
  EXPECT_EQ(items.count(), 0);  // no folder: an empty catalogue, loaded all the same

  // Three texts count and the stray picture does not. Unlike a badge, a property keeps its
  // subfolder in the key, and only the last extension is cut off: "x.v2.txt" becomes "x.v2".
  EXPECT_EQ(properties.count(), 3);
  EXPECT_NE(properties.get("loadingTips"), nullptr);
  EXPECT_NE(properties.get("tips/old"), nullptr);
  // The key is the whole path below the folder, even where the folder's name comes again.
  EXPECT_NE(properties.get("old_property/x.v2"), nullptr);
}

// Badges are drawn around their middle and graphics are not. Both have their picture once the load
// ends, and the badge's width of 32 is that of the texture the tree put into the store.
TEST_F(Catalogues, MakeSheetsOfTheirKind) {
  build({{"badge/wing.png"}, {"graphic/shade.png"}});
  auto& badges = add<render::BadgeImageAssets>(*io);
  auto& graphics = add<render::GraphicAssets>(*io);
  loadAll(badges);
  loadAll(graphics);

  const render::Scr* badge = badges.get("wing");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->middleCenteredMode);
  EXPECT_DOUBLE_EQ(badge->secRate, 1.0);
  ASSERT_NE(badge->image, nullptr);  // loaded by the catalogue
  EXPECT_DOUBLE_EQ(badge->wid, 32.0);

  const sys::Graphic* shade = graphics.get("shade");
  ASSERT_NE(shade, nullptr);
  EXPECT_FALSE(shade->scr.middleCenteredMode);
  EXPECT_NE(shade->scr.image, nullptr);
}

// Both files have the key "star". The one in folder a is listed first but arrives six frames
// later, so it replaces the one from b: arrival decides, not the order of the index.
TEST_F(Catalogues, ASharedFileNameKeepsTheFileThatFinishedLast) {
  build({{"badge/a/star.png", "", 6}, {"badge/b/star.png", "", 0}});
  auto& badges = add<render::BadgeImageAssets>(*io);
  loadAll(badges);
  ASSERT_EQ(badges.count(), 1);
  EXPECT_EQ(badges.get("star")->pathFromAsset, "badge/a/star.png");
}

TEST_F(Catalogues, ParticleImagesTakeTheirScaleFromTheirFolderAndSkipStrayFiles) {
  build({{"aura/particleImage/50/spark.png"}, {"aura/particleImage/big/stray.png"}});
  auto& particles = add<render::ParticleImageAssets>(*io);
  loadAll(particles);

  ASSERT_EQ(particles.count(), 1);
  const render::ParticleImage* spark = particles.get("spark");
  ASSERT_NE(spark, nullptr);
  // The image keeps its whole path as its name, although the catalogue's key is the bare "spark".
  EXPECT_EQ(spark->name, "aura/particleImage/50/spark.png");
  EXPECT_EQ(spark->azieleMinimizePercent, 50);
  EXPECT_DOUBLE_EQ(spark->azieleMinimizeRate, 0.5);
  EXPECT_DOUBLE_EQ(spark->publishZoomRate(), 0.25);
  EXPECT_TRUE(spark->scr.middleCenteredMode);
  EXPECT_DOUBLE_EQ(spark->scr.secRate, 0.5);
  EXPECT_NE(spark->scr.image, nullptr);
  EXPECT_TRUE(logs.contains("aura/particleImage/big/stray.png"));
}

// Without the lower bound of 1 the zoom rate would divide by zero; with it the rate is 0.125 /
// 0.01 = 12.5.
TEST(ParticleImage, AZeroPercentFolderIsTakenAsOnePercent) {
  const render::ParticleImage image("aura/particleImage/0/dot.png");
  EXPECT_EQ(image.azieleMinimizePercent, 1);
  EXPECT_DOUBLE_EQ(image.publishZoomRate(), 0.125 / 0.01);
}

// Stage pictures are left for a later read: after the load the entries exist, but they hold no
// image and the store has had no request for them. Code that draws a stage cannot rely on the
// catalogue's load alone. "sky.png" lies outside a scale folder and is not counted either.
TEST_F(Catalogues, StageImagesAreCreatedButNotReadAndAFolderOfNoScaleIsLeftOut) {
  build({{"stage/50/castle.jpg"}, {"stage/100/cave.jpg"}, {"stage/sky.png"}, {"stage/big/hill.jpg"}});
  auto& stages = add<render::StageImageAssets>(*io);
  loadAll(stages);

  ASSERT_EQ(stages.count(), 2);
  EXPECT_EQ(stages.get("hill"), nullptr);
  EXPECT_TRUE(logs.contains("stage/big/hill.jpg"));
  const course::StageImage* castle = stages.get("castle");
  ASSERT_NE(castle, nullptr);
  EXPECT_EQ(castle->name, "castle");
  EXPECT_EQ(castle->azieleMinimizePercent, 50);
  // For a stage the rate is a quarter of the folder's share, 0.25 * 50 / 100 = 0.125, whereas the
  // particle image's field of the same name holds the plain share.
  EXPECT_DOUBLE_EQ(castle->azieleMinimizeRate, 0.125);
  EXPECT_DOUBLE_EQ(stages.get("cave")->azieleMinimizeRate, 0.25);
  EXPECT_FALSE(castle->loaded);
  EXPECT_EQ(castle->scr.image, nullptr);
  EXPECT_EQ(store.requestCount("assets/stage/50/castle.jpg"), 0);
}

// Two of the four files count: the mp3 has the wrong extension and "sub/x.wav" lies in a
// subfolder. The delayed sound has to be there as well when the load ends.
TEST_F(Catalogues, SoundEffectsAreFiledWithTheAudioManagerUnderTheirKeys) {
  build({{"sound/SE/se_tap.wav"},
         {"sound/SE/se_hit.a.wav", "", 3},
         {"sound/SE/old.mp3"},
         {"sound/SE/sub/x.wav"}});
  // The recorder is declared before the manager that plays through it, so it is destroyed after
  // it.
  plat::headless::RecordingAudio audio(&engine.clock());
  sys::AudioManager audioManager(&audio);
  auto& se = add<render::SeAssets>(sys::SoundServices{io, &audioManager});
  loadAll(se);

  EXPECT_EQ(se.count(), 2);
  ASSERT_NE(se.get(std::string(render::SeAssets::TAP)), nullptr);
  EXPECT_NE(se.get(std::string(render::SeAssets::TAP))->audioClip, nullptr);
  EXPECT_NE(se.get("se_hit.a"), nullptr);

  audioManager.PlaySE(std::string(render::SeAssets::TAP), 0.0f);
  // An entry can also be played directly; the sound reaches the same recorder as one played
  // through the manager by key.
  se.get("se_hit.a")->playSE();
  // A key without an entry plays nothing and leaves a log line, which is why the recorder holds
  // two sounds after three calls.
  audioManager.PlaySE("old", 0.0f);
  ASSERT_EQ(audio.played().size(), 2u);
  EXPECT_EQ(audio.played()[0].address, "assets/sound/SE/se_tap.wav");
  EXPECT_EQ(audio.played()[1].address, "assets/sound/SE/se_hit.a.wav");
  EXPECT_TRUE(logs.contains("oldという名前のSEがありません"));
}

}  // namespace
}  // namespace rendertest
