// What the fight reads of a real fighter's body, on fighters of the game's own assets: where a
// blow's box stands (at the joint its hit names, in the pose the fighter shows when it lands),
// what its motion is drawn with (the fighter's weapons), and whom a homing knockback steers its
// victim to (the attacker). Test doubles answer these for themselves, so only real fighters show
// whether the fight asks the body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/joint_library.h"
#include "body/person_body.h"
#include "body/person_ref.h"
#include "body/solved_pose.h"
#include "booted_game.h"
#include "core/dim3_ext.h"
#include "fight/aim/owner_aim_state.h"
#include "fight/hits/hit_area_calculator.h"
#include "fight/loop/fight.h"
#include "fight/loop/world_state.h"
#include "fight/owner/fighter.h"
#include "fight/owner/owner.h"
#include "fight/settlement/hit_spot.h"
#include "fight/settlement/owner_hit_lists.h"
#include "render/draw_queue.h"

namespace {

using arithmetic::Dim3;
using boottest::BootedGame;
using fight::Fighter;
using fight::FightMode;

// The free battle's two fighters once both are on stage. Idle: both press nothing, so that only
// the test chooses their actions (the scripted ones would leave a switched action for the skill
// their board sets on the key they press).
struct Duel {
  std::unique_ptr<sys::DirectFight> df;
  Fighter* attacker = nullptr;
  Fighter* victim = nullptr;

  Duel(BootedGame& game, std::uint64_t seed, bool idle = false) : Duel(game, seed, scripts(idle)) {}
  Duel(BootedGame& game, std::uint64_t seed, sys::DirectFight::ScriptChoice choice)
      : df(game.fight(FightMode::FREE_BATTLE, seed, sys::FightControl::SCRIPTED, 2, std::move(choice))) {
    for (int i = 0; i < 60; ++i) df->step();
    const auto& owners = df->ownersOnStage();
    if (owners.size() != 2) return;
    attacker = dynamic_cast<Fighter*>(owners[0]);
    victim = dynamic_cast<Fighter*>(owners[1]);
  }

  static sys::DirectFight::ScriptChoice scripts(bool idle) {
    if (!idle) return {};
    return [](std::string_view, std::int32_t) -> sys::KeyScript {
      return [](std::int32_t, const sys::ScriptedOpponent&) -> std::uint32_t { return 0; };
    };
  }

  // The attacker a little left of the victim in the middle of the stage, both facing each
  // other, and the attacker in the action of the key from its first frame.
  void strike(std::string_view actionKey) {
    const fight::WorldState& world = *df->fight().worldState;
    const double midX = (world.leftLimit() + world.rightLimit()) / 2;
    const double y = (world.topLimit() + world.bottomLimit()) / 2;
    attacker->spaceState->p = Dim3(midX - 150, y, 0);
    attacker->spaceState->dir.isLeft = false;
    victim->spaceState->p = Dim3(midX + 150, y, 0);
    victim->spaceState->dir.isLeft = true;
    attacker->switchAction(actionKey);
  }
};

// A spot of the attacker that landed on the victim in the last step, or null.
Hits::HitSpot* landedNow(const Fighter& attacker, const Fighter& victim,
                         std::vector<const Hits::HitSpot*>& landedBefore) {
  for (const auto& spot : attacker.hitLists().hitSpots.list()) {
    if (!spot || spot->alreadyHitCountOf(&victim) != 1) continue;
    if (std::find(landedBefore.begin(), landedBefore.end(), spot.get()) != landedBefore.end()) continue;
    landedBefore.push_back(spot.get());
    return spot.get();
  }
  return nullptr;
}

TEST(FighterBody, APunchsBoxStandsAtTheJointItsHitNamesInThePoseShownWhenItLands) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  Duel duel(game, 3);
  ASSERT_NE(duel.attacker, nullptr);
  ASSERT_NE(duel.victim, nullptr);

  Hits::HitSpot* landed = nullptr;
  std::vector<const Hits::HitSpot*> seen;
  for (int tries = 0; tries < 5 && !landed; ++tries) {
    duel.strike("PUNCH");
    for (int i = 0; i < 30 && !landed; ++i) {
      duel.df->step();
      if (duel.attacker->fighterAction()->keyName() != "PUNCH") break;
      landed = landedNow(*duel.attacker, *duel.victim, seen);
    }
  }
  ASSERT_NE(landed, nullptr) << "the punch never landed";
  ASSERT_NE(landed->hit->area, nullptr);
  const body::JointLibraryKey* joint = landed->hit->area->joint;
  ASSERT_EQ(joint, &body::JointLibraryKey::ELBOW_L);

  // The joint as the shown unit's solved pose has it, mirrored for the facing, on the fighter's
  // land-fixed point.
  const motion::MotionSnap* shown = duel.attacker->motionSnap();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->pose, nullptr);
  EXPECT_EQ(duel.attacker->pose(), shown->pose);
  Dim3 elbow = shown->pose->coord(joint);
  if (duel.attacker->isLeft()) elbow = arithmetic::Dim3Ext::xrev(elbow);
  const Dim3 expected = arithmetic::Dim3Ext::add(duel.attacker->ggetLandFixedCoord(), elbow);

  // The box is centred on its reference point: half-way between its corners.
  const fight::CuboidArea box = landed->area();
  const Dim3 centre = arithmetic::Dim3Ext::midOf(box.LT(), box.RB(), 1, 1);
  EXPECT_NEAR(centre.x(), expected.x(), 1e-9);
  EXPECT_NEAR(centre.y(), expected.y(), 1e-9);
  EXPECT_NEAR(centre.z(), expected.z(), 1e-9);
  // Not the fighter's own point: the elbow stands well away from the body's fixed point.
  EXPECT_GT(
      arithmetic::Dim3Ext::ggetLength(arithmetic::Dim3Ext::sub(centre, duel.attacker->ggetLandFixedCoord())),
      50.0);
  // And the box it lands with reaches the victim's body.
  EXPECT_NE(box.overlap(duel.victim->area(), false), Dim3::DUMMY);
}

// Every request of one draw, with its renderer key and section.
struct RecordingQueue final : render::DrawQueue {
  struct Request {
    std::string srkey;
    std::string spriteKey;
  };
  std::vector<Request> requests;
  void push(const render::DrawRequest& r) override {
    requests.push_back({std::string(r.srkey), std::string(r.spriteKey)});
  }
};

TEST(FighterBody, AFightersMotionStandsWhereItStandsAndDrawsTheWeaponItsActionHolds) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  // Aria's images, which the fighters of no catalogue person are drawn with.
  body::PersonBody person =
      body::PersonBody::body(&body::BodyTypeLibrary::Key::COMMON, &sys::FightCast::castBodySize());
  const plat::TaskHandle images =
      game.zorq->io->startTask(person.init(body::PersonRef{"ARIA", "Aria"}, game.zorq->bodyLoadContext()));
  for (int i = 0; i < 3600 && !images.done(); ++i) game.engine.tick();
  ASSERT_TRUE(images.done() && !images.failed());

  Duel duel(game, 5, true);
  ASSERT_NE(duel.attacker, nullptr);
  struct Case {
    const char* action;
    const char* weapon;  // "" for none
  };
  for (const Case& c : {Case{"DARK_SWORD", "DARK_SWORD"}, Case{"HOLY_SWORD", "HOLY_SWORD"},
                        Case{"LAND_WHIP", "SMALL_WHIP"}, Case{"PUNCH", ""}}) {
    duel.strike(c.action);
    duel.df->step();
    ASSERT_EQ(duel.attacker->fighterAction()->keyName(), c.action);
    const motion::MotionState* motion = duel.attacker->fighterActionState()->motionState();
    ASSERT_NE(motion, nullptr) << c.action;
    // The motion state plays for the fighter: it stands and faces as the fighter does.
    EXPECT_EQ(motion->owner(), static_cast<const motion::MotionOwner*>(duel.attacker)) << c.action;
    EXPECT_EQ(motion->ggetLandFixedCoord(), duel.attacker->ggetLandFixedCoord()) << c.action;
    EXPECT_EQ(motion->isLeft(), duel.attacker->isLeft()) << c.action;

    RecordingQueue queue;
    motion->draw(person, {render::RenderToInfo{}, duel.attacker->uniqueKey}, queue);
    ASSERT_FALSE(queue.requests.empty()) << c.action;
    const std::string weaponKey = duel.attacker->uniqueKey + "WEAPON_L";
    std::vector<std::string> weaponSections;
    for (const auto& r : queue.requests) {
      // Every part is drawn under the fighter's own key of that part.
      EXPECT_EQ(r.srkey.rfind(duel.attacker->uniqueKey, 0), 0u) << c.action << " " << r.srkey;
      if (r.srkey == weaponKey) weaponSections.push_back(r.spriteKey);
    }
    if (std::string(c.weapon).empty()) {
      EXPECT_TRUE(weaponSections.empty()) << c.action;
    } else {
      ASSERT_EQ(weaponSections.size(), 1u) << c.action;
      EXPECT_NE(weaponSections[0].find(c.weapon), std::string::npos) << c.action << " " << weaponSections[0];
    }
  }
}

TEST(FighterBody, AHomingKnockbackSteersItsVictimTowardTheAttacker) {
  BootedGame game;
  ASSERT_TRUE(game.ready);
  // Both idle: the absorption's draining blows bend the victim back toward their attacker.
  Duel duel(game, 7, true);
  ASSERT_NE(duel.attacker, nullptr);
  ASSERT_NE(duel.victim, nullptr);
  // Its first drain aims the victim's knockback at the one who struck.
  const fight::AimOwner* target = nullptr;
  bool aimed = false;
  for (int tries = 0; tries < 5 && !aimed; ++tries) {
    duel.strike("ABSORPTION");
    for (int i = 0; i < 40 && !aimed; ++i) {
      duel.df->step();
      for (const auto& state : duel.victim->aimStates.list()) {
        if (!state) continue;
        aimed = true;
        target = state->target;
      }
    }
  }
  ASSERT_TRUE(aimed) << "no homing reached the victim";
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->asOwner(), duel.attacker);
  EXPECT_EQ(duel.victim->asAimOwner(), static_cast<fight::AimOwner*>(duel.victim));
}

}  // namespace
