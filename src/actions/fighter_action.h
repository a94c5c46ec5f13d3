#pragma once
// FighterAction: one row of a fighter action library: the key, the arguments
// the row was written with, and the motion it plays (that of the library's
// body type and size).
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

#include "actions/fighter_action_library_key.h"
#include "platform/task.h"

namespace body {
class BodyType;
class BodySize;
}  // namespace body
namespace motion {
class Motion;
}

namespace actions {

struct FighterActionArgs;

class FighterAction {
 public:
  FighterAction(const FighterActionLibraryKey* key, std::shared_ptr<const FighterActionArgs> args,
                motion::Motion* motion)
      : key(key), args(std::move(args)), motion(motion) {}
  FighterAction(const FighterAction&) = delete;
  FighterAction& operator=(const FighterAction&) = delete;

  const FighterActionLibraryKey* key;
  // Never null: a row without arguments shares the empty set.
  std::shared_ptr<const FighterActionArgs> args;
  // The motion the row plays; owned by the body type's motion cache.
  motion::Motion* motion;

  // Registers the row of key, playing the motion named like the key.
  static plat::Task<> regAct(body::BodyType* bt, const body::BodySize* bs, const FighterActionLibraryKey* key,
                             std::shared_ptr<const FighterActionArgs> args);
  // The same, playing the motion named motionName.
  static plat::Task<> regAct(body::BodyType* bt, const body::BodySize* bs, const FighterActionLibraryKey* key,
                             std::string motionName, std::shared_ptr<const FighterActionArgs> args);
};

}  // namespace actions
