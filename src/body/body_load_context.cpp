/*
 * Gathers the system object's loading pointers; the context owns none of them.
 */
#include "body/body_load_context.h"

#include "boot/zorq_system.h"

namespace body {

BodyLoadContext BodyLoadContext::of(sys::ZorqSystem& zorq) {
  return BodyLoadContext{zorq.io, zorq.partsLibrary, zorq.bodyTypeLibrary, &zorq.fightDataLoadProgress};
}

}  // namespace body
