/*
 * Makes event controllers by forwarding to the suppliers in the services, which are read anew on
 * each call; an absent supplier throws before any controller is requested.
 */
#include "fight/owner/services_event_controllers.h"

#include "core/exceptions.h"
#include "fight/owner/owner.h"
#include "fight/owner/owner_brain_fight.h"
#include "input/destination_controller.h"
#include "input/no_move_controller.h"

namespace fight {

std::shared_ptr<input::Controller> ServicesEventControllers::provideNoMoveController(const Owner& owner) {
  // Tested on use, not at construction, so services lacking this supplier still work for callers
  // that want just the destination controller.
  if (!services_->noMoveControllerSupplier)
    throw core::IllegalStateException("no no-move controller supplier");
  return services_->noMoveControllerSupplier->provideController(&owner);
}

std::shared_ptr<input::Controller> ServicesEventControllers::provideDestinationController(
    Owner& owner, const arithmetic::Dim3& coord) {
  if (!services_->destinationControllerSupplier) {
    throw core::IllegalStateException("no destination controller supplier");
  }
  return services_->destinationControllerSupplier->provideController(owner, coord,
                                                                     OwnerBrainFight::instance());
}

}  // namespace fight
