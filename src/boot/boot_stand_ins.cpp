/*
 * Gives the boot a fixed summary text and tasks that await nothing.
 */
#include "boot/boot_stand_ins.h"

#include <vector>

#include "media/in_out_manager_fp.h"
#include "platform/asset_store.h"
#include "platform/log.h"
#include "platform/waits.h"

namespace sys {

std::string StandInBootSteps::summary() {
  return "(not built yet) the boot stands in for: the user's saved selections (kept for the run), "
         "the news screen (its lines are logged), persons for fights";
}

plat::Task<> StandInLoader::load() {
  // Without this statement the body would be no coroutine and would return no task.
  co_return;
}

plat::Task<> StandInBootSteps::legacyLogLoad() {
  co_return;
}

}  // namespace sys
