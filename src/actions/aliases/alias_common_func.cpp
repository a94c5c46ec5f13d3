#include "actions/aliases/alias_common_func.h"

namespace actions {

const fight::OwnerPred& AliasCommonFunc::alwaysTrue() {
  static const fight::OwnerPred always = [](fight::Owner&) { return true; };
  return always;
}

bool AliasCommonFunc::isAlwaysTrue(const fight::OwnerPred& pred) {
  return pred && pred.target_type() == alwaysTrue().target_type();
}

void AliasCommonFunc::matchTrans(const List& commons, fight::Owner& owner, fight::Trans& into) {
  into.reset();
  for (const Ptr& f : commons)
    if (f && f->countsFor(owner)) into.merge(f->trans());
}

void AliasCommonFunc::matchMove(const List& commons, fight::Owner& owner, fight::Move& into) {
  into.reset();
  for (const Ptr& f : commons)
    if (f && f->countsFor(owner)) into.merge(f->move());
}

void AliasCommonFunc::listTrans(const List& commons, fight::Owner& owner, std::vector<const fight::Trans*>& out) {
  for (const Ptr& f : commons)
    if (f && f->countsFor(owner)) out.push_back(&f->trans());
}

void AliasCommonFunc::listMoves(const List& commons, fight::Owner& owner, std::vector<const fight::Move*>& out) {
  for (const Ptr& f : commons)
    if (f && f->countsFor(owner)) out.push_back(&f->move());
}

void AliasCommonFunc::matchSpotManager(const List& commons, fight::Owner& owner, Markinger& into) {
  into.reset();
  for (const Ptr& f : commons)
    if (f && f->countsFor(owner)) into.merge(f->markinger());
}

void AliasCommonFunc::matchDropper(const List& commons, fight::Owner& owner, Dropper& into) {
  into.reset();
  for (const Ptr& f : commons)
    if (f && f->countsFor(owner)) into.merge(f->dropper());
}

}  // namespace actions
