/*
 * Forwards each request to the system object or its engine and keeps no copies, so a library
 * pointer is null here whenever it is null there.
 */
#include "boot/pmex_boot_services.h"

#include "boot/zorq_system.h"
#include "platform/engine.h"

namespace sys {

bool PmexBootServices::iisLoaded() const {
  return zorq_.iisLoaded();
}

InOutManagerFP& PmexBootServices::io() {
  return *zorq_.io;
}

body::BodyLoadContext PmexBootServices::bodyLoadContext() {
  return zorq_.bodyLoadContext();
}

player::PersonLibrary* PmexBootServices::personLibrary() {
  return zorq_.personLibrary;
}

const body::JointLibrary* PmexBootServices::jointLibrary() {
  return zorq_.jointLibrary;
}

// The system object is itself a component, so it serves as the host.
plat::Component& PmexBootServices::taskHost() {
  return zorq_;
}

const plat::InputDevices& PmexBootServices::keyboard() {
  return zorq_.engine().input();
}

}  // namespace sys
