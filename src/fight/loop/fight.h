#pragma once
// Fight: one running fight, the node under the facilitator.
//
// Each fight step, in this order:
//   run():   noHitFrame + 1; advance every runner that ran under the fight
//            last frame (world state, orders, owners and their states); then
//            rebuild who is on stage from the team states (transactionReset).
//   children: fightOrders (deferred orders), camera, worldState, the owners
//            (the player side's staging owners first, then the enemies').
// So an owner staged during frame N first runs in frame N + 1, one taken off
// during frame N still runs in frame N, and a hit spot made in frame N is
// found by others from frame N + 1. Everybody asks the fight, not the teams,
// which owners are fighting.
//
// Ownership: the fight owns its world state, which owns the team states,
// whose teams own the owners; owners live until the fight ends. The fight's
// own lists hold plain pointers, rebuilt each step.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "core/object_pool.h"
#include "fight/base/field_item_states.h"
#include "fight/loop/fight_order.h"
#include "fight/settlement/hit_broad_phase.h"
#include "input/controlled_fight_type.h"
#include "system/activatable.h"
#include "system/dtree_runner_with_frame_list.h"
#include "system/frame_proceeder.h"
#include "system/tree_runner_with_frame.h"

namespace sys {
class ZorqSystem;
}
namespace render {
class CameraR;
class ScrManagerFP;
}  // namespace render
namespace Hits {
class HitSpot;
}

namespace fight {

class DropItemPack;
class Facilitator;
class FacilitatorPage;
class FightContext;
class HitServices;
class Owner;
class ParticleHitMarking;
class TeamState;
class TransactionUser;
class WorldState;

class Fight final : public Tree::TreeRunnerWithFrame,
                    public Tree::FrameProceeder,
                    public Facilitators::Activatable,
                    public input::ControlledFight {
 public:
  Fight(sys::ZorqSystem* ZORQ, FightContext* context);
  ~Fight() override;

  void ssetCamera(render::CameraR* camera) { this->camera = camera; }
  // Takes the world; the camera then keeps inside the world's stage.
  void ssetWorldState(std::unique_ptr<WorldState> worldState);

  // ------------------------------------------------------------ runner tree
  void run() override;
  Tree::Children ggetChildren() override;
  Tree::FrameProceeder* ggetFrameProceeder() override;
  Facilitators::Activatable* asActivatable() override { return this; }
  bool iisDesable() const override { return desable; }
  void ssetDesable(bool value) override { desable = value; }
  Fight* ggetFight() { return this; }
  // What the on-screen controller binds (fight/owner/owner_brain_fight.cpp).
  bool hasFacilitator() const override { return facilitator != nullptr; }
  std::weak_ptr<input::VirtualButtonPage> facilitatorFightPage() const override;

  // ------------------------------------------------------------ who fights (as rebuilt this step)
  const std::vector<Owner*>& owners() const { return _owners.items; }
  const std::vector<Owner*>& fighters() const { return _fighters; }
  // The side (team group number) of each of fighters(), at the same places; NO_SIDE for a
  // fighter without a team. A fighter is on another team than one of side s where its side and
  // s are both sides and differ (Owner::isOtherTeam).
  static constexpr std::int64_t NO_SIDE = std::numeric_limits<std::int64_t>::min();
  const std::vector<std::int64_t>& fighterSides() const { return fighterSides_; }
  const std::vector<Owner*>& allyOwners() const { return _allyOwners; }
  const std::vector<Hits::HitSpot*>& hitSpotStream() const { return _hisSpots; }
  // The owners every hit spot tests.
  const std::vector<Owner*>& targetOwnerStream() const { return _owners.items; }
  // Every owner of the player team states, then of the current step's zako
  // and boss team states: staging, remaining and dead, in that order per team.
  std::vector<Owner*> allFighterContainsZakoBoss() const;

  // ------------------------------------------------------------ pools
  // The pools of what the fight's events make (hit spots, settlements, knockbacks, popups,
  // effects and their particles, the states of an action start), one per kind; where a kind is
  // made from here, a comment says who gives it back and when. The fight takes the boot's spare
  // set when it is made and leaves its own there when it goes, so the next fight of the boot
  // starts with the memory this one grew.
  core::PoolSet& pools() { return *pools_; }

  // ------------------------------------------------------------ orders, items, hand-over
  void order(FightOrder::Order order);
  void createItem(bool isDeadLot, const DropItemPack* dropItemPack, Owner& dropOwner);
  FieldItemStates* fieldItemStates() const;
  TransactionUser* txUser() const;
  FacilitatorPage* page() const;
  render::ScrManagerFP* sm() const;
  // Owners leave the fight through their team states.
  void killDeadOwners() {}

  // ------------------------------------------------------------ tutorial hooks
  void enemyIsAlwaysKagami();
  void playerSpecialSkillGaugeFull(Owner* owner);
  void playerSpecialSkillGaugeZero(Owner* owner);
  void plusEmpty();

  // ------------------------------------------------------------ fields
  sys::ZorqSystem* ZORQ;
  FightContext* context;
  Facilitator* facilitator = nullptr;
  render::CameraR* camera = nullptr;
  std::unique_ptr<WorldState> worldState;
  Tree::DTreeRunnerWithFrameList<FightOrder> fightOrders{Tree::DeadTiming::RUN_TO_DEAD};
  // Frames since the last guard event.
  std::int32_t noHitFrame = 0;
  // The fighters of this step that may list a finish-skill reach spot: those that listed one as
  // the step began, and any that has listed one since (one whose list was emptied stays until the
  // next step). An owner's test of the other team's reach spots asks only these: in a crowd, a
  // few of many.
  std::span<Owner* const> finishSpotCarriers() const { return finishSpotCarriers_; }
  // An action state of `owner` has listed a reach spot (nobody asks an owner off stage).
  void noteFinishSkillSpot(Owner& owner);
  // Makes the live spots the hits ask for: the fight's own (the hit spots of fight/settlement/),
  // which a test may swap for one that notes the requests; null makes no spots.
  HitServices* hitServices = nullptr;
  // How particles of effects get their hit spots: the boot's, whose hits of the named-effect
  // table's spots, made on first use, serve every fight of the run; null gives particles none.
  ParticleHitMarking* particleHitMarking = nullptr;
  // Which candidates each hit spot's walk meets this step (hit_broad_phase.h).
  Hits::HitBroadPhase hitBroadPhase;
  bool desable = false;

 private:
  std::unique_ptr<core::PoolSet> pools_;
  std::unique_ptr<HitServices> ownHitServices_;
  std::vector<Owner*> finishSpotCarriers_;
  // The owners stepped this frame, in order.
  class OwnerRunList final : public Tree::TreeRunner {
   public:
    explicit OwnerRunList(Fight& fight) : fight(&fight) {}
    void run() override {}
    void runAndRunChildren() override;
    Fight* fight;
    std::vector<Owner*> items;
  };

  void transactionReset();
  TeamState* firstBossTeamState() const;

  std::vector<Owner*> _allyOwners;
  OwnerRunList _owners{*this};
  std::vector<Owner*> _fighters;
  std::vector<std::int64_t> fighterSides_;
  std::vector<Hits::HitSpot*> _hisSpots;
  // Keeps each collected spot alive until the next collection: a spot its
  // list drops in this step can still be met by spots that run later.
  std::vector<std::shared_ptr<Hits::HitSpot>> _hisSpotsHeld;
  std::array<Tree::TreeRunner*, 4> children_{};
};

}  // namespace fight
