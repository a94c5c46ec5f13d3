// Owned characters in fights of the direct fight: the player's side is made of the catalogue's
// persons, whose statuses follow their level, whose set skills their fighters play, whose levels
// rise with fight experience (with the draws the fight's own random source makes), whose guarded
// blows settle as guarded, and who are drawn in their own persons' pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "actions/skills/skill.h"
#include "actions/skills/skill_library.h"
#include "body/body_type_library.h"
#include "body/person_body.h"
#include "body/ppi.h"
#include "booted_game.h"
#include "fight/base/action_type.h"
#include "fight/loop/fight.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_map.h"
#include "fight/seams/fight_action.h"
#include "fight/stats/status.h"
#include "player/catalog/person.h"
#include "player/catalog/person_library.h"
#include "player/catalog/rule_random.h"
#include "player/record/ally_person.h"
#include "player/record/player_services.h"
#include "player/record/user.h"
#include "render/scr_manager_fp.h"

namespace {

using boottest::BootedGame;
using fight::FightMode;
using fight::Owner;

fight::Fighter* fighterOf(sys::DirectFight& df, std::string_view personKey) {
  for (Owner* o : df.ownersOnStage()) {
    auto* f = dynamic_cast<fight::Fighter*>(o);
    if (f && f->userPerson() && f->userPerson()->personKey() == personKey) return f;
  }
  return nullptr;
}

// Steps until the person's fighter is on stage.
fight::Fighter* onStage(sys::DirectFight& df, std::string_view personKey) {
  for (int i = 0; i < 120; ++i) {
    if (fight::Fighter* f = fighterOf(df, personKey)) return f;
    df.step();
  }
  return nullptr;
}

player::AllyPerson* allyOf(fight::Fighter* f) {
  return f ? dynamic_cast<player::AllyPerson*>(f->userPerson()) : nullptr;
}

TEST(PersonsInFights, ThePlayersSideIsOwnedCharactersWhoseStatusesFollowTheirLevel) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::FREE_BATTLE, 7);
  fight::Fighter* earth = onStage(*df, "EARTH");
  player::AllyPerson* ups = allyOf(earth);
  ASSERT_NE(ups, nullptr);
  EXPECT_EQ(ups->getUser(), &df->playerRecord());
  EXPECT_EQ(ups->growth().level, 10);
  EXPECT_EQ(earth->bodySize(), ups->master()->body.bodySize);
  EXPECT_EQ(earth->personElements(), ups->master());
  // Base 1200 at level 10, star 1, no plus values: 1200 / 112 x 22.
  EXPECT_NEAR(earth->hpMax(), 1200.0 / 112.0 * 22.0, 1e-9);
}

TEST(PersonsInFights, ASetSkillIsReachedThroughThePersonsActionMap) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::FREE_BATTLE, 2024);
  fight::Fighter* earth = onStage(*df, "EARTH");
  player::AllyPerson* ups = allyOf(earth);
  ASSERT_NE(ups, nullptr);
  // The automatic setter put the punch rush on A.
  const fight::ActionAlias* a = game.zorq->aliasMap.aliasOf("A");
  const actions::Skill* set = ups->currentSkill(&fight::ActionType::PLANE, a);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->key, &actions::SkillLibraryKey::PUNCH_RUSH);
  // The fighter's map offers it on A beside the plain punch ...
  bool offered = false;
  for (const fight::ActionWithAas* c : earth->ownerInfo->actionMap(a)->candidatesOf(a))
    offered |=
        c->skillKeyName() == "PUNCH_RUSH" && c->fightAction() && c->fightAction()->keyName() == "MACH_PUNCH";
  EXPECT_TRUE(offered);
  // ... and the fighter plays it when it presses A.
  bool played = false;
  for (int i = 0; i < 3000 && !played; ++i) {
    df->step();
    played = earth->actionAlias() == a && earth->fighterAction() &&
             earth->fighterAction()->keyName() == "MACH_PUNCH";
  }
  EXPECT_TRUE(played);
}

// HP lost by the person's fighter in each step, until it first loses some; the step and the loss.
struct FirstBlow {
  int step = -1;
  double loss = 0;
};

FirstBlow firstBlowOn(sys::DirectFight& df, std::string_view victim, int guardBefore) {
  FirstBlow blow;
  double hp = -1;
  for (int i = 0; i < 3000; ++i) {
    fight::Fighter* f = fighterOf(df, victim);
    if (f && i == guardBefore) f->actReset(*f, df.fight().context->fighterServices()->aliasOf("GUARD"));
    df.step();
    f = fighterOf(df, victim);
    if (!f) continue;
    if (hp >= 0 && f->hp() < hp) {
      blow.step = i;
      blow.loss = hp - f->hp();
      return blow;
    }
    hp = f->hp();
  }
  return blow;
}

TEST(PersonsInFights, ABlowOnAGuardingFighterSettlesAsGuarded) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  // The first blow Air takes in the scripted duel.
  auto open = game.fight(FightMode::FREE_BATTLE, 2024);
  const FirstBlow unguarded = firstBlowOn(*open, "AIR", -1);
  ASSERT_GT(unguarded.step, 0);
  const fight::Fighter* airOpen = fighterOf(*open, "AIR");
  ASSERT_NE(airOpen, nullptr);
  EXPECT_NE(airOpen->actionAlias()->nname(), "GUARD");
  open.reset();
  // The same duel, with Air guarding in the step the blow lands: a quarter of the damage, and the
  // knockback becomes the guard reaction.
  auto guarded = game.fight(FightMode::FREE_BATTLE, 2024);
  const FirstBlow blocked = firstBlowOn(*guarded, "AIR", unguarded.step);
  ASSERT_EQ(blocked.step, unguarded.step);
  EXPECT_NEAR(blocked.loss, unguarded.loss * 0.25, 1e-6);
  const fight::Fighter* air = fighterOf(*guarded, "AIR");
  ASSERT_NE(air, nullptr);
  EXPECT_EQ(air->actionAlias()->nname(), "GUARD");
}

TEST(PersonsInFights, FightExperienceLevelsUpWithTheFightsOwnDraws) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 5);
  player::User& me = df->playerRecord();
  me.history.currentTutorialPhase = &player::TutorialPhase::PHASE_99_ALLDONE;
  player::PlayerServices& services = player::PlayerServices::current();
  services.currentUser = [&me] { return &me; };
  auto* tx = dynamic_cast<player::User*>(df->fight().txUser());

  // The party's Aria: one level, its sixteen draws taken from the fight's source.
  fight::Fighter* aria = onStage(*df, "ARIA");
  player::AllyPerson* ariaUps = allyOf(aria);
  ASSERT_NE(ariaUps, nullptr);
  plat::Random expected = df->random();
  player::SeededRuleRandom replay(expected);
  for (int i = 0; i < 16; ++i) replay.percent();
  const double toNext = ariaUps->growth().nextLvExp();
  EXPECT_EQ(ariaUps->expGetAndLevelUp(services, toNext, aria), 1);
  EXPECT_EQ(df->random().nextU64(), expected.nextU64());
  ASSERT_NE(tx, nullptr);
  EXPECT_EQ(tx->growth.exp, toNext);
  EXPECT_EQ(tx->history.r_getExp, toNext);

  // The friend's Riona levels up without a draw.
  fight::TeamState* friends = df->fight().worldState->playerTeamStates().size() > 1
                                  ? df->fight().worldState->playerTeamStates()[1]
                                  : nullptr;
  ASSERT_NE(friends, nullptr);
  ASSERT_FALSE(friends->allOwnersStream().empty());
  auto* riona = dynamic_cast<fight::Fighter*>(friends->allOwnersStream().front());
  player::AllyPerson* rionaUps = allyOf(riona);
  ASSERT_NE(rionaUps, nullptr);
  plat::Random before = df->random();
  EXPECT_EQ(rionaUps->expGetAndLevelUp(services, rionaUps->growth().nextLvExp(), riona), 1);
  EXPECT_EQ(df->random().nextU64(), before.nextU64());
  services.currentUser = nullptr;
}

TEST(PersonsInFights, FreeBattleGivesNoExperience) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::FREE_BATTLE, 5);
  fight::Fighter* earth = onStage(*df, "EARTH");
  player::AllyPerson* ups = allyOf(earth);
  ASSERT_NE(ups, nullptr);
  const double exp = ups->growth().exp;
  EXPECT_EQ(ups->expGetAndLevelUp(player::PlayerServices::current(), 5000.0, earth), 0);
  EXPECT_EQ(ups->growth().exp, exp);
  EXPECT_EQ(ups->r_getExp, 0.0);
}

TEST(PersonsInFights, FightExperienceRaisesALevelAndTheFightersStatusesFollow) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  auto df = game.fight(FightMode::QUEST, 42);
  fight::Fighter* aria = onStage(*df, "ARIA");
  player::AllyPerson* ups = allyOf(aria);
  ASSERT_NE(ups, nullptr);
  EXPECT_NEAR(aria->hpMax(), 1000.0 / 112.0 * 22.0, 1e-9);
  // A hair below level 11: the experience of Aria's first blows raises it.
  ups->growth().exp = ups->growth().expOfLevel(11) - 0.01;
  for (int i = 0; i < 3000 && ups->growth().level == 10 && !df->ended(); ++i) df->step();
  EXPECT_EQ(ups->growth().level, 11);
  EXPECT_NEAR(aria->hpMax(), 1000.0 / 112.0 * 23.0, 1e-9);
  EXPECT_GT(ups->r_getExp, 0.0);
  auto* tx = dynamic_cast<player::User*>(df->fight().txUser());
  ASSERT_NE(tx, nullptr);
  EXPECT_GT(tx->growth.exp, 0.0);
}

}  // namespace

namespace {

// The sheets of a person's body, every part's.
std::set<const render::Scr*> sheetsOf(const body::PersonBody& body) {
  std::set<const render::Scr*> sheets;
  for (const auto& [parts, ppi] : body.ppiMap.map())
    if (ppi && ppi->scr) sheets.insert(ppi->scr.get());
  return sheets;
}

TEST(PersonsInFights, EachFighterIsDrawnInItsOwnPersonsPictures) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  // The quest's party (Aria, Flade) against its first two minor enemies (the shades of Flade and
  // Flare), all persons of the catalogue; the fallback body is one of no person's.
  auto df = game.fight(FightMode::QUEST, 12);
  for (int i = 0; i < 120 && df->ownersOnStage().size() < 4; ++i) df->step();
  ASSERT_EQ(df->ownersOnStage().size(), 4u);
  body::PersonBody fallback =
      body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &sys::FightCast::castBodySize());
  df->draw(fallback);
  std::set<std::string> persons;
  for (const Owner* o : df->ownersOnStage()) {
    const auto* f = dynamic_cast<const fight::Fighter*>(o);
    ASSERT_NE(f, nullptr);
    const std::string key(f->userPerson()->personKey());
    const player::PersonLibraryKey* personKey = player::PersonLibraryKey::valueOf(key);
    ASSERT_NE(personKey, nullptr) << key;
    const player::Person* person = game.zorq->personLibrary->get(personKey);
    // Each in its person's body size, so its pictures fit its bones.
    EXPECT_EQ(f->bodySize(), person->body.bodySize) << key;
    const std::set<const render::Scr*> own = sheetsOf(person->body);
    int parts = 0;
    for (const auto& r : df->fight().sm()->renderInfos()) {
      if (!r.srkey.starts_with(o->uniqueKey + "HEAD") && !r.srkey.starts_with(o->uniqueKey + "UPPER")) continue;
      ++parts;
      EXPECT_TRUE(own.count(r.partScr)) << key << ": " << r.srkey << " is drawn from another person's sheet";
    }
    EXPECT_EQ(parts, 2) << key;
    persons.insert(key);
  }
  EXPECT_EQ(persons, (std::set<std::string>{"ARIA", "FLADE", "FLARE"}));
}

}  // namespace
