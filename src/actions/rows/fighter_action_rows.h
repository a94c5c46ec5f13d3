#pragma once
// FighterActionRows: the argument lists of the 109 fighter action rows, built
// once per boot and shared, read-only, by every library (every body type and
// size); their condition functions hold no state.
//
// A row's arguments hold at most one piece of each kind; a kind the row does
// not give is empty (null here).
//
// The row authors write a row's hit spots as `spots` (each a hit with how it
// is judged); once every row is written, the constructor turns each row's
// spots into its marker (markingerOf), the piece the action lays them with.
// Hit spots come in two forms whose death rules differ by one frame: the
// compact form (compactSpot, the standard hit marker's) dies once the spot's
// frame reaches its dead frame, the judged form (judgedSpot) once it exceeds
// its limit.
//
// Sections of fighter_action_rows.cpp, one per family, in registration order:
// movement, wings and reactions; normal attacks and guard; skill attacks;
// rush strikes; throws and releases. The later families, from kicks and
// slides to cartwheels, are written in files of their own (fighter_action_rows_kit.h).
#include <memory>
#include <string>
#include <vector>

#include "actions/pieces/dropper.h"
#include "actions/rows/fighter_action_library_key.h"
#include "actions/pieces/markinger.h"
#include "fight/owner/flag.h"
#include "fight/hits/hit.h"
#include "fight/transitions/killer.h"
#include "fight/movement/move.h"
#include "fight/base/owner_pred.h"
#include "fight/transitions/switcher.h"
#include "fight/transitions/trans.h"
#include "motion/effect_creator.h"
#include "render/effector_pack.h"

namespace Aura {
struct AuraContext;
}

namespace actions {

// One hit spot of a row: its hit, made when the fighter's motion raises
// hitLabel, or, when judge is set, in every frame judge holds.
struct FighterActionSpot {
  std::string hitLabel = "HIT";
  fight::OwnerPred judge;
  // The key of the spot's own hit sound; empty: the sound the attacker's
  // motion gave with its latest hit label.
  std::string hitSeName;
  std::shared_ptr<const Hits::Hit> hit;
};

struct FighterActionArgs {
  // Null: the kind's empty piece.
  std::shared_ptr<const fight::Move> move;
  std::shared_ptr<const fight::Trans> trans;
  std::shared_ptr<const fight::Switcher> switcher;
  std::shared_ptr<const fight::Killer> killer;
  std::shared_ptr<const fight::OptionPack> optionPack;
  std::shared_ptr<const Dropper> dropper;
  std::shared_ptr<const render::EffectorPack> effectorPack;
  std::shared_ptr<const Aura::EffectCreatorPack> effectOfAction;
  // In list order; none: the row lays no spot.
  std::vector<FighterActionSpot> spots;
  // The spots as the action lays them, made from `spots` once every row is
  // written; null for a row without spots.
  std::shared_ptr<const OwnerState::Markinger> markinger;

  const fight::Move& moveOrEmpty() const { return move ? *move : fight::Move::EMPTY(); }
  const fight::Trans& transOrEmpty() const { return trans ? *trans : fight::Trans::EMPTY(); }
  // True when no kind is given (a plain row).
  bool empty() const {
    return !move && !trans && !switcher && !killer && !optionPack && !dropper && !effectorPack &&
           !effectOfAction && spots.empty() && !markinger;
  }
};

// The marker of a row's spots, one pair per spot in list order: a labelled
// spot is made each time the fighter's hit label changes to its label, a
// judged one in every frame its judge holds; each plays its own sound (named,
// found through sounds) or else the attacker's current hit sound. Null for no
// spots.
std::shared_ptr<const OwnerState::Markinger> markingerOf(const std::vector<FighterActionSpot>& spots,
                                                         const Aura::AuraContext* sounds);

class FighterActionRows {
 public:
  // Builds every row's arguments; aura resolves the effects of hits and the
  // spots' own hit sounds (may be nullptr: then there are none).
  explicit FighterActionRows(const Aura::AuraContext* aura = nullptr);
  FighterActionRows(const FighterActionRows&) = delete;
  FighterActionRows& operator=(const FighterActionRows&) = delete;

  // The rows of the running boot, built on first use (with the aura of that
  // first use).
  static const FighterActionRows& current(const Aura::AuraContext* aura = nullptr);

  // The arguments of key's row; never null (a plain row shares the empty set).
  const std::shared_ptr<const FighterActionArgs>& of(const FighterActionLibraryKey* key) const;

 private:
  std::vector<std::shared_ptr<const FighterActionArgs>> byOrdinal_;
};

}  // namespace actions
