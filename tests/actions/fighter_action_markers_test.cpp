// The rows' markers: each row's spots become, once, the marker its action lays
// them with, labelled spots judged on the fighter's hit label, the others by
// their condition, each with its own named hit sound or the attacker's.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "actions/state/action_map.h"
#include "actions/rows/fighter_action.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/rows/fighter_action_rows.h"
#include "labelled_owner.h"
#include "motion/aura_context.h"

namespace {

using actions::FighterActionArgs;
using actions::FighterActionRows;
using OwnerState::JudgeObject;
using OwnerState::Markinger;
using FA = actions::FighterActionAlias;
using K = actions::FighterActionLibraryKey;

struct Key final : actions::ActionLibraryKey {
  std::string_view keyName() const override { return "STAND"; }
};
const Key kStand;
const actions::ActionR standing(&kStand);

// Stand-ins for loaded sounds: only their identity matters here.
const sys::KelvaneSoundFP* token(const int& t) {
  return reinterpret_cast<const sys::KelvaneSoundFP*>(&t);
}

struct MarkerRig {
  MarkerRig() {
    plane.registAction(&FA::INITIAL, &standing, nullptr, 0);
    striker.emplace(rig.fight, "striker", &plane, &FA::INITIAL);
  }
  fighttest::FightRig rig;
  actions::ActionMap plane;
  std::optional<actiontest::LabelledOwner> striker;
};

TEST(RowMarkers, EveryRowsSpotsBecomeItsMarkerOnePairPerSpotInOrder) {
  const FighterActionRows& rows = FighterActionRows::current();
  int withSpots = 0;
  for (const K* key : K::values()) {
    const FighterActionArgs& a = *rows.of(key);
    if (a.spots.empty()) {
      EXPECT_EQ(a.markinger, nullptr) << key->name();
      continue;
    }
    ++withSpots;
    ASSERT_NE(a.markinger, nullptr) << key->name();
    const auto& pairs = a.markinger->spotSupplierWithJudges;
    ASSERT_EQ(pairs.size(), a.spots.size()) << key->name();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i]->spotSupplier.get(), a.spots[i].hit.get()) << key->name() << " " << i;
      EXPECT_EQ(pairs[i]->createMaxNum, 0) << key->name();
    }
  }
  // At least the wings (5), the normal attacks (10), the skill attacks (10), the rushes (6), the throws (10).
  EXPECT_GE(withSpots, 41);
  // Built once: asking again gives the same marker.
  EXPECT_EQ(rows.of(&K::CLAW)->markinger, FighterActionRows::current().of(&K::CLAW)->markinger);
}

TEST(RowMarkers, LabelledPairsFollowTheirLabelJudgedOnesTheirFrames) {
  MarkerRig r;
  actiontest::LabelledOwner& o = *r.striker;
  const JudgeObject on{&o, nullptr};
  const auto& rows = FighterActionRows::current();
  // CLAW lists its "HIT2" spot before its "HIT" spot; each answers its own label.
  const auto& claw = rows.of(&K::CLAW)->markinger->spotSupplierWithJudges;
  struct Case {
    const char* label;
    bool first, second;
  };
  for (const Case& c : {Case{"HIT2", true, false}, Case{"HIT", false, true}, Case{"HIT3", false, false}}) {
    o.label = c.label;
    EXPECT_EQ(claw[0]->judge(on), c.first) << c.label;
    EXPECT_EQ(claw[1]->judge(on), c.second) << c.label;
  }
  // The compact punch is judged on "HIT" too.
  o.label = "HIT";
  EXPECT_TRUE(rows.of(&K::PUNCH)->markinger->spotSupplierWithJudges[0]->judge(on));
  // A judged spot ignores labels and holds on its action frames.
  const auto& spin = *rows.of(&K::SPIN_ATTACK)->markinger->spotSupplierWithJudges[0];
  std::vector<std::int32_t> frames;
  for (std::int32_t f = 0; f <= 10; ++f) {
    o.atActionFrame(f);
    if (spin.judge(on)) frames.push_back(f);
  }
  EXPECT_EQ(frames, (std::vector<std::int32_t>{1, 4, 7, 10}));
}

TEST(RowMarkers, OwnHitSoundsAreFoundByNameWhenTheSpotIsMadeTheOthersPlayTheAttackers) {
  // Rows of their own, built over a sound catalogue that has not loaded its sounds yet.
  std::map<std::string, const sys::KelvaneSoundFP*> loaded;
  std::vector<std::string> asked;
  Aura::AuraContext aura;
  aura.sound = [&loaded, &asked](const std::string& key) -> const sys::KelvaneSoundFP* {
    asked.push_back(key);
    const auto it = loaded.find(key);
    return it == loaded.end() ? nullptr : it->second;
  };
  const FighterActionRows rows(&aura);
  EXPECT_TRUE(asked.empty());

  MarkerRig r;
  actiontest::LabelledOwner& o = *r.striker;
  const int motionSound = 0, spinSound = 0, drainSound = 0;
  o.sound = token(motionSound);
  const JudgeObject on{&o, nullptr};
  const auto pairOf = [&rows](const K& key, std::size_t i) -> const OwnerState::SpotSupplierWithJudge& {
    return *rows.of(&key)->markinger->spotSupplierWithJudges.at(i);
  };
  // Not loaded yet: no sound rather than another one.
  EXPECT_EQ(pairOf(K::SPIN_ATTACK, 0).hitSe(on), nullptr);
  loaded["se_hit_spin_attack"] = token(spinSound);
  loaded["se_hit_absorption"] = token(drainSound);
  EXPECT_EQ(pairOf(K::SPIN_ATTACK, 0).hitSe(on), token(spinSound));
  EXPECT_EQ(asked, (std::vector<std::string>{"se_hit_spin_attack", "se_hit_spin_attack"}));
  // ABSORPTION's repeating spot has its own sound, its labelled one the attacker's.
  EXPECT_EQ(pairOf(K::ABSORPTION, 0).hitSe(on), token(drainSound));
  EXPECT_EQ(pairOf(K::ABSORPTION, 1).hitSe(on), token(motionSound));
  // Judged spots without a sound of their own, and labelled ones, play the attacker's.
  for (const K* key : {&K::DARK_RUSH, &K::SCREW, &K::HOVER_WING, &K::PUNCH, &K::KICK})
    EXPECT_EQ(pairOf(*key, 0).hitSe(on), token(motionSound)) << key->name();
  // Rows built with no catalogue at all have spots without their own sound.
  EXPECT_EQ(FighterActionRows().of(&K::SPIN_ATTACK)->markinger->spotSupplierWithJudges[0]->hitSe(on),
            nullptr);
}

TEST(RowMarkers, EveryNamedHitSoundIsASoundEffectOfTheGame) {
  // A misspelt name would strike in silence: the catalogue holds every ".wav" of "sound/SE/" by name.
  const std::filesystem::path se = std::filesystem::path(VOP_SOURCE_DIR) / "assets" / "sound" / "SE";
  int named = 0;
  for (const K* key : K::values())
    for (const actions::FighterActionSpot& spot : FighterActionRows::current().of(key)->spots) {
      if (spot.hitSeName.empty()) continue;
      ++named;
      EXPECT_TRUE(std::filesystem::is_regular_file(se / (spot.hitSeName + ".wav"))) << key->name();
    }
  EXPECT_GE(named, 5);
}

TEST(RowMarkers, AFighterActionLaysItsRowsMarker) {
  const auto& rows = FighterActionRows::current();
  const actions::FighterAction claw(&K::CLAW, rows.of(&K::CLAW), nullptr);
  EXPECT_EQ(&claw.markinger(), rows.of(&K::CLAW)->markinger.get());
  EXPECT_EQ(claw.markinger().spotSupplierWithJudges.size(), 2u);
  const actions::FighterAction stand(&K::STAND, rows.of(&K::STAND), nullptr);
  EXPECT_EQ(&stand.markinger(), &Markinger::EMPTY());
}

}  // namespace
