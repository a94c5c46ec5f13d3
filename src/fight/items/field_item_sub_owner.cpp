#include "fight/items/field_item_sub_owner.h"

#include <memory>

#include "core/object_pool.h"
#include "core/truncate.h"
#include "fight/effects/world_effects.h"
#include "fight/loop/fight.h"
#include "fight/loop/world_state.h"
#include "fight/owner/owner.h"
#include "fight/seams/drop_item.h"
#include "fight/seams/item_view.h"
#include "render/camera_r.h"
#include "render/scr_manager_fp.h"

namespace fight {

namespace {
// The stage's own clamp of things moved by movers: no landing height, up to this height.
constexpr double kMoverZLimit = 10000.0;

::SpaceState::MoverAreaClamp stageClamp(Fight* fight) {
  const WorldState* world = fight ? fight->worldState.get() : nullptr;
  if (!world) return {};
  return [world](const arithmetic::Dim3& c) { return world->areaCheck(c, nullptr, kMoverZLimit); };
}

const render::RenderKeys* shownKeys(Fight* fight) {
  render::ScrManagerFP* sm = fight ? fight->sm() : nullptr;
  return sm ? &sm->renderKeys() : nullptr;
}
}  // namespace

FieldItemSubOwner::FieldItemSubOwner(const DropItem& dropItem, const Attacker& attacker, Fight* fight,
                                     BaseCoordDecision baseCoordDecision)
    : SubOwner(attacker, fight),
      dropItem(&dropItem),
      baseCoordDecision(baseCoordDecision),
      moverState_(*this, attacker.enforcer, std::move(baseCoordDecision), dropItem.homing(),
                  arithmetic::Dim3::ZERO, stageClamp(fight), moverKeys(fight), fight, shownKeys(fight)),
      feffectorState_(render::FEffector{}, fight) {
  startLife(fight);
}

void FieldItemSubOwner::reuse(const DropItem& drop, const Attacker& attacker, Fight* fight,
                              const BaseCoordDecision& decision) {
  // Every field as the constructor leaves it, in declaration order.
  reuseSubOwner(attacker, fight);
  MoverStateHolder::vanishedFrame = 0;
  MoverStateHolder::effectorParam.reset();
  dropItem = &drop;
  baseCoordDecision = decision;
  _effectorStates.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  itemGetSpots.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  moverState_.reuse(*this, attacker.enforcer, decision, drop.homing(), arithmetic::Dim3::ZERO,
                    stageClamp(fight), moverKeys(fight), fight, shownKeys(fight));
  std::destroy_at(&feffectorState_);
  std::construct_at(&feffectorState_, render::FEffector{}, fight);
  imageKey_ = {};
  children_ = {};
  startLife(fight);
}

void FieldItemSubOwner::poolReturn() {
  // In the order the destructor lets them go. The marker state stays, its supplier states
  // with it, until the next life aims it anew.
  std::destroy_at(&feffectorState_);
  // Made again with no proceeder: it leaves the set it waited in, as its destructor would.
  std::construct_at(&feffectorState_, render::FEffector{}, nullptr);
  moverState_.poolReturn();
  ownKeys_.reset();
  itemGetSpots.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  _effectorStates.reflesh(Tree::DeadTiming::DEAD_TO_RUN, nullptr);
  baseCoordDecision = nullptr;
  returnSubOwner();
}

void FieldItemSubOwner::startLife(Fight* fight) {
  // The marker state is asked for once this field item's own attacker exists.
  if (!markingerState_ || !dropItem->refleshMarkingerState(*markingerState_, this->attacker()))
    markingerState_ = dropItem->createMarkingerState(this->attacker());
  if (const ItemView* item = dropItem->item()) {
    moverState_.appendMover(item->mover());
    moverState_.visible = item->isFieldVisible();
  }
  // The fight made every mover key known to its screen when it got its world.
  if (render::ScrManagerFP* sm = fight ? fight->sm() : nullptr)
    imageKey_ = sm->renderKeys().intern(moverState_.uniqueKey);
}

FieldItemSubOwner::~FieldItemSubOwner() = default;

::SpaceState::MoverKeyPool& FieldItemSubOwner::moverKeys(Fight* fight) {
  if (fight && fight->worldState) return fight->worldState->effects().moverKeys;
  ownKeys_ = std::make_unique<::SpaceState::MoverKeyPool>();
  return *ownKeys_;
}

const FieldItemSubOwner::BaseCoordDecision& FieldItemSubOwner::onGround() {
  static const BaseCoordDecision decision = [](const core::CoordAndDirProvider& provider) {
    const arithmetic::Dim3 p = provider.ggetLandFixedCoord();
    return arithmetic::Dim3(p.x(), p.y(), 0.0);
  };
  return decision;
}

std::shared_ptr<FieldItemSubOwner> FieldItemSubOwner::create(const DropItem& dropItem, Owner& dropOwner) {
  // From the fight's pool, back there once the field item list drops it.
  Fight* fight = dropOwner.ggetFight();
  return core::makeShared(core::poolOf<FieldItemSubOwner>(fight ? &fight->pools() : nullptr), dropItem,
                          dropOwner.ggetAsAttacker(), fight, onGround());
}

void FieldItemSubOwner::handOverTo(FieldItemStates& fieldItems, Owner& owner) {
  // onHit only marks spots taken; the lists change at their next dead check.
  for (const auto& state : fieldItems.list()) {
    auto* item = dynamic_cast<FieldItemSubOwner*>(state.get());
    if (!item) continue;
    for (const auto& spot : item->itemGetSpots.list())
      if (spot) spot->onHit(&owner, CuboidArea::HIT_DUMMY);
  }
}

Tree::Children FieldItemSubOwner::ggetChildren() {
  children_ = {&_effectorStates, markingerState_.get(), &hitSpots, &moverState_, &itemGetSpots};
  return children_;
}

Speed FieldItemSubOwner::speed() const {
  const arithmetic::Dim3 v = moverState_.calcedSpeed;
  return Speed(TypeEx::sss(), v.x(), v.y(), v.z());
}

std::optional<render::CommonRenderer::F> FieldItemSubOwner::fromInfo() const {
  const ItemView* item = dropItem->item();
  const render::Scr* scr = item ? item->scr() : nullptr;
  if (!scr) return std::nullopt;
  return render::CommonRenderer::F(*scr, static_cast<std::int64_t>(frame));
}

double FieldItemSubOwner::publishZoomRate() const {
  const ItemView* item = dropItem->item();
  return item ? item->fightPublishZoomRate() : 1.0;
}

bool FieldItemSubOwner::drawMoved(const arithmetic::Dim3& mergedCoord, bool left,
                                  ::SpaceState::MovedDraw& drawn) {
  render::CameraR* cam = camera();
  Fight* fight = ggetFight();
  render::ScrManagerFP* sm = fight ? fight->sm() : nullptr;
  if (!cam || !sm) return false;
  const std::optional<render::CommonRenderer::F> from = fromInfo();
  if (!from) return false;
  ::SpaceState::drawMovedImage(
      *cam, sm, *this,
      {*from, imageKey_, publishZoomRate(), addZoom(), addFlash(), left && !preventInverseX()}, mergedCoord,
      drawn);
  return true;
}

}  // namespace fight
