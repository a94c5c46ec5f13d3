// The weapon action library of a field-object kind: its two rows after the
// load, when their spots are made and die, and registrations by key.
#include "actions/rows/weapon_action_library.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../fight/fight_fixture.h"
#include "body/joint_library.h"
#include "fight/hits/away.h"
#include "fight/catalog/field_obj_type.h"
#include "fight/hits/hit.h"
#include "fight/hits/hit_area_calculator.h"
#include "fight/hits/power.h"
#include "fight/movement/speed_after_hit.h"
#include "fight/stats/status.h"
#include "labelled_owner.h"
#include "platform/task_handle.h"

namespace {

using actions::WeaponAction;
using actions::WeaponActionLibrary;
using OwnerState::JudgeObject;
using K = actions::WeaponActionLibraryKey;

// Adds nothing to plat::Component; the rig needs a concrete component in the scene that can start
// tasks and be handed to the load.
class Host : public plat::Component {};

// A live spot as a hit function sees it: its frame.
struct SpotAt final : Tree::TreeRunnerWithFrame {
  // The frame is fixed at construction, so a dead predicate can be asked about one frame without
  // running a spot up to it. A predicate that asked for the frame proceeder would get null.
  explicit SpotAt(std::int32_t f) { frame = f; }
  Tree::FrameProceeder* ggetFrameProceeder() override { return nullptr; }
  void run() override {}
};

// A field-object kind whose library has loaded on the fight's engine, and a
// holder to judge its spots with.
struct WeaponRig {
  // Runs the load to its end before a test body starts. The holder is made last, in the body,
  // because it needs the finished fight rig; hence the optional.
  WeaponRig() {
    system = &rig.engine.scene().create("system").addComponent<Host>();
    io = &rig.engine.scene().create("io").addComponent<Host>();
    loading = system->startTask(type.load<WeaponActionLibrary>(system, io, nullptr));
    // Stops at the first frame on which the load is done. The limit of 10 makes a load that never
    // ends show up as failed checks instead of a hanging test.
    for (int i = 0; i < 10 && !loading.done(); ++i) rig.engine.runFrames(1);
    holder.emplace(rig.fight, "weapon", &rig.standOnly, &fighttest::INITIAL);
  }
  // The cast is unchecked: it relies on the constructor having loaded a WeaponActionLibrary into
  // the type.
  WeaponActionLibrary& library() { return *static_cast<WeaponActionLibrary*>(type.weaponActionLibrary); }
  // Throws on a missing row, so the test fails with the key's name instead of going through a null
  // pointer.
  const WeaponAction& row(const K& key) {
    const WeaponAction* a = library().get(&key);
    if (a == nullptr) throw std::logic_error(std::string("no row ") + std::string(key.name()));
    return *a;
  }
  // The row's only spot pair.
  const OwnerState::SpotSupplierWithJudge& pair(const K& key) {
    // Insisting on exactly one pair keeps front() valid and makes a second spot on either row fail
    // the tests that come through here.
    const auto& pairs = row(key).markinger().spotSupplierWithJudges;
    if (pairs.size() != 1) throw std::logic_error("not one spot");
    return *pairs.front();
  }
  // Unchecked downcast: it holds only while the spot supplier of the row is a Hits::Hit.
  const Hits::Hit& hit(const K& key) { return static_cast<const Hits::Hit&>(*pair(key).spotSupplier); }
  // Asks the hit's own predicate, with the rig's holder as owner and a temporary spot standing at
  // the given frame.
  bool deadAt(const K& key, std::int32_t frame) {
    return hit(key).function->deadPredicate(*holder, SpotAt(frame));
  }

  // Declared first so that it is destroyed last: the holder, the task handle and the type go
  // before the engine and the scene that owns the two Host components.
  fighttest::FightRig rig;
  Host* system = nullptr;
  Host* io = nullptr;
  fight::FieldObjType type;
  plat::TaskHandle loading;
  std::optional<actiontest::LabelledOwner> holder;
};

TEST(WeaponActionLibraryKey, TwoKeysNamedByThemselves) {
  ASSERT_EQ(K::values().size(), 2u);
  // Addresses are compared, since keys are told apart by identity: the rows later point at these
  // same objects.
  EXPECT_EQ(K::values()[0], &K::STAY);
  EXPECT_EQ(K::values()[1], &K::T_NORMAL);
  for (const K* key : K::values()) {
    EXPECT_EQ(key->nname(), key->name());
    EXPECT_EQ(key->keyName(), key->name());
  }
  EXPECT_EQ(K::valueOf("THROW"), nullptr);
}

TEST(WeaponActionLibrary, AfterTheLoadBothRowsArePresentUnderTheirKeys) {
  WeaponRig w;
  ASSERT_TRUE(w.loading.done());
  EXPECT_FALSE(w.loading.cancelled());
  EXPECT_TRUE(w.library().iisLoaded());
  EXPECT_EQ(w.library().ft, &w.type);
  EXPECT_EQ(w.library().count(), 2);
  for (const K* key : K::values()) {
    SCOPED_TRACE(std::string(key->name()));
    const fight::WeaponAction* found = w.type.act(key->name());
    ASSERT_NE(found, nullptr);
    // Looking up by name and by key must reach the same object. The cast to the base makes both
    // sides the same pointer type.
    EXPECT_EQ(found, static_cast<const fight::WeaponAction*>(w.library().get(key)));
    EXPECT_EQ(found->keyName(), key->name());
    EXPECT_EQ(w.row(*key).weaponKey, key);
    // A weapon has no body: its actions play no motion.
    EXPECT_EQ(w.row(*key).motion(), nullptr);
  }
  EXPECT_EQ(w.type.act("THROW"), nullptr);
}

TEST(WeaponActionLibrary, StaysSpotIsMadeOnKi002AndDeadFromItsFrame64) {
  WeaponRig w;
  const JudgeObject holder{&*w.holder, nullptr};
  // The same pair is judged three times and only the holder's label changes, so the label alone
  // decides.
  EXPECT_FALSE(w.pair(K::STAY).judge(holder));
  w.holder->label = "ki002";
  EXPECT_TRUE(w.pair(K::STAY).judge(holder));
  w.holder->label = "HIT";
  EXPECT_FALSE(w.pair(K::STAY).judge(holder));
  // 63 is the last living frame and 64 the first dead one; 200 shows that the predicate stays true
  // past the limit and does not match a single frame.
  for (std::int32_t f = 0; f <= 63; ++f) EXPECT_FALSE(w.deadAt(K::STAY, f)) << f;
  for (std::int32_t f : {64, 65, 200}) EXPECT_TRUE(w.deadAt(K::STAY, f)) << f;
  // Lying still it does not move.
  EXPECT_TRUE(w.row(K::STAY).move().vFunctions.empty());
}

TEST(WeaponActionLibrary, TheThrowStrikesOnActionFrames0And1AndItsSpotNeverDiesByItself) {
  WeaponRig w;
  const JudgeObject holder{&*w.holder, nullptr};
  std::vector<std::int32_t> judged;
  for (std::int32_t f = 0; f <= 10; ++f) {
    w.holder->atActionFrame(f);
    if (w.pair(K::T_NORMAL).judge(holder)) judged.push_back(f);
  }
  EXPECT_EQ(judged, (std::vector<std::int32_t>{0, 1}));
  // A field item (no owner) never lays it.
  EXPECT_FALSE(w.pair(K::T_NORMAL).judge(JudgeObject{}));
  // Includes 63 and 64, where the other row's spot dies, and a frame far beyond them.
  for (std::int32_t f : {0, 1, 2, 63, 64, 10000}) EXPECT_FALSE(w.deadAt(K::T_NORMAL, f)) << f;
}

TEST(WeaponActionLibrary, TheRowsHitsAndTheThrowsMove) {
  WeaponRig w;
  // Expected values per row; vx, vy and vz are written before the factor 56 that the speed check
  // applies.
  struct Case {
    const K* key;
    double punch, kick, magic;
    const fight::AwayLevel* level;
    double vx, vy, vz;
  };
  const Case cases[] = {
      {&K::STAY, 1, 1, 1, &fight::AwayLevel::BEND_BACK, 1, 0, 1},
      {&K::T_NORMAL, 2, 1, 2, &fight::AwayLevel::FINISH_AWAY, 3, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key->name()));
    const Hits::Hit& h = w.hit(*c.key);
    EXPECT_EQ(h.power.powerUnits(&fight::Status::PP)->value, c.punch);
    EXPECT_EQ(h.power.powerUnits(&fight::Status::KP)->value, c.kick);
    EXPECT_EQ(h.power.powerUnits(&fight::Status::EP)->value, c.magic);
    // The level and speed can be read only from a StaticAway, so another kind of away stops the
    // test here.
    const auto* away = dynamic_cast<const fight::StaticAway*>(h.away.get());
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->level, c.level);
    // For T_NORMAL this expects (168, 0, 112), for STAY (56, 0, 56).
    EXPECT_EQ(away->speed.xyz(), arithmetic::Dim3(56 * c.vx, 56 * c.vy, 56 * c.vz));
    EXPECT_EQ(away->speed.types, fight::TypeEx::sss());
    EXPECT_EQ(away->speed.bases, fight::SpeedBase::zzz());
    EXPECT_EQ(h.area->joint, &body::JointLibraryKey::KNEE_R);
    EXPECT_EQ(h.area->LT(), fight::HitAreaSize::L_800.LT());
    EXPECT_EQ(h.area->RB(), fight::HitAreaSize::L_800.RB());
    EXPECT_FALSE(h.function->priority);
    EXPECT_FALSE(h.function->guardFrameR);
    EXPECT_EQ(w.pair(*c.key).createMaxNum, 0);
  }
  // Only the throw bounces the weapon off what it hits.
  EXPECT_EQ(w.hit(K::STAY).speedAfterHit, fight::SpeedAfterHit::ZERO_SPEED());
  const fight::SpeedAfterHit& after = *w.hit(K::T_NORMAL).speedAfterHit;
  // Expects (168, 0, 168): unlike the away speed above, x and z are equal.
  EXPECT_EQ(after.xyz(), arithmetic::Dim3(56 * 3, 0, 56 * 3));
  EXPECT_EQ(after.bases, fight::SpeedBase::zzz());
  EXPECT_EQ(after.timing, &fight::SpeedAfterHitTiming::BEFORE_GUARD_EXTENTION);

  // The throw sets x 5 and z 1 on the action's first frames and leaves y alone.
  const auto& speeds = w.row(K::T_NORMAL).move().vFunctions;
  ASSERT_EQ(speeds.size(), 1u);
  EXPECT_EQ(speeds[0].speed.xyz(), arithmetic::Dim3(56 * 5, 0, 56 * 1));
  // y is an ADD of 0, which changes nothing, while x and z are SET to 280 and 56. With SET on y as
  // well, the throw would wipe out any vertical speed.
  EXPECT_EQ(speeds[0].speed.types,
            fight::TypeEx::of(fight::SpeedType::SET, fight::SpeedType::ADD, fight::SpeedType::SET));
  // The speed holds on frame 1 and has ended on frame 2, the same end as the throw's spot.
  w.holder->atActionFrame(1);
  EXPECT_TRUE((*speeds[0].pred)(*w.holder));
  w.holder->atActionFrame(2);
  EXPECT_FALSE((*speeds[0].pred)(*w.holder));
}

TEST(WeaponActionLibrary, ALaterRegistrationUnderTheSameKeyReplacesTheEarlierOne) {
  WeaponRig w;
  const WeaponAction* loaded = &w.row(K::STAY);
  // Read before the second registration, so the check at the end compares with the state the load
  // left.
  const std::size_t loadedPairs = loaded->markinger().spotSupplierWithJudges.size();
  plat::TaskHandle again = w.system->startTask(WeaponAction::regAct(&w.type, &K::STAY));
  // Stored as soon as the registration starts; it ends one frame later.
  const fight::WeaponAction* later = w.type.act("STAY");
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later, static_cast<const fight::WeaponAction*>(loaded));
  // regAct alone stores a bare row, so the empty list also proves that the lookup no longer gives
  // the loaded one.
  EXPECT_TRUE(static_cast<const WeaponAction*>(later)->markinger().spotSupplierWithJudges.empty());
  EXPECT_FALSE(again.done());
  w.rig.engine.runFrames(1);
  EXPECT_TRUE(again.done());
  // Still two: the key's entry was replaced, not joined by another.
  EXPECT_EQ(w.library().count(), 2);
  // The replaced row stays alive for whoever still holds it.
  EXPECT_EQ(loaded->markinger().spotSupplierWithJudges.size(), loadedPairs);
  // The row under the other key is untouched.
  EXPECT_EQ(w.type.act("T_NORMAL"), static_cast<const fight::WeaponAction*>(w.library().get(&K::T_NORMAL)));
}

TEST(WeaponActionLibrary, RefusesAnActionThatIsNoWeaponActionOfItsOwn) {
  // Carries a valid key name but derives straight from the fight's base class, so its type is the
  // only reason to refuse it.
  struct Foreign final : fight::WeaponAction {
    std::string_view keyName() const override { return "STAY"; }
  };
  WeaponRig w;
  const fight::WeaponAction* before = w.type.act("STAY");
  EXPECT_THROW(w.type.actReg(std::make_unique<Foreign>()), core::IllegalArgumentException);
  // The opposite case: the right type, but with no key to store it under.
  EXPECT_THROW(w.type.actReg(std::make_unique<WeaponAction>(nullptr)), core::IllegalArgumentException);
  // Both refusals must happen before anything is stored, so the loaded row is still the one found.
  EXPECT_EQ(w.type.act("STAY"), before);
}

}  // namespace
