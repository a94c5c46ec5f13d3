// The game's own assets are complete: booting them, and running each mode's direct fight for a
// while, logs no line of a missing or unreadable asset; every particle of every effect shows
// an image and stops growing at its full size; and every part of every person's body and face
// has images of the person's own, with their views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "body/body_type_library.h"
#include "body/parts.h"
#include "body/parts_library.h"
#include "body/person_body.h"
#include "body/ppi.h"
#include "booted_game.h"
#include "fight/loop/fight_mode.h"
#include "motion/effect.h"
#include "motion/particle.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "render/calculate_target_type.h"
#include "render/calculators.h"
#include "render/effect_sub_asset.h"
#include "render/face_parts.h"
#include "render/pfpi.h"
#include "render/simple_effector.h"

namespace {

using boottest::BootedGame;

// What the boot, the asset store and the readers log for an asset that cannot be had or read.
constexpr std::string_view kAssetFaults[] = {
    "asset never delivered: ",                 // the asset store: not indexed, no file, not an image
    "timed out after ",                        // a wait for an asset that never came
    "never arrived: ",                         // a music clip that never came
    "music: no file in ",                      // a music track without its file
    "face image missing: ",                    // a face part without its image
    "|aziele cannot loaded",                   // a body part without its section file
    "|存在しない",                             // a body part without its sheet
    "the section file is empty or could not",  // a body part's section file that names no sheet
    "has no effect file",                      // a named effect without its file
    "(section skipped)",                       // an effect file's section that cannot be read
    "no motion cache for ",                    // an action whose motion is missing
    " yet; drawn with ",                       // a person without pictures of its own
    "no unit: the motion cannot be played",    // a motion that cannot be read
    "no sound effect \"",                      // a motion naming a sound that does not exist
    "could not be read; the brain stays",      // the recorded CPU brain log
    "the pose file is empty",                  // poses
    "no part or joint line could be read",
    "line skipped",  // a malformed line of a section, pose or property file
    "read as 0",
    "makeMap: skipped line",
};

std::vector<std::string> assetFaults(const std::vector<std::string>& lines) {
  std::vector<std::string> faults;
  for (const std::string& line : lines) {
    for (std::string_view fault : kAssetFaults) {
      if (line.find(fault) != std::string::npos) {
        faults.push_back(line);
        break;
      }
    }
  }
  return faults;
}

// Aria's body with her images, as the fight screen prepares it to draw the cast.
body::PersonBody loadAria(BootedGame& game) {
  body::PersonBody aria =
      body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &sys::FightCast::castBodySize());
  const plat::TaskHandle loading =
      game.zorq->io->startTask(aria.init(body::PersonRef{"ARIA", "Aria"}, game.zorq->bodyLoadContext()));
  for (int i = 0; i < 3600 && !loading.done(); ++i) game.engine.tick();
  EXPECT_TRUE(loading.done() && !loading.failed());
  return aria;
}

TEST(ShippedAssets, BootingThemAndFightingEachModeLogsNoMissingOrUnreadableAsset) {
  BootedGame game(BootedGame::kCaptureLog);
  ASSERT_TRUE(game.ready);
  // What the fight screen loads besides: Aria's images, and for a played fight the recorded brain.
  const body::PersonBody aria = loadAria(game);
  const plat::TaskHandle brain = game.zorq->io->startTask(sys::FightCast::loadRecordedBrain(game.zorq));
  for (int i = 0; i < 600 && !brain.done(); ++i) game.engine.tick();
  ASSERT_TRUE(brain.done());
  for (const fight::FightMode* mode : fight::FightMode::values()) {
    for (const sys::FightControl control : {sys::FightControl::SCRIPTED, sys::FightControl::PLAYED}) {
      auto df = game.fight(*mode, 35, control);
      for (int i = 0; i < 900 && !df->ended(); ++i) df->step();
    }
  }
  ASSERT_GT(game.log->lines().size(), 100u) << "the boot's own lines are there";
  EXPECT_EQ(assetFaults(game.log->lines()), std::vector<std::string>{});
}

TEST(ShippedAssets, EveryParticleOfEveryEffectShowsAnImage) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_NE(game.zorq->effectSubAsset, nullptr);
  int effects = 0;
  for (const auto& [key, effect] : game.zorq->effectSubAsset->map) {
    ASSERT_NE(effect, nullptr) << key;
    ASSERT_TRUE(effect->effectArgs) << key << " has not loaded";
    ++effects;
    for (const Aura::EffectArg& arg : *effect->effectArgs) {
      const auto* particle = std::get_if<std::unique_ptr<Aura::Particle>>(&arg);
      if (!particle) continue;
      for (const Aura::ParticleSnap* unit : (*particle)->allSnaps())
        EXPECT_NE(unit->particleImage, nullptr) << key << ": " << (*particle)->name << " names "
                                                << unit->imageName << ", which is no particle image";
    }
  }
  // The three that blows and motions show and the 27 of the named-effect table.
  EXPECT_EQ(effects, 30);
}

// A particle's hit box is its drawn sprite: a zoom that went on past its goal would grow a fire
// ball or a pool of magma to thousands of units before it ends. Only the first unit's effectors
// run, over the particle's whole life.
TEST(ShippedAssets, EveryParticleOfEveryEffectStopsGrowingAtItsFullSize) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_NE(game.zorq->effectSubAsset, nullptr);
  int zooms = 0;
  for (const auto& [key, effect] : game.zorq->effectSubAsset->map) {
    ASSERT_TRUE(effect && effect->effectArgs) << key;
    for (const Aura::EffectArg& arg : *effect->effectArgs) {
      const auto* particle = std::get_if<std::unique_ptr<Aura::Particle>>(&arg);
      if (!particle || (*particle)->allSnaps().empty()) continue;
      std::int32_t life = 0;
      for (const Aura::ParticleSnap* unit : (*particle)->allSnaps()) life += std::max(1, unit->frameNum);
      const Aura::ParticleSnap* first = (*particle)->allSnaps().front();
      if (!first->effectorPack) continue;
      for (const auto& entry : first->effectorPack->effectorAndTargets) {
        const auto* tween = dynamic_cast<const render::SimpleEffector*>(entry.effector.get());
        if (!tween || tween->calcurateTargetType != &render::CalculateTargetType::ZOOM) continue;
        ++zooms;
        const auto curve = render::Calculators::logicOf(tween->calcurateType);
        const double start = tween->startZoom->zoomX();
        const double goal = tween->goalZoom->zoomX();
        EXPECT_DOUBLE_EQ(curve(start, goal, tween->reachTime, life), goal)
            << key << ": " << (*particle)->name << " zooms to " << curve(start, goal, tween->reachTime, life)
            << " by its last frame " << life << ", past its goal " << goal;
      }
    }
  }
  EXPECT_GT(zooms, 10);
}

TEST(ShippedAssets, EveryPartOfEveryPersonsBodyAndFaceHasImagesOfItsOwnWithTheirViews) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  ASSERT_NE(game.zorq->personLibrary, nullptr);
  std::vector<const render::Scr*> heads;
  for (const player::PersonLibraryKey* personKey : player::PersonLibraryKey::values()) {
    player::Person* person = game.zorq->personLibrary->get(personKey);
    ASSERT_NE(person, nullptr) << personKey->name();
    const std::string name = person->name;
    EXPECT_EQ(game.zorq->personLibrary->artFolderOf(*person, game.zorq->io), name);
    body::PersonBody& body = person->body;
    ASSERT_NE(body.bodyType, nullptr) << name;
    for (const body::PartsLibrary::Key* key : body::PartsLibrary::Key::values()) {
      const body::Ppi* ppi = body.ppiMap.get(game.zorq->partsLibrary->get(key));
      ASSERT_NE(ppi, nullptr) << name << " " << key->name();
      EXPECT_NE(ppi->scr, nullptr) << name << " " << key->name() << " has no sheet";
      EXPECT_EQ(ppi->sheetPath.find("person/" + name + "/"), 0u) << name << " " << key->name() << ": "
                                                                   << ppi->sheetPath;
      // Eight views a part (nine weapon types of eight views); NAN is never drawn.
      if (key != &body::PartsLibrary::Key::NAN_) {
        EXPECT_GE(ppi->sepaProps.size(), 8u) << name << " " << key->name();
      }
    }
    heads.push_back(body.ppiMap.get(game.zorq->partsLibrary->get(&body::PartsLibrary::Key::HEAD))->scr.get());
    ASSERT_NE(body.pfpi, nullptr) << name;
    for (const render::FaceParts* part : render::FaceParts::values()) {
      EXPECT_NE(body.pfpi->faceScrMap.get(part), nullptr) << name << " " << part->nname << " has no image";
      EXPECT_FALSE(body.pfpi->allUnitMap.get(part).empty()) << name << " " << part->nname << " has no view";
    }
    // A front view shows the whole face.
    const render::Face normal;
    body.pfpi->propDecision(0, 0, normal);
    EXPECT_EQ(body.pfpi->currentUnitMap.Count(), static_cast<int>(render::FaceParts::values().size())) << name;
  }
  // Twelve heads of their own.
  std::sort(heads.begin(), heads.end());
  EXPECT_EQ(std::unique(heads.begin(), heads.end()) - heads.begin(), 12);
}

}  // namespace
