#pragma once
// FighterActionRows: the argument lists of the 109 fighter action rows, built
// once per boot and shared, read-only, by every library (every body type and
// size); their condition functions hold no state.
//
// A row's arguments hold at most one piece of each kind; a kind the row does
// not give is empty. The pieces the fight reads today are the move and the
// transitions; the rows of the families whose other pieces (hit spots, flags,
// killers, switchers, effects, droppers) the fight cannot build yet leave
// those kinds empty.
//
// Sections of fighter_action_rows.cpp, one per family, in registration order:
// movement, wings and reactions; normal attacks and guard; skill attacks;
// rush strikes; throws and releases; the rest (no arguments yet).
#include <memory>
#include <vector>

#include "actions/fighter_action_library_key.h"
#include "fight/move.h"
#include "fight/trans.h"

namespace actions {

struct FighterActionArgs {
  // Null: the kind's empty piece.
  std::shared_ptr<const fight::Move> move;
  std::shared_ptr<const fight::Trans> trans;

  const fight::Move& moveOrEmpty() const { return move ? *move : fight::Move::EMPTY(); }
  const fight::Trans& transOrEmpty() const { return trans ? *trans : fight::Trans::EMPTY(); }
  // True when no kind is given (a plain row).
  bool empty() const { return !move && !trans; }
};

class FighterActionRows {
 public:
  // Builds every row's arguments.
  FighterActionRows();
  FighterActionRows(const FighterActionRows&) = delete;
  FighterActionRows& operator=(const FighterActionRows&) = delete;

  // The rows of the running boot, built on first use.
  static const FighterActionRows& current();

  // The arguments of key's row; never null (a plain row shares the empty set).
  const std::shared_ptr<const FighterActionArgs>& of(const FighterActionLibraryKey* key) const;

 private:
  std::vector<std::shared_ptr<const FighterActionArgs>> byOrdinal_;
};

}  // namespace actions
