#include "fight/loop/fight.h"

#include <algorithm>

#include "core/per_boot.h"

#include "fight/effects/world_effects.h"
#include "fight/loop/facilitator.h"
#include "fight/loop/team.h"
#include "fight/loop/team_state.h"
#include "fight/loop/transaction_param.h"
#include "fight/loop/world_state.h"
#include "fight/owner/dead_state.h"
#include "fight/owner/other_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/action_alias.h"
#include "fight/seams/drop_item.h"
#include "fight/seams/facilitator_page.h"
#include "fight/seams/fight_context.h"
#include "fight/settlement/hit_spot.h"
#include "fight/settlement/hits_particle_marking.h"
#include "fight/settlement/owner_hit_lists.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace fight {

Tree::FrameProceeder* FightOrder::ggetFrameProceeder() {
  return fight;
}

namespace {
constexpr std::size_t kFieldItemRoom = 64;

// The pools the boot keeps between its fights.
struct SparePools {
  std::unique_ptr<core::PoolSet> set;
};
}  // namespace

Fight::Fight(sys::ZorqSystem* ZORQ, FightContext* context) : ZORQ(ZORQ), context(context) {
  std::unique_ptr<core::PoolSet>& spare = core::PerBoot::current().get<SparePools>().set;
  pools_ = spare ? std::move(spare) : std::make_unique<core::PoolSet>();
  // A fight a little busier than the boot's fights before it still finds its pools' room.
  pools_->topUp();
  // The nodes of a crowded fight's step (some 1,200 at 24 a side, those that left during the
  // step included), and those its lists let go while they wait.
  ggetProceedSet().reserve(2048, 128);
  fightOrders.reserve(8);
  // The per-step lists of who fights, for a crowd.
  _allyOwners.reserve(64);
  _fighters.reserve(64);
  fighterSides_.reserve(64);
  _owners.items.reserve(64);
  _hisSpots.reserve(64);
  _hisSpotsHeld.reserve(64);
  finishSpotCarriers_.reserve(64);
  // Kinds made only at rare events (an order, a fall) have their pools now rather than in the
  // frame of the first such event.
  pools_->of<FightOrder>();
  pools_->of<DeadState>();
  // Hits make live spots from the first step on, and effects' particles carry theirs.
  ownHitServices_ = std::make_unique<Hits::HitSpotServices>();
  hitServices = ownHitServices_.get();
  particleHitMarking = &core::PerBoot::current().get<HitsParticleMarking>();
}

Fight::~Fight() {
  // What the fight's members still hold goes back into these pools as they go, wherever the
  // pools are kept by then.
  std::unique_ptr<core::PoolSet>& spare = core::PerBoot::current().get<SparePools>().set;
  if (!spare) spare = std::move(pools_);
}

FieldItemStates* Fight::fieldItemStates() const {
  return worldState ? worldState->fieldItemStates() : nullptr;
}

void Fight::ssetWorldState(std::unique_ptr<WorldState> world) {
  worldState = std::move(world);
  if (camera && worldState) {
    const arithmetic::Dim3 size = worldState->stageSize();
    camera->bindLimitCoord(arithmetic::Dim3(size.x(), 0.0, size.z()));
  }
  // The particles' draw keys are made known to the screen now, not by the fight's first
  // particle in the middle of a step (a first time for each screen only).
  if (worldState) {
    if (render::ScrManagerFP* screen = sm())
      worldState->effects().moverKeys.internAllIn(screen->renderKeys());
    // Room for the items a crowd's knock-downs leave lying at once, before the first one falls.
    if (FieldItemStates* items = worldState->fieldItemStates()) items->reserve(kFieldItemRoom);
  }
}

void Fight::run() {
  ++noHitFrame;
  Tree::FrameProceederEx::proceed(*this);
  transactionReset();
}

void Fight::transactionReset() {
  _allyOwners.clear();
  _fighters.clear();
  fighterSides_.clear();
  _owners.items.clear();
  _hisSpots.clear();
  _hisSpotsHeld.clear();
  if (!worldState) return;
  for (TeamState* ts : worldState->playerTeamStates()) {
    if (ts) _allyOwners.insert(_allyOwners.end(), ts->stagings.begin(), ts->stagings.end());
  }
  for (TeamState* ts : worldState->fighterTeamStates()) {
    if (ts) _fighters.insert(_fighters.end(), ts->stagings.begin(), ts->stagings.end());
  }
  _owners.items.assign(_fighters.begin(), _fighters.end());
  finishSpotCarriers_.clear();
  for (Owner* o : _fighters) {
    fighterSides_.push_back(o->team ? o->team->teamGroupNo : NO_SIDE);
    if (!o->finishSkillSpots().empty()) finishSpotCarriers_.push_back(o);
  }
  for (Owner* o : _owners.items) {
    for (const auto& spot : o->hitLists().hitSpots.list()) {
      if (!spot) continue;
      _hisSpots.push_back(spot.get());
      _hisSpotsHeld.push_back(spot);
    }
  }
  hitBroadPhase.stepBegins(_hisSpots, _owners.items);
}

void Fight::noteFinishSkillSpot(Owner& owner) {
  if (std::find(finishSpotCarriers_.begin(), finishSpotCarriers_.end(), &owner) != finishSpotCarriers_.end())
    return;
  if (std::find(_fighters.begin(), _fighters.end(), &owner) == _fighters.end()) return;
  finishSpotCarriers_.push_back(&owner);
}

Tree::Children Fight::ggetChildren() {
  children_ = {&fightOrders, camera, worldState.get(), &_owners};
  return children_;
}

Tree::FrameProceeder* Fight::ggetFrameProceeder() {
  return facilitator;
}

void Fight::OwnerRunList::runAndRunChildren() {
  // By index, and over a list that nothing changes while it runs: the fight
  // rebuilds it only in its own run().
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (Owner* o = items[i]) o->runAndRunChildren();
  }
  fight->hitBroadPhase.stepEnds();
}

std::vector<Owner*> Fight::allFighterContainsZakoBoss() const {
  std::vector<Owner*> all;
  if (!worldState) return all;
  auto add = [&all](std::span<TeamState* const> states) {
    for (TeamState* ts : states) {
      if (!ts) continue;
      all.insert(all.end(), ts->stagings.begin(), ts->stagings.end());
      all.insert(all.end(), ts->remainings.begin(), ts->remainings.end());
      all.insert(all.end(), ts->deads.begin(), ts->deads.end());
    }
  };
  add(worldState->playerTeamStates());
  add(worldState->currentZakoTeamStates());
  add(worldState->currentBossTeamStates());
  return all;
}

void Fight::order(FightOrder::Order order) {
  // From the fight's pool, back there once the orders' list drops it after its one run and the
  // facilitator has advanced it.
  fightOrders.list().push_back(pools().of<FightOrder>().make(this, std::move(order)));
}

void Fight::createItem(bool isDeadLot, const DropItemPack* dropItemPack, Owner& dropOwner) {
  if (dropItemPack == nullptr) return;
  const DropItem* item = dropItemPack->lot(isDeadLot, dropOwner);
  if (item == nullptr) return;
  // A badge the player already owns never drops; one the player did not own
  // before the fight drops every time it is drawn (the gains of this fight sit
  // in the transaction user until the settlement).
  if (item->isBadge() && context && context->playerHoldsBadge(*item)) return;
  Fight* fight = dropOwner.ggetFight();
  FieldItemStates* field = fight ? fight->fieldItemStates() : nullptr;
  if (field == nullptr) return;
  if (auto state = item->createFieldItemState(dropOwner)) field->list().push_back(std::move(state));
}

TransactionUser* Fight::txUser() const {
  return facilitator ? facilitator->transactionParam.user.get() : nullptr;
}

FacilitatorPage* Fight::page() const {
  return facilitator ? facilitator->fightPage : nullptr;
}

render::ScrManagerFP* Fight::sm() const {
  return camera && camera->sm ? camera->sm->scrManager() : nullptr;
}

TeamState* Fight::firstBossTeamState() const {
  if (!worldState) return nullptr;
  const auto bosses = worldState->currentBossTeamStates();
  return bosses.empty() ? nullptr : bosses.front();
}

void Fight::enemyIsAlwaysKagami() {
  TeamState* boss = firstBossTeamState();
  if (boss == nullptr) return;
  for (Owner* o : boss->stagings) {
    if (!o || !o->actionState) continue;
    const ActionAlias* alias = o->actionAlias();
    if (alias && alias->is("STAND")) o->actionState->reserveOuterAlias("KAGAMI");
    alias = o->actionAlias();
    if (alias && alias->is("KAGAMI")) o->actionState->rebagachableFrame = 10.0f;
  }
}

void Fight::playerSpecialSkillGaugeFull(Owner* owner) {
  if (owner) owner->otherState->commandChargeFullFlag = true;
}

void Fight::playerSpecialSkillGaugeZero(Owner* owner) {
  if (owner) owner->otherState->commandChargeZeroFlag = true;
}

void Fight::plusEmpty() {
  TeamState* boss = firstBossTeamState();
  if (boss == nullptr) return;
  for (Owner* o : boss->stagings) {
    if (o) o->clearPlusValues();
  }
  if (FacilitatorPage* p = page()) p->forgetFirstFormerBoss();
}

}  // namespace fight
