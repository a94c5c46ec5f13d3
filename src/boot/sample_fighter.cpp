/*
 * Turns a script's key bits into hold and rest counters, which the transition conditions of three
 * shared actions read. SampleMoves serves as action map and alias lookup: a name finds an alias,
 * and the alias's address finds its candidate actions. SampleFighter::actReset then points one
 * reused action state at the candidate. Fighters keep a plain pointer to SampleMoves, so it must
 * outlive them.
 */
#include "boot/sample_fighter.h"

#include "fight/space_state.h"
#include "fight/speed.h"

namespace sys {

using fight::Owner;

void SampleKeyScript::run() {
  const std::uint32_t held = script_ ? script_(frame_) : 0;
  ++frame_;
  for (std::size_t k = 0; k < static_cast<std::size_t>(input::KEY_COUNT); ++k) {
    // The old count is saved before charge_ changes, because both other counters come from it. For
    // a key held in frames 0 and 1 only, charge_ runs 1, 2, 0, chargeFormer_ 0, 1, 2, and rest_ is
    // 0 in frames 1 and 2, then 1 in frame 3.
    const std::int32_t before = charge_[k];
    rest_[k] = before > 0 ? 0 : rest_[k] + 1;
    chargeFormer_[k] = before;
    charge_[k] = (held >> k) & 1u ? before + 1 : 0;
  }
}

namespace {
bool anyDirection(Owner& o) {
  return o.pressUP() || o.pressDOWN() || o.pressLEFT() || o.pressRIGHT();
}
}  // namespace

// Standing brakes on the ground; walking moves at a steady pace with the
// direction keys (nothing carries over from one frame to the next); a push of
// B jumps, steered a little in the air, until it lands again.
SampleMoves::SampleMoves() {
  stand_.move->fric(fight::XyFrictionType::STANDARD);
  stand_.trans->registTrans(anyDirection, "WALK").registTrans([](Owner& o) { return o.pushB(); }, "JUMP");
  walk_.move->pressMove(0.6).fric(fight::XyFrictionType::INFINITE);
  walk_.trans->registTrans([](Owner& o) { return !anyDirection(o); }, "STAND")
      .registTrans([](Owner& o) { return o.pushB(); }, "JUMP");
  jump_.move->v0z(fight::SpeedType::SET, 1.8).pressMove(0.4).fric(fight::XyFrictionType::INFINITE);
  jump_.trans->land("STAND");
  // Keys and values are addresses of this object's own members, so they hold only while it stays
  // in place. INITIAL and STAND share one action.
  lists_[&INITIAL] = {&stand_};
  lists_[&STAND] = {&stand_};
  lists_[&WALK] = {&walk_};
  lists_[&JUMP] = {&jump_};
}

std::span<const fight::ActionWithAas* const> SampleMoves::candidatesOf(
    const fight::ActionAlias* alias) const {
  const auto it = lists_.find(alias);
  if (it == lists_.end()) return {};
  return it->second;
}

const fight::ActionAlias* SampleMoves::aliasOf(std::string_view name) const {
  for (const SampleAlias* a : {&INITIAL, &STAND, &WALK, &JUMP}) {
    if (a->nname() == name) return a;
  }
  return nullptr;
}

namespace {
class SampleInfo final : public fight::OwnerInfo {
 public:
  SampleInfo(Owner* owner, const SampleMoves* moves) : OwnerInfo(nullptr, owner), moves_(moves) {}
  void createActionMap() override { setActionMap(fight::ActionType::PLANE, moves_); }
  bool showHP() const override { return true; }

 private:
  const SampleMoves* moves_;
};
}  // namespace

SampleFighter::SampleFighter(fight::Fight* fight, std::string name, const SampleMoves* moves,
                             KeyScript script)
    : Owner(fight, std::move(name), nullptr), moves_(moves) {
  buildOwner(&moves->INITIAL);
  keyState = std::make_unique<SampleKeyScript>(std::move(script));
}

std::unique_ptr<fight::SpaceState> SampleFighter::initialSpaceState() {
  return std::make_unique<fight::SpaceState>(this);
}

std::unique_ptr<fight::OwnerInfo> SampleFighter::createOwnerInfo(fight::OwnerProvider*) {
  return std::make_unique<SampleInfo>(this, moves_);
}

void SampleFighter::actReset(Owner& owner, const fight::ActionAlias* alias,
                             const fight::ActionWithAas& candidate) {
  // Made at the first reset and reused afterwards, so the fields below must be set afresh each
  // time. Both casts are unchecked: candidates must be SampleAction objects, as those in
  // SampleMoves are.
  if (!actionState) actionState = std::make_unique<SampleActionState>(&owner, moves_);
  auto& state = static_cast<SampleActionState&>(*actionState);
  state.alias = alias;
  state.action = static_cast<const SampleAction*>(&candidate);
  state.frame = 0;
  state.isKilled = false;
  state.rebagachableFrame = 0;
  state.ts.reflesh(&owner, state.action->trans.get());
}

}  // namespace sys
