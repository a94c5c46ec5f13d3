/*
 * Lays a list of common functions out as parallel arrays and matches an owner against them. Each
 * matcher hands a lambda to the table's walk, which picks the functions that count. The match
 * functions reset their target before merging; the list functions only append pointers, which stay
 * valid while the table's functions live.
 */
#include "actions/aliases/alias_common_func.h"

#include <utility>

namespace actions {

const fight::OwnerPred& AliasCommonFunc::alwaysTrue() {
  static const fight::OwnerPred always = [](fight::Owner&) { return true; };
  return always;
}

bool AliasCommonFunc::isAlwaysTrue(const fight::OwnerPred& pred) {
  // Each lambda has a closure type of its own, so only copies of that one lambda match; another
  // that also returns true is still asked.
  return pred && pred.target_type() == alwaysTrue().target_type();
}

AliasCommonFunc::Table::Table(List list) : list_(std::move(list)) {
  for (const Ptr& f : list_) {
    if (!f) continue;
    // The flags are read once, here: a function stored as null is never asked again, so its
    // conditions must be final by now.
    asked_.push_back(f->preAlways_ && f->applyAlways_ ? nullptr : f.get());
    functions_.push_back(f.get());
    moves_.push_back(&f->move());
    trans_.push_back(&f->trans());
  }
}

void AliasCommonFunc::matchTrans(const Table& commons, fight::Owner& owner, fight::Trans& into) {
  into.reset();
  commons.forEachTrans(owner, [&into](const fight::Trans& t) { into.merge(t); });
}

void AliasCommonFunc::matchMove(const Table& commons, fight::Owner& owner, fight::Move& into) {
  into.reset();
  commons.forEachMove(owner, [&into](const fight::Move& m) { into.merge(m); });
}

void AliasCommonFunc::listTrans(const Table& commons, fight::Owner& owner,
                                std::vector<const fight::Trans*>& out) {
  commons.forEachTrans(owner, [&out](const fight::Trans& t) { out.push_back(&t); });
}

void AliasCommonFunc::listMoves(const Table& commons, fight::Owner& owner,
                                std::vector<const fight::Move*>& out) {
  commons.forEachMove(owner, [&out](const fight::Move& m) { out.push_back(&m); });
}

void AliasCommonFunc::matchSpotManager(const Table& commons, fight::Owner& owner, Markinger& into) {
  into.reset();
  commons.forEachFunction(owner, [&into](const AliasCommonFunc& f) { into.merge(f.markinger()); });
}

void AliasCommonFunc::matchDropper(const Table& commons, fight::Owner& owner, Dropper& into) {
  into.reset();
  commons.forEachFunction(owner, [&into](const AliasCommonFunc& f) { into.merge(f.dropper()); });
}

}  // namespace actions
