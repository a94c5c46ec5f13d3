/*
 * Looks up a fight's hit services or frame proceeder starting from an owner; either answer can be
 * null, so callers must check.
 */
#include "fight/hits/hit_services.h"

#include "fight/base/decorator.h"
#include "fight/loop/fight.h"
#include "fight/owner/owner.h"

namespace fight {

HitServices* hitServicesOf(const Owner& owner) {
  return owner.am ? owner.am->hitServices : nullptr;
}

namespace decorator_detail {
Tree::FrameProceeder* fightOf(Owner* parent) {
  return parent ? parent->ggetFrameProceeder() : nullptr;
}
}  // namespace decorator_detail

}  // namespace fight
