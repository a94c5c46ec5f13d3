/*
 * Builds droppers from optional judges and joins their lists; merging shares the judges rather
 * than cloning them.
 */
#include "actions/pieces/dropper.h"

#include <utility>

namespace actions {

std::unique_ptr<Dropper> Dropper::dropper(Judge downJudge, Judge deadJudge) {
  auto d = dropper();
  // A null judge must stay out of the list: DipSupplierState reads a null entry as always holding
  // and would draw every frame.
  if (downJudge) d->downDropJudgers.push_back(std::move(downJudge));
  if (deadJudge) d->deadDropJudgers.push_back(std::move(deadJudge));
  return d;
}

const Dropper& Dropper::EMPTY() {
  static const Dropper empty;
  return empty;
}

Dropper& Dropper::merge(const Dropper& o) {
  downDropJudgers.insert(downDropJudgers.end(), o.downDropJudgers.begin(), o.downDropJudgers.end());
  deadDropJudgers.insert(deadDropJudgers.end(), o.deadDropJudgers.begin(), o.deadDropJudgers.end());
  return *this;
}

}  // namespace actions
