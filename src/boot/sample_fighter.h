#pragma once
// SampleFighter: the direct fight's stand-in for a fighter, until the person-
// backed fighter takes its place. An owner without a body that stands, walks
// and jumps: three actions (STAND, WALK, JUMP) whose moves and transitions go
// through the fight's own physics step and transition state, driven by a
// scripted key state.
//
// SampleMoves holds the actions' master data (aliases, moves, transitions,
// the action map), built once per direct fight and shared by its fighters.
// SampleKeyScript is the key state: each frame it holds the keys its script
// gives for the frame's number, so the same script gives the same fight.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fight/action_alias.h"
#include "fight/action_map.h"
#include "fight/move.h"
#include "fight/owner.h"
#include "fight/owner_action_state.h"
#include "fight/owner_info.h"
#include "fight/trans.h"
#include "fight/trans_state.h"
#include "input/key_state_view.h"

namespace sys {

class SampleMoves;

// The keys held in frame `frame` of a fighter's script: one bit per key, by
// key index (A, B, C, UP, RIGHT, DOWN, LEFT).
using KeyScript = std::function<std::uint32_t(std::int32_t frame)>;

class SampleKeyScript final : public input::KeyStateView {
 public:
  explicit SampleKeyScript(KeyScript script) : script_(std::move(script)) {}
  void run() override;
  std::int32_t charge(input::KeyIndex key) const override { return charge_[idx(key)]; }
  std::int32_t chargeFormer(input::KeyIndex key) const override { return chargeFormer_[idx(key)]; }
  std::int32_t rest(input::KeyIndex key) const override { return rest_[idx(key)]; }

 private:
  static std::size_t idx(input::KeyIndex k) { return static_cast<std::size_t>(k); }
  KeyScript script_;
  std::int32_t frame_ = 0;
  std::array<std::int32_t, input::KEY_COUNT> charge_{};
  std::array<std::int32_t, input::KEY_COUNT> chargeFormer_{};
  std::array<std::int32_t, input::KEY_COUNT> rest_{9999, 9999, 9999, 9999, 9999, 9999, 9999};
};

class SampleAlias final : public fight::ActionAlias {
 public:
  SampleAlias(std::string name, bool air) : name_(std::move(name)), air_(air) {}
  std::string_view nname() const override { return name_; }
  bool isAirAlias() const override { return air_; }
  void matchTrans(fight::Owner&, fight::Trans& into) const override { into.reset(); }

 private:
  std::string name_;
  bool air_;
};

// One action: always available, with its move and transitions.
struct SampleAction final : fight::ActionWithAas {
  bool predHolds(fight::Owner&) const override { return true; }
  std::int32_t priority() const override { return 0; }
  std::unique_ptr<fight::Move> move = fight::Move::move();
  std::unique_ptr<fight::Trans> trans = fight::Trans::trn();
};

class SampleMoves final : public fight::ActionMap, public fight::ActionAliasLookup {
 public:
  SampleMoves();
  std::span<const fight::ActionWithAas* const> candidatesOf(const fight::ActionAlias* alias) const override;
  const fight::ActionAlias* aliasOf(std::string_view name) const override;

  const SampleAlias INITIAL{"INITIAL", false};
  const SampleAlias STAND{"STAND", false};
  const SampleAlias WALK{"WALK", false};
  const SampleAlias JUMP{"JUMP", true};

 private:
  SampleAction stand_, walk_, jump_;
  std::map<const fight::ActionAlias*, std::vector<const fight::ActionWithAas*>> lists_;
};

class SampleActionState final : public fight::OwnerActionState {
 public:
  SampleActionState(fight::Owner* owner, const SampleMoves* moves)
      : OwnerActionState(owner), ts(owner, &fight::Trans::EMPTY(), moves) {}
  const fight::ActionAlias* actionAlias() const override { return alias; }
  void reserveOuterAlias(std::string_view name) override { ts.outerTransAndProcRsv.set(name, {}); }
  const fight::Move& frameMove() override { return action ? *action->move : fight::Move::EMPTY(); }
  fight::TransState* transState() override { return &ts; }
  void run() override { ts.run(); }

  const fight::ActionAlias* alias = nullptr;
  const SampleAction* action = nullptr;
  fight::TransState ts;
};

class SampleFighter final : public fight::Owner {
 public:
  SampleFighter(fight::Fight* fight, std::string name, const SampleMoves* moves, KeyScript script);

  std::unique_ptr<fight::SpaceState> initialSpaceState() override;
  std::unique_ptr<fight::OwnerInfo> createOwnerInfo(fight::OwnerProvider* provider) override;
  void actReset(fight::Owner& owner, const fight::ActionAlias* alias,
                const fight::ActionWithAas& candidate) override;
  using Owner::actReset;
  Owner* initialHost() override { return this; }
  bool hasHost() const override { return false; }
  fight::OwnerProvider* ggetProvider() const override { return provider; }
  bool motionIsEnd() const override { return false; }
  bool matchPose(std::string_view) const override { return false; }
  bool motionChangedAndMatchPose(std::string_view) const override { return false; }
  bool hitLabelChangedAndMatch(std::string_view) const override { return false; }
  const fight::ActionType& actionType() const override { return fight::ActionType::PLANE; }
  const body::Pose* pose() const override { return nullptr; }
  const body::BodyType* bodyType() const override { return nullptr; }
  const body::BodySize* bodySize() const override { return nullptr; }
  const fight::DropItemPack* ggetDownDropItemPack() const override { return nullptr; }
  const fight::DropItemPack* ggetDeadDropItemPack() const override { return nullptr; }
  double changedValueOf(fight::OwnerStatus) const override { return 1000; }
  double defaultValueOf(fight::OwnerStatus) const override { return 1000; }
  double formerMentalValue() const override { return 1000; }
  std::optional<double> commandChargeOf(const fight::ActionAlias*) const override { return std::nullopt; }

  // Whether the CPU would drive it (the quest friend); the sample fighter
  // keeps to its script either way.
  bool autoController = false;

 private:
  const SampleMoves* moves_;
};

}  // namespace sys
