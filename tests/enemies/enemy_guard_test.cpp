// A catalogue enemy in its guard when a blow lands: the same scripted quest against the
// catalogue's enemies twice, the second time with the enemy that one of its blows knocks back
// holding its guard over that blow. Nothing a fighter presses starts a guard (a landing blow
// settles at once, and only a fighter already in GUARD guards it), so the second run holds the
// guard the way a guard reaction does, by reserving GUARD on the enemy.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../boot/booted_game.h"
#include "enemies/enemy_library.h"
#include "enemies/enemy_person.h"
#include "fight/hits/away.h"
#include "fight/loop/fight_mode.h"
#include "fight/owner/fighter.h"
#include "fight/seams/fight_action.h"

namespace {

constexpr std::uint64_t kSeed = 2024;

const enemies::EnemyPerson* enemyOf(const fight::Owner* o) {
  const auto* f = dynamic_cast<const fight::Fighter*>(o);
  return f ? dynamic_cast<const enemies::EnemyPerson*>(f->userPerson()) : nullptr;
}

std::string aliasOf(const fight::Owner* o) {
  return o->actionAlias() ? std::string(o->actionAlias()->nname()) : "";
}

std::unique_ptr<sys::DirectFight> quest(boottest::BootedGame& game) {
  return std::make_unique<sys::DirectFight>(fight::FightMode::QUEST, kSeed, *game.zorq,
                                            sys::FightControl::SCRIPTED);
}

// The blow the test guards, from the unguarded run: the first one on a catalogue enemy that
// bends it back or blows it off (the knockbacks a guard turns into its reaction), on an enemy
// struck by nothing in the frames before, with the same owners on stage around it. The frame it
// landed in, the enemy's place among the owners on stage, the HP it cost and the enemy's actions
// in the frames after.
struct Blow {
  int frame = -1;
  std::size_t place = 0;
  const enemies::EnemyLibraryKey* enemy = nullptr;
  double loss = 0;
  std::vector<std::string> after;
};

constexpr int kBefore = 8;
constexpr int kAfter = 6;

Blow blowToGuard(boottest::BootedGame& game) {
  struct Frame {
    std::vector<fight::Owner*> owners;
    std::vector<double> hp;
    std::vector<std::string> alias;
  };
  std::vector<Frame> frames;
  auto df = quest(game);
  for (int i = 0; i < 900 && !df->ended(); ++i) {
    df->step();
    Frame f{df->ownersOnStage(), {}, {}};
    for (const fight::Owner* o : f.owners) f.hp.push_back(o->hp()), f.alias.push_back(aliasOf(o));
    frames.push_back(std::move(f));
  }
  const int n = static_cast<int>(frames.size());
  for (int t = kBefore; t + kAfter < n; ++t) {
    bool steady = true;
    for (int i = t - kBefore; i <= t + kAfter; ++i) steady = steady && frames[i].owners == frames[t].owners;
    if (!steady) continue;
    for (std::size_t k = 0; k < frames[t].owners.size(); ++k) {
      const enemies::EnemyPerson* e = enemyOf(frames[t].owners[k]);
      if (e == nullptr || game.zorq->enemyLibrary->get(*e->key) != e) continue;
      if (frames[t].hp[k] >= frames[t - 1].hp[k] || frames[t - 1].hp[k] < frames[t - kBefore].hp[k]) continue;
      Blow blow{t, k, e->key, frames[t - 1].hp[k] - frames[t].hp[k], {}};
      bool knocked = false;
      for (int i = t + 1; i <= t + kAfter; ++i) {
        blow.after.push_back(frames[i].alias[k]);
        knocked = knocked || blow.after.back() == "BEND_BACK" || blow.after.back() == "BLOW_OFF";
      }
      if (knocked) return blow;
    }
  }
  return {};
}

TEST(EnemyGuard, ACatalogueEnemyInItsGuardTakesAQuarterOfTheBlowAndKeepsItsGuard) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  const Blow open = blowToGuard(game);
  ASSERT_GE(open.frame, kBefore) << "no blow bent back or blew off a catalogue enemy";
  ASSERT_GT(open.loss, 0.0);

  auto df = quest(game);
  for (int i = 0; i < open.frame; ++i) {
    // Reserved three frames ahead, the guard is on before the blow lands.
    if (i >= open.frame - 3) {
      ASSERT_LT(open.place, df->ownersOnStage().size());
      fight::reserveOuterAlias(*df->ownersOnStage()[open.place], "GUARD", {});
    }
    df->step();
  }
  ASSERT_LT(open.place, df->ownersOnStage().size());
  const fight::Owner* guarding = df->ownersOnStage()[open.place];
  const enemies::EnemyPerson* enemy = enemyOf(guarding);
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(enemy->key, open.enemy);
  ASSERT_EQ(aliasOf(guarding), "GUARD");
  // Its set skills sit on the attack slots; the guard is the fighter's own guard action.
  const auto* fighter = dynamic_cast<const fight::Fighter*>(guarding);
  ASSERT_NE(fighter->fighterAction(), nullptr);
  EXPECT_EQ(fighter->fighterAction()->keyName(), "GUARD");

  const double hpBefore = guarding->hp();
  df->step();
  const double loss = hpBefore - df->ownersOnStage()[open.place]->hp();
  EXPECT_NEAR(loss, 0.25 * open.loss, 1e-9 * open.loss)
      << open.enemy->name() << " unguarded lost " << open.loss << ", guarding " << loss;
  std::vector<std::string> after;
  for (int i = 0; i < kAfter; ++i) {
    df->step();
    after.push_back(aliasOf(df->ownersOnStage()[open.place]));
  }
  EXPECT_EQ(after, std::vector<std::string>(kAfter, "GUARD"))
      << "the frames after the blow; unguarded: " << ::testing::PrintToString(open.after);
}

}  // namespace
