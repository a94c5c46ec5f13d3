/*
 * Registers one action row for a body type and size: finds the motion, finds the library, then
 * stores a new FighterAction there. A missing motion cache is logged and the row is still stored;
 * a missing library ends the registration.
 */
#include "actions/rows/fighter_action.h"

#include <utility>

#include "actions/rows/fighter_action_library.h"
#include "body/body_size.h"
#include "body/body_type.h"

namespace actions {

FighterAction::FighterAction(const FighterActionLibraryKey* key,
                             std::shared_ptr<const FighterActionArgs> args, motion::Motion* motion)
    : ActionR(key, args->move, args->trans, args->markinger, args->switcher, args->killer, args->optionPack,
              args->dropper, args->effectorPack, args->effectOfAction),
      fighterKey(key),
      args(std::move(args)),
      motion_(motion) {}

plat::Task<> FighterAction::regAct(body::BodyType* bt, const body::BodySize* bs,
                                   const FighterActionLibraryKey* key,
                                   std::shared_ptr<const FighterActionArgs> args) {
  // This hands back the other overload's task; the name is passed by value, so it lives in that
  // coroutine's frame.
  return regAct(bt, bs, key, std::string(key->nname()), std::move(args));
}

plat::Task<> FighterAction::regAct(body::BodyType* bt, const body::BodySize* bs,
                                   const FighterActionLibraryKey* key, std::string motionName,
                                   std::shared_ptr<const FighterActionArgs> args) {
  motion::Motion* motion = nullptr;
  if (body::BodyType::MotionSubAsset* cache = bt->motionSubAsset.get(bs).get()) {
    // The callback fills the local by reference; if it sets nothing, the row gets a null motion.
    cache->ggetOrCreate(motionName, [&motion](motion::Motion* m) { motion = m; });
  } else {
    bt->log("no motion cache for " + body::BodySize::nameOf(bs) + ": " + motionName + " not found");
  }
  FighterActionLibrary* library = bt->fighterActionLibrary.get(bs);
  if (!library) {
    bt->log("no fighter action library for " + body::BodySize::nameOf(bs) + ": " + std::string(key->name()) +
            " not registered");
    co_return;
  }
  library->set(key, std::make_unique<FighterAction>(key, std::move(args), motion));
  co_return;
}

}  // namespace actions
