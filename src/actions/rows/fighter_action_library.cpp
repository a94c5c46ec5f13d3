#include "actions/rows/fighter_action_library.h"

#include <utility>
#include <vector>

#include "actions/rows/fighter_action_registrations.h"
#include "actions/rows/fighter_action_rows.h"
#include "body/body_type.h"
#include "body/body_type_loaders.h"
#include "system/tree_loader_ext.h"

namespace actions {

const ActionR* FighterActionLibrary::fighterActionOf(std::string_view actionKeyName) const {
  const Key* key = Key::valueOf(actionKeyName);
  return key ? get(key) : nullptr;
}

plat::Task<> FighterActionLibrary::load() {
  plat::Component* io = registrationHost ? registrationHost : this;
  // Every argument list is built in this one step (shared by every library);
  // the registrations only fetch motions, which the body type has normally
  // cached already.
  const FighterActionRows& rows = FighterActionRows::current(aura);
  std::vector<plat::Task<>> tasks;
  tasks.reserve(fighterActionRegistrations().size());
  for (const FighterActionRegistration& reg : fighterActionRegistrations()) {
    if (reg.namesMotion()) {
      tasks.push_back(FighterAction::regAct(bt, bs, reg.key, reg.motion(), rows.of(reg.key)));
    } else {
      tasks.push_back(FighterAction::regAct(bt, bs, reg.key, rows.of(reg.key)));
    }
  }
  co_await Tree::TreeLoaderExt::ParallelStartTasks(io, std::move(tasks));
}

void FighterActionLibrary::installInto(body::BodyTypeLoaders& loaders, plat::Component* host,
                                       sys::ZorqSystem* zorq, const Aura::AuraContext* aura) {
  loaders.addFighterActionLibrary = [host, zorq, aura](body::BodyType& bodyType,
                                                       const body::BodySize* size) -> FighterActionLibrary* {
    FighterActionLibrary* library =
        Tree::TreeLoaderExt::AddFighterActionLibrary<FighterActionLibrary>(host, zorq, &bodyType, size);
    library->registrationHost = host;
    library->aura = aura;
    // Its load waits a frame first, so the body type has filed the library
    // under the size before any registration looks for it there.
    library->startTask(library->loadAndLoadChildren());
    return library;
  };
}

}  // namespace actions
