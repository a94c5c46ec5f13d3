// A catalogue enemy in its guard when a blow lands: the same scripted quest against the
// catalogue's enemies twice, the second time with the first enemy to be struck holding its guard
// over the blow. Nothing a fighter presses starts a guard (a landing blow settles at once, and
// only a fighter already in GUARD guards it), so the second run holds the guard the way a guard
// reaction does, by reserving GUARD on the enemy.
#include <gtest/gtest.h>

#include <cstddef>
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
                                            sys::FightControl::SCRIPTED, 2, sys::DirectFight::ScriptChoice(),
                                            true);
}

// The first blow on a catalogue enemy in the unguarded run: the frame it landed in, the enemy's
// place among the owners on stage, the HP it cost and the enemy's actions in the frames after.
struct FirstBlow {
  int frame = -1;
  std::size_t place = 0;
  const enemies::EnemyLibraryKey* enemy = nullptr;
  double loss = 0;
  std::vector<std::string> after;
};

constexpr int kAfter = 6;

FirstBlow firstBlow(boottest::BootedGame& game) {
  FirstBlow blow;
  auto df = quest(game);
  std::vector<double> hp;
  for (int i = 0; i < 900 && blow.frame < 0; ++i) {
    const std::vector<fight::Owner*> before = df->ownersOnStage();
    hp.assign(before.size(), 0);
    for (std::size_t k = 0; k < before.size(); ++k) hp[k] = before[k]->hp();
    df->step();
    const std::vector<fight::Owner*>& now = df->ownersOnStage();
    if (now != before) continue;
    for (std::size_t k = 0; k < now.size(); ++k) {
      const enemies::EnemyPerson* e = enemyOf(now[k]);
      if (e == nullptr || game.zorq->enemyLibrary->get(*e->key) != e || now[k]->hp() >= hp[k]) continue;
      blow = {i, k, e->key, hp[k] - now[k]->hp(), {}};
      break;
    }
  }
  if (blow.frame < 0) return blow;
  for (int i = 0; i < kAfter; ++i) {
    df->step();
    blow.after.push_back(aliasOf(df->ownersOnStage()[blow.place]));
  }
  return blow;
}

TEST(EnemyGuard, ACatalogueEnemyInItsGuardTakesAQuarterOfTheBlowAndKeepsItsGuard) {
  boottest::BootedGame game;
  ASSERT_TRUE(game.ready);
  const FirstBlow open = firstBlow(game);
  ASSERT_GE(open.frame, 3) << "no catalogue enemy was struck";
  ASSERT_GT(open.loss, 0.0);
  bool knocked = false;
  for (const std::string& a : open.after) knocked = knocked || a == "BEND_BACK" || a == "BLOW_OFF";
  ASSERT_TRUE(knocked) << open.enemy->name() << " was not knocked back by the blow, which a guard would turn";

  auto df = quest(game);
  for (int i = 0; i < open.frame; ++i) {
    // Reserved three frames ahead, the guard is on before the blow lands.
    if (i >= open.frame - 3) fight::reserveOuterAlias(*df->ownersOnStage()[open.place], "GUARD", {});
    df->step();
  }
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
