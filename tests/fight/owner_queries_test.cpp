// The owner queries that reach past the owner: the person behind it (badges,
// skill levels, typed views), the reach spots of other fighters, its body box,
// its current action, and the attacker's sources when a sub-owner carries a hit.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../body/pose_fixture.h"
#include "body/solved_pose.h"
#include "core/map.h"
#include "fight/seams/action_r_view.h"
#include "fight/base/attacker.h"
#include "fight/catalog/badge_library_key.h"
#include "fight/seams/equipped_badges.h"
#include "fight/seams/finish_skill_spot_view.h"
#include "fight/movement/move.h"
#include "fight/stats/owner_provider.h"
#include "fight/owner/sub_owner.h"
#include "fight/settlement/hit_spot.h"
#include "fight_fixture.h"
#include "input/key_state.h"
#include "input/no_move_controller.h"

namespace fighttest {
namespace {

// What a person's user and the person look like to the typed views.
struct User {};
struct PersonRecord {};

class Badges final : public EquippedBadges {
 public:
  bool contains(const BadgeLibraryKey& key) const override { return set.count(&key) > 0; }
  std::set<const BadgeLibraryKey*> set;
};

class Skills final : public SkillLevelMap {
 public:
  std::int32_t levelOf(std::string_view name) const override {
    const auto it = levels.find(std::string(name));
    return it == levels.end() ? 0 : it->second;
  }
  std::map<std::string, std::int32_t> levels;
};

// A person: its badges, and a user and a record it answers for.
class Person final : public OwnerProvider {
 public:
  const StatusPack& ggetBaseStatus() const override { return base; }
  std::int32_t growthLevel() const override { return 1; }
  std::optional<std::int32_t> userPersonStarRank() const override { return 1; }
  StatusPack additionalStatusPack() const override { return StatusPack(StatusPack::StatusInitType::BLANK10); }
  StatusPack additionalStatusPackOfPlusMapOf(const PlusMap&) const override { return additionalStatusPack(); }
  std::int32_t expGetAndLevelUp(double, Owner*) override { return 0; }
  bool allyPersonWearsBadge(const BadgeLibraryKey&) const override { return false; }
  const EquippedBadges* equippedBadges() const override { return badges; }
  core::ClassAnswer asClassOf(const std::type_info& c) override {
    if (c == typeid(User)) return core::ClassAnswer::of(&user);
    if (c == typeid(PersonRecord)) return core::ClassAnswer::of(&record);
    return {};
  }

  StatusPack base = StatusPack(StatusPack::StatusInitType::BLANK10);
  const Badges* badges = nullptr;
  User user;
  PersonRecord record;
};

TEST(OwnerPersonTest, HasBadgeNeedsAPersonWithThatBadgeSet) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  EXPECT_FALSE(o.hasBadge(BadgeLibraryKey::AIR_SCREW));  // no person
  Person person;
  o.provider = &person;
  EXPECT_FALSE(o.hasBadge(BadgeLibraryKey::AIR_SCREW));  // a person without a badge box
  Badges badges;
  person.badges = &badges;
  EXPECT_FALSE(o.hasBadge(BadgeLibraryKey::AIR_SCREW));
  badges.set = {&BadgeLibraryKey::AIR_SCREW, &BadgeLibraryKey::EXP_BONUS};
  EXPECT_TRUE(o.hasBadge(BadgeLibraryKey::AIR_SCREW));
  EXPECT_TRUE(o.hasBadge(BadgeLibraryKey::EXP_BONUS));
  EXPECT_FALSE(o.hasBadge(BadgeLibraryKey::STAY_WING));
}

TEST(OwnerPersonTest, AsClassOfGivesTheOwnerItselfOrWhatItsPersonAnswers) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  EXPECT_EQ(o.asClassOf(core::Class<Owner>{}), &o);
  EXPECT_EQ(o.asClassOf(core::Class<TestOwner>{}), &o);
  EXPECT_EQ(o.asClassOf(core::Class<fight::testing::InertOwner>{}), &o);
  EXPECT_EQ(o.asClassOf(core::Class<User>{}), nullptr);  // no person to ask
  Person person;
  o.provider = &person;
  EXPECT_EQ(o.asClassOf(core::Class<User>{}), &person.user);
  EXPECT_EQ(o.asClassOf(core::Class<PersonRecord>{}), &person.record);
  EXPECT_EQ(o.asClassOf(core::Class<std::string>{}), nullptr);  // a class nobody answers for
  // An answer is handed back only as the type it was given as.
  EXPECT_EQ(person.asClassOf(typeid(User)).as<PersonRecord>(), nullptr);
  EXPECT_TRUE(core::ClassAnswer::of<User>(nullptr).empty());
}

TEST(OwnerPersonTest, SkillLevelsComeFromThePersonAndCountOneWithoutAMap) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  struct Info final : OwnerInfo {
    using OwnerInfo::OwnerInfo;
    void createActionMap() override {}
    bool showHP() const override { return true; }
    const SkillLevelMap* skillLevelMap() const override { return map; }
    const SkillLevelMap* map = nullptr;
  } info(nullptr, &o);
  EXPECT_EQ(info.skillLevelOf("FIRE_BALL"), 1);
  Skills skills;
  skills.levels = {{"FIRE_BALL", 3}};
  info.map = &skills;
  EXPECT_EQ(info.skillLevelOf("FIRE_BALL"), 3);
  EXPECT_EQ(info.skillLevelOf("ICE_WALL"), 0);  // not learned
}

// A reach spot that covers owners standing in [from, to] along the stage.
class ReachSpot final : public FinishSkillSpotView {
 public:
  ReachSpot(double from, double to) : from(from), to(to) {}
  bool hitCheck(const Owner& target) const override {
    ++checks;
    return target.p().x() >= from && target.p().x() <= to;
  }
  bool hitCheck(const Owner& target, const CuboidArea&) const override { return hitCheck(target); }
  double from, to;
  mutable int checks = 0;
};

TEST(OwnerReachTest, FinishSpotOverlapCountsOnlyFightersOfOtherTeams) {
  FightRig rig;
  TestOwner& me = rig.add(rig.screen.player);
  TestOwner& ally = rig.add(rig.screen.player);
  TestOwner& enemy = rig.add(rig.screen.enemy);
  TestOwner& offStage = rig.add(rig.screen.enemy, {}, false);
  rig.step();
  me.at(1000, 0);
  ReachSpot covers(900, 1100), misses(0, 500);

  EXPECT_FALSE(me.finishSpotOverlap());  // nobody carries a reach spot
  ally.listReachSpots({&covers});
  EXPECT_FALSE(me.finishSpotOverlap());  // an ally's spot is no chance to finish
  offStage.listReachSpots({&covers});
  EXPECT_FALSE(me.finishSpotOverlap());  // nor one of an enemy not on stage
  enemy.listReachSpots({&misses, nullptr});
  EXPECT_FALSE(me.finishSpotOverlap());
  EXPECT_EQ(misses.checks, 1);
  enemy.listReachSpots({&misses, &covers});
  EXPECT_TRUE(me.finishSpotOverlap());
  EXPECT_EQ(me.finishSkillSpots().size(), 0u);
  EXPECT_EQ(enemy.finishSkillSpots().size(), 2u);
  // The next step begins with the spots still listed: they are still seen.
  rig.step();
  me.at(1000, 0);
  EXPECT_TRUE(me.finishSpotOverlap());
  me.at(1200, 0);
  EXPECT_FALSE(me.finishSpotOverlap());
}

TEST(OwnerAreaTest, TheBodyBoxIsTheUnitsBoxForTheFacingAtTheOwnersPlace) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  o.at(3000, 1200, 50);
  // No motion (or one that has ended): a point box where the owner stands.
  CuboidArea none = o.area();
  EXPECT_EQ(none.LT(), o.ggetLandFixedCoord());
  EXPECT_EQ(none.RB(), o.ggetLandFixedCoord());

  o.state().unitArea = body::PoseArea{arithmetic::Dim3(-100, -20, 900), arithmetic::Dim3(80, 20, 0)};
  o.spaceState->dir.isLeft = true;
  o.state().areaAskedMirrored.clear();
  const CuboidArea box = o.area();
  EXPECT_EQ(o.state().areaAskedMirrored, std::vector<bool>{true});
  EXPECT_EQ(box.LT(), arithmetic::Dim3(2900, 1180, 950));
  EXPECT_EQ(box.RB(), arithmetic::Dim3(3080, 1220, 50));
  o.spaceState->dir.isLeft = false;
  o.area();
  EXPECT_EQ(o.state().areaAskedMirrored, (std::vector<bool>{true, false}));

  EXPECT_EQ(o.areaColor(), render::Color::getInstance(255, 255, 255));
  EXPECT_EQ(o.srkeyForArea(), o.uniqueKeyArea);
  EXPECT_EQ(o.owner(), &o);
  EXPECT_EQ(o.spotsProvider(), &o);
}

TEST(OwnerEffectHolderTest, JointsStandWhereTheCurrentPoseHasThemForTheFacing) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  o.at(1000, 20, 0);
  const body::JointLibraryKey* knee = &body::JointLibraryKey::KNEE_L;
  EXPECT_EQ(o.jointLandFixedCoord(knee), o.ggetLandFixedCoord());  // no pose: the owner's own point
  body::PmexProperty pmex = pose_test::defaultPose();
  pmex.set(knee, 30, 5, -400);
  const body::SolvedPose pose(pmex);
  o.shownPose = &pose;
  EXPECT_EQ(o.jointLandFixedCoord(knee), arithmetic::Dim3(1030, 25, -400));
  o.spaceState->dir.isLeft = true;
  EXPECT_EQ(o.jointLandFixedCoord(knee), arithmetic::Dim3(970, 25, -400));
  o.frame = 7;
  const Aura::OwnerParticleIF& holder = o;
  EXPECT_EQ(holder.ggetFrame(), 7);
  EXPECT_TRUE(holder.isOwner());
}

class Action final : public ActionRView {
 public:
  const Move& move() const override { return *own; }
  std::unique_ptr<Move> own = Move::move();
};

TEST(OwnerActionTest, TheCurrentActionAndItsMove) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  EXPECT_EQ(o.action(), nullptr);
  EXPECT_EQ(&o.move(), &Move::EMPTY());
  EXPECT_EQ(o.transState(), nullptr);  // the probe has no transition state
  Action walk;
  walk.own->pressMove(1.5);
  o.state().current = &walk;
  EXPECT_EQ(o.action(), &walk);
  EXPECT_EQ(&o.move(), walk.own.get());
  EXPECT_EQ(&o.moveState(), &o.spaceState->moveState);
}

TEST(OwnerKeysTest, AnInterceptedKeyStateMadeForTheOwnerIsKeptUntilReplaced) {
  FightRig rig;
  TestOwner& o = rig.add(rig.screen.player);
  input::NoMoveControllerSupplier noMove;
  auto held = std::make_unique<input::KeyState>(&o, noMove.provideController(&o));
  input::KeyStateView* heldView = held.get();
  o.ssetInterceptedKeyState(std::move(held));
  EXPECT_EQ(o.ggetKeyState(), heldView);
  // Replacing it by another (here the owner's own, by pointer) lets it go.
  ScriptedKeys other;
  o.ssetInterceptedKeyState(&other);
  EXPECT_EQ(o.ggetKeyState(), &other);
  o.ssetInterceptedKeyState(std::make_unique<input::KeyState>(&o, noMove.provideController(&o)));
  o.ssetInterceptedKeyState(nullptr);
  EXPECT_EQ(o.ggetKeyState(), o.keyState.get());
}

// A particle carrying a hit for an owner.
class Particle final : public SubOwner {
 public:
  explicit Particle(Owner* enforcer) : attacker_(enforcer, this) {}
  const Attacker& attacker() const override { return attacker_; }
  arithmetic::Dim3 ggetLandFixedCoord() const override { return arithmetic::Dim3(10, 20, 30); }
  bool isLeft() const override { return true; }
  Speed speed() const override { return Speed(); }
  // It never runs: no mover, effectors or draws.
  bool deadCheck() override { return true; }
  Tree::TreeRunner* moverState() override { return nullptr; }
  Tree::TreeRunner* markingerState() override { return nullptr; }
  Tree::TreeRunner* feffectorState() override { return nullptr; }
  render::EffectorStateList* effectorStates() override { return nullptr; }
  std::int32_t vanishedFrame() const override { return 0; }
  std::optional<render::CommonRenderer::F> fromInfo() const override { return std::nullopt; }
  double publishZoomRate() const override { return 1.0; }
  const render::Zoom& addZoom() const override { return render::Zoom::ONE; }
  const render::Flash& addFlash() const override { return render::Flash::ZERO; }
  bool preventInverseX() const override { return false; }

 private:
  Attacker attacker_;
};

TEST(OwnerQueryTest, AHitCarriedByASubOwnerIsPlacedMovedAndListedByIt) {
  FightRig rig;
  TestOwner& me = rig.add(rig.screen.player);
  const Attacker& own = me.ggetAsAttacker();
  EXPECT_EQ(own.sdProvider(), &me);
  EXPECT_EQ(own.hitSpotProvider(), &me);
  Particle particle(&me);
  const Attacker carried(&particle);
  EXPECT_EQ(carried.enforcer, &me);
  EXPECT_EQ(carried.host(), &me);
  EXPECT_EQ(carried.cdProvider(), &particle);
  EXPECT_EQ(carried.sdProvider(), &particle);
  EXPECT_EQ(carried.hitSpotProvider(), &particle);
  // The spot of a hit it carries is listed with it, not with the owner it acts for.
  const auto spot = Hits::HitSpot::create(
      {Hits::Hit::hit(fight::Power::pow(10, 0, 0)), carried, nullptr, false, nullptr, 1, nullptr, {}});
  ASSERT_NE(spot, nullptr);
  ASSERT_EQ(particle.hitSpotList().size(), 1u);
  EXPECT_EQ(particle.hitSpotList()[0], spot.get());
  EXPECT_TRUE(me.hitSpotList().empty());
}

}  // namespace
}  // namespace fighttest
