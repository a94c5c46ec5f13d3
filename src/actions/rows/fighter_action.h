#pragma once
// FighterAction: one row of a fighter action library: an action (ActionR)
// whose pieces are the arguments the row was written with, and the motion it
// plays (that of the library's body type and size).
//
// The arguments are the same for every body type and size, so each row's are
// built once per boot (FighterActionRows) and every library's action shares
// them, read-only; only the motion differs from library to library.
//
// regAct is a row's registration: it fetches the motion from the body type's
// motion cache for the size (loading it when the size has no file of that
// name) and stores the action in that size's library.
#include <memory>
#include <string>

#include "actions/pieces/action_r.h"
#include "actions/rows/fighter_action_library_key.h"
#include "actions/rows/fighter_action_rows.h"
#include "platform/task.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body
namespace motion {
class Motion;
}

namespace actions {

class FighterAction final : public ActionR {
 public:
  FighterAction(const FighterActionLibraryKey* key, std::shared_ptr<const FighterActionArgs> args,
                motion::Motion* motion);

  const motion::Motion* motion() const override { return motion_; }

  const FighterActionLibraryKey* fighterKey;
  // Never null: a row without arguments shares the empty set.
  std::shared_ptr<const FighterActionArgs> args;

  // Registers the row of key, playing the motion named like the key.
  static plat::Task<> regAct(body::BodyType* bt, const body::BodySize* bs, const FighterActionLibraryKey* key,
                             std::shared_ptr<const FighterActionArgs> args);
  // The same, playing the motion named motionName.
  static plat::Task<> regAct(body::BodyType* bt, const body::BodySize* bs, const FighterActionLibraryKey* key,
                             std::string motionName, std::shared_ptr<const FighterActionArgs> args);

 private:
  // Owned by the body type's motion cache; null when the motion could not be found.
  motion::Motion* motion_;
};

}  // namespace actions
