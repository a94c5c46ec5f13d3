/*
 * Reaches an owner's fight for its services or frame proceeder, tolerating missing links.
 */
#include "fight/hit_services.h"

#include "fight/decorator.h"
#include "fight/fight.h"
#include "fight/owner.h"

namespace fight {

HitServices* hitServicesOf(const Owner& owner) {
  // Null also when the fight exists but holds no services.
  return owner.am ? owner.am->hitServices : nullptr;
}

namespace decorator_detail {
Tree::FrameProceeder* fightOf(Owner* parent) {
  return parent ? parent->ggetFrameProceeder() : nullptr;
}
}  // namespace decorator_detail

}  // namespace fight
