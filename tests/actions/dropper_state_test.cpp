// The droppers' run state in a fight: which judge draws from which table in
// which frames and fight modes, the caps, and a new action's fresh states.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

// The fixture before the movers' headers: it names fight::SpaceState unqualified.
#include "../fight/fight_fixture.h"
#include "../fight/hit_fixture.h"

#include "actions/state/action_state.h"
#include "actions/pieces/drop_item_markinger.h"
#include "actions/pieces/dropper_state.h"
#include "actions/aliases/fighter_action_alias.h"
#include "actions/pieces/markinger_state.h"
#include "fight/seams/drop_item.h"
#include "fight/items/field_item_sub_owner.h"
#include "fight/items/item_get_spot.h"
#include "fight/seams/item_view.h"
#include "media/kelvane_sound_fp.h"

namespace actionstest {
namespace {

using namespace fight;
using actions::Dropper;
using actions::DropperState;

// The plainest item that can land: its field state is a FieldItemSubOwner made for the owner that
// dropped it, which is the type the tests cast the field's entries back to.
struct Drop final : DropItem {
  bool isBadge() const override { return false; }
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner& o) const override {
    return FieldItemSubOwner::create(*this, o);
  }
};

// A table whose draws are scripted: each draw takes the next result (null: the
// draw yields nothing; past the end, nothing) and records the kind of draw.
struct ScriptedPack final : DropItemPack {
  // The draw is recorded before the script is looked at, so draws also counts the ones that yield
  // nothing. With the script {&drop, nullptr}, three draws return the drop, the scripted null and
  // then null for the empty script, and leave three entries.
  const DropItem* lot(bool isDeadLot, Owner&) const override {
    draws.push_back(isDeadLot);
    if (script.empty()) return nullptr;
    const DropItem* next = script.front();
    script.pop_front();
    return next;
  }
  // Both members are mutable because lot() is const but has to use up the script and add to the
  // record.
  mutable std::deque<const DropItem*> script;
  mutable std::vector<bool> draws;
};

// An enemy with a down table and a dead table.
class Dipper final : public fight::testing::InertOwner {
 public:
  // buildOwner runs in the body, not in the base constructor, so plane_ and the table pointers are
  // set by then and any virtual it calls reaches the overrides of this class.
  Dipper(Fight* fight, const fighttest::Map* plane) : InertOwner(fight, "enemy", nullptr), plane_(plane) {
    buildOwner(&fighttest::INITIAL);
  }
  std::unique_ptr<fight::SpaceState> initialSpaceState() override {
    return std::make_unique<fight::SpaceState>(this);
  }
  std::unique_ptr<OwnerInfo> createOwnerInfo(OwnerProvider*) override {
    return std::make_unique<fighttest::TestInfo>(this, plane_, nullptr);
  }
  // The probe is made on the first reset only; later resets keep the same one. The using line
  // below brings back the base overloads of actReset that this override would otherwise hide.
  void actReset(Owner& owner, const ActionAlias*, const ActionWithAas&) override {
    if (!actionState) actionState = std::make_unique<fighttest::ActionStateProbe>(&owner);
  }
  using Owner::actReset;
  double changedValueOf(OwnerStatus) const override { return 0; }
  double defaultValueOf(OwnerStatus) const override { return 0; }
  std::optional<double> commandChargeOf(const ActionAlias*) const override { return std::nullopt; }
  const DropItemPack* ggetDownDropItemPack() const override { return down; }
  const DropItemPack* ggetDeadDropItemPack() const override { return dead; }
  const DropItemPack* down = nullptr;
  const DropItemPack* dead = nullptr;

 private:
  const fighttest::Map* plane_;
};

// A null pred becomes an empty std::function, which sets no condition: such a judge draws in every
// frame it is run. A cap of 0 means no limit, so the judge stays listed however often it has
// drawn.
Dropper::Judge when(std::function<bool(Owner&)> pred, std::int32_t cap = 0) {
  return std::make_shared<const Dropper::DropJudger>(Dropper::DropJudger{std::move(pred), cap});
}

// QUEST is the default because a mode that allows no drops would leave every table untouched and
// hide what the judges do.
struct Drops : ::testing::Test {
  explicit Drops(const FightMode& mode = FightMode::QUEST) : rig(mode) {}
  void SetUp() override {
    // The owner is built by hand and not added through the rig, so its team and its place among
    // the enemy stagings are set here.
    o.team = rig.screen.enemy.team;
    rig.screen.enemy.stagings.push_back(&o);
    o.down = &downPack;
    o.dead = &deadPack;
  }
  // Runs the state once in each owner frame from..to.
  void runFrames(DropperState& state, int from, int to) {
    // Both ends are included, so 0 to 130 is 131 runs. The frame is written straight into the
    // owner, so a second call starts again from whatever frame it is given while the state keeps
    // its counts.
    for (int f = from; f <= to; ++f) {
      o.frame = f;
      state.runAndRunChildren();
    }
  }
  std::size_t fieldItems() { return rig.screen.world->field.list().size(); }

  // rig has to stay declared before o, whose initialiser reads rig.fight and rig.standOnly.
  fighttest::FightRig rig;
  Dipper o{rig.fight, &rig.standOnly};
  ScriptedPack downPack, deadPack;
  Drop drop;
};

TEST_F(Drops, DownAndDeadJudgesDrawFromTheirOwnTablesInTheFramesTheyHold) {
  // The knocked-down alias's rules: down draws at frames 0 and 60, the dead draw at 99.
  auto dropper = Dropper::dropper(when([](Owner& w) { return w.frame % 60 == 0 && w.frame < 100; }),
                                  when([](Owner& w) { return w.frame == 99; }));
  downPack.script = {&drop, nullptr};
  deadPack.script = {&drop};
  DropperState state(*dropper, &o);
  // Running on to 130 passes frame 120, the next multiple of 60, which only the bound of 100 in
  // the down judge rejects. Without that bound there would be a third down draw.
  runFrames(state, 0, 130);
  EXPECT_EQ(downPack.draws, (std::vector<bool>{false, false}));
  EXPECT_EQ(deadPack.draws, (std::vector<bool>{true}));
  EXPECT_EQ(fieldItems(), 2u) << "the second down draw yielded nothing";
  EXPECT_EQ(state.downDipSupplierStates.list().front()->createCount, 2) << "an empty draw counts";
  auto& item = dynamic_cast<FieldItemSubOwner&>(*rig.screen.world->field.list().front());
  // The item's attacker still names the owner that dropped it as the enforcer.
  EXPECT_EQ(item.attacker().enforcer, &o);
}

TEST_F(Drops, AJudgeWithACapStopsAfterThatManyDrawsWhateverTheyYield) {
  Dropper dropper;
  dropper.downDropJudgers.push_back(when(nullptr, 2));
  DropperState state(dropper, &o);
  // Six frames with no condition and a cap of 2: frames 0 and 1 draw, and frames 2 to 5 find no
  // judge state left, because a spent one is taken off the list.
  runFrames(state, 0, 5);
  EXPECT_EQ(downPack.draws.size(), 2u);
  EXPECT_TRUE(state.downDipSupplierStates.list().empty());
  EXPECT_EQ(fieldItems(), 0u);
}

TEST_F(Drops, ANewActionStartsWithFreshJudgeStates) {
  Dropper first;
  first.downDropJudgers.push_back(when(nullptr, 1));
  DropperState state(first, &o);
  // Frame 0 uses up the cap of 1, so frames 1 to 3 add nothing.
  runFrames(state, 0, 3);
  ASSERT_EQ(downPack.draws.size(), 1u);
  // The same dropper is handed in again. The count belongs to the state and not to the shared
  // const judge, so the rebuilt list allows one more draw and the total becomes 2.
  state.reflesh(first, &o);
  runFrames(state, 0, 3);
  EXPECT_EQ(downPack.draws.size(), 2u) << "the count starts again";
  state.reflesh(Dropper::EMPTY(), &o);
  runFrames(state, 0, 3);
  EXPECT_EQ(downPack.draws.size(), 2u) << "an action without droppers draws nothing";
  EXPECT_TRUE(state.deadDipSupplierStates.list().empty());
}

TEST_F(Drops, AnOwnerWithoutATableNeverDrops) {
  // This undoes what SetUp set. With no table to ask, the judge still reaches its cap of 3 within
  // the six frames and leaves the list.
  o.down = nullptr;
  Dropper dropper;
  dropper.downDropJudgers.push_back(when(nullptr, 3));
  DropperState state(dropper, &o);
  runFrames(state, 0, 5);
  EXPECT_EQ(fieldItems(), 0u);
  EXPECT_TRUE(state.downDipSupplierStates.list().empty()) << "its draws still count";
}

TEST_F(Drops, AnActionUnderAKnockedAwayAliasDrawsFromTheDownTableEverySixtiethFrame) {
  downPack.script = {&drop, &drop, &drop};
  // The action is built from the alias alone, so both judges found below come from the alias's own
  // rules.
  actions::ActionState state(&o, &actions::FighterActionAlias::FINISH_AWAY, nullptr, nullptr, nullptr);
  ASSERT_EQ(state.dropperState.downDipSupplierStates.list().size(), 1u);
  ASSERT_EQ(state.dropperState.deadDipSupplierStates.list().size(), 1u);
  // Only the dropper part of the action is run. These rules have no upper bound on the frame, so
  // 120 draws as well, and the dead judge, though present, never finds its condition met.
  runFrames(state.dropperState, 0, 130);
  EXPECT_EQ(downPack.draws, (std::vector<bool>{false, false, false})) << "frames 0, 60 and 120";
  EXPECT_TRUE(deadPack.draws.empty());
  EXPECT_EQ(fieldItems(), 3u);
  state.refleshCommon(&o, &actions::FighterActionAlias::STAND, nullptr, nullptr);
  EXPECT_TRUE(state.dropperState.downDipSupplierStates.list().empty()) << "standing drops nothing";
  EXPECT_TRUE(state.dropperState.deadDipSupplierStates.list().empty());
}

// A drop as the items subsystem builds one: its own pick-up marker, run by a
// marker state with no judge owner and the field item's attacker.
struct MarkedDrop final : DropItem {
  // The marker is built from *this and its supplier keeps the drop's address, so a drop must stay
  // where it is for as long as its marker or spots are in use.
  explicit MarkedDrop(ItemView& item)
      : it(&item), markinger(OwnerState::DropItemMarkinger::of(*this, item)) {}
  bool isBadge() const override { return false; }
  std::shared_ptr<Tree::DeadableTreeRunnerWithFrame> createFieldItemState(Owner& o) const override {
    return FieldItemSubOwner::create(*this, o);
  }
  ItemView* item() const override { return it; }
  std::unique_ptr<Tree::TreeRunner> createMarkingerState(const Attacker& attacker) const override {
    return std::make_unique<OwnerState::MarkingerState>(OwnerState::JudgeObject{},
                                                        markinger->spotSupplierWithJudges, attacker);
  }
  ItemView* it;
  std::unique_ptr<OwnerState::Markinger> markinger;
};

// Taking it succeeds for any owner and notes who took it, so the test can tell the taker and the
// number of takings.
struct Heart final : ItemView {
  bool isUserItem() const override { return false; }
  bool useBy(TransactionUser&) override { return false; }
  bool useBy(Owner& owner) override {
    takers.push_back(&owner);
    return true;
  }
  const sys::KelvaneSoundFP* fieldGetSe() const override { return nullptr; }
  bool isFieldVisible() const override { return true; }
  const render::Scr* scr() const override { return nullptr; }
  // The leading colons choose the global SpaceState; with fight's names pulled in, the bare name
  // would be ambiguous with fight::SpaceState.
  const ::SpaceState::Mover& mover() const override { return stay; }
  ::SpaceState::Mover stay{&::SpaceState::MoverType::STAY};
  std::vector<Owner*> takers;
};

TEST(DropMarkers, ADropsMarkerStateLaysOnePickUpSpotAndAnAllyTakesTheItem) {
  hittest::HitRig rig;
  hittest::Bod& ally = rig.add(rig.screen.player, "ally");
  hittest::Bod& enemy = rig.add(rig.screen.enemy, "enemy");
  // The field is hung under the world so that stepping the rig also runs the field items.
  rig.screen.world->children.push_back(&rig.screen.world->field);
  // The ally starts 5000 away from the enemy, where the item appears, so the spot can be watched
  // for some steps before anyone takes it.
  ally.at(6000, 2000);
  enemy.at(1000, 2000);
  Heart heart;
  MarkedDrop drop(heart);
  struct Pack final : DropItemPack {
    const DropItem* lot(bool, Owner&) const override { return drop; }
    const DropItem* drop;
  } pack;
  pack.drop = &drop;
  rig.fight->createItem(false, &pack, enemy);
  auto& field = dynamic_cast<FieldItemSubOwner&>(*rig.screen.world->field.list().front());
  auto& marking = dynamic_cast<OwnerState::MarkingerState&>(*field.markingerState());
  rig.step();
  EXPECT_EQ(field.itemGetSpots.list().size(), 1u) << "made and run in the field item's first frame";
  EXPECT_TRUE(marking.spotSupplierStates.list().empty()) << "its cap of one is reached";
  rig.step(7);
  EXPECT_EQ(field.itemGetSpots.list().size(), 1u);
  // Now the ally stands where the item fell. The enemy has been at that place all along, yet the
  // takers list must hold the ally alone.
  ally.at(1000, 2000);
  rig.step();
  EXPECT_EQ(heart.takers, std::vector<Owner*>{&ally});
  // The references field and marking point into the entry that goes away here, so they must not be
  // read after this step.
  rig.step(2);
  EXPECT_TRUE(rig.screen.world->field.list().empty());
}

struct ModeCase {
  const FightMode* mode;
  bool draws;
};

TEST(DropModes, OnlyQuestAndChallengeFightsDraw) {
  const ModeCase cases[] = {{&FightMode::QUEST, true},
                            {&FightMode::CHALLENGE_MODE, true},
                            {&FightMode::FREE_BATTLE, false},
                            {&FightMode::TUTORIAL_DEMO, false}};
  for (const ModeCase& c : cases) {
    fighttest::FightRig rig(*c.mode);
    Dipper o(rig.fight, &rig.standOnly);
    ScriptedPack pack;
    o.down = &pack;
    Dropper dropper;
    // With no condition and no cap, the fight mode is the only thing left that can stop the draw.
    dropper.downDropJudgers.push_back(when(nullptr));
    DropperState state(dropper, &o);
    state.runAndRunChildren();
    EXPECT_EQ(pack.draws.size(), c.draws ? 1u : 0u) << c.mode->name();
    // A mode that forbids drops leaves the count at 0, unlike an empty draw, which counts.
    EXPECT_EQ(state.downDipSupplierStates.list().front()->createCount, c.draws ? 1 : 0) << c.mode->name();
  }
}

// A sound that is never played here.
struct Silent final : sys::KelvaneSoundFP {
  Silent() : KelvaneSoundFP(sys::SoundServices{}) {}
  plat::Task<> readAudio() override { co_return; }
};

// se points at this object's own sound, so a copy would still point at the sound of the original.
// A test can set it to null for an item without a sound.
struct Seen final : ItemView {
  bool isUserItem() const override { return true; }
  bool useBy(TransactionUser&) override { return true; }
  bool useBy(Owner&) override { return true; }
  const sys::KelvaneSoundFP* fieldGetSe() const override { return se; }
  bool isFieldVisible() const override { return visible; }
  const render::Scr* scr() const override { return nullptr; }
  const ::SpaceState::Mover& mover() const override { return bound; }
  bool visible = true;
  Silent sound;
  const sys::KelvaneSoundFP* se = &sound;
  ::SpaceState::Mover bound{&::SpaceState::MoverType::BOUND};
};

TEST_F(Drops, ADropsMarkerMakesOneSpotOnItsFieldItemWithThePickUpSound) {
  struct Case {
    bool visible;
    CuboidArea box;
  };
  // A visible item gets a box of 600 by 1000 by 1000 around the origin. A hidden one gets a small
  // box whose corners are swapped on each axis, and its supplier is also marked as unable to hit.
  const Case cases[] = {
      {true, CuboidArea(arithmetic::Dim3(-300, -500, 500), arithmetic::Dim3(300, 500, -500))},
      {false, CuboidArea(arithmetic::Dim3(10, 10, -10), arithmetic::Dim3(-10, -10, 10))},
  };
  for (const Case& c : cases) {
    Seen item;
    item.visible = c.visible;
    auto marker = OwnerState::DropItemMarkinger::of(drop, item);
    ASSERT_EQ(marker->spotSupplierWithJudges.size(), 1u);
    const auto& pair = *marker->spotSupplierWithJudges.front();
    EXPECT_EQ(pair.createMaxNum, 1);
    EXPECT_TRUE(pair.judge({})) << "a field item has no owner to ask";
    const auto* supplier = dynamic_cast<const Spot::ItemGetSpotSupplier*>(pair.spotSupplier.get());
    ASSERT_NE(supplier, nullptr);
    EXPECT_EQ(supplier->dropItem, &drop);
    EXPECT_EQ(supplier->ggetCuboidArea(), c.box);
    EXPECT_EQ(supplier->cannotHit, !c.visible);

    FieldItemSubOwner field(drop, o.ggetAsAttacker(), rig.fight, FieldItemSubOwner::onGround());
    // Both attackers name the same enforcer, so it is the attacker handed to createSpot that
    // decides who carries the spot: the owner's own leaves the field item empty, the field item's
    // puts one on it.
    pair.spotSupplier->createSpot(o.ggetAsAttacker(), pair.hitSe({}));
    EXPECT_TRUE(field.itemGetSpots.list().empty()) << "the dropper itself carries no pick-up spot";
    pair.spotSupplier->createSpot(field.attacker(), pair.hitSe({}));
    ASSERT_EQ(field.itemGetSpots.list().size(), 1u);
    EXPECT_EQ(field.itemGetSpots.list().front()->hitSe, item.se);
    EXPECT_EQ(field.itemGetSpots.list().front()->attacker.enforcer, &o);
  }
}

}  // namespace
}  // namespace actionstest
