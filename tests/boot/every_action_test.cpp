// Every one of the fighter action library's 109 actions is entered in a headless fight between
// fighters of the game's own assets, and the fight goes on sound: no exception, no sanitizer
// report, and after every step each fighter on stage has an action with its motion, a position
// inside the stage and its HP within bounds.
//
// The actions are reached, in this order, through:
//   key script (MODE)    the direct fight's scripted cast, in each of the four modes
//   CPU brain            a six-a-side quest of fighters on the CPU brain (six_a_side.h), face
//                        to face
//   after SOURCE         what an action switched to below led to on its own (its transitions,
//                        switchers and killers)
//   switchAction         what nothing above reached: a fighter's switchAction(key), as the
//                        switchers of the action tables do, in the middle of the CPU fight
// The test prints which path entered each action, and fails naming every action never entered.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "actions/rows/fighter_action_library_key.h"
#include "fight/loop/fight.h"
#include "fight/seams/fight_action.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/loop/world_state.h"
#include "six_a_side.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;

// The path that first entered each action, by the action's key name.
using Entries = std::map<std::string, std::string, std::less<>>;

// What is wrong with one fighter after a step, or "" when nothing is.
std::string fault(sys::DirectFight& df, const Owner& o) {
  const auto* fighter = dynamic_cast<const fight::Fighter*>(&o);
  if (fighter == nullptr) return "not a fighter";
  if (fighter->fighterAction() == nullptr) return "no action";
  // A motion that has ended shows nothing until the action changes; that is allowed (the
  // action's way out is its own business), an action without a motion is not.
  if (fighter->motion() == nullptr) return "no motion";
  const arithmetic::Dim3 p = o.p();
  if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return "position not finite";
  const auto& world = *df.fight().worldState;
  if (o.frame > 0 && (p.x() < world.leftLimit() || p.x() > world.rightLimit() || p.y() < world.topLimit() ||
                      p.y() > world.bottomLimit()))
    return "outside the stage";
  if (!(o.hp() >= 0 && o.hp() <= o.hpMax())) return "HP " + std::to_string(o.hp()) + " out of bounds";
  return "";
}

// One step, then every fighter on stage is checked and the action it is in noted under path
// (only the switched fighter's under path when one is given, everybody else's as the CPU brain's).
void stepAndNote(sys::DirectFight& df, Entries& entries, const std::string& path,
                 const Owner* switched = nullptr) {
  df.step();
  for (const Owner* o : df.ownersOnStage()) {
    const std::string wrong = fault(df, *o);
    const auto& fighter = static_cast<const fight::Fighter&>(*o);
    ASSERT_EQ(wrong, "") << o->name << " in frame " << df.fight().frame << " (" << path << "), in "
                         << (fighter.fighterAction() ? fighter.fighterAction()->keyName() : "no action");
    entries.try_emplace(std::string(fighter.fighterAction()->keyName()),
                        switched == nullptr || o == switched ? path : "CPU brain");
  }
}

// A fighter on stage that can still act: not dying, not dead, HP left.
fight::Fighter* liveFighter(sys::DirectFight& df, std::size_t turn) {
  const auto& owners = df.ownersOnStage();
  for (std::size_t i = 0; i < owners.size(); ++i) {
    Owner* o = owners[(turn + i) % owners.size()];
    if (o->deadState == nullptr && o->hp() > 0) return dynamic_cast<fight::Fighter*>(o);
  }
  return nullptr;
}

TEST(EveryAction, AHeadlessFightEntersEachOfTheLibrarysActionsWithoutAFault) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  Entries entries;

  for (const FightMode* mode : FightMode::values()) {
    auto df = game.fight(*mode, 29);
    const std::string path = "key script (" + std::string(mode->name()) + ")";
    for (int i = 0; i < 600 && !df->ended(); ++i) {
      stepAndNote(*df, entries, path);
      if (HasFatalFailure()) return;
    }
  }

  ASSERT_TRUE(boottest::trainCpuBrain(game));
  auto cpu = boottest::sixASide(game, 29);
  for (int i = 0; i < 1500 && !cpu->ended(); ++i) {
    // Everybody has entered by step 60; then the two sides meet.
    if (i == 60) boottest::faceToFace(*cpu);
    stepAndNote(*cpu, entries, "CPU brain");
    if (HasFatalFailure()) return;
  }

  // The rest, one at a time, each on the next fighter that can act, followed for a second
  // or until it leaves the action. A fight that ended (or has nobody left to act) is made anew.
  std::size_t turn = 0;
  for (const actions::FighterActionLibraryKey* key : actions::FighterActionLibraryKey::values()) {
    const std::string name(key->name());
    if (entries.count(name)) continue;
    fight::Fighter* fighter = cpu->ended() ? nullptr : liveFighter(*cpu, turn++);
    for (int retry = 0; fighter == nullptr && retry < 3; ++retry) {
      cpu = boottest::sixASide(game, 30 + turn);
      for (int i = 0; i < 60; ++i) cpu->step();
      boottest::faceToFace(*cpu);
      fighter = liveFighter(*cpu, turn);
    }
    ASSERT_NE(fighter, nullptr) << "no fighter left to enter " << name;
    fighter->switchAction(name);
    ASSERT_EQ(fighter->fighterAction()->keyName(), name);
    entries.try_emplace(name, "switchAction");
    for (int i = 0; i < 30 && !cpu->ended(); ++i) {
      stepAndNote(*cpu, entries, "after " + name, fighter);
      if (HasFatalFailure()) return;
    }
  }

  std::vector<std::string> never;
  for (const actions::FighterActionLibraryKey* key : actions::FighterActionLibraryKey::values()) {
    const auto it = entries.find(key->name());
    if (it == entries.end()) {
      never.emplace_back(key->name());
    } else {
      std::cout << "  " << key->name() << ": " << it->second << "\n";
    }
  }
  std::map<std::string, int> byPath;
  for (const auto& [name, path] : entries) {
    ++byPath[path.starts_with("key script") ? "key scripts"
             : path.starts_with("after ")   ? "after a switch"
                                            : path];
  }
  for (const auto& [path, n] : byPath) std::cout << n << " entered by " << path << "\n";
  EXPECT_EQ(actions::FighterActionLibraryKey::values().size(), 109u);
  for (const std::string& name : never) ADD_FAILURE() << "never entered: " << name;
  // Fighters start where the fight puts them, in their first action, with no switching.
  EXPECT_EQ(entries["STAND"].rfind("key script", 0), 0u) << "STAND came by " << entries["STAND"];
}

}  // namespace
