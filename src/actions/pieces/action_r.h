#pragma once
// ActionR: everything a participant does while it is in one state or attack
// slot: how it moves, when it may change to another state, which spots it
// lays, what it drops, and which render effectors and particle effects it
// shows. An action is a key plus a bag of typed pieces, sorted in by kind
// (actions/pieces/action_args.h); a kind not given holds its shared EMPTY piece:
//
//     ActionR punch(&key, std::move(move), std::move(trans), std::move(marker));
//
// Every field is set once by the constructor, so one action is shared by every
// candidate, map and action state that refers to it; the fight reads it as a
// FightAction. The fighter and weapon actions derive from it; only a fighter
// action has a motion.
#include <string_view>
#include <utility>

#include "actions/pieces/action_args.h"
#include "actions/pieces/action_library_key.h"
#include "actions/pieces/dropper.h"
#include "actions/pieces/markinger.h"
#include "fight/seams/fight_action.h"
#include "fight/owner/flag.h"
#include "fight/transitions/killer.h"
#include "fight/movement/move.h"
#include "fight/transitions/switcher.h"
#include "fight/transitions/trans.h"
#include "motion/effect_creator.h"
#include "render/effector_pack.h"

namespace actions {

class ActionR : public fight::FightAction {
 public:
  using Slots = ArgSlots<fight::Move, fight::Trans, OwnerState::Markinger, Dropper, render::EffectorPack,
                         Aura::EffectCreatorPack, fight::Switcher, fight::Killer, fight::OptionPack>;

  template <class... A>
  explicit ActionR(const ActionLibraryKey* key, A&&... args) : key(key) {
    slots_.sort(std::forward<A>(args)...);
  }
  ~ActionR() override = default;
  ActionR(const ActionR&) = delete;
  ActionR& operator=(const ActionR&) = delete;

  std::string_view keyName() const override { return key ? key->keyName() : std::string_view(); }
  const fight::Move& move() const override { return slots_.get<fight::Move>(); }
  const fight::Trans& trans() const override { return slots_.get<fight::Trans>(); }
  const fight::Switcher& switcher() const override { return slots_.get<fight::Switcher>(); }
  const fight::Killer& killer() const override { return slots_.get<fight::Killer>(); }
  const fight::OptionPack& optionPack() const override { return slots_.get<fight::OptionPack>(); }
  const motion::Motion* motion() const override { return nullptr; }
  const OwnerState::Markinger& markinger() const { return slots_.get<OwnerState::Markinger>(); }
  const Dropper& dropper() const { return slots_.get<Dropper>(); }
  const render::EffectorPack& effectorPack() const { return slots_.get<render::EffectorPack>(); }
  const Aura::EffectCreatorPack& effectOfAction() const { return slots_.get<Aura::EffectCreatorPack>(); }

  const ActionLibraryKey* key;

 private:
  Slots slots_;
};

}  // namespace actions
