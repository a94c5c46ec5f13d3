/*
 * Turns the badge key table into Badge objects, stores them under their keys and indexes them by
 * board cell. load and registerRows share buildBadges, store and createMatrix; they differ in that
 * load spreads the storing over tasks that each wait a frame. In both, createMatrix runs last
 * because it looks every celled key up in the library.
 */
#include "actions/skills/badge_library.h"

#include <utility>

#include "core/exceptions.h"
#include "media/in_out_manager_fp.h"
#include "platform/waits.h"
#include "system/tree_loader_ext.h"

namespace actions {

BadgeLibrary::BadgeLibrary(const render::BadgeImageAssets* images, sys::InOutManagerFP* io)
    : images_(images), io_(io) {}

std::vector<std::unique_ptr<Badge>> BadgeLibrary::buildBadges() const {
  std::vector<std::unique_ptr<Badge>> badges;
  for (const Key* key : Key::values()) {
    if (key->kind == fight::BadgeKind::STATUS_UP) {
      // One pair per status the badge changes; ALL_UP and ALL_DOWN give all
      // eight, in declaration order.
      std::vector<fight::StatusAndValue> pairs;
      const fight::StatusPack effect = key->effectPack();
      for (const fight::Status* s : effect.keySet()) pairs.push_back(fight::sav(s, effect.get(s)));
      badges.push_back(std::make_unique<StatusUpBadge>(images_, *key, key->badgeName(), key->badgeText(),
                                                       key->cost, pairs));
    } else {
      badges.push_back(
          std::make_unique<FlagBadge>(images_, *key, key->badgeName(), key->badgeText(), key->cost));
    }
  }
  return badges;
}

void BadgeLibrary::store(std::unique_ptr<Badge> badge) {
  // The key pointer is taken before the move: inside one call the order of evaluating the
  // arguments is not fixed, so badge could already be empty when its key is read.
  const Key* key = &badge->key();
  set(key, std::move(badge));
}

plat::Task<> BadgeLibrary::regist(std::unique_ptr<Badge> badge) {
  // The badge is stored before the wait, so the frame delays the end of the task and not the
  // registration.
  store(std::move(badge));
  co_await plat::nextFrame();
}

plat::Task<> BadgeLibrary::load() {
  std::vector<plat::Task<>> tasks;
  // Each task owns its badge through regist's by-value parameter, so it does not depend on the
  // temporary vector, which ends with this loop.
  for (std::unique_ptr<Badge>& badge : buildBadges()) tasks.push_back(regist(std::move(badge)));
  // Without an io host the library itself hosts the tasks.
  plat::Component* host = io_ ? static_cast<plat::Component*>(io_) : this;
  co_await Tree::TreeLoaderExt::ParallelStartTasks(host, std::move(tasks));
  createMatrix();
}

void BadgeLibrary::registerRows() {
  for (std::unique_ptr<Badge>& badge : buildBadges()) store(std::move(badge));
  createMatrix();
}

void BadgeLibrary::createMatrix() {
  // Built aside and moved in at the end, so a duplicate cell throws with the previous badgeMatrix
  // still in place.
  core::Map<fight::BadgeKey, const Badge*> made;
  for (const Key* key : Key::values()) {
    if (key->badgeKey.isEmptyOrNone()) continue;
    // Two badges on one cell is a mistake in the badge table itself.
    if (made.ContainsKey(key->badgeKey))
      throw core::IllegalStateException("two badges on one board cell: " + std::string(key->name()));
    made.set(key->badgeKey, get(key));
  }
  badgeMatrix = std::move(made);
}

const Badge* BadgeLibrary::badgeMatrixOf(const fight::BadgeGroup* group, const fight::BadgePart* part) const {
  return badgeMatrix.get(fight::BadgeKey(group, part));
}

}  // namespace actions
