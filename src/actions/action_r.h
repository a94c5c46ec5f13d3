#pragma once
// ActionR: everything a participant does while it is in one state or attack
// slot: how it moves, when it may change to another state, which spots it
// lays, what it drops, and which render effectors and particle effects it
// shows. An action is a key plus a bag of typed pieces, sorted in by kind
// (actions/action_args.h); a kind not given holds its shared EMPTY piece:
//
//     ActionR punch(&key, std::move(move), std::move(trans), std::move(marker));
//
// Every field is set once by the constructor, so one action is shared by every
// candidate, map and action state that refers to it; the fight reads it as an
// ActionRView. The fighter and weapon actions derive from it.
//
// The switcher, killer and option-flag pieces join the bag as those kinds
// come with the fighter's states.
#include <string_view>
#include <utility>

#include "actions/action_args.h"
#include "actions/dropper.h"
#include "actions/markinger.h"
#include "fight/action_r_view.h"
#include "fight/move.h"
#include "fight/trans.h"
#include "motion/effect_creator.h"
#include "render/effector_pack.h"

namespace actions {

// The key of an action of one of the action tables (the fighter actions, the
// weapon actions).
class ActionLibraryKey {
 public:
  virtual std::string_view keyName() const = 0;

 protected:
  ~ActionLibraryKey() = default;
};

class ActionR : public fight::ActionRView {
 public:
  using Slots = ArgSlots<fight::Move, fight::Trans, OwnerState::Markinger, Dropper, render::EffectorPack,
                         Aura::EffectCreatorPack>;

  template <class... A>
  explicit ActionR(const ActionLibraryKey* key, A&&... args) : key(key) {
    slots_.sort(std::forward<A>(args)...);
  }
  ~ActionR() override = default;
  ActionR(const ActionR&) = delete;
  ActionR& operator=(const ActionR&) = delete;

  const fight::Move& move() const override { return slots_.get<fight::Move>(); }
  const fight::Trans& trans() const { return slots_.get<fight::Trans>(); }
  const OwnerState::Markinger& markinger() const { return slots_.get<OwnerState::Markinger>(); }
  const Dropper& dropper() const { return slots_.get<Dropper>(); }
  const render::EffectorPack& effectorPack() const { return slots_.get<render::EffectorPack>(); }
  const Aura::EffectCreatorPack& effectOfAction() const { return slots_.get<Aura::EffectCreatorPack>(); }

  const ActionLibraryKey* key;

 private:
  Slots slots_;
};

}  // namespace actions
